#include "laws/ball_removal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "main_window/main_window.h"
#include "physics/stroke_fixture.h"
#include "support/choice_script.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::scripted_choices;

const std::string do_not_remove = " Do not remove any of the above balls from lawn";

// Blue's turn has started in a game of the laws, with the removal and claim buttons enabled.
class ball_removal : public testing::stroke_test {
  protected:
    void game(int laws) {
        play_game(laws, laws == wcf_golf_laws ? golf_13 : standard_26);
        auto& w = tvln_f1;
        w.Command3D5.enabled = true;
        w.Command3D2.enabled = true;
        w.focus = nullptr;
        w.Text2.text.clear();
        fake.messages.clear();
    }

    // Blue is for point e, 4 yards from the centre of its hoop, which lies along the bearing
    // (degrees) from Blue.
    static void blue_approaches(int e, double bearing) {
        gs.ball_state.next_point[1] = e;
        const auto h = static_cast<std::size_t>(gs.course.point_hoop[static_cast<std::size_t>(e)]);
        const double b = bearing * gs.physics_constants.pi / 180;
        place_ball(1, gs.course.hoop_x[h] - 4 * std::sin(b), gs.course.hoop_y[h] - 4 * std::cos(b));
    }

    // Ball a, on which Blue is dead or not, `along` yards from Blue toward its hoop's centre and
    // `aside` yards to the left of that line.
    static void put(int a, bool dead, double along, double aside = 0) {
        const auto& balls = gs.ball_state;
        const auto h = static_cast<std::size_t>(
            gs.course.point_hoop[static_cast<std::size_t>(balls.next_point[1])]);
        const double dx = gs.course.hoop_x[h] - balls.ball_x[1];
        const double dy = gs.course.hoop_y[h] - balls.ball_y[1];
        const double ux = dx / std::hypot(dx, dy), uy = dy / std::hypot(dx, dy);
        place_ball(a, balls.ball_x[1] + along * ux - aside * uy,
                   balls.ball_y[1] + along * uy + aside * ux);
        gs.ball_state.deadness[1][static_cast<std::size_t>(a)] = dead ? 1 : 0;
    }

    static void press() { tvln_f1.Command3D5.click(); }
    static bool focus_on_strength() { return tvln_f1.focus == &tvln_f1.Text1[0]; }
    static double R() { return gs.equipment_dimensions.ball_radius; }
};

// USCA Law 20: a dead ball in the way may be lifted only when the angle of approach to the
// wicket, measured from its running direction, is at most 45 degrees.
TEST_F(ball_removal, american_angle_of_approach) {
    struct {
        int e;
        double bearing;
        const char* refused_angle;  // nullptr: Black is offered
        const char* point;
    } const cases[] = {
        {1, 44, nullptr, "Wicket 1"},  {1, 316, nullptr, "Wicket 1"},
        {1, 46, "46.000", "Wicket 1"}, {1, 314, "46.000", "Wicket 1"},
        {3, 224, nullptr, "Wicket 3"}, {3, 134, "46.000", "Wicket 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.e) + " " + std::to_string(c.bearing));
        scripted_choices choices(fake);
        game(usca_laws);
        blue_approaches(c.e, c.bearing);
        put(3, true, 2);
        press();
        const auto& balls = gs.ball_state;
        if (c.refused_angle != nullptr) {
            EXPECT_EQ(fake.message_texts(),
                      std::vector<std::string>{
                          "The angle to " + std::string(c.point) +
                          " is greater than 45 degrees and so there is no possible chance that a "
                          "shot would have any chance of scoring the wicket.\r\n\r\n"
                          "Angle of approach to wicket = " +
                          c.refused_angle +
                          " degrees.\r\n\r\nTherefore no blocking balls may be removed under "
                          "USCA Law 20."});
            EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
            EXPECT_TRUE(choices.asked.empty());
            EXPECT_FALSE(tvln_f1.Command3D5.enabled);
            EXPECT_TRUE(tvln_f1.Command3D2.enabled);
            EXPECT_EQ(balls.ball_status[3], in_play);
            EXPECT_EQ(tvln_f1.focus, nullptr);
            continue;
        }
        EXPECT_TRUE(fake.messages.empty());
        ASSERT_EQ(choices.asked.size(), 1u);
        EXPECT_EQ(choices.asked[0].caption, "Removal of Blocking Balls");
        EXPECT_EQ(choices.asked[0].question, "Which ball would you like to remove?");
        EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{" Black", do_not_remove}));
        EXPECT_EQ(balls.ball_status[3], lifted_block);
        EXPECT_EQ(balls.removed_balls, (per_ball<int>{1, 0, 0, 1, 0}));
        EXPECT_EQ(tvln_f1.Text2.text, "\r\nBlack removed from the lawn");
        EXPECT_FALSE(tvln_f1.Command3D2.enabled);
        EXPECT_TRUE(tvln_f1.Command3D5.enabled);
        EXPECT_TRUE(focus_on_strength());
    }
}

