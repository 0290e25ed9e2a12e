/*
 * Runs the stroke planner on arranged lawns and checks the stroke it picks. Each test sets balls
 * and turn in the shared game state, then planned() copies the ball positions into a snapshot and
 * plans from it, so a scene must be complete before that call. The returned plan carries the
 * chosen stroke, the score lists and a log. The tests compare these with known results and simple
 * formulas, and cover an early turn, a lawn with nothing to play, a split that fails and a short
 * maximum stroke.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "computer_player/best_stroke.h"
#include "computer_player/course_points.h"
#include "foundation/angles.h"
#include "foundation/number_text.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

class planner_choice : public testing::planner_test {
  protected:
    void SetUp() override {
        planner_test::SetUp();
        fifth_turn_of_ball_1();
    }
    // Only the ball positions are filled in here; the tests change the turn, the roquets and the
    // lawn's limits directly in the shared state.
    stroke_plan planned() {
        plan_snapshot snapshot;
        snapshot.ball_x = gs.ball_state.ball_x;
        snapshot.ball_y = gs.ball_state.ball_y;
        return a_find_best_stroke(snapshot);
    }
    // Looks up the chosen stroke in the two sorted lists, by the route from character 7 and the
    // letters from character 18. An empty result means neither list has it, and the comparison
    // with the expected line then fails.
    static std::string best_line(const stroke_plan& p) {
        const auto boxes = p.lists.list_box_lines();
        for (const auto* box : {&boxes[1], &boxes[3]}) {
            for (const auto& line : *box) {
                // The space required after the letters keeps a short sequence from matching a
                // longer one that begins with the same letters.
                if (line.substr(6, 10).find(p.best.route) == 0 &&
                    line.substr(17, 7).find(p.best.letters) == 0 &&
                    line.substr(17 + p.best.letters.size(), 1) == " ") {
                    return line;
                }
            }
        }
        return "";
    }
};

// Prints what a case chose, for reading a failure.
std::string chosen(const stroke_plan& p) {
    return p.best.route + " " + p.best.letters + " place " + number_text(p.best.place_x) + "," +
           number_text(p.best.place_y) + " aim " + number_text(p.best.aim_x) + "," +
           number_text(p.best.aim_y) + " strength " + number_text(p.best.strength) + " ratio " +
           number_text(p.best.ratio);
}

struct choice_case {
    const char* name;
    // A function and not a ready-made state, because the lawn is cleared before each case is set
    // up.
    void (*set_up)();
    const char* line;  // the best line of its list
    // Place and ratio are -1 for a single-ball stroke, which neither places the striker's ball nor
    // splits two balls.
    double place_x, place_y, aim_x, aim_y, strength, ratio;
};

void in_front_of_a_hoop() {
    testing::place_ball(1, 7.3, 4);
    testing::place_ball(2, 20, 30);
}
void middle_game() {
    testing::place_ball(1, 5, 3);
    testing::place_ball(2, 12, 12);
    testing::place_ball(3, 20, 6);
    testing::place_ball(4, 8, 25);
}
// Sets the croqueted ball, its roquet and the next stroke's kind together, so that they agree. The
// striker's ball is left to the caller, who puts it 2R from ball b, in contact with it.
void croquet_from(int b, double x, double y) {
    gs.turn_state.croqueted_ball = b;
    gs.ball_state.roqueted_this_turn[b] = 1;
    gs.turn_state.next_shot_state = croquet_stroke;
    testing::place_ball(b, x, y);
}
double R() {
    return gs.equipment_dimensions.ball_radius;
}
void croquet_from_a_roqueted_ball() {
    testing::place_ball(1, 5, 3);
    testing::place_ball(2, 12, 12);
    testing::place_ball(4, 8, 25);
    croquet_from(3, 5, 3 + 2 * R());
}
void a_standard_approach() {
    testing::place_ball(1, 7, 4 - 2 * R());
    testing::place_ball(2, 20, 30);
    croquet_from(3, 7, 4);
}
void the_peg() {
    // A next point equal to the points per ball means that only the peg is left, here for both the
    // striker's ball and the croqueted one.
    gs.ball_state.next_point[1] = gs.ball_state.next_point[3] = gs.game_options.points_per_ball;
    testing::place_ball(1, 12, 16 - 2 * R());
    testing::place_ball(2, 20, 30);
    croquet_from(3, 12, 16);
}

// The best line of each case, and the first stroke set up from it.
TEST_F(planner_choice, the_best_line_and_its_first_stroke) {
    // The score that opens a line is the product of the chances that end it: in the middle game
    // .431 x .820 x 1.00 x .800 x .920 = .260.
    const choice_case cases[] = {
        {"in front of a hoop", in_front_of_a_hoop, "0.228 1 15       h       .228 ", -1, -1,
         7.0015230178833, 6.9696159362793, 7.02992537267253, -1},
        {"middle game", middle_game, "0.260 1 13-2-5   aBfIh   .431 .820 1.00 .800 .920 ", -1, -1,
         20, 6, 21.4158819570897, -1},
        {"croquet from a roqueted ball", croquet_from_a_roqueted_ball,
         "0.605 1 3-2-5    BfIh    .822 1.00 .800 .920 ", 5.41915321350098, 3.22455525398254,
         5.93629884719849, 4.08045291900635, 12.7461019294509, 1.26839991336578},
        {"a standard approach", a_standard_approach, "0.546 1 3-5      Ih      .800 .683 ",
         7.14073467254639, 3.51659750938416, 6.97292137145996, 4.50241613388062, 11.2226593363581,
         3.39349541286714},
        {"the peg", the_peg, "0.686 1 3-5      Ki      .980 .700 ", 11.597222328186,
         15.6979169845581, 12.3972225189209, 16.2979164123535, 11.25, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::clear_lawn();
        gs.turn_state.number_of_turns = 5;
        c.set_up();
        // Copied before planning, to show afterwards that the planner has not moved the live
        // balls.
        const auto lawn_x = gs.ball_state.ball_x;
        const stroke_plan p = planned();
        ASSERT_TRUE(p.best.found) << chosen(p);
        EXPECT_EQ(best_line(p), c.line);
        EXPECT_NEAR(p.best.place_x, c.place_x, 1e-5);
        EXPECT_NEAR(p.best.place_y, c.place_y, 1e-5);
        EXPECT_NEAR(p.best.aim_x, c.aim_x, 1e-5);
        EXPECT_NEAR(p.best.aim_y, c.aim_y, 1e-5);
        EXPECT_NEAR(p.best.strength, c.strength, 1e-9);
        EXPECT_NEAR(p.best.ratio, c.ratio, 1e-9);
        EXPECT_TRUE(p.log_lines.empty());
        EXPECT_TRUE(fake.messages.empty());
        // The live lawn is as it was: the placement is the driver's to make.
        EXPECT_EQ(gs.ball_state.ball_x, lawn_x);
        // A capital letter marks a croquet stroke. At the peg the placement is 0.403 west and
        // 0.302 south of ball 3, which is 0.503 or one ball's diameter. The aim lies 0.8 east and
        // 0.6 north of the placement, exactly one yard away, so it gives a direction and the
        // strength is separate.
        if (p.best.letter >= 'A' && p.best.letter <= 'Z') {
            const int C = gs.turn_state.croqueted_ball;
            EXPECT_NEAR(std::hypot(p.best.place_x - gs.ball_state.ball_x[C],
                                   p.best.place_y - gs.ball_state.ball_y[C]),
                        2 * R(), 1e-5);
            EXPECT_NEAR(std::hypot(p.best.aim_x - p.best.place_x, p.best.aim_y - p.best.place_y), 1,
                        1e-5);
        }
    }
}

// The roquet's aim and strength come straight from the two balls; a hoop stroke's strength from
// the distance to the hoop.
TEST_F(planner_choice, single_ball_strokes_follow_the_table) {
    middle_game();
    const stroke_plan p = planned();
    ASSERT_EQ(p.best.letter, 'a');
    EXPECT_EQ(p.best.aim_x, 20);
    EXPECT_EQ(p.best.aim_y, 6);
    // From (5, 3) to (20, 6) is about 15.30 yards, and 1.4 times that is about 21.42.
    EXPECT_DOUBLE_EQ(p.best.strength, 1.4 * std::hypot(15.0, 3.0));

    testing::clear_lawn();
    gs.turn_state.number_of_turns = 5;
    in_front_of_a_hoop();
    const stroke_plan h = planned();
    ASSERT_EQ(h.best.letter, 'h');
    // The ball is about 3.015 yards from the hoop's centre, so the strength is 2 x 3.015 + 1,
    // about 7.03.
    EXPECT_DOUBLE_EQ(h.best.strength, 2 * distance({7.3, 4}, hoop(1)) + 1);
}

TEST_F(planner_choice, the_hoop_list_comes_first_from_the_third_turn) {
    middle_game();
    // Turn 2 is the last before the hoop list takes precedence, so the choice comes from the leave
    // list. That list is sorted upwards, which puts its best line at the back.
    gs.turn_state.number_of_turns = 2;
    const stroke_plan p = planned();
    ASSERT_TRUE(p.best.found);
    EXPECT_EQ(p.best.route.back(), '6');
    EXPECT_EQ(best_line(p), p.lists.list_box_lines()[3].back());
}

TEST_F(planner_choice, with_nothing_to_play_the_computer_cannot_decide) {
    // Balls are numbered from 1, so striker 0 leaves no ball to plan for; the stroke's fields then
    // hold -1.
    gs.turn_state.striker = 0;
    const stroke_plan p = planned();
    EXPECT_FALSE(p.best.found);
    EXPECT_EQ(p.best.strength, -1);
    EXPECT_EQ(p.best.aim_x, -1);
    EXPECT_EQ(p.routes.listing, "No possible routes");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Computer can't think what to do.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
}

// Under the exponent model the take-off that scored best cannot be split: the log says why
// and the next line is played, without a message box.
TEST_F(planner_choice, an_infeasible_split_gives_way_to_the_next_line) {
    croquet_from_a_roqueted_ball();
    // The same scene gives BfIh in the table of cases above; this setting is what makes its split
    // fail and lets Ih through.
    gs.split_methodology = 2;
    const stroke_plan p = planned();
    ASSERT_TRUE(p.best.found);
    EXPECT_EQ(p.best.letters, "Ih");
    ASSERT_FALSE(p.log_lines.empty());
    EXPECT_EQ(p.log_lines[0], "1 3-2-5 BfIh: Croquet split reverse routine failed.");
    EXPECT_TRUE(fake.messages.empty());
    // The stroke played instead must have a real split ratio, not the -1 of a stroke without one.
    EXPECT_GE(p.best.ratio, 1);
    EXPECT_LE(p.best.ratio, 10);
    EXPECT_NE(p.log_text().find(p.log_lines[0]), std::string::npos);
}

// On a lawn whose longest stroke is 6 yards the break's 12.7-yard take-off to the rush line is
// out of reach: another stroke is played, one that the lawn carries.
TEST_F(planner_choice, strengths_stay_within_the_lawns_maximum) {
    croquet_from_a_roqueted_ball();
    gs.lawn_friction.max_hit_distance = 6;
    const stroke_plan p = planned();
    ASSERT_TRUE(p.best.found);
    EXPECT_NE(p.best.letters, "BfIh") << chosen(p);
    EXPECT_GT(p.best.strength, 0);
    EXPECT_LE(p.best.strength, 6);
}

TEST_F(planner_choice, the_lists_and_their_lines) {
    croquet_from_a_roqueted_ball();
    const stroke_plan p = planned();
    const auto boxes = p.lists.list_box_lines();
    EXPECT_EQ(boxes[0][0], " Hoop Success Unsorted List - 10 routes - 61 shot sequences");
    EXPECT_EQ(boxes[1][0], " Hoop Success Sorted List - 10 routes - 61 shot sequences");
    EXPECT_EQ(boxes[2][0], " Leave Unsorted List - 10 routes - 61 shot sequences");
    EXPECT_EQ(boxes[3][0], " Leave Sorted List - 10 routes - 61 shot sequences");
    // Each of the 61 sequences stands in just one of the two unsorted lists, and each list adds a
    // heading line, hence the 2.
    EXPECT_EQ(boxes[0].size() + boxes[2].size(), 61u + 2);
    for (const int i : {1, 3}) {
        EXPECT_EQ(boxes[i].size(), boxes[i - 1].size());
        // Comparing plain text orders the scores because they have a fixed width. The heading
        // stays first because it begins with a space, which sorts before a digit.
        EXPECT_TRUE(std::is_sorted(boxes[i].begin(), boxes[i].end()));
    }
    // Every line: the score, the route in characters 7 to 16, the letters in 18 to 24, then
    // each stroke's chance; the score is their product.
    for (const auto& line : boxes[0]) {
        if (line[0] == ' ') continue;
        EXPECT_EQ(line[5], ' ');
        EXPECT_EQ(line.substr(6, 4), "1 3-");
        EXPECT_EQ(line[16], ' ');
        EXPECT_EQ(line[24], ' ');
        // Each chance takes five characters with its space, so a line ending in .822 1.00 .800
        // .920 has 25 + 20 = 45.
        EXPECT_EQ((line.size() - 25) % 5, 0u) << line;
    }
    // Four characters in each case: below one the leading zero is dropped, and at one a decimal is
    // given up, which keeps the columns in line.
    EXPECT_EQ(format3dp(0.95f), ".950");
    EXPECT_EQ(format3dp(0), ".000");
    EXPECT_EQ(format3dp(1), "1.00");
    EXPECT_EQ(score_text(1), "1.000 ");
    EXPECT_EQ(score_text(0.0004f), "0.000 ");
    EXPECT_EQ(score_text(0.9f * 0.95f), "0.855 ");
}

}  // namespace
}  // namespace tavelin
