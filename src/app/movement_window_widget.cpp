/*
 * Shows elements 1 to 4 of the model's Grid1 as tables in a fixed-size dialog; every sync runs the
 * base class's pass first and then brings the window back to the model's size and place.
 */
#include "app/movement_window_widget.h"

#include <QTableWidget>

#include "platform/qt/fonts.h"
#include "tools/movement_window.h"

namespace tavelin::qt {

movement_window_widget::movement_window_widget(QWidget* parent) : model_window(tvln_f2, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(nearest_font("MS Sans Serif", 8.25, false));
    for (std::size_t b = 1; b <= 4; ++b) {
        auto* grid = new QTableWidget(this);
        bind(tvln_f2.Grid1[b], grid);
        place(tvln_f2.Grid1[b], grid);
    }
}

void movement_window_widget::sync_from_model() {
    model_window::sync_from_model();
    keep_model_size_and_place();
}

}  // namespace tavelin::qt
