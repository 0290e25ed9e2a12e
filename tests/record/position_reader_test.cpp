/*
 * Checks that a position block written by position_block_text() is read back into gs and the main
 * window, and that a faulty block is refused without changing either. A typical test has
 * full_block() set up a rich position and return its text, moves the program to another state with
 * set_other_state(), spoils the text, and passes it to expect_refused(). Other tests lay balls or
 * lawn values into gs directly and compare them after the reading. Writer and reader share the
 * global gs and tvln_f1, so the text must be taken before the state is changed, and leftovers of
 * one step are visible to the next.
 */
#include "record/position_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/max_hit_distance.h"
#include "foundation/text_file.h"
#include "main_window/main_window.h"
#include "main_window/program_state.h"
#include "position_fixture.h"
#include "record/position_text.h"
#include "record/saved_file.h"

namespace tavelin {
namespace {

using testing::position_test;

class position_reader : public position_test {
  protected:
    // A block with every kind of line: user movements with an event, and a two-line comment.
    static std::string full_block() {
        // This fills gs itself, not a copy, so the position stays in the program after the call.
        // Tests of a refusal therefore call set_other_state() afterwards; otherwise a reader that
        // wrongly stored the block would leave the same values and go unnoticed.
        auto& balls = gs.ball_state;
        // Blue lies at (5.5, 11), Red at (11, 12), Black at (16.5, 13) and Yellow at (22, 14), for
        // points 3 to 6. The range cases below search the text for these very numbers, so a change
        // here breaks them.
        for (int b = 1; b <= 4; ++b) {
            balls.ball_x[b] = 5.5 * b;
            balls.ball_y[b] = 10 + b;
            balls.ball_status[b] = in_play;
            balls.next_point[b] = 2 + b;
        }
        gs.turn_state.striker = 2;
        gs.turn_state.next_shot_state = single_ball_stroke;
        // Flags in gs hold -1 for true and 0 for false.
        gs.user_movements.user_movements_exist = -1;
        auto& store = gs.motion_record_store;
        // Indexed by ball, with slot 0 unused: only ball 2, Red, has a waypoint beyond number 0.
        store.last_motion_record = {0, 0, 1, 0, 0};
        for (int b = 1; b <= 4; ++b) store.motion_texts[b][0] = "-";
        // Time, E-W position and N-S position, which the block shows as "01.250 06.000 18.500".
        store.motion_records[2][1] = {1.25, 6, 18.5, 0, 0};
        store.motion_texts[2][1] = "Hits peg";
        // The waypoint and the event refer to each other: waypoint 1 of ball 2 carries event
        // number 1, and event 1 below begins with ball 2 and waypoint 1. Change both together.
        store.motion_event_numbers[2][1] = 1;
        gs.user_movements.event_count = 1;
        gs.user_movements.event_list[1] = {0, 2, 1, 0, 0, movement_event_kinds::hits_peg};
        gs.game_record.comment = "A comment\r\nof two lines";
        tvln_f1.Label7.caption = "Red to play";
        return position_block_text();
    }

    static double x_of(int b) { return gs.ball_state.ball_x[b]; }
    static double y_of(int b) { return gs.ball_state.ball_y[b]; }

    // Ball b in play at the point.
    static void put(int b, double x, double y) {
        auto& balls = gs.ball_state;
        balls.ball_status[b] = in_play;
        balls.ball_x[b] = x;
        balls.ball_y[b] = y;
    }

    // Another state for the reader to leave alone.
    static void set_other_state() {
        // Starting a new game gives defaults that differ from full_block(). The log text and the
        // start time are then marked by hand, because shown_state() compares both and a reading
        // would alter them.
        reset_program_state();
        set_up_game();
        tvln_f1.Text2.text = "Earlier log";
        gs.run_control.game_start_ticks = 123;
    }

