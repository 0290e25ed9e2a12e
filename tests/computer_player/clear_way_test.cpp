#include <gtest/gtest.h>

#include "computer_player/best_stroke.h"
#include "computer_player/clear_way.h"
#include "computer_player/path_test.h"
#include "foundation/course_table.h"
#include "golf_fixture.h"

namespace tavelin {
namespace {

class clear_way_out : public testing::golf_test {
  protected:
    // An American game's 64th turn, Black to play for wicket 1 and dead on every ball: it lies on
    // the south yard line between Red, on the line too, and Yellow, not a ball's width off, and
    // Blue lies on the west yard line up the lawn.  Every straight way to the wicket, to the
    // point in front of it and to each corner meets a ball.
    void SetUp() override {
        golf_test::SetUp();
        play(usca_laws, standard_26);
        auto& balls = gs.ball_state;
        balls.next_point = {0, 3, 4, 12, 1};
        for (int b = 1; b <= 4; ++b) balls.ball_player[b] = b % 2 ? 1 : 2;
        balls.roqueted_this_turn = {0, 1, 1, 1, 1};
        put(1, 0.300347, 19.035204);
        put(2, 0.771561, 0.300347);
        put(3, 1.927488, 0.394223);
        put(4, 1.419237, 0.300347);
        gs.turn_state.number_of_turns = 64;
        gs.turn_state.striker = 4;
        gs.turn_state.next_shot_state = single_ball_stroke;
    }

    static spot black() { return lawn_position(4); }
    static bool clear_from_black(spot to) {
        const auto& balls = gs.ball_state;
        return first_obstacle_on_path(4, 0, 0, black().x, black().y, to.x, to.y, balls.ball_x,
                                      balls.ball_y, 4) == path_clear;
    }
};

TEST_F(clear_way_out, a_ball_hemmed_in_by_dead_balls_plays_out_towards_its_wicket) {
    const spot approach = approach_to_next_point(4, black());
    ASSERT_FALSE(clear_from_black(approach));
    plan_snapshot snapshot;
    snapshot.ball_x = gs.ball_state.ball_x;
    snapshot.ball_y = gs.ball_state.ball_y;
    const stroke_plan p = a_find_best_stroke(snapshot);
    ASSERT_TRUE(p.best.found);
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(p.best.letters, "r");
    const spot aim{p.best.aim_x, p.best.aim_y};
    EXPECT_TRUE(clear_from_black(aim));
    EXPECT_LT(distance(aim, approach), distance(black(), approach) - 1);
    EXPECT_NEAR(p.best.strength, distance(black(), aim), 1e-5);
}

// The way is the target's own while nothing lies on it, and none is found where every way
// within a right angle of the target is blocked.
TEST_F(clear_way_out, the_straight_way_when_it_is_clear_and_none_when_all_are_blocked) {
    const auto& balls = gs.ball_state;
    const spot open{1.4, 10};
    const clear_way straight = clear_way_towards(4, black(), open, balls.ball_x, balls.ball_y);
    EXPECT_TRUE(straight.found);
    EXPECT_TRUE(straight.straight);
    EXPECT_EQ(straight.to.x, open.x);
    EXPECT_EQ(straight.to.y, open.y);
    const spot east{10, 0.300347};
    EXPECT_FALSE(clear_way_towards(4, black(), east, balls.ball_x, balls.ball_y).found);
}

}  // namespace
}  // namespace tavelin
