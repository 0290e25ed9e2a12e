#pragma once
// A table reports clicks and double clicks on its cells only; a grid of the game takes them
// beside its cells too (below the last row, right of the last column, on the headings).

#include <QEvent>
#include <functional>

class QTableWidget;
class QWidget;

namespace tavelin::qt {

// Runs `handler` for every mouse event of the given type on `area` (the table's viewport or its
// headings' viewport) that misses the table's cells.
void on_mouse_beside_cells(QTableWidget& table, QWidget& area, QEvent::Type type,
                           std::function<void()> handler);

}  // namespace tavelin::qt