    // The whole promise of a refusal: the state in shown_state() is untouched, file_loaded is
    // cleared, and a single message with the exclamation icon appears. The messages stay in the
    // fake, so the caller can go on to check the wording.
    void expect_refused(const std::string& text, const std::string& why) {
        const auto before = shown_state();
        fake.messages.clear();
        // Set to true beforehand, so that the 0 expected below can only come from the reading.
        gs.game_record.file_loaded = -1;
        EXPECT_FALSE(read_text(text)) << why;
        EXPECT_EQ(shown_state(), before) << why;
        EXPECT_EQ(gs.game_record.file_loaded, 0) << why;
        ASSERT_EQ(fake.messages.size(), 1u) << why;
        // rfind with position 0 tests whether the message begins with these words.
        EXPECT_EQ(fake.messages[0].text.rfind("Unexpected error #", 0), 0u) << why;
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

// The column that a letter spoils in each line of the full block: a number of the ball lines,
// the label or the first value of the others.
std::size_t spoiled_column(std::size_t index) {
    if (index >= 5 && index <= 8) return 24;  // a ball's E-W position
    if (index >= 9 && index <= 12) return 7;  // a ball's next point
    return 0;
}

TEST_F(position_reader, refuses_a_fault_on_any_line_and_changes_nothing) {
    const auto lines = split_lines(full_block());
    set_other_state();
    // The comment's second line is the last but one; a single line follows it and closes the
    // block.
    const std::size_t comment_second_line = lines.size() - 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == comment_second_line) continue;  // free text: any line there is a comment line
        auto spoiled = lines;
        // An x in place of one character keeps the line's length, so the columns after it do not
        // move.
        spoiled[i][spoiled_column(i)] = 'x';
        expect_refused(joined(spoiled), "line " + std::to_string(i + 1) + ": " + lines[i]);
        const std::string number = "Line " + std::to_string(i + 1) + " of the position";
        // The closing line must be refused like the others, but its message is not held to a line
        // number.
        if (i + 1 < lines.size()) {
            EXPECT_NE(fake.messages.back().text.find(number), std::string::npos)
                << fake.messages.back().text;
        }
    }
}

TEST_F(position_reader, refuses_a_block_cut_short_anywhere) {
    const auto lines = split_lines(full_block());
    set_other_state();
    // Runs over the beginnings of one line up to all but the last. The complete block is left out,
    // since it is a good one.
    for (std::size_t kept = 1; kept < lines.size(); ++kept) {
        const std::vector<std::string> start(lines.begin(), lines.begin() + kept);
        expect_refused(joined(start), "cut after line " + std::to_string(kept));
        EXPECT_NE(fake.messages.back().text.find("Input past end of file"), std::string::npos);
    }
}

TEST_F(position_reader, refuses_values_out_of_range) {
    struct range_case {
        const char* original;
        const char* replacement;
        const char* message;
    };
    // Each case replaces the first place where original occurs, so original has to be long enough
    // to hit the intended line. Bounds are tried close by: a speed of 100.0001 against 100, a
    // ratio of .9999 against 1. Red at (5.6, 11) is 0.1 yard from Blue at (5.5, 11), less than the
    // width of a ball even at life size, 3.625 / 36 or about 0.1007 yard. An overlap is reported
    // on the ball's state line, which holds its status, not on its position line.
    const range_case cases[] = {
        {"Blue   3  0  0  -1 1 ", "Blue   3  0  0  -1 9 ",
         "Line 10 of the position (state of Blue): the ball status 9 is outside 0 to 6."},
        {"Red    4  0  0  -1 1 ", "Red    15 0  0  -1 1 ",
         "Line 11 of the position (state of Red): the next point 15 is outside 1 to 14."},
        {"05.50000000000000000 11", "40.50000000000000000 11",
         "Line 6 of the position (position of Blue): Blue lies at (40.5, 11), off the lawn "
         "without being parked."},
        // Balls in play overlapping one another or the peg: no game goes on from there.
        {"11.00000000000000000 12.00000000000000000", "05.60000000000000000 11.00000000000000000",
         "Line 11 of the position (state of Red): Red at (5.6, 11) overlaps Blue at (5.5, 11)."},
        {"05.50000000000000000 11.00000000000000000", "14.10000000000000000 17.50000000000000000",
         "Line 10 of the position (state of Blue): Blue at (14.1, 17.5) overlaps Peg."},
        {"x5 Magnification", "x9 Magnification",
         "Line 3 of the position (Magnification): \"x9 Magnification\" is not a magnification."},
        {"Lawn speed and friction:010.0000", "Lawn speed and friction:000.0000",
         "Line 4 of the position (Lawn speed and friction): the lawn speed 0 is outside 1 to "
         "100."},
        {"Lawn speed and friction:010.0000", "Lawn speed and friction:100.0001",
         "the lawn speed 100.0001 is outside 1 to 100."},
        {"010.0000 007.5000", "010.0000 000.9999", "the friction ratio .9999 is outside 1 to 100."},
        {"007.5000 000.481337", "007.5000 000.000000",
         "the coefficient of sliding friction 0 is outside 0.01 to 10."},
        {"007.5000 000.481337", "007.5000 010.000001",
         "the coefficient of sliding friction 10.000001 is outside 0.01 to 10."},
        {"000.481337 000.064178", "000.481337 000.009999",
         "the coefficient of rolling friction .009999 is outside 0.01 to 10."},
        {"Next shot:              1 ", "Next shot:              7 ", "the next shot 7 is outside"},
        {"Striker's ball:         2", "Striker's ball:         5", "the striker's ball 5 is"},
        {"Number in event list:   1", "Number in event list:   21", "outside 0 to 20."},
        {"Next go:                00", "Next go:                -1", "the strength -1 is outside"},
        // Far beyond any stroke or movement on any lawn: no value the program writes.
        {"Next go:                00", "Next go:                20000000",
         "the strength 20000000 is outside the range from 0 to below 10000000."},
        {"01.250 06.000", "1E+300 06.000", "(waypoint 1 of Red): the time 1E+300 is outside"},
        {"01.250", "1e999", "\"1e999\" is not a number (the time)."},
        {"Lawn speed and friction:010", "Lawn speed and friction:0x0", "Type mismatch\r\nLine 4"},
        {"Time elapsed (seconds): 0", "Time elapsed (seconds): 4294967.3",
         "the time elapsed 4294967.3 is outside"},
        // Values and lines of a ball, or numbered, are named by the ball and the number.
        {"Red    4  0  0  -1 1 0 0  0  0 0 0 ", "Red    4  0  0  -1 1 0 0  0  0 0 2 ",
         "(state of Red): the contact with Black 2 is outside 0 to 1."},
        {"Blue   3  0  0  -1 1 0 0  0  0 0 0 0  0 0 0 0 ",
         "Blue   3  0  0  -1 1 0 0  0  0 0 0 0  0 0 0 3 ",
         "(state of Blue): the deadness on Yellow 3 is outside 0 to 1."},
        {"Blocks removed:         00000", "Blocks removed:         00020",
         "(Blocks removed): the removal of Black 2 is outside 0 to 1."},
        {"Number of events:       0  1  0  0", "Number of events:       0  1  0  x",
         "\"x\" is not a whole number (the last waypoint of Yellow)."},
        {"01.250 06.000 18.500", "01.250 06.000 99.500",
         "(waypoint 1 of Red): the N-S position 99.5 is outside"},
        {"2  1  0  0  7  ", "2  1  0  0  9  ", "(event 1): the kind of event 9 is outside 1 to 8."},
    };
    const std::string block = full_block();
    set_other_state();
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one fault at a time is in the text.
        std::string text = block;
        const auto at = text.find(c.original);
        // If the writer's format changes, the case fails here instead of testing an unspoiled
        // block.
        ASSERT_NE(at, std::string::npos) << c.original;
        // The length of the original is what is cut out, so a replacement may be longer or
        // shorter.
        text.replace(at, std::string(c.original).size(), c.replacement);
        expect_refused(text, c.replacement);
        EXPECT_NE(fake.messages.back().text.find(c.message), std::string::npos)
            << fake.messages.back().text;
    }
}

// Balls that the program leaves touching another ball, the peg or an upright, at rest against
// it or in the jaws of a hoop, read back as they were written.
TEST_F(position_reader, reads_back_balls_touching_every_kind_of_body_as_written) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const double R = sizes.ball_radius;
    // The distance between the centres of a ball and an upright that touch.
    const double to_upright = R + sizes.upright_radius;
    // Blue rests against hoop 1's west upright from the south-west; Red lies in the jaws of
    // hoop 2 against its east upright, and Black against Red; Yellow against the peg.
    put(1, course.upright_x[1] - to_upright * std::sin(0.7),
        course.upright_y[1] - to_upright * std::cos(0.7));
    // Uprights are numbered two to a hoop, so 4 is the second of hoop 2. Red lies due west of it,
    // exactly in contact.
    put(2, course.upright_x[4] - to_upright, course.upright_y[4]);
    // Angles are bearings, with the sine on x and the cosine on y. Taking 2.5 radians away puts
    // Black north-west of Red, two radii off.
    put(3, x_of(2) - 2 * R * std::sin(2.5), y_of(2) - 2 * R * std::cos(2.5));
    // The peg stands in the middle of the lawn, and a bearing of 4.0 radians puts Yellow to its
    // south-west.
    put(4, gs.lawn_geometry.lawn_width / 2 + (R + sizes.peg_radius) * std::sin(4.0),
        gs.lawn_geometry.lawn_length / 2 + (R + sizes.peg_radius) * std::cos(4.0));
    const std::string text = position_block_text();
    // The sines and square roots behind these places are rounded, so a ball may lie a hair inside
    // the body it touches. The reader must not take that for an overlap.
    ASSERT_TRUE(read_text(text)) << ::testing::PrintToString(fake.message_texts());
    // The text is written afresh from what was read, so equality covers the whole block and not
    // only the balls.
    EXPECT_EQ(position_block_text(), text);
}

