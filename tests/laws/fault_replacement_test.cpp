#include "laws/fault_replacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "laws/points_and_clips.h"
#include "laws/position_reload.h"
#include "main_window/whole_game_fixture.h"
#include "platform/paths.h"
#include "record/record_position.h"
#include "record/record_slots.h"
#include "record/temp_record_file.h"

namespace tavelin {
namespace {

class fault_replacement : public testing::whole_game_test {
  protected:
    struct spot {
        double x = 0, y = 0;
        bool operator==(const spot&) const = default;
    };
    using spots = std::array<spot, 5>;

    // An American game in which Blue, dead on Yellow, is to play: Red lies at (14, 10), Yellow
    // east of it and Black far away, all of them through wicket 1 and last moved by their own
    // sides.
    void blue_dead_on_yellow() {
        new_game(usca_laws, standard_26);
        auto& balls = gs.ball_state;
        testing::place_ball(1, 14, 9);
        testing::place_ball(2, 14, 10);
        testing::place_ball(3, 25, 30);
        testing::place_ball(4, 17, 9.92);
        balls.next_point = {0, 2, 2, 2, 2};
        balls.responsible_side = {0, 1, 2, 1, 2};
        balls.deadness[1][4] = 1;
        gs.turn_state.striker = 1;
        gs.turn_state.next_shot_state = single_ball_stroke;
    }

    // Blue has roqueted Red and is to be placed against it for the croquet stroke.
    static void blue_to_croquet_red() {
        auto& balls = gs.ball_state;
        auto& turn = gs.turn_state;
        balls.ball_status[1] = in_hand;
        balls.ball_x[1] = -1;
        balls.deadness[1][2] = 1;
        balls.roqueted_this_turn[2] = 1;
        turn.croqueted_ball = 2;
        turn.end_of_go = 0;
        turn.next_shot_state = place_for_croquet;
        place_at(14, 9);
        ASSERT_EQ(instruction(), "Blue to croquet Red");
    }

    static spots where_balls_are() {
        spots all;
        for (int b = 1; b <= 4; ++b) all[static_cast<std::size_t>(b)] = {x_of(b), y_of(b)};
        return all;
    }

