/*
 * Checks the text block that stores one game position, in both directions: position_block_text
 * writes it from the program state, and read_text restores the state from it. The tests work on
 * the shared globals gs and tvln_f1, which set_midgame fills with a varied game. The earlier tests
 * compare exact lines and the message for an over-long block. The last one sends a table of states
 * through read_back_and_rebuild, which wipes the state between writing and reading, so a written
 * value that is not restored shows up as a difference in the second text.
 */
#include "record/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/game_state.h"
#include "foundation/text_file.h"
#include "main_window/main_window.h"
#include "main_window/program_state.h"
#include "position_fixture.h"
#include "record/record_slots.h"

namespace tavelin {
namespace {

using testing::position_test;

// Adds a sample game and the round trip to the shared fixture. set_midgame has to be public
// because the table of lambdas calls it through a position_text&: they sit in the class that
// TEST_F derives from this one, and protected access through a base reference is refused there.
class position_text : public position_test {
  public:
    // A game in its twelfth turn: Blue plays a continuation stroke, Red has pegged out, Black
    void set_midgame() {
        auto& balls = gs.ball_state;
        auto& turn = gs.turn_state;
        gs.game_record.position_number = 7;
        // Ticks are milliseconds: a start 3725500 before the fake clock's present reading makes
        // the block say 3725.5 seconds.
        gs.run_control.game_start_ticks = static_cast<long>(fake.clock_ms) - 3725500;
        // Balls are numbered from 1, so index 0 is filler. The text puts names to these points: 3
        // becomes "Hoop 3", 7 "1-back" and 14 "Pegged Out".
        const int next[] = {0, 3, 14, 7, 1};
        const int at_start[] = {0, 3, 14, 6, 1};
        const double x[] = {0, 13.25, -1, 0.5, -1};
        const double y[] = {0, 17.5, 3.5, 34.25, 20.5};
        const int status[] = {0, in_play, pegged_out, in_play, in_hand};
        for (int b = 1; b <= 4; ++b) {
            balls.next_point[b] = next[b];
            balls.next_point_at_turn_start[b] = at_start[b];
            balls.ball_x[b] = x[b];
            balls.ball_y[b] = y[b];
            balls.ball_status[b] = status[b];
            // Blue and Black are enabled, which the fourth number of their rows shows as -1; Red
            // and Yellow get 0.
            tvln_f1.Ball[b].enabled = b % 2 == 1;
        }
        // Black's row begins 7 6 2 -1 1 1 1 -3: next point, point at the turn's start, peels,
        // enabled, status, the roquet and hoop-run marks, and the corner.
        balls.partner_peels[3] = 2;
        balls.roqueted_this_turn[3] = 1;
        balls.hoop_run_state[3] = 1;
        balls.ball_corner[3] = -3;
        // Contact is set both ways, giving a mark for Black in Blue's row and one for Blue in
        // Black's. Deadness runs one way: Black's row alone gets a mark, for Red.
        balls.contact_matrix[1][3] = balls.contact_matrix[3][1] = 1;
        balls.deadness[3][2] = 1;
        // The rows end with the responsible side, the last ball roqueted and player_auto, so Red's
        // closes with 2 0 -1 and Black's with 1 2 0.
        balls.responsible_side = {0, 1, 2, 1, 0};
        balls.last_roqueted[3] = 2;
        gs.player_entry.player_auto[2] = -1;
        turn.placed = 1;
        turn.bs = 3;
        turn.bm = 1;
        // The "Last instruction" line is taken from this caption, so the block depends on the
        // window as well as on gs.
        tvln_f1.Label7.caption = "Blue to play continuation shot";
        turn.points = {0, 5, 12};
        gs.player_entry.bisques = {0, 2.5, 0.5, 0, 0};
        turn.continuation_bisque = 1;
        tvln_f1.Command3D1.enabled = true;
        tvln_f1.Command3D2.enabled = true;
        turn.next_shot_state = single_ball_stroke;
        turn.striker = 1;
        turn.previous_striker = 2;
        turn.number_of_turns = 12;
        // The members are button, x, y, croquet ratio, stroke direction, croqueted direction,
        // strength and jump angle. The text orders them differently: the button ends the mouse
        // line, and the ratio 2.5 ends the "Next go" line, after 7.5 and 0.
        gs.recorded_operation = {1, 14.75, 20.125, 2.5, 0.25, 1.5, 7.5, 0};
        gs.game_record.comment = "Good leave\r\nfor Red";
    }

