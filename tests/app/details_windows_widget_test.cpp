#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <numbers>

#include "app/movement_window_widget.h"
#include "app/time_step_window_widget.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "tools/movement_window.h"
#include "tools/stroke_details_fixture.h"
#include "tools/time_step_window.h"

namespace tavelin {
namespace {

// The two windows of the last stroke as a person sees them after Blue's stroke to the north-east.
class details_windows_widget : public testing::stroke_details {
  protected:
    details_windows_widget() {
        play_single_ball_stroke(5, std::numbers::pi / 4);
        for (const char* window : {"tvln_f2", "tvln_f3"})
            fake.modal_scripts[window] = [](ui::window_model& w) { w.visible = false; };
    }

    // Loads and fills the window as its showing does, and shows its widget.
    void show(ui::window_model& window, QWidget& widget) {
        ui::show_form_modal(window);
        window.visible = true;
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // Every cell's text shows whole in its column, none cut short with an ellipsis: the style
    // elides a text laid out wider than the cell less its grid line and its margins.
    static void expect_cells_shown_whole(const QTableWidget& table) {
        const int margin =
            table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
        const QFontMetricsF metrics(table.font());
        for (int c = 0; c < table.columnCount(); ++c) {
            for (int r = 0; r < table.rowCount(); ++r) {
                const QString text = table.item(r, c)->text();
                EXPECT_LE(metrics.horizontalAdvance(text), table.columnWidth(c) - 1 - 2 * margin)
                    << text.toStdString() << " in column " << c;
            }
        }
    }

    static void click_cell(QTableWidget* table, int row, int column) {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    qt::qt_platform services{false};
};

TEST_F(details_windows_widget, the_movement_grids_toggle_their_spins_and_close) {
    qt::movement_window_widget widget;
    show(tvln_f2, widget);
    // The spin of a stroke of 6 yards a second, as wide a figure as the columns show.
    tvln_f2.Grid1[2].cell(1, 11) = "-16.99823";
    services.sync_all_windows();
    const QList<QTableWidget*> tables = widget.findChildren<QTableWidget*>();
    ASSERT_EQ(tables.size(), 4);
    for (QTableWidget* table : tables) {
        EXPECT_TRUE(table->isVisible());
        EXPECT_EQ(table->columnCount(), 20);
        EXPECT_EQ(table->horizontalHeaderItem(11)->text(), "wx");
        expect_cells_shown_whole(*table);
    }
    EXPECT_EQ(tables[0]->rowCount(), 3);
    EXPECT_EQ(tables[0]->horizontalHeaderItem(0)->text(), "T (Blue)");
    EXPECT_EQ(tables[0]->item(1, 14)->text(), "Rolling");
    EXPECT_EQ(widget.width(), 1280);
    if (qEnvironmentVariableIsSet("TAVELIN_SCREENSHOTS"))
        widget.grab().save(qEnvironmentVariable("TAVELIN_SCREENSHOTS") + "/tvln_f2.png");

    click_cell(tables[1], 0, 12);
    for (QTableWidget* table : tables)
        EXPECT_EQ(table->horizontalHeaderItem(11)->text(), "wy*R/Vx");
    EXPECT_EQ(tables[0]->item(1, 11)->text(), "1.0");
    EXPECT_TRUE(tvln_f2.visible);

    // A click beside the grids closes the window.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(tvln_f2.visible);

    tvln_f2.visible = true;
    // A double click on a grid closes it too.
    emit tables[2]->cellDoubleClicked(0, 3);
    EXPECT_FALSE(tvln_f2.visible);

    // So does one on a grid beside its cells, below its last row or on its headings.
    tvln_f2.visible = true;
    QWidget* below_rows = tables[0]->viewport();
    QTest::mouseDClick(below_rows, Qt::LeftButton, {}, QPoint(5, below_rows->height() - 5));
    EXPECT_FALSE(tvln_f2.visible);
    tvln_f2.visible = true;
    QTest::mouseDClick(tables[1]->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(tvln_f2.visible);
}

TEST_F(details_windows_widget, the_time_step_panels_head_their_columns_and_a_click_closes) {
    qt::time_step_window_widget widget;
    show(tvln_f3, widget);
    auto* table = widget.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->horizontalHeader()->isVisible());
    EXPECT_EQ(table->rowCount(), tvln_f3.Grid1.rows);
    EXPECT_EQ(table->item(0, 0)->text(), "0.00");
    EXPECT_EQ(table->item(0, 2)->text(), "10.00000");
    QList<QLabel*> panels;
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->isVisible()) panels.push_back(label);
    }
    ASSERT_EQ(panels.size(), 5);
    EXPECT_EQ(panels[0]->text(), "Time");
    EXPECT_EQ(panels[4]->text(), "Yellow");
    // Each ball's name stands over its x and y columns.
    const int table_left = table->x() + table->frameWidth();
    for (int b = 1; b <= 4; ++b) {
        QLabel* panel = panels[b];
        EXPECT_EQ(panel->x(), table_left + table->columnViewportPosition(3 * b - 1)) << b;
        EXPECT_EQ(panel->x() + panel->width(),
                  table_left + table->columnViewportPosition(3 * b) + table->columnWidth(3 * b))
            << b;
    }
    if (qEnvironmentVariableIsSet("TAVELIN_SCREENSHOTS"))
        widget.grab().save(qEnvironmentVariable("TAVELIN_SCREENSHOTS") + "/tvln_f3.png");

    click_cell(table, 1, 5);
    EXPECT_FALSE(tvln_f3.visible);

    // So does a click on the grid below its last row.
    tvln_f3.visible = true;
    const QWidget* cells = table->viewport();
    ASSERT_FALSE(table->indexAt(QPoint(5, cells->height() - 5)).isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(5, cells->height() - 5));
    EXPECT_FALSE(tvln_f3.visible);
}

}  // namespace
}  // namespace tavelin
