// The bindings of the controls beyond the plain ones: drawn shapes, spin arrows, grids, picture
// boxes, timers, the places and fonts of controls, fixed dialog sizes, and the menu bar.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <numeric>

#include "platform/qt/beside_cells.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/fonts.h"
#include "platform/qt/model_window.h"
#include "platform/qt/qt_platform.h"

namespace tavelin::qt {

namespace {

// The smallest size to which a face is made smaller to fit its control.
constexpr double smallest_points = 5;

int pixels_of(double twips) {
    return static_cast<int>(std::lround(twips / ui::twips_per_pixel));
}

// The room the style leaves a cell's text in a column: the column less the grid line and the
// margins drawn within the cell, and less the fraction of a pixel by which a text's whole width
// in pixels may fall short of the width the style lays it out in.
int text_room(const QTableWidget& table, int column) {
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    return table.columnWidth(column) - (table.showGrid() ? 1 : 0) - 2 * margin - 1;
}

// The text of the grid's cell that has least room for it, and that room; measured in the given
// font, so that a grid's font made smaller to fit stays as it is at the next sync.
std::pair<QString, int> tightest_cell(const QTableWidget& table, const QFont& font) {
    const QFontMetrics metrics(font);
    std::pair<QString, int> tightest;
    double most_crowded = 1;
    for (int c = 0; c < table.columnCount(); ++c) {
        const int room = text_room(table, c);
        if (room <= 0) continue;
        for (int r = 0; r < table.rowCount(); ++r) {
            const QTableWidgetItem* cell = table.item(r, c);
            if (cell == nullptr) continue;
            const double crowding =
                static_cast<double>(metrics.horizontalAdvance(cell->text())) / room;
            if (crowding > most_crowded) {
                most_crowded = crowding;
                tightest = {cell->text(), room};
            }
        }
    }
    return tightest;
}

// The one-line text that a label, an option button or a drop-down list shows, and the room its
// text has in the widget as it is placed; no text for other widgets.
std::pair<QString, int> shown_text_and_room(const QWidget& widget) {
    const auto beside_text = [&widget](const QString& text, int hinted) {
        return hinted - widget.fontMetrics().horizontalAdvance(text);
    };
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->text().contains('\n')) return {};
        return {label->text(),
                label->width() - beside_text(label->text(), label->sizeHint().width())};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&widget))
        return {option->text(),
                option->width() - beside_text(option->text(), option->sizeHint().width())};
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        QStyleOptionComboBox style_option;
        style_option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &style_option,
                                                          QStyle::SC_ComboBoxEditField, list);
        return {list->currentText(), field.width()};
    }
    return {};
}

// The font the control is designed with: its own, in the nearest face of this desktop, or its
// container's.
QFont design_font(const ui::control& control, const QWidget& widget) {
    const QFont inherited =
        widget.parentWidget() != nullptr ? widget.parentWidget()->font() : widget.font();
    if (control.font_name.empty() && control.font_size <= 0) return inherited;
    return nearest_font(control.font_name,
                        control.font_size > 0 ? control.font_size : inherited.pointSizeF(),
                        inherited.bold());
}

// The width a column needs to show each of its texts and its heading whole in the font, as the
// table's delegate and its header size their contents.
int column_need(const QTableWidget& table, int column, const QFont& font) {
    int need = 0;
    const QHeaderView& headings = *table.horizontalHeader();
    if (const QTableWidgetItem* heading = table.horizontalHeaderItem(column);
        heading != nullptr && headings.isVisibleTo(&table)) {
        QStyleOptionHeader option;
        option.initFrom(&headings);
        option.fontMetrics = QFontMetrics(font);
        option.text = heading->text();
        need = headings.style()
                   ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &headings)
                   .width();
    }
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.widget = &table;
    const int grid_line = table.showGrid() ? 1 : 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        const QModelIndex cell = table.model()->index(r, column);
        need = std::max(need, table.itemDelegate()->sizeHint(option, cell).width() + grid_line);
    }
    return need;
}

// The room the grid shows its columns in, at the size the model gives it: its width less its
// frame, and less the scroll bar beside its rows when they are more than it shows.
int column_room(const QTableWidget& table, const ui::grid& control) {
    const int frame = 2 * table.frameWidth();
    const int heading = control.fixed_rows > 0 ? table.horizontalHeader()->sizeHint().height() : 0;
    const int rows_height = table.rowCount() * table.verticalHeader()->defaultSectionSize();
    const bool scrolls = heading + rows_height > pixels_of(control.height) - frame;
    const int bar =
        scrolls ? table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table) : 0;
    return pixels_of(control.width) - frame - bar;
}