// Only dead balls that the striker would meet before either upright are offered; one press lifts
// at most one of them, and the claim stays possible while none has been lifted.
TEST_F(ball_removal, american_blocking_balls) {
    scripted_choices choices(fake);
    game(usca_laws);
    blue_approaches(1, 0);
    const double wide = 2 * R() + gs.equipment_dimensions.upright_offset;
    put(2, false, 2);       // squarely in the way, but Blue is not dead on it
    put(3, true, 2, wide);  // beside the path to both uprights
    put(4, true, -1);       // behind Blue
    press();
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"There are no blocking balls between Blue and  Wicket 1 "
                                       "that can legally be removed under USCA Law 20."});
    EXPECT_FALSE(tvln_f1.Command3D5.enabled);
    EXPECT_TRUE(choices.asked.empty());
    EXPECT_TRUE(focus_on_strength());

    // Black in the way, and Yellow short of the east upright: both offered.  Declined, the claim
    // comes back; a claim that was not open stays closed.
    put(3, true, 2, -gs.equipment_dimensions.upright_offset);
    put(4, true, 3.5, gs.equipment_dimensions.upright_offset);
    for (const bool claim_open : {true, false}) {
        tvln_f1.Command3D2.enabled = claim_open;
        choices.answers = {3};
        press();
        EXPECT_EQ(choices.last_options(),
                  (std::vector<std::string>{" Black", " Yellow", do_not_remove}));
        EXPECT_EQ(gs.ball_state.removed_balls, (per_ball<int>{}));
        EXPECT_EQ(tvln_f1.Command3D2.enabled, claim_open);
    }
    // Two presses lift both; a third finds no other.
    choices.answers = {2, 1};
    press();
    press();
    EXPECT_EQ(choices.asked.back().options, (std::vector<std::string>{" Black", do_not_remove}));
    EXPECT_EQ(gs.ball_state.removed_balls, (per_ball<int>{2, 0, 0, 1, 1}));
    EXPECT_EQ(tvln_f1.Text2.text,
              "\r\nYellow removed from the lawn\r\nBlack removed from the lawn");
    fake.messages.clear();
    press();
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{"There are no other blocking balls between Blue and  "
                                       "Wicket 1 that can legally be removed under USCA Law 20."});
}

// WCF golf: a ball exactly on the boundary and closer than four radii and a mallet's length may be
// removed while the striker plays.
TEST_F(ball_removal, golf_obstructing_ball) {
    scripted_choices choices(fake);
    game(wcf_golf_laws);
    const double reach = 4 * R() + gs.equipment_dimensions.mallet_length;
    place_ball(1, 0, 0);
    place_ball(2, 0, reach - 0.01);  // on the west boundary, within reach
    place_ball(3, reach, 0);         // on the south boundary, just out of reach
    place_ball(4, 1, 0.5);           // within reach, but on the lawn
    press();
    ASSERT_EQ(choices.asked.size(), 1u);
    EXPECT_EQ(choices.asked[0].caption, "Removal of Obstructing Balls");
    EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{" Red", do_not_remove}));
    EXPECT_EQ(gs.ball_state.ball_status[2], temporarily_removed);
    EXPECT_EQ(gs.ball_state.removed_balls, (per_ball<int>{1, 0, 1, 0, 0}));
    EXPECT_EQ(tvln_f1.Text2.text, "\r\nRed removed from the lawn");
    press();
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{
                  "There are no other balls on the boundary that can be temporarily removed "
                  "under WCF Rules 6(d) or 11(b) because they are obstructing the playing of "
                  "Blue."});
    EXPECT_FALSE(tvln_f1.Command3D5.enabled);

    // Between turns (a placement that ends the turn leaves the button enabled) a press only
    // disables the button.
    gs.turn_state.striker = 0;
    tvln_f1.Command3D5.enabled = true;
    fake.messages.clear();
    press();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(choices.asked.size(), 1u);
    EXPECT_FALSE(tvln_f1.Command3D5.enabled);
}

}  // namespace
}  // namespace tavelin