    static bool among(int b, const std::vector<int>& balls) {
        return std::find(balls.begin(), balls.end(), b) != balls.end();
    }
};

// Blue's stroke hits Yellow, which it is dead on: the balls go back where they stood, but for
// the croqueted ball of a croquet stroke, and the turn ends.  The balls the stroke moved stay
// last moved by Blue's side.
TEST_F(fault_replacement, a_fault_puts_back_every_ball_the_law_does_not_leave) {
    struct {
        const char* name;
        bool croquet;
        std::vector<int> left;
        std::string note;
        per_ball<int> responsible;
    } const cases[] = {
        {"single-ball stroke", false, {}, "", {0, 1, 2, 1, 1}},
        {"croquet stroke",
         true,
         {2},
         "\r\n   NB Red not replaced under USCA Law 32(3)",
         {0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        blue_dead_on_yellow();
        if (c.croquet) blue_to_croquet_red();
        const spots before = where_balls_are();
        const std::string position = std::to_string(gs.game_record.position_number);
        if (c.croquet) {
            croquet(17, 12, 8, 2);
        } else {
            hit(17, 9.92, 5);
        }
        const std::size_t fault = log().find("   Fault under USCA Law 32");
        ASSERT_NE(fault, std::string::npos) << log();
        EXPECT_EQ(log().substr(fault),
                  "   Fault under USCA Law 32" + c.note + "\r\nPosition " + position +
                      " loaded successfully\r\n" + "Balls replaced under Laws 32 and 52a\r\n" +
                      "Position  " + std::to_string(std::stoi(position) + 1) + " recorded");
        EXPECT_TRUE(fake.messages.empty());
        const auto& records = gs.motion_record_store;
        for (int b = 1; b <= 4; ++b) {
            SCOPED_TRACE(b);
            const auto& last = records.motion_records[b][records.last_motion_record[b]];
            const spot expected =
                among(b, c.left) ? spot{last.x, last.y} : before[static_cast<std::size_t>(b)];
            EXPECT_EQ(where_balls_are()[static_cast<std::size_t>(b)], expected);
        }
        EXPECT_EQ(gs.ball_state.responsible_side, c.responsible);
        EXPECT_EQ(gs.turn_state.usca_fault_ball, 0);
        EXPECT_EQ(state(), awaiting_ball);
        EXPECT_EQ(instruction(), "End of Blue's go");
    }
}

// The shooting error makes a hard stroke longer than any the controls take: the position before
// it, which records the stroke so lengthened, is put back all the same.
TEST_F(fault_replacement, a_fault_made_long_by_the_shooting_error_puts_the_balls_back) {
    blue_dead_on_yellow();
    gs.display_settings.perfect_shooting = 0;
    // The longest strength error, 18.54% for Ann's handicap of 2, and no error of direction.
    fake.random_numbers = {0.9995, 0.5};
    const spots before = where_balls_are();
    hit(17, 9.92, 90);
    ASSERT_GT(gs.recorded_operation.strength, 100);
    EXPECT_TRUE(logged("   Fault under USCA Law 32")) << log();
    EXPECT_TRUE(logged("Balls replaced under Laws 32 and 52a")) << log();
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
    EXPECT_EQ(where_balls_are(), before);
}

// A long game: the record is full at 499 positions, and the fault still puts the balls back from
// the position before the stroke; a position that is not kept is refused plainly.
TEST_F(fault_replacement, a_fault_past_the_full_record_still_puts_the_balls_back) {
    blue_dead_on_yellow();
    gs.game_record.position_number = 518;
    record_position(1);
    record_position(1);
    const spots before = where_balls_are();
    hit(17, 9.92, 5);
    EXPECT_NE(log().find("   Fault under USCA Law 32\r\nPosition 520 loaded successfully\r\n"
                         "Balls replaced under Laws 32 and 52a\r\nPosition  521 not recorded"),
              std::string::npos)
        << log();
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(where_balls_are(), before);

    EXPECT_TRUE(reload_position_for_laws(520));
    EXPECT_TRUE(reload_position_for_laws(521));
    for (const int n : {519, 1000}) {
        fake.messages.clear();
        EXPECT_FALSE(reload_position_for_laws(n));
        EXPECT_EQ(fake.message_texts(),
                  std::vector<std::string>{"Position " + std::to_string(n) +
                                           " is not in the record of the game."});
    }
}

// Blue's fault stroke has sent every ball a yard east, Red through wicket 2 and Yellow, a rover,
// onto the stake, and made Blue's side the last to move each ball; position 1 holds the balls as
// they stood before it.
class fault_after_stroke : public fault_replacement {
  protected:
    fault_after_stroke() {
        blue_dead_on_yellow();
        auto& balls = gs.ball_state;
        auto& turn = gs.turn_state;
        balls.next_point[4] = 13;
        turn.points = {0, 2, 13};
        record_position(0);
        before = where_balls_are();
        for (int b = 1; b <= 4; ++b) balls.ball_x[b] += 1;
        balls.next_point[2] = 3;
        balls.next_point[4] = 14;
        balls.ball_status[4] = pegged_out;
        add_point(2);
        add_point(2);
        turn.pegged_out_count = 1;
        balls.responsible_side = {0, 1, 1, 1, 1};
        after = where_balls_are();
        tvln_f1.Text2.text = "   Fault under USCA Law 32";
    }

    // The balls lie where the stroke left them, with the clips and the status it gave them, and
    // Red and Yellow's side keeps the points they scored.
    void expect_as_after_the_stroke(const std::vector<int>& balls) const {
        for (int b : balls) {
            SCOPED_TRACE(b);
            EXPECT_EQ(where_balls_are()[static_cast<std::size_t>(b)],
                      after[static_cast<std::size_t>(b)]);
        }
        EXPECT_EQ(gs.ball_state.next_point, (per_ball<int>{0, 2, 3, 2, 14}));
        EXPECT_EQ(gs.ball_state.ball_status[4], pegged_out);
        EXPECT_EQ(gs.turn_state.points, (per_side<int>{0, 2, 15}));
        EXPECT_EQ(tvln_f1.Panel3D4[2].caption, "15");
        EXPECT_EQ(gs.turn_state.pegged_out_count, 1);
    }

    spots before, after;
};

// The croqueted ball and a ball it had set moving before Blue hit it stay; the rest go back.
TEST_F(fault_after_stroke, the_balls_the_law_names_stay_with_their_clips_and_points) {
    gs.turn_state.usca_fault_ball = -2;
    gs.turn_state.usca_unreplaced_ball = 4;
    replace_balls_from_record();
    EXPECT_EQ(log(),
              "   Fault under USCA Law 32\r\n   NB Red not replaced under USCA Law 32(3)\r\n"
              "   NB Yellow not replaced under USCA Law 32(3)\r\nPosition 1 loaded "
              "successfully\r\nBalls replaced under Laws 32 and 52a");
    expect_as_after_the_stroke({2, 4});
    for (int b : {1, 3}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(where_balls_are()[static_cast<std::size_t>(b)],
                  before[static_cast<std::size_t>(b)]);
    }
    EXPECT_EQ(gs.ball_state.responsible_side, (per_ball<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(gs.turn_state.usca_fault_ball, 0);
    EXPECT_EQ(gs.turn_state.usca_unreplaced_ball, 0);
    EXPECT_EQ(gs.turn_state.end_of_go, 1);
}

// The croqueted ball stays where the stroke sent it, onto Blue's spot: Blue goes back against it.
TEST_F(fault_after_stroke, a_ball_put_back_onto_one_left_lying_is_put_against_it) {
    gs.ball_state.ball_x[2] = 14.1;
    gs.ball_state.ball_y[2] = 9.1;
    gs.turn_state.usca_fault_ball = -2;
    replace_balls_from_record();
    EXPECT_EQ(x_of(2), 14.1);
    EXPECT_EQ(y_of(2), 9.1);
    EXPECT_NEAR(std::hypot(x_of(1) - 14.1, y_of(1) - 9.1), 2 * R(), 1e-12);
    EXPECT_NEAR(x_of(1) - 14.1, y_of(1) - 9.1, 1e-12);  // back towards its own spot
    EXPECT_EQ(where_balls_are()[3], before[3]);
}

// When the position cannot go through the temporary record file the player is told why, the
// balls stay where the stroke left them and nothing claims they were replaced; the fault still
// ends the turn.
TEST_F(fault_after_stroke, a_temporary_file_that_fails_leaves_the_balls_as_they_lie) {
    struct {
        const char* name;
        bool unwritable;  // else the record does not read as a position
        const char* message;
    } const cases[] = {
        {"not written", true, "Unexpected error # 75 occurred: Path/File access error"},
        {"not read", false,
         "Unexpected error # 62 occurred whilst opening file: \r\n\r\nInput past end of file\r\n"
         "The position ends before its line 2 (Time elapsed (seconds))."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& slot = record_slots()[static_cast<std::size_t>(gs.game_record.position_number)];
        const std::string recorded = slot;
        if (c.unwritable) {
            std::string why;
            ASSERT_TRUE(platform::private_file("", why)) << why;
            std::filesystem::create_directories(std::filesystem::path(temp_record_path()) /
                                                "in the way");
        } else {
            slot = slot_text("Position  1");
        }
        fake.messages.clear();
        tvln_f1.Text2.text = "   Fault under USCA Law 32";
        gs.turn_state.usca_fault_ball = -2;
        replace_balls_from_record();
        ASSERT_EQ(fake.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
        EXPECT_EQ(log(),
                  "   Fault under USCA Law 32\r\n   NB Red not replaced under USCA Law 32(3)");
        expect_as_after_the_stroke({1, 2, 3, 4});
        EXPECT_EQ(gs.turn_state.usca_fault_ball, 0);
        EXPECT_EQ(gs.turn_state.end_of_go, 1);
        std::filesystem::remove_all(temp_record_path());
        slot = recorded;
    }
}

}  // namespace
}  // namespace tavelin