// The widths a grid whose headings are its first row shows its columns at, given what each
// needs to show its texts whole: a column narrower than that is widened, from the room the grid
// has beside its columns, then from the columns that are wider than they need; and those give up
// what the columns take beyond the room, as far as they can.
std::vector<int> fitted_widths(std::vector<int> widths, const std::vector<int>& needs, int room) {
    int over = -room, surplus = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        over += std::max(widths[c], needs[c]);
        surplus += std::max(widths[c] - needs[c], 0);
    }
    const int to_take = std::clamp(over, 0, surplus);
    // Taken from the columns with room to spare, in proportion to it.
    int taken = 0;
    for (std::size_t c = 0; c < widths.size() && taken < to_take; ++c) {
        const int own = std::max(widths[c] - needs[c], 0);
        const int share =
            std::min(own * to_take / std::max(surplus, 1) + 1, std::min(own, to_take - taken));
        widths[c] -= share;
        taken += share;
    }
    for (std::size_t c = 0; c < widths.size(); ++c) widths[c] = std::max(widths[c], needs[c]);
    return widths;
}

// The columns of a grid whose headings are its first row, fitted to its texts, and the face it
// shows them in; and what they were fitted for.
struct fitted_columns {
    std::vector<int> model;
    QFont design;
    int room = -1;
    QFont font;
    std::vector<int> shown;
};

// Such a grid shows every text whole, and within its width: its columns fitted to the texts in
// its design font or, where they need more room than the grid has, in the largest smaller size
// of it in which they fit.  Past the smallest size the grid scrolls across to what it cannot hold.
fitted_columns fit_columns(const QTableWidget& table, const std::vector<int>& model,
                           const QFont& design, int room) {
    const auto needs_in = [&table](const QFont& face) {
        std::vector<int> needs;
        for (int c = 0; c < table.columnCount(); ++c) needs.push_back(column_need(table, c, face));
        return needs;
    };
    QFont font = design;
    std::vector<int> needs = needs_in(font);
    while (std::accumulate(needs.begin(), needs.end(), 0) > room &&
           font.pointSizeF() - 0.25 >= smallest_points) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        needs = needs_in(font);
    }
    return {model, design, room, font, fitted_widths(model, needs, room)};
}

// The design font, made smaller where the widget's text would otherwise be cut off: the faces
// on this desktop, and its font settings, may be wider than those the windows were laid out for.
QFont font_to_fit(const QWidget& widget, QFont font) {
    const auto* table = qobject_cast<const QTableWidget*>(&widget);
    const auto [text, room] =
        table != nullptr ? tightest_cell(*table, font) : shown_text_and_room(widget);
    if (text.isEmpty()) return font;
    while (QFontMetrics(font).horizontalAdvance(text) > room &&
           font.pointSizeF() - 0.25 >= smallest_points)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

}  // namespace

void model_window::bind(ui::shape& control, shape_widget* widget) {
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        widget->show_shape(control.form, control.fill_colour);
    });
}

void model_window::bind(ui::spin_button& control, spin_arrows* widget) {
    connect(widget->up(), &QToolButton::clicked, this,
            [&control] { run_handler(control.on_spin_up); });
    connect(widget->down(), &QToolButton::clicked, this,
            [&control] { run_handler(control.on_spin_down); });
    syncers.push_back([this, &control, widget] { sync_common(control, widget); });
}

