#include "app/time_step_window_widget.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "platform/qt/beside_cells.h"
#include "platform/qt/fonts.h"
#include "tools/time_step_window.h"

namespace tavelin::qt {

time_step_window_widget::time_step_window_widget(QWidget* parent) : model_window(tvln_f3, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(nearest_font("MS Sans Serif", 8.25, false));
    grid = new QTableWidget(this);
    // The time column is as narrow as the design's face was: the condensed face fits it.
    QFont narrow = font();
    narrow.setStretch(QFont::Condensed);
    grid->setFont(narrow);
    bind(tvln_f3.Grid1, grid);
    // The window closes on a click anywhere on the grid, beside its cells too.
    on_mouse_beside_cells(*grid, *grid->viewport(), QEvent::MouseButtonRelease, [] {
        if (tvln_f3.Grid1.on_click) tvln_f3.Grid1.on_click();
    });
    place(tvln_f3.Grid1, grid);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i] = new QLabel(this);
        panels[i]->setAlignment(Qt::AlignCenter);
        bind(tvln_f3.SSPanel1[i], panels[i]);
        place(tvln_f3.SSPanel1[i], panels[i]);
    }
}

void time_step_window_widget::sync_from_model() {
    model_window::sync_from_model();
    keep_model_size_and_place();
    // The headings stand over their columns as this toolkit draws them, which the window's
    // design measured with other grid lines.
    const int left = grid->x() + grid->frameWidth();
    const auto over = [&](QLabel* panel, int first, int last) {
        const int x = left + grid->columnViewportPosition(first);
        const int width = grid->columnViewportPosition(last) + grid->columnWidth(last) -
                          grid->columnViewportPosition(first);
        if (x >= left) panel->setGeometry(x, panel->y(), width, panel->height());
    };
    over(panels[0], 0, 0);
    for (int b = 1; b <= 4; ++b) over(panels[static_cast<std::size_t>(b)], 3 * b - 1, 3 * b);
}

}  // namespace tavelin::qt
