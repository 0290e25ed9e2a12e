// Strokes that once showed a box of the simulation's own, played again from the saved games that
// kept them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/replayed_stroke_fixture.h"
#include "record/text_layouts.h"
#include "support/stroke_records.h"

namespace tavelin::testing {
namespace {

class replayed_stroke : public replayed_stroke_test {
  protected:
    // The times of the log's lines, in the order the lines were written.
    static std::vector<double> logged_times() {
        std::vector<double> times;
        const std::string& log = tvln_f1.Text2.text;
        for (auto end = log.find(" secs)"); end != std::string::npos;
             end = log.find(" secs)", end + 1)) {
            const auto start = log.rfind('(', end) + 1;
            times.push_back(std::stod(log.substr(start, end - start)));
        }
        return times;
    }
};

// Red crosses hoop 3 while hoop 2 is still the hoop in order; Blue then completes hoop 2, which
// makes hoop 3 every ball's hoop when Red lies past it already.
TEST_F(replayed_stroke, a_hoop_crossed_before_it_was_in_order_is_not_run) {
    replay_stroke("golf_hoop_crossed_before_its_turn.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    const auto& log = tvln_f1.Text2.text;
    EXPECT_NE(log.find("Blue completes running of Hoop 2"), std::string::npos) << log;
    EXPECT_EQ(log.find("completes running of Hoop 3"), std::string::npos) << log;
    const auto times = logged_times();
    ASSERT_GT(times.size(), 20u) << log;
    for (std::size_t k = 1; k < times.size(); ++k) EXPECT_GE(times[k], times[k - 1]) << log;
}

// On the fastest lawn Pink slides 19 yards in one record into hoop 6's east upright, and the
// contact's time left it more than a trillionth of a yard inside the upright.
TEST_F(replayed_stroke, a_long_slide_into_an_upright_leaves_the_ball_touching_it) {
    replay_stroke("low_friction_lawn_overlap_box.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    const auto& log = tvln_f1.Text2.text;
    EXPECT_NE(log.find("Pink hits Hoop 6 (East upright)"), std::string::npos) << log;
}

// A striker that keeps catching the ball it pushes: Pink jumps into a group of four by hoop 3
// and White, sliding and slowing faster than the rolling striker, was caught 33 times until its
// records ran out.  On a lawn of lawn speed 1 and ratio 1 a struck ball stops within thousandths
// of a second and the striker ran into it until the stroke was abandoned.  Each ends with its
// records well short of the limit.
TEST_F(replayed_stroke, a_striker_driven_into_the_ball_it_pushes_meets_it_a_few_times) {
    struct {
        const char* file;
        const char* contact;
    } const cases[] = {
        {"jump_into_group_more_than_100_events.gam", "Pink hits White"},
        {"high_friction_lawn_over_100_events.gam", " hits "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fake.messages.clear();
        replay_stroke(c.file);
        EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
        EXPECT_EQ(first_unsound_record(), "");
        const auto& log = tvln_f1.Text2.text;
        EXPECT_NE(log.find(c.contact), std::string::npos) << log;
        EXPECT_LE(most_records(), 40) << log;
    }
}

// White, jumped at 0.08 yd with a 22 degree jump on the slowest lawn, lands on top of Green, Pink
// and Brown, which touch each other, and the lawn holds all three: it touched them every parting
// time until its records ran out.
TEST_F(replayed_stroke, a_ball_that_lands_on_three_touching_balls_settles_in_a_few_records) {
    replay_stroke("ball_perched_on_three_balls.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_EQ(first_unsound_record(), "") << log();
    const auto& log = tvln_f1.Text2.text;
    EXPECT_NE(log.find("White hits Brown"), std::string::npos) << log;
    EXPECT_LE(most_records(), 20) << log;
}

// In the position before the stroke Green was edited by hand to lie 1e-7 yd inside Pink, and the
// stroke started from there with the solvers' box three times.  The game is refused at opening,
// with Pink's line named; with Green written a rounding error inside Pink, Green is set touching
// it and the stroke plays again soundly.
TEST_F(replayed_stroke, a_ball_written_inside_another_is_refused_or_set_touching) {
    const std::string name = "overlap_within_the_readers_tolerance.gam";
    open_game(kept_path(name));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("Line 11 of the position (state of Pink): Pink at "
                                         "(3.52919040231555, 11.6362326867311) overlaps Green at "
                                         "(4.3347458578711, 11.6362326867311). (line 44)"),
              std::string::npos)
        << fake.messages[0].text;

    std::string text = read_bytes(kept_path(name));
    const std::string edited = "04.33474585787110378";
    const double pink_x = 3.52919040231554826;
    const double two_radii = 2 * gs.equipment_dimensions.true_ball_radius * 8;
    text.replace(text.find(edited), edited.size(), coordinate_text(pink_x + two_radii - 5e-13));
    fake.messages.clear();
    replay_stroke_at(write_file("rounding_inside.gam", text));
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_NE(log().find(" hits "), std::string::npos) << log();
}

// Blue lies exactly touching hoop 1's west upright and is struck at strength 2 at 180.0000001
// degrees, along the tangent away from it: the search found it at the upright a moment later,
// moving away from it, and the box "On hitting hoop, ux1p=-1.237E-07" showed.
TEST_F(replayed_stroke, a_ball_struck_along_the_tangent_away_from_an_upright_leaves_it) {
    replay_stroke("tangent_stroke_from_upright.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_EQ(log().find(" hits "), std::string::npos) << log();
}

// Balls in the air that meet the side of a ball or an upright glance off them; only a ball that
// comes down on a ball beneath it settles.  Brown, jumped at strength 2 through hoop 6 on a half
// lawn at lawn speed 1, was set down beside Green touching hoop 6's west upright and met it at
// once ("On hitting hoop, ux1p=…"); Black, on the slowest quarter lawn of a golf game, rolled off
// Blue into the gap between Blue and Red, which is just its width, and bounced from one to the
// other until its records ran out ("More than 100 events for Black").  Each now falls among them
// to the lawn, every record following from the one before.
TEST_F(replayed_stroke, a_ball_that_falls_among_balls_and_an_upright_comes_down_soundly) {
    for (const char* file : {"ux1p_after_rolling_off_beside_an_upright.gam",
                             "rolled_off_into_a_gap_more_than_100_events.gam"}) {
        SCOPED_TRACE(file);
        fake.messages.clear();
        replay_stroke(file);
        EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
        EXPECT_EQ(first_unsound_record(), "") << log();
        EXPECT_EQ(log().find(" rolls off "), std::string::npos) << log();
        EXPECT_LE(most_records(), 80) << log();
    }
}

// On the slowest half lawn of an American golf game Red, knocked into the air, came down between
// Black and Yellow, which lie a little less than a ball's width apart, and glanced from one to the
// other 45 times within a third of a second until its records ran out ("Over 100 events for
// Red").  Each glance off a ball on the lawn gave it back the downward push that the lawn took:
// it now bounces no higher than it came, and comes down on the lawn in a few records.
TEST_F(replayed_stroke, a_ball_knocked_into_the_air_among_balls_comes_down_in_a_few_records) {
    replay_stroke("rattled_in_a_groove_over_100_events.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_EQ(first_unsound_record(), "") << log();
    EXPECT_NE(log().find("Red lands and begins to slide"), std::string::npos) << log();
    EXPECT_LE(most_records(), 40) << log();
}

// In a computer's game on the lawn of the most sliding and the least rolling friction, at x1,
// Black's stroke knocks Blue into the jaws of hoop 5, where it came to the uprights ever more
// slowly and each time left them at the least parting speed of a pushed pair: it went from one
// upright to the other until its records ran out ("More than 100 events for Blue").  An upright
// gives back no more than the ball brings, and Blue comes to rest in the jaws.
TEST_F(replayed_stroke, a_ball_rattling_in_the_jaws_of_a_hoop_comes_to_rest) {
    replay_stroke("ball_in_the_jaws_more_than_100_events.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_NE(log().find("Blue stops rolling and comes to rest"), std::string::npos) << log();
    EXPECT_LE(most_records(), 20) << log();
}

// Yellow goes off the west line, and Blue, which lands, roquets Black and follows it, goes off
// beside Red, which lies on the line: it was set down inside Red and hit it at the same instant,
// and the player saw "Blue and Red overlap by -.0385459723529151".  A ball that goes off lies
// where no ball does.
TEST_F(replayed_stroke, a_ball_that_goes_off_beside_a_ball_on_the_line_lies_clear_of_it) {
    strike_recorded_go("off_the_line_beside_a_ball_set_down_inside_it.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_EQ(first_unsound_record(), "") << log();
    EXPECT_NE(log().find("Blue goes off West boundary"), std::string::npos) << log();
    EXPECT_EQ(log().find("Blue hits Red"), std::string::npos) << log();
}

struct hemmed_stroke {
    const char* file;
    bool struck;  // a position to strike from, not a stroke to play again
};

class hemmed_in : public replayed_stroke, public ::testing::WithParamInterface<hemmed_stroke> {};

// Balls that come to lie between two bodies they cannot pass between went from one to the other
// until their records ran out.  A 40 degree jump on the slowest full lawn came down between a
// ball and an upright less than a ball apart, and another between two balls a little less than a
// ball apart (and White between Green and Pink in a golf game on a quarter lawn): each stroke
// ended with no box and the ball still moving.  On the least-friction lawns with very tight
// hoops White, which roquets Brown, and Pink, which rolls 16 yd, went between the uprights ever
// faster until "Over 100 events" and "More than 100 events".  Each now comes to rest in a few
// records.
TEST_P(hemmed_in, a_ball_hemmed_in_between_two_bodies_comes_to_rest) {
    if (GetParam().struck)
        strike_recorded_go(GetParam().file);
    else
        replay_stroke(GetParam().file);
    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
    EXPECT_EQ(first_unsound_record(), "") << log();
    EXPECT_LE(most_records(), 40) << log();
}

INSTANTIATE_TEST_SUITE_P(
    saved, hemmed_in,
    ::testing::Values(hemmed_stroke{"notch_between_ball_and_upright_runs_out_of_records.gam", true},
                      hemmed_stroke{"groove_on_most_friction_lawn_runs_out_of_records.gam", true},
                      hemmed_stroke{"golf_groove_runs_out_of_records.gam", true},
                      hemmed_stroke{"jaws_rattle_least_friction_over_100_events.gam", false},
                      hemmed_stroke{"jaws_tight_hoop_more_than_100_events.gam", false}),
    [](const auto& kept) {
        const std::string file = kept.param.file;
        return file.substr(0, file.find('.'));
    });

}  // namespace
}  // namespace tavelin::testing