void model_window::bind(ui::grid& control, QTableWidget* widget) {
    widget->verticalHeader()->hide();
    // The model's widths hold, narrow gap columns too.
    widget->horizontalHeader()->setMinimumSectionSize(1);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    // The fixed row of headings, when the grid has one, is the table's header; the table shows
    // the rows below it.
    connect(widget, &QTableWidget::cellClicked, this, [&control](int row, int column) {
        run_handler([&control, row, column] {
            control.row = control.row_sel = row + control.fixed_rows;
            control.col = control.col_sel = column;
            control.click();
        });
    });
    connect(widget, &QTableWidget::cellDoubleClicked, this, [&control](int, int) {
        run_handler([&control] {
            if (control.on_double_click) control.on_double_click();
        });
    });
    const auto double_click = [&control] {
        if (control.on_double_click) control.on_double_click();
    };
    on_mouse_beside_cells(*widget, *widget->viewport(), QEvent::MouseButtonDblClick, double_click);
    on_mouse_beside_cells(*widget, *widget->horizontalHeader()->viewport(),
                          QEvent::MouseButtonDblClick, double_click);
    // The selection and the first row in sight follow the model when the model changes them, not
    // the user's scrolling.
    struct shown_place {
        int rows = -1, row = -1, col = -1, row_sel = -1, col_sel = -1, top_row = -1;
        bool operator==(const shown_place&) const = default;
    };
    syncers.push_back([this, &control, widget, shown = shown_place{},
                       fitted = fitted_columns{}]() mutable {
        sync_common(control, widget);
        const int fixed = control.fixed_rows;
        const int rows = std::max(control.rows - fixed, 0);
        if (widget->horizontalHeader()->isVisibleTo(widget) != (fixed > 0))
            widget->horizontalHeader()->setVisible(fixed > 0);
        if (control.row_height > 0) {
            const int height = pixels_of(control.row_height);
            auto* lines = widget->verticalHeader();
            if (lines->defaultSectionSize() != height) {
                lines->setMinimumSectionSize(height);
                lines->setDefaultSectionSize(height);
            }
        }
        bool texts_changed = widget->columnCount() != control.cols || widget->rowCount() != rows;
        if (widget->columnCount() != control.cols) widget->setColumnCount(control.cols);
        if (widget->rowCount() != rows) widget->setRowCount(rows);
        std::vector<int> widths;
        for (int c = 0; c < control.cols && !control.cells.empty(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            widths.push_back(pixels_of(control.col_widths[column]));
            if (fixed > 0) {
                const QString heading = QString::fromStdString(control.cells[0][column]);
                auto* header = widget->horizontalHeaderItem(c);
                if (header == nullptr || header->text() != heading) {
                    widget->setHorizontalHeaderItem(c, new QTableWidgetItem(heading));
                    texts_changed = true;
                }
            }
            const Qt::Alignment alignment =
                (control.col_right_aligned[column] ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter;
            for (int r = 0; r < rows; ++r) {
                const QString text = QString::fromStdString(
                    control.cells[static_cast<std::size_t>(r + fixed)][column]);
                auto* item = widget->item(r, c);
                if (item == nullptr) {
                    item = new QTableWidgetItem;
                    widget->setItem(r, c, item);
                }
                if (item->text() != text) {
                    item->setText(text);
                    texts_changed = true;
                }
                if (item->textAlignment() != static_cast<int>(alignment))
                    item->setTextAlignment(alignment);
            }
        }
        if (fixed > 0 && !widths.empty()) {
            const QFont design = design_font(control, *widget);
            const int room = column_room(*widget, control);
            if (texts_changed || widths != fitted.model || design != fitted.design ||
                room != fitted.room)
                fitted = fit_columns(*widget, widths, design, room);
            if (widget->font() != fitted.font) widget->setFont(fitted.font);
            if (widget->horizontalHeader()->font() != fitted.font)
                widget->horizontalHeader()->setFont(fitted.font);
            widths = fitted.shown;
        }
        for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
            if (widget->columnWidth(c) != widths[static_cast<std::size_t>(c)])
                widget->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        }
        const shown_place wanted{
            rows, control.row, control.col, control.row_sel, control.col_sel, control.top_row};
        if (wanted == shown) return;
        shown = wanted;
        widget->clearSelection();
        const int first_row = std::min(control.row, control.row_sel) - fixed;
        const int last_row = std::max(control.row, control.row_sel) - fixed;
        if (first_row >= 0 && last_row < rows && control.cols > 0) {
            const int first_col =
                std::clamp(std::min(control.col, control.col_sel), 0, control.cols - 1);
            const int last_col =
                std::clamp(std::max(control.col, control.col_sel), 0, control.cols - 1);
            widget->setRangeSelected(
                QTableWidgetSelectionRange(first_row, first_col, last_row, last_col), true);
        }
        if (control.top_row >= fixed && control.top_row - fixed < rows) {
            auto* top = widget->item(control.top_row - fixed, 0);
            if (top != nullptr) widget->scrollToItem(top, QAbstractItemView::PositionAtTop);
        }
    });
}

void model_window::bind(ui::picture_box& control, QWidget* widget) {
    syncers.push_back([this, &control, widget] { sync_common(control, widget); });
}

void model_window::bind(ui::timer& control, QTimer* timer) {
    // The tick runs after the timer's own event has ended: a timer does not fire again while its
    // event is being handled, and a tick may run for minutes (automatic play starts in one), so
    // the ticks that its yields let through must still come.
    const auto tick = [&control] {
        // A dialog or message box runs its own event loop inside a handler of the game, which
        // the timer must not interrupt: the tick is left out.
        if (QApplication::activeModalWidget() != nullptr) return;
        if (control.on_timer) run_handler(control.on_timer);
    };
    connect(timer, &QTimer::timeout, this, tick, Qt::QueuedConnection);
    syncers.push_back([&control, timer] {
        const bool running = control.enabled && control.interval_ms > 0;
        if (running && timer->interval() != control.interval_ms)
            timer->setInterval(control.interval_ms);
        if (running != timer->isActive()) running ? timer->start() : timer->stop();
    });
}

void model_window::place(const ui::control& control, QWidget* widget) {
    syncers.push_back([&control, widget] {
        const QRect where(pixels_of(control.left), pixels_of(control.top), pixels_of(control.width),
                          pixels_of(control.height));
        if (widget->geometry() != where) widget->setGeometry(where);
        // A grid showing its headings fits its face and its columns to its texts in its binding.
        if (const auto* table = qobject_cast<const QTableWidget*>(widget);
            table != nullptr && table->horizontalHeader()->isVisibleTo(table))
            return;
        const QFont inherited =
            widget->parentWidget() != nullptr ? widget->parentWidget()->font() : widget->font();
        const bool own_font = !control.font_name.empty() || control.font_size > 0;
        const QFont font = font_to_fit(*widget, design_font(control, *widget));
        if (!own_font && font == inherited) {
            // Back to the container's font, which it then follows again.
            if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(QFont());
        } else if (widget->font() != font) {
            widget->setFont(font);
        }
    });
}

void model_window::keep_model_size_and_place() {
    constexpr double title_bar = 400;  // twips
    const auto whole_pixels = [](double twips) {
        return static_cast<int>(twips / ui::twips_per_pixel);
    };
    const QSize size(whole_pixels(window.width), whole_pixels(window.height - title_bar));
    // A window not yet laid out has no size of its own to keep.
    if (size.isEmpty()) return;
    if (this->size() != size) setFixedSize(size);
    const QPoint at(whole_pixels(window.left), whole_pixels(window.top));
    if (pos() != at) move(at);
}

void model_window::build_menu_bar(QMenuBar* bar, const std::vector<ui::menu_item*>& menus) {
    for (ui::menu_item* menu : menus) {
        QMenu* shown = bar->addMenu(display_text(menu->caption));
        add_menu_items(shown, menu->children);
        syncers.push_back([menu, shown] {
            QAction* action = shown->menuAction();
            action->setVisible(menu->visible);
            action->setEnabled(menu->enabled);
        });
    }
}

void model_window::add_menu_items(QMenu* menu, const std::vector<ui::menu_item*>& items) {
    for (ui::menu_item* item : items) {
        QAction* action = nullptr;
        if (item->caption == "-") {
            action = menu->addSeparator();
        } else if (!item->children.empty()) {
            QMenu* submenu = menu->addMenu(display_text(item->caption));
            add_menu_items(submenu, item->children);
            action = submenu->menuAction();
        } else {
            action = menu->addAction(display_text(item->caption));
            action->setShortcut(QKeySequence(QString::fromStdString(item->shortcut)));
            connect(action, &QAction::triggered, this, [item] { run_handler(item->on_click); });
        }
        syncers.push_back([item, action] {
            action->setVisible(item->visible);
            action->setEnabled(item->enabled);
            const QString text = display_text(item->caption);
            if (item->caption != "-" && action->text() != text) action->setText(text);
            // Only a ticked item shows the room for a tick, as the menus were designed.
            if (action->isCheckable() != item->checked) action->setCheckable(item->checked);
            if (action->isChecked() != item->checked) action->setChecked(item->checked);
        });
    }
}

}  // namespace tavelin::qt