// A ball a rounding error inside two bodies at once ends touching both, inside neither, and the
// bodies stay; a ball that has no room to touch them both is refused.
TEST_F(position_reader, sets_a_ball_touching_two_bodies_at_once_or_refuses_it) {
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius;
    // In yards, far below anything visible but well above the rounding of a double at these
    // positions.
    const double inside = 5e-13;
    // Yellow, read last, at the point `inside` within both circles about the centres.
    const auto nestle = [&](double ax, double ay, double a, double bx, double by, double b) {
        // Finds where two circles cross, with radius a about the first centre and b about the
        // second. along is the way from the first centre towards the second, across the way to the
        // left of that line. For two touching balls a and b are about 2R and d is 2R, so along is
        // R and across about 1.732R: the three centres form an equal-sided triangle. The centres
        // must differ and the circles must meet, or the division or the root gives no number.
        const double d = std::hypot(bx - ax, by - ay);
        const double along = (a * a - b * b + d * d) / (2 * d);
        const double across = std::sqrt(a * a - along * along);
        put(4, ax + (along * (bx - ax) - across * (by - ay)) / d,
            ay + (along * (by - ay) + across * (bx - ax)) / d);
    };
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    const double to_upright = R + sizes.upright_radius;
    // contact is the distance between the centres at which Yellow just touches the body.
    struct body {
        int ball;  // else upright 1
        double contact;
    };
    struct {
        const char* name;
        std::function<void()> lay_out;
        std::vector<body> bodies;
    } const cases[] = {
        {"two balls that touch",
         [&] {
             put(1, 10, 10);
             put(2, 10 + 2 * R, 10);
             nestle(10, 10, 2 * R - inside, 10 + 2 * R, 10, 2 * R - inside);
         },
         {{1, 2 * R}, {2, 2 * R}}},
        {"a ball and an upright",
         [&] {
             put(2, ux - to_upright * std::sin(0.3), uy - to_upright * std::cos(0.3));
             nestle(x_of(2), y_of(2), 2 * R - inside, ux, uy, to_upright - inside);
         },
         {{2, 2 * R}, {0, to_upright}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game clears the balls of the previous case, so that the second layout does not
        // meet leftovers of the first.
        set_up_game();
        c.lay_out();
        // A copy, since the reading overwrites gs.ball_state.
        const auto written = gs.ball_state;
        fake.messages.clear();
        ASSERT_TRUE(read_text(position_block_text()))
            << ::testing::PrintToString(fake.message_texts());
        // Only Yellow may be moved. The block carries 17 decimals of a position, so the other
        // balls can be compared to the last bit.
        for (int b = 1; b <= 3; ++b) {
            EXPECT_EQ(x_of(b), written.ball_x[b]);
            EXPECT_EQ(y_of(b), written.ball_y[b]);
        }
        for (const body& o : c.bodies) {
            const double x = o.ball != 0 ? x_of(o.ball) : ux, y = o.ball != 0 ? y_of(o.ball) : uy;
            const double d = std::hypot(x_of(4) - x, y_of(4) - y);
            // Yellow was laid 5e-13 inside and may end at most about 1e-13 inside, so the reader
            // has to have moved it outwards. The upper bound keeps it from being pushed clear of
            // the body.
            EXPECT_GE(d, o.contact - 1.01e-13) << o.ball;
            EXPECT_LE(d, o.contact + inside) << o.ball;
        }
    }

    // Yellow between Blue and Red, which leave it a trillionth of a yard too little room.
    set_up_game();
    put(1, 10, 10);
    // Yellow needs 4R between the two centres and has 1e-12 less. It lies 5e-13 inside both, and
    // pushing it off one along the line drives it deeper into the other.
    put(2, 10 + 4 * R - 2 * inside, 10);
    put(4, 10 + 2 * R - inside, 10);
    // Taken before set_other_state(), which clears the three balls away.
    const std::string squeezed = position_block_text();
    set_other_state();
    expect_refused(squeezed, "no room");
    // The fault falls on Yellow, the last ball read, because Blue and Red do not touch each other.
    EXPECT_NE(
        fake.messages.back().text.find("Line 13 of the position (state of Yellow): Yellow at "),
        std::string::npos)
        << fake.messages.back().text;
    EXPECT_NE(fake.messages.back().text.find(" and has no room to be set touching it."),
              std::string::npos)
        << fake.messages.back().text;
}

// Every lawn the program can hold is written so that it reads back: the ends of the ranges,
// values that the writer's decimals round onto an end, and lawns worked out by the lawn-speed
// window from the ends of its speed and ratio.
TEST_F(position_reader, reads_back_every_lawn_the_program_can_hold) {
    // What gs holds before the writing, and what it must hold after the reading; the two differ
    // where the writer rounds.
    struct lawn_case {
        lawn_friction written;
        lawn_friction read;
    };
    // Speed and ratio are written with four decimals and the friction coefficients with six. So
    // 99.99996 becomes 100.0000 and 0.0100004 becomes 0.010000, both still in range. In the fifth
    // case the rounded coefficients give 6.514534 / 0.065145, about 100.0005, and the lawn must be
    // accepted all the same: its stated ratio is 100.
    const lawn_case cases[] = {
        {{1, 1, 0.01, 0.01, 0}, {1, 1, 0.01, 0.01, 0}},
        {{100, 100, 10, 10, 0}, {100, 100, 10, 10, 0}},
        {{99.99996, 1.00004, 0.0100004, 9.9999996, 0}, {100, 1, 0.01, 10, 0}},
        {{1, 1, 6.524771, 6.524771, 0}, {1, 1, 6.524771, 6.524771, 0}},
        {{10, 100, 6.514534, 0.065145, 0}, {10, 100, 6.514534, 0.065145, 0}},
        {{8.0713, 100, 10, 0.1, 0}, {8.0713, 100, 10, 0.1, 0}},
    };
    for (const auto& c : cases) {
        gs.lawn_friction = c.written;
        const std::string text = position_block_text();
        SCOPED_TRACE(text.substr(0, text.find("Ball ")));
        // Emptied so that the values compared below can only come from the text.
        gs.lawn_friction = {};
        fake.messages.clear();
        ASSERT_TRUE(read_text(text)) << ::testing::PrintToString(fake.message_texts());
        const auto& f = gs.lawn_friction;
        EXPECT_EQ(f.lawn_speed, c.read.lawn_speed);
        EXPECT_EQ(f.friction_ratio, c.read.friction_ratio);
        EXPECT_EQ(f.mu_sliding, c.read.mu_sliding);
        EXPECT_EQ(f.mu_rolling, c.read.mu_rolling);
    }
}

// The fuzzer's seeds are blocks the reader takes: from a seed it refuses, the fuzzer finds the
// later lines of a block only by chance.
TEST_F(position_reader, takes_the_fuzzing_seeds) {
    const std::filesystem::path seeds = TAVELIN_SOURCE_DIR "/fuzz/corpus/position_reader_fuzz";
    int read = 0;
    for (const auto& seed : std::filesystem::directory_iterator(seeds)) {
        file_error error;
        const auto text = read_text_file(seed.path().string(), error);
        ASSERT_TRUE(text.has_value()) << seed.path();
        line_reader lines(*text);
        // Each seed is read into its own copy of gs, so that values from one seed cannot help or
        // hinder the next.
        const auto state = std::make_unique<shared_state>(gs);
        position_controls controls;
        const auto fault = read_position_block(lines, *state, controls);
        // The text after << is worked out only when the expectation fails, and then fault holds a
        // value.
        EXPECT_FALSE(fault.has_value()) << seed.path() << ": " << fault->description;
        ++read;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(read, 0);
}

// Every ball of a golf game is for the same hoop: the hoop scored moves them on together.
TEST_F(position_reader, refuses_golf_balls_for_different_hoops) {
    gs.game_options.game_type = golf_7;
    std::string block = full_block();
    set_other_state();
    // set_other_state() starts a game of the default options, so golf has to be chosen again
    // before the reading.
    gs.game_options.game_type = golf_7;
    expect_refused(block, "golf");
    EXPECT_NE(fake.messages.back().text.find("Line 11 of the position (state of Red): in golf "
                                             "every ball is for the same hoop, but Red is for "
                                             "point 4 and Blue for point 3."),
              std::string::npos)
        << fake.messages.back().text;
    // The next point stands 7 characters after the start of the ball's name. Writing 3 there puts
    // Red, Black and Yellow on Blue's point, and the same block is then accepted.
    for (const char* state : {"Red    4 ", "Black  5 ", "Yellow 6 "}) {
        const auto at = block.find(state);
        ASSERT_NE(at, std::string::npos) << state;
        block[at + 7] = '3';
    }
    fake.messages.clear();
    EXPECT_TRUE(read_text(block)) << (fake.messages.empty() ? "" : fake.messages[0].text);
}

TEST_F(position_reader, shows_the_position_on_the_main_window) {
    // Called for the state it leaves in gs; the text is taken further down, once the rest is set.
    full_block();
    auto& players = gs.player_entry;
    players.player_names = {"", "Ann", "Bob", "Cy", "Di"};
    players.handicaps[2][full_game_basis] = -1.5;
    // Each ball has its own player. Blue and Black make Ann and Cy the first side, Red and Yellow
    // make Bob and Di the second, as the panels show below.
    gs.ball_state.ball_player = {0, 1, 2, 3, 4};
    gs.game_options.laws = wcf_golf_laws;
    gs.game_options.number_of_players = 4;
    players.bisques = {0, 2, 1, 3, 0};
    gs.recorded_operation.strength = 12.5;
    gs.recorded_operation.croquet_ratio = 0.5;
    // 3,725,000 milliseconds before the fake clock's time: 3600 + 120 + 5 seconds, shown as
    // 01:02:05.
    gs.run_control.game_start_ticks = static_cast<long>(fake.clock_ms) - 3725000;
    gs.display_settings.magnification_index = 2;
    // Not the default, so the longest stroke differs from that of an ordinary lawn. It is put back
    // to the default after the writing, and the reading has to work the longer value out again.
    gs.lawn_friction.mu_rolling = 0.05;
    update_max_distance_gauge();
    const double longest_stroke = gs.lawn_friction.max_hit_distance;
    tvln_f1.Ball[3].enabled = false;
    tvln_f1.Command3D1.enabled = true;
    tvln_f1.Combo4.add_item("Blue");
    tvln_f1.Combo4.add_item("Red");
    const std::string text = position_block_text();
    // A blank window, so that what is expected below must have been put there by the reading. The
    // ball list is filled again by hand because list_index needs entries to point to.
    tvln_f1 = main_window{};
    tvln_f1.Combo4.add_item("Blue");
    tvln_f1.Combo4.add_item("Red");
    tvln_f1.Text2.text = "Earlier";
    gs.user_movements = {};
    gs.game_record.comment.clear();
    gs.lawn_friction.mu_rolling = 0.064178;
    update_max_distance_gauge();
    // A leftover count that the reading must set to 0, as no ball of the position is pegged out.
    gs.turn_state.pegged_out_count = 3;

    ASSERT_TRUE(read_text(text));
    const auto& w = tvln_f1;
    EXPECT_EQ(w.Label2.caption, "01:02:05");
    EXPECT_EQ(w.Label3.caption, "Red");
    EXPECT_EQ(w.Label4.caption, "Bob (-1.5)");
    EXPECT_EQ(w.Label1.caption, "1");
    EXPECT_EQ(w.Label7.caption, "Red to play");
    // The bisques of the two partners, players 1 and 3 here and players 2 and 4 in the next panel.
    EXPECT_EQ(w.Panel3D1[1].caption, "2 + 3");
    EXPECT_EQ(w.Panel3D1[2].caption, "1 + 0");
    EXPECT_EQ(w.Panel3D5[1].caption, "Ann/Cy");
    EXPECT_EQ(w.Panel3D5[2].caption, "Bob/Di");
    // Black is ball 3, and full_block() gave it 2 + 3 as its next point.
    EXPECT_EQ(w.Panel3D6[3].caption, "Hoop 5");
    EXPECT_EQ(w.Ball[3].caption, "Black");
    EXPECT_EQ(w.optSetup[3].caption, "Black");
    EXPECT_FALSE(w.Ball[3].enabled);
    EXPECT_TRUE(w.Ball[2].enabled);
    EXPECT_FALSE(w.Command3D2.enabled);
    EXPECT_FALSE(w.Command3D5.enabled);
    EXPECT_TRUE(w.Command3D1.enabled);
    EXPECT_EQ(w.Text1[0].text, "12.5");
    EXPECT_EQ(w.Text1[1].text, "0");
    EXPECT_EQ(w.Text3.text, "0.5");
    EXPECT_TRUE(w.menu_options_magnification[2].checked);
    EXPECT_FALSE(w.menu_options_magnification[4].checked);
    EXPECT_EQ(gs.display_settings.magnification, 2);
    // The radius follows the magnification: half of 3.625 inches in yards is 3.625 / 72, doubled
    // here.
    EXPECT_DOUBLE_EQ(gs.equipment_dimensions.ball_radius, 2 * 3.625 / 72);
    EXPECT_EQ(gs.lawn_friction.max_hit_distance, longest_stroke);
    EXPECT_EQ(w.Gauge1[0].max, longest_stroke);
    // The list counts from 0, so 1 is its second entry, Red, which is ball 2, the striker.
    EXPECT_EQ(w.Combo4.list_index, 1);
    EXPECT_EQ(gs.movement_editor.edit_ball, 2);
    EXPECT_EQ(gs.turn_state.pegged_out_count, 0);
    EXPECT_EQ(w.Panel3D4[1].caption, "0");
    EXPECT_EQ(gs.motion_record_store.motion_texts[2][1], "Hits peg");
    EXPECT_EQ(gs.user_movements.event_list[1][event_kind], movement_event_kinds::hits_peg);
    // The log is added to, not replaced, and the comment follows after a blank line.
    EXPECT_EQ(w.Text2.text,
              "Earlier\r\nPosition 0 loaded successfully\r\n\r\nA comment\r\nof two lines");
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(position_reader, the_command_buttons_follow_the_position_read) {
    auto& w = tvln_f1;
    // Shown beforehand, so that the reading itself has to hide it.
    w.Command3D6.visible = true;
    ASSERT_TRUE(read_text(full_block()));
    EXPECT_FALSE(w.Command3D6.visible);
    EXPECT_EQ(w.Command3D2.visible, gs.turn_state.next_shot_state != croquet_stroke);
    // While play-back runs through the record only its stop button shows.
    gs.run_control.sequence_running = -1;
    // Rebuilding the block does not touch sequence_running, so the flag set above is still in
    // force while it is read.
    ASSERT_TRUE(read_text(full_block()));
    EXPECT_TRUE(w.Command3D6.visible);
    EXPECT_FALSE(w.Command3D2.visible);
}

TEST_F(position_reader, reads_earlier_blocks_and_padded_slots) {
    std::string text = full_block();
    // Cuts out all from the first user movement line up to the comment, which leaves a block with
    // no such section.
    const auto from = text.find("User movements exist:");
    const auto to = text.find("Comment: ");
    const std::string earlier = text.substr(0, from) + text.substr(to);
    // Set to true, so that the reader has to clear the flag although the block does not mention
    // it.
    gs.user_movements.user_movements_exist = -1;
    // The 300 blanks stand for the padding of a slot; the reader must not take them for more text
    // or add them to the comment.
    ASSERT_TRUE(read_text(earlier + std::string(300, ' ')));
    EXPECT_EQ(gs.user_movements.user_movements_exist, 0);
    EXPECT_EQ(gs.game_record.comment, "A comment\r\nof two lines");
}

TEST_F(position_reader, warns_of_movements_without_a_striker_and_reads_on) {
    std::string text = full_block();
    const std::string striker = "Striker's ball:         2";
    // No striker, while the block still holds Red's waypoint and event. That gives a plain message
    // without an icon, and the reading succeeds.
    text.replace(text.find(striker), striker.size(), "Striker's ball:         0");
    ASSERT_TRUE(read_text(text));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, " this should not happen in open file");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::none);
    // With no striker the list has nothing selected, which is -1 and not the first entry, 0.
    EXPECT_EQ(tvln_f1.Combo4.list_index, -1);
}

TEST_F(position_reader, a_saved_file_is_version_tested_first) {
    // The block is good but has no version line before it. The same text is accepted from the
    // temporary record file that read_text() writes, so the version test depends on which file is
    // read.
    const std::string path = write_file("game.pos", full_block() + "\r\n");
    set_other_state();
    const auto before = shown_state();
    EXPECT_FALSE(read_saved_file(path));
    // The refusal comes before the block is looked at, so the state must be as it was.
    EXPECT_EQ(shown_state(), before);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("not recognised as a TAVELIN file."), std::string::npos);
}

}  // namespace
}  // namespace tavelin
