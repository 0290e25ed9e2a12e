/*
 * Drives the movement editor through the main window's real widgets, from its menu item to the
 * played stroke, and checks what the widgets show as well as what the game state holds. The
 * fixture starts the program, places balls 1 and 2 and waits for the lawn to have its full size.
 * Its helpers then find controls by title, caption or position, and the test clicks on the lawn
 * and in the grids as a user would.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "app/main_window_widget.h"
#include "support/qt/shown_main_window.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "main_window/views.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

// A person defines Blue's roquet of Red in the editor's widgets and plays it.
class movement_editor_widget : public testing::game_test {
  protected:
    movement_editor_widget() {
        start_program({});
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
        testing::clear_lawn(1);
        testing::place_ball(1, 10, 10);
        testing::place_ball(2, 20, 10);
        gs.turn_state.number_of_turns = 5;
        redraw_lawn();
        testing::show_and_wait(services, widget);
    }

    // Returns null when no group box bears the title. The combo, grid and button helpers use the
    // result unchecked, so the test asserts it before calling them.
    QGroupBox* editor() const {
        for (auto* frame : widget.findChildren<QGroupBox*>()) {
            if (frame->title() == "User Defined Ball Movements and Events") return frame;
        }
        return nullptr;
    }

    QComboBox* combo(int k) const { return editor()->findChildren<QComboBox*>().at(k); }
    QTableWidget* grid(int k) const { return editor()->findChildren<QTableWidget*>().at(k); }

    QPushButton* button(const QString& caption) const {
        for (auto* b : editor()->findChildren<QPushButton*>()) {
            if (b->text() == caption) return b;
        }
        return nullptr;
    }

    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to reach what listens for a choice.
    static void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // The pixel depends on the surface's present size, so this needs show_and_wait to have run.
    void click_lawn(double x, double y) const {
        const auto p = widget.lawn()->surface().to_pixels(x, y);
        QTest::mouseClick(widget.lawn(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
    }

    QAction* editor_item() const {
        for (QAction* menu : widget.menu_bar()->actions()) {
            if (menu->menu() == nullptr) continue;
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == "&User Defined Ball Movements") return item;
            }
        }
        return nullptr;
    }

    qt::qt_platform services{false};
    qt::main_window_widget widget;
};

TEST_F(movement_editor_widget, a_roquet_defined_in_the_editor_is_played) {
    QAction* item = editor_item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut().toString(), "F7");
    item->trigger();
    ASSERT_NE(editor(), nullptr);
    ASSERT_TRUE(editor()->isVisible());
    // Combo4, Combo7, Combo5 and Combo6 in the frame's order.
    EXPECT_EQ(combo(0)->currentText(), "Blue");
    EXPECT_EQ(combo(1)->currentText(), "Add");

    // Blue stops 0.2 short of Red's centre at (20, 10), then goes on to (15, 12). With its start
    // that makes three rows.
    click_lawn(19.8, 10);
    click_lawn(15, 12);
    EXPECT_EQ(grid(0)->rowCount(), 3);
    choose(combo(0), 1);
    click_lawn(25, 10);
    choose(combo(0), 0);
    // The table counts its rows from 0 and the model one higher: clicking row 1 selects
    // waypoint_row 2, the place beside Red.
    QTableWidget* waypoints = grid(0);
    QTest::mouseClick(waypoints->viewport(), Qt::LeftButton, {},
                      waypoints->visualItemRect(waypoints->item(1, 0)).center());
    EXPECT_EQ(gs.movement_editor.waypoint_row, 2);
    choose(combo(2), combo(2)->findText("Roquets"));
    ASSERT_TRUE(combo(3)->isVisible());
    choose(combo(3), 1);
    QTest::mouseClick(button("Apply"), Qt::LeftButton);
    ASSERT_TRUE(grid(1)->isVisible());
    EXPECT_EQ(grid(1)->item(0, 4)->text(), "Roquet");
    EXPECT_EQ(waypoints->item(1, 4)->text(), "Roquets Red  (1)");

    QTest::mouseClick(button("Tidy"), Qt::LeftButton);
    QTest::mouseClick(button("Play"), Qt::LeftButton);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_NE(tvln_f1.Text2.text.find("Blue roquets Red ("), std::string::npos)
        << tvln_f1.Text2.text;
    EXPECT_EQ(gs.turn_state.next_shot_state, place_for_croquet);
    // Red ends at the waypoint clicked for it at (25, 10). The tolerance leaves room for the
    // click's rounding to whole pixels.
    EXPECT_NEAR(gs.ball_state.ball_x[2], 25, 0.1);
}

}  // namespace
}  // namespace tavelin
