/*
 * Checks that tidy_positions moves roughly placed waypoints to where their events would really
 * happen, and that checkoverlaps refuses final positions in which a ball overlaps another ball, a
 * hoop or the peg. Waypoints are placed by eye near an event, the event is applied through the
 * editor, and the tidied positions are compared with the geometry of ball, upright and peg radii.
 * The overlap check needs no events and looks at where the balls end.
 */
#include "tools/movement_tidy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/angles.h"
#include "tools/movement_editor_fixture.h"

namespace tavelin {
namespace {

using kinds = movement_event_kinds;

class movement_tidy : public testing::movement_editor_test {
  protected:
    static double R() { return gs.equipment_dimensions.ball_radius; }
    static double x(int b, int k) { return waypoint(b, k).x; }
    static double y(int b, int k) { return waypoint(b, k).y; }
};

TEST_F(movement_tidy, a_hoop_run_ends_just_through_the_hoop_in_its_direction) {
    // Blue leaves the hoop waypoint with y rising from 8 to 12, and the offset expected is towards
    // larger y as well.
    add_waypoints(1, {{6.5, 8}, {7, 12}});
    apply(1, 1, "Runs hoop");
    tidy_positions();
    const auto& course = gs.course;
    EXPECT_DOUBLE_EQ(x(1, 1), course.hoop_x[1]);
    // With its centre here, the back of the ball, R behind, is level with the near side of the
    // uprights.
    EXPECT_DOUBLE_EQ(y(1, 1), course.hoop_y[1] + R() - gs.equipment_dimensions.upright_radius);
}

TEST_F(movement_tidy, a_hit_ball_is_met_on_the_side_away_from_its_way) {
    add_waypoints(1, {{19, 10.5}, {15, 15}});
    add_waypoints(2, {{24, 13}});
    apply(1, 1, "Roquets", 1);
    tidy_positions();
    // Red's way from (20, 10) to (24, 13) is 4 across and 3 up, so the sine is 0.8 and the cosine
    // 0.6. Blue's centre must be two radii back along that line, at (20 - 1.6R, 10 - 1.2R).
    const double theta = bearing_angle(20, 10, 24, 13);
    EXPECT_NEAR(x(1, 1), 20 - 2 * R() * std::sin(theta), 1e-12);
    EXPECT_NEAR(y(1, 1), 10 - 2 * R() * std::cos(theta), 1e-12);
    // The movement is built again: Blue's strength now runs to the contact.
    EXPECT_EQ(x(2, 0), 20);
}

TEST_F(movement_tidy, colliding_balls_touch_about_their_midpoint) {
    add_waypoints(1, {{14, 14}, {12, 20}});
    add_waypoints(2, {{16, 14}, {20, 20}});
    apply(1, 1, "Collides with", 1);
    tidy_positions();
    // The waypoints at x = 14 and 16 have their midpoint at 15. Each ball is put one radius from
    // it along the line joining them, so the centres end two radii apart.
    EXPECT_NEAR(x(1, 1), 15 - R(), 1e-12);
    EXPECT_NEAR(x(2, 1), 15 + R(), 1e-12);
    EXPECT_NEAR(y(1, 1), 14, 1e-12);
    EXPECT_NEAR(std::hypot(x(2, 1) - x(1, 1), y(2, 1) - y(1, 1)), 2 * R(), 1e-12);
}

TEST_F(movement_tidy, a_ball_glances_off_the_peg_on_the_side_it_turns_round) {
    const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
    // Blue passes 0.2 to the left of the peg and goes on beyond it, so the contact must stay on
    // the left.
    add_waypoints(1, {{W / 2 - 0.2, L / 2}, {W / 2, L / 2 + 5}});
    apply(1, 1, "Hits peg");
    // Left at the last waypoint, a hoop hit has no way out and stays where it is.
    add_waypoints(3, {{5, 25}});
    // Written straight into the list because Apply refuses a hoop hit at a ball's last waypoint.
    // The count has to be raised too, or the row would not be part of the list.
    gs.user_movements.event_list[2] = {0, 3, 1, 1, 0, kinds::hits_hoop};
    gs.user_movements.event_count = 2;
    tidy_positions();
    // Ball and peg touch when their centres are this far apart.
    const double reach = gs.equipment_dimensions.peg_radius + R();
    EXPECT_NEAR(std::hypot(x(1, 1) - W / 2, y(1, 1) - L / 2), reach, 1e-12);
    EXPECT_LT(x(1, 1), W / 2);
    EXPECT_EQ(x(3, 1), 5);
    EXPECT_EQ(y(3, 1), 25);
}

TEST_F(movement_tidy, a_ball_going_off_ends_just_beyond_each_boundary) {
    const double m = gs.lawn_geometry.off_margin;
    const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
    struct boundary {
        int object;
        double x, y;
    };
    // Each ball ends 0.001 past the margin of its boundary. Only the coordinate across the
    // boundary changes: West and East keep y at 12, North and South keep x at 11.
    for (const boundary b : {boundary{0, m - 0.001, 12}, boundary{1, 11, L - m + 0.001},
                             boundary{2, W - m + 0.001, 12}, boundary{3, 11, m - 0.001}}) {
        // Starts each boundary without the previous pass's event and waypoint.
        gs.user_movements.user_movements_exist = 0;
        lay_out();
        add_waypoints(1, {{11, 12}});
        apply(1, 1, "Goes off lawn", b.object);
        tidy_positions();
        EXPECT_DOUBLE_EQ(x(1, 1), b.x) << b.object;
        EXPECT_DOUBLE_EQ(y(1, 1), b.y) << b.object;
    }
}

TEST_F(movement_tidy, final_positions_that_overlap_are_refused) {
    const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
    const auto& course = gs.course;
    struct overlap {
        int ball;
        double x, y;
        std::string message;
    };
    const std::string at_the_end = " currently overlap at the end of this user defined movement.";
    // Each case is a little too close: centres 1.9 radii apart where two balls need 2, and one
    // ball radius from an upright or the peg, which leaves no room for the radius of the upright
    // or peg itself.
    for (const overlap& o :
         {overlap{2, 10 + 1.9 * R(), 10,
                  "Blue and Red" + at_the_end +
                      "\r\n\r\nPlease amend the final position of one of "
                      "these balls."},
          overlap{3, course.upright_x[7], course.upright_y[7] + R(),
                  "Black and a hoop" + at_the_end +
                      "\r\n\r\nPlease amend the final position of this ball."},
          overlap{1, W / 2 + R(), L / 2,
                  "Blue and the peg" + at_the_end +
                      "\r\n\r\nPlease amend the final position of this ball."}}) {
        gs.user_movements.user_movements_exist = 0;
        // Also empties the message list, so the single message required below belongs to this
        // case.
        lay_out();
        add_waypoints(o.ball, {{o.x, o.y}});
        EXPECT_FALSE(checkoverlaps());
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages.back().text, o.message);
    }
    gs.user_movements.user_movements_exist = 0;
    lay_out();
    // Just over two radii apart, the balls no longer overlap, and the check passes without a
    // message.
    add_waypoints(2, {{10 + 2.01 * R(), 10}});
    EXPECT_TRUE(checkoverlaps());
    EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
}  // namespace tavelin
