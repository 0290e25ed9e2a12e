/*
 * Checks the offside window from both sides: what it shows for two offside balls, and what the
 * balls' positions become once the user has answered. The fixture sets up a golf position, runs
 * the offside check with a scripted answer that closes the window at once, then reopens it for the
 * widget. The test works the widget by mouse and reads the results from the window's model and the
 * game state.
 */
#include "app/offside_window_widget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "laws/golf_offside.h"
#include "laws/offside_window.h"
#include "main_window/startup.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

// The window as a person sees it after Blue and Yellow have been found offside for hoop 2.
class offside_window_widget : public testing::game_test {
  protected:
    offside_window_widget() {
        start_program({});
        gs.game_options.laws = wcf_golf_laws;
        gs.game_options.game_type = golf_13;
        testing::lay_out_test_lawn();
        testing::clear_lawn();
        auto& balls = gs.ball_state;
        balls.ball_side = {0, 1, 2, 1, 2};
        balls.responsible_side = balls.ball_side;
        balls.next_point.fill(2);
        const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
        // Balls 1 and 4 lie at 0.8 of the length, beyond halfway, while 2 and 3 stay near the
        // start of the lawn.
        testing::place_ball(1, W / 4, 0.8 * L);
        testing::place_ball(2, 2, 1);
        testing::place_ball(3, 4, 1);
        testing::place_ball(4, W / 4 + 1, 0.8 * L);
        // The showing is left open for the widget.
        fake.modal_scripts["tvln_f11"] = [](ui::window_model& w) { w.visible = false; };
        playing_for_next_hoop();
        tvln_f11.visible = true;
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // Hidden children are left out, because the window keeps controls that the present case does
    // not use.
    template <typename T>
    QList<T*> shown() const {
        QList<T*> visible;
        for (T* child : widget.findChildren<T*>()) {
            if (child->isVisible()) visible.push_back(child);
        }
        return visible;
    }

    qt::qt_platform services{false};
    qt::offside_window_widget widget;
};

TEST_F(offside_window_widget, a_person_declines_one_return_and_confirms_the_other) {
    QList<QCheckBox*> boxes = shown<QCheckBox>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ(shown<QRadioButton>().size(), 4);
    EXPECT_EQ(widget.windowTitle(), "Repositioning of Balls that are Beyond Halfway Line");

    // Clicks near the left edge, on the box's indicator, since the middle of a wide check box can
    // lie past its label and miss.
    QTest::mouseClick(boxes[0], Qt::LeftButton, {}, QPoint(6, boxes[0]->height() / 2));
    EXPECT_EQ(tvln_f11.Check1[1].value, 0);
    EXPECT_EQ(shown<QRadioButton>().size(), 2);

    auto* ok = widget.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(tvln_f11.visible);
    // Ball 1, declined, keeps its x. Ball 4 goes from W / 4 + 1 to the end of the halfway line at
    // x = 0.
    EXPECT_EQ(gs.ball_state.ball_x[1], gs.lawn_geometry.lawn_width / 4);
    EXPECT_EQ(gs.ball_state.ball_x[4], 0);
    EXPECT_EQ(gs.ball_state.ball_y[4], gs.lawn_geometry.lawn_length / 2);
}

}  // namespace
}  // namespace tavelin
