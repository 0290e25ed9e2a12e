#include "platform/qt/model_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class model_window_widget : public testing::game_test {
  protected:
    model_window_widget() { platform::install_platform(services); }
    ~model_window_widget() override { platform::install_platform(fake); }

    qt::qt_platform services{false};
};

TEST_F(model_window_widget, closing_a_modal_window_from_its_title_bar_ends_the_showing) {
    ui::window_model model;
    model.name = "dialog";
    qt::model_window window(model);
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    // Should the close not end the showing, this ends it and the test fails on the time.
    QTimer::singleShot(3000, &window, [&model] { ui::hide_form(model); });
    QElapsedTimer clock;
    clock.start();
    ui::show_form_modal(model);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(model.visible);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(model_window_widget, a_grid_shows_the_selection_the_model_makes) {
    ui::window_model model;
    ui::grid grid;
    grid.resize(4, 3);
    qt::model_window window(model);
    auto* table = new QTableWidget(&window);
    window.bind(grid, table);
    grid.select_row(2);
    window.sync_from_model();
    ASSERT_EQ(table->selectedRanges().size(), 1);
    const QTableWidgetSelectionRange range = table->selectedRanges()[0];
    // Row 0 of the model holds the headings.
    EXPECT_EQ(range.topRow(), 1);
    EXPECT_EQ(range.bottomRow(), 1);
    EXPECT_EQ(range.leftColumn(), 0);
    EXPECT_EQ(range.rightColumn(), 2);
    // A row the grid does not have selects nothing.
    grid.select_row(9);
    window.sync_from_model();
    EXPECT_TRUE(table->selectedRanges().isEmpty());
}

// A press on a label or a panel is its click; a list passes on its double clicks and, keeping the
// focus it is clicked into, the characters typed in it, and a character its handler swallows
// does not reach the list.
TEST_F(model_window_widget, labels_panels_and_lists_hand_on_presses_and_keys) {
    ui::window_model model;
    ui::label label;
    ui::panel panel;
    ui::list_box list;
    ui::text_box box;
    label.name = "Label7";
    box.name = "Text1(0)";
    panel.name = "Panel3D6(3)";
    list.name = "List1(0)";
    list.add_item("first");
    list.add_item("second");
    qt::model_window window(model);
    auto* label_widget = new QLabel(&window);
    auto* panel_widget = new QLabel(&window);
    auto* list_widget = new QListWidget(&window);
    auto* box_widget = new QLineEdit(&window);
    window.bind(label, label_widget);
    window.bind(box, box_widget);
    window.bind(panel, panel_widget);
    window.bind(list, list_widget);
    int label_clicks = 0;
    int panel_clicks = 0;
    int double_clicks = 0;
    std::vector<int> keys;
    label.on_click = [&] { ++label_clicks; };
    panel.on_click = [&] { ++panel_clicks; };
    list.on_double_click = [&] { ++double_clicks; };
    list.on_key_press = [&](int& key) {
        keys.push_back(key);
        if (key == 's') key = 0;
    };
    window.resize(400, 300);
    label_widget->setGeometry(0, 0, 100, 20);
    panel_widget->setGeometry(0, 30, 100, 20);
    list_widget->setGeometry(0, 60, 200, 100);
    box_widget->setGeometry(0, 170, 100, 20);
    model.set_focus(box);
    window.sync_from_model();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(label_widget, Qt::LeftButton);
    QTest::mouseClick(panel_widget, Qt::LeftButton);
    EXPECT_EQ(label_clicks, 1);
    EXPECT_EQ(panel_clicks, 1);

    list_widget->doItemsLayout();
    const QRect second = list_widget->visualItemRect(list_widget->item(1));
    ASSERT_TRUE(second.isValid());
    // A double click is a click, then a press that is the double click.
    QTest::mouseClick(list_widget->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list_widget->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(double_clicks, 1);
    EXPECT_EQ(list.list_index, 1);

    list.list_index = 0;
    window.sync_from_model();
    ASSERT_EQ(QApplication::focusWidget(), list_widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
    EXPECT_EQ(keys, (std::vector<int>{'u', 's'}));
    // Reaching the list, "s" would have gone to the line "second".
    EXPECT_EQ(list_widget->currentRow(), 0);
}

// A tick that runs long and yields, as automatic play started by the one-second timer does, lets
// the timer's next ticks through its yields.
TEST_F(model_window_widget, a_long_tick_lets_the_next_ticks_through_its_yields) {
    ui::window_model model;
    ui::timer timer;
    timer.name = "Timer1";
    timer.interval_ms = 10;
    qt::model_window window(model);
    window.bind(timer, new QTimer(&window));
    int nested = 0;
    bool inside = false;
    timer.on_timer = [&] {
        if (inside) {
            ++nested;
            return;
        }
        inside = true;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000 && nested < 3) services.pump_events();
        inside = false;
    };
    window.sync_from_model();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000 && nested < 3) QCoreApplication::processEvents();
    EXPECT_GE(nested, 3);
}

}  // namespace
}  // namespace tavelin