  protected:
    // Reads the text back into a fresh program state.
    std::string read_back_and_rebuild(const std::string& text) {
        // The number is carried across the reset by hand, so the comparison of texts does not show
        // whether read_text restores it.
        const int number = gs.game_record.position_number;
        reset_program_state();
        set_up_game();
        // A fatal ASSERT_TRUE would not compile here, since it needs a function returning void. On
        // failure the program's own messages are printed with the result.
        EXPECT_TRUE(read_text(text)) << ::testing::PrintToString(fake.message_texts());
        gs.game_record.position_number = number;
        return position_block_text();
    }
};

TEST_F(position_text, lays_every_line_out_in_its_columns) {
    set_midgame();
    // Trailing spaces count too. Coordinates take 20 characters, 17 of them decimals, and the
    // minus sign of -1 stands where 3.5 has its leading zero, so the columns stay aligned. Bisques
    // take five characters each, and 0.5 is written without its zero.
    EXPECT_EQ(
        position_block_text(),
        "Position 7\r\n"
        "Time elapsed (seconds): 3725.5\r\n"
        "Magnification:          x5 Magnification\r\n"
        "Lawn speed and friction:010.0000 007.5000 000.481337 000.064178 \r\n"
        "Colour  Hoop       E-W Position         N-S Position         Status\r\n"
        "Blue   Hoop 3      13.25000000000000000 17.50000000000000000 In play             \r\n"
        "Red    Pegged Out  -1.00000000000000000 03.50000000000000000 Pegged out          \r\n"
        "Black  1-back      00.50000000000000000 34.25000000000000000 In play             \r\n"
        "Yellow Hoop 1      -1.00000000000000000 20.50000000000000000 In hand             \r\n"
        "Blue   3  3  0  -1 1 0 0  0  0 0 1 0  0 0 0 0 1 0   0\r\n"
        "Red    14 14 0  0  2 0 0  0  0 0 0 0  0 0 0 0 2 0  -1\r\n"
        "Black  7  6  2  -1 1 1 1 -3  1 0 0 0  0 1 0 0 1 2   0\r\n"
        "Yellow 1  1  0  0  3 0 0  0  0 0 0 0  0 0 0 0 0 0   0\r\n"
        "Placed bs1 bs2 b3 bs bm:100031\r\n"
        "Blocks removed:         00000\r\n"
        "Last instruction:       Blue to play continuation shot\r\n"
        "TPO peels:              0  0 \r\n"
        "Points:                 5  12\r\n"
        "Bisques:                2.5  .5   0    0    \r\n"
        "Half-bisque:            0 \r\n"
        "Continuation bisque:    1\r\n"
        "Lift block allowed:     0 \r\n"
        "Ask for lift allowed:   -1\r\n"
        "Take a bisque allowed:  -1\r\n"
        "Next shot:              1 \r\n"
        "Striker's ball:         1\r\n"
        "Previous striker's ball:2\r\n"
        "Croqueted ball:         0\r\n"
        "Number in group:        0\r\n"
        "Placed:                 1\r\n"
        "End of go:              0\r\n"
        "Number of turns:        12\r\n"
        "Time called:            0\r\n"
        "Next mouse operation:   14.75000000000000000 20.12500000000000000 1\r\n"
        "Next directions:        00.25000000000000000 01.50000000000000000\r\n"
        "Next go:                07.50000000000000000 00.00000000000000000 02.50000000000000000\r\n"
        "User movements exist:   False\r\n"
        "Comment: Good leave\r\n"
        "for Red\r\n"
        "====================");
}

TEST_F(position_text, a_stopped_clock_and_the_game_over_state) {
    gs.turn_state.next_shot_state = game_over;
    const std::string text = position_block_text();
    EXPECT_NE(text.find("\r\nTime elapsed (seconds): 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nNext shot:              100\r\n"), std::string::npos);
    // With an empty comment the "Comment:" line is left out, and the closing rule follows
    // directly.
    EXPECT_NE(text.find("\r\nUser movements exist:   False\r\n===================="),
              std::string::npos);
    ASSERT_TRUE(read_text(text));
    EXPECT_EQ(gs.turn_state.next_shot_state, game_over);
    // Zero elapsed seconds reads back as a start of -1, the mark of a clock that is not running,
    // and not as a game started at this moment.
    EXPECT_EQ(gs.run_control.game_start_ticks, -1);
    EXPECT_EQ(tvln_f1.Label2.caption, "00:00:00");
}

TEST_F(position_text, user_movements_write_waypoints_and_events) {
    gs.user_movements.user_movements_exist = -1;
    auto& store = gs.motion_record_store;
    // These are last indexes, not counts: Blue's 1 stands for waypoints 0 and 1. A ball with 0
    // still has its waypoint 0 written, which is why the other balls are given a text below.
    store.last_motion_record = {0, 1, 0, 0, 0};
    store.motion_records[1][0] = {0, 14.25, 17.5, 0, 6.25};
    store.motion_records[1][1] = {1.5, 15.125, -0.5, 0, 0};
    store.motion_texts[1][0] = "-";
    store.motion_texts[1][1] = "Goes off lawn (South)";
    store.motion_event_numbers[1][1] = 1;
    for (int b = 2; b <= 4; ++b) store.motion_texts[b][0] = "-";
    gs.user_movements.event_count = 1;
    gs.user_movements.event_list[1] = {0, 1, 1, 4, 3, movement_event_kinds::goes_off_lawn};
    const std::string text = position_block_text();
    // Waypoint values have two integer digits and three decimals. Here a minus sign goes in front
    // of both digits, so -0.5 becomes -00.500, one character longer than its neighbours.
    EXPECT_NE(text.find("User movements exist:   True\r\n"
                        "Number of events:       1  0  0  0  \r\n"
                        "00.000 14.250 17.500 00.000 06.250 0  -\r\n"
                        "01.500 15.125 -00.500 00.000 00.000 1  Goes off lawn (South)\r\n"
                        "00.000 00.000 00.000 00.000 00.000 0  -\r\n"),
              std::string::npos)
        << text;
    // Element 0 of the entry is not written. The other five follow in order, with goes_off_lawn as
    // 8.
    EXPECT_NE(text.find("Number in event list:   1\r\n1  1  4  3  8  \r\n===================="),
              std::string::npos);
}

TEST_F(position_text, an_over_long_block_is_reported_and_kept_whole) {
    // The comment alone is max_char long, so the other lines push the block over the limit.
    gs.game_record.comment = std::string(max_char, 'x');
    create_position_record();
    const std::string& text = gs.game_record.position_text;
    EXPECT_EQ(text, position_block_text());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "Please inform Evan Tollery that the value of max_char (" + std::to_string(max_char) +
                  ") needs to be increased to more than " + std::to_string(text.size()) +
                  "\r\n\r\nPosition not saved correctly.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::critical);
}

TEST_F(position_text, reads_back_to_the_same_text) {
    struct state_case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing: they change the
        // globals and the fixture passed in.
        void (*set)(position_text&);
    };
    const state_case cases[] = {
        {"a new game", [](position_text&) {}},
        {"the middle of a game", [](position_text& t) { t.set_midgame(); }},
        {"every ball status",
         [](position_text& t) {
             t.set_midgame();
             auto& balls = gs.ball_state;
             // These add four statuses to the three of the midgame case: in play, pegged out and
             // in hand.
             balls.ball_status = {0, not_started, lifted_block, lifted_striker,
                                  temporarily_removed};
             balls.ball_x[1] = -1;
             balls.ball_x[2] = 3.75;
             balls.ball_y[2] = 1;
             // Left the lawn and waiting to be replaced beyond the east line.
             balls.ball_x[4] = 28 + 1.5 * 5 * 3.625 / 72;
             // This literal has 18 decimals and the text keeps 17, so the test compares the two
             // texts and not the numbers themselves.
             balls.ball_y[4] = 0.012345678901234567;
             // Element 0 holds the total, 2, for the marked balls 2 and 4. The "Blocks removed"
             // line has five digits, so it covers element 0 too.
             balls.removed_balls = {2, 0, 1, 0, 1};
             gs.turn_state.next_shot_state = replace_near_ball;
             // Blue, the striker, waits off the lawn: it has not been put down.
             gs.turn_state.placed = 0;
         }},
        {"the American laws with deadness",
         [](position_text& t) {
             t.set_midgame();
             gs.game_options.laws = usca_laws;
             // Cleared first because set_midgame leaves Black dead on Red, which would otherwise
             // remain in row 3.
             gs.ball_state.deadness = {};
             gs.ball_state.deadness[1] = {0, 0, 1, 0, 1};
             gs.ball_state.deadness[2] = {0, 1, 0, 1, 1};
             gs.ball_state.deadness[4] = {0, 1, 1, 1, 0};
             gs.ball_state.hoop_run_state = {0, 4, 6, 2, 0};
             gs.turn_state.time_called = 7;
             gs.turn_state.half_bisque = half_bisque_turn;
         }},
        {"golf doubles with half bisques",
         [](position_text& t) {
             t.set_midgame();
             gs.game_options.laws = wcf_golf_laws;
             gs.game_options.number_of_players = 4;
             gs.player_entry.bisques = {0, 1.5, 0.5, 10, 2};
             gs.turn_state.half_bisque = wcf_bisque;
             gs.turn_state.continuation_bisque = 2;
             gs.turn_state.tpo_peel_count = {0, 3, 11};
             gs.display_settings.magnification_index = 5;
             // The two friction values have seven decimals but the text has room for six, so the
             // first writing rounds them. The rounded values must then come back unchanged.
             gs.lawn_friction = {12.5, 6.25, 0.5123456, 0.0581234, 0};
         }},
        {"a recorded operation",
         [](position_text& t) {
             t.set_midgame();
             gs.recorded_operation = {
                 1,   -15.5, 99.75, 9.875, 6.2831853071795862, 0.000123456789, 38.123456789012345,
                 39.5};
             // The empty line in the middle belongs to the comment, so reading must not stop
             // there.
             gs.game_record.comment = "First line\r\n\r\nthird line";
         }},
        // The shooting error lengthens a hard stroke past two integer digits: "Strength error:
        // 10.28% long" makes 93.5 yards 103.07.
        {"a hard stroke made long by its error",
         [](position_text& t) {
             t.set_midgame();
             gs.recorded_operation.strength = 103.0718;
         }},
        // The extremes of the controls, the lawn-speed window and the shooting error: the
        // slowest friction's 1049-yard stroke played 87.5 times as long by a 24-handicap on a
        // 100-second lawn, a movement timed and sped far beyond two digits on it, a click on the
        // edge of the area the lawn takes, the turn's largest counts.
        {"the largest values the program writes",
         [](position_text& t) {
             t.set_midgame();
             gs.lawn_friction = {100, 100, 0.01, 0.01, 0};
             // The strength, 91787.5, is the 1049 yards times 87.5 described above.
             gs.recorded_operation = {1,       -1, 36, 10, 6.2831853071795862, 6.2831853071795862,
                                      91787.5, 40};
             gs.player_entry.bisques = {0, 27.5, 27, 0, 0};
             gs.turn_state.number_of_turns = 99999;
             gs.turn_state.time_called = last_ball_mark(4);
             gs.game_record.position_number = 500;
             gs.user_movements.user_movements_exist = -1;
             auto& store = gs.motion_record_store;
             store.last_motion_record = {0, 1, 0, 0, 0};
             for (int b = 1; b <= 4; ++b) store.motion_texts[b][0] = "-";
             store.motion_records[1][0] = {0, 13.25, 17.5, 0, 844.125};
             store.motion_records[1][1] = {4342.5, 29, -1, 0, 0};
             store.motion_texts[1][1] = "Goes off lawn (South)";
         }},
        {"user movements",
         [](position_text& t) {
             t.set_midgame();
             gs.user_movements.user_movements_exist = -1;
             auto& store = gs.motion_record_store;
             // Blue gets three waypoints, Red two and the others one each, hence the inclusive
             // loop bound below. Red's waypoint 1, for example, becomes {0.75, 7.25, 2.5, 0, 3.5}.
             store.last_motion_record = {0, 2, 1, 0, 0};
             for (int b = 1; b <= 4; ++b) {
                 for (int w = 0; w <= store.last_motion_record[b]; ++w) {
                     store.motion_records[b][w] = {w * 0.75, 3.125 * b + w, 2.5 * w, 0, 4.5 - w};
                     store.motion_texts[b][w] = "-";
                 }
             }
             store.motion_texts[1][1] = "Roquets Red";
             store.motion_texts[2][1] = "Roq'd by Blue";
             // One roquet involves two balls, so a waypoint of each refers to the same entry,
             // number 1, in the event list.
             store.motion_event_numbers[1][1] = store.motion_event_numbers[2][1] = 1;
             store.motion_texts[1][2] = "Goes off lawn (West)";
             store.motion_event_numbers[1][2] = 2;
             gs.user_movements.event_count = 2;
             gs.user_movements.event_list[1] = {0, 1, 1, 2, 1, movement_event_kinds::roquet};
             gs.user_movements.event_list[2] = {0, 1, 2, 1, 3, movement_event_kinds::goes_off_lawn};
         }},
    };
    for (const auto& c : cases) {
        // Each case starts from a new game, so nothing set by the previous one can leak into its
        // text.
        reset_program_state();
        set_up_game();
        c.set(*this);
        const std::string text = position_block_text();
        EXPECT_EQ(read_back_and_rebuild(text), text) << c.name;
    }
}

}  // namespace
}  // namespace tavelin
