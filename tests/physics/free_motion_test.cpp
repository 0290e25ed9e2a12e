/*
 * Checks a ball that meets nothing, sliding, rolling or jumping, against closed-form friction and
 * flight formulas, and checks how its events are worded. The stroke tests place ball 1, write the
 * resting records, strike it and run the simulation, in that order, then read back its records,
 * event texts and log. Record 0 holds the start of the stroke and each later record an event. The
 * ball's position is shared state that a stroke changes, so each pass of a loop places it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/stroke_log.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;
using testing::stroke_test;

class free_motion : public stroke_test {};

TEST_F(free_motion, a_struck_ball_slides_rolls_and_stops_where_the_friction_model_says) {
    use_open_lawn();
    for (double strength : {1.0, 10.0, 35.0, 60.0, 94.0}) {
        place_ball(1, 3, 5);
        write_resting_records();
        strike_ball(1, strength, std::numbers::pi / 2);
        simulate_stroke();
        const double v = record(1, 0).speed;
        // Sliding friction slows the ball at mu_s g until it has lost 2/7 of its speed, and
        // rolling friction then takes the remaining 5/7 at mu_r g.
        const double slide_time = 2 * v / (7 * mu_s() * g());
        const double rest_time = slide_time + (5 * v / 7) / (mu_r() * g());
        // Start, end of slide and rest make records 0, 1 and 2; the assertion stops the test
        // before a missing record is read.
        ASSERT_EQ(last(1), 2) << strength;
        EXPECT_NEAR(record(1, 1).time, slide_time, 1e-12);
        EXPECT_NEAR(record(1, 1).speed, 5 * v / 7, 1e-12);
        EXPECT_EQ(record(1, 1).status, rolling);
        // Rolling without slip: the spin cancels the forward speed at the contact point.
        EXPECT_NEAR(record(1, 1).wy, record(1, 1).vx / R(), 1e-9);
        EXPECT_NEAR(record(1, 2).time, rest_time, 1e-9) << strength;
        // Strength is the run in yards, slide and roll together: struck at 10 from x = 3, the ball
        // rests at x = 13.
        EXPECT_NEAR(record(1, 2).x, 3 + strength, 1e-9) << strength;
        EXPECT_NEAR(record(1, 2).y, 5, 1e-12);
        EXPECT_EQ(record(1, 2).status, at_rest);
        EXPECT_EQ(record(1, 2).speed, 0);
        EXPECT_NEAR(gs.ball_state.ball_x[1], 3 + strength, 1e-9);
        // The lawn speed is the time a ball struck to run 35 yards takes to stop.
        if (strength == 35) {
            EXPECT_NEAR(rest_time, gs.lawn_friction.lawn_speed, 0.01);
        }
        for (int b = 2; b <= 4; ++b) EXPECT_EQ(last(b), 0);
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(free_motion, each_event_leaves_its_record_text_and_log_line) {
    place_ball(1, 3, 5);
    write_resting_records();
    strike_ball(1, 10, std::numbers::pi / 2);
    simulate_stroke();
    EXPECT_EQ(text(1, 0), "");
    EXPECT_EQ(text(1, 1), "Stops sliding and has natural roll");
    EXPECT_EQ(text(1, 2), "Stops rolling and comes to rest");
    EXPECT_EQ(tvln_f1.Text2.text,
              "Blue stops sliding and has natural roll (.2706 secs)\r\n"
              "Blue stops rolling and comes to rest (5.3452 secs)\r\n");
    EXPECT_EQ(gs.ball_state.moved_this_stroke[1], 1);
    EXPECT_EQ(gs.ball_state.responsible_side[1], 1);
}

TEST_F(free_motion, event_times_are_written_with_at_most_four_decimals) {
    struct {
        double t;
        const char* text;
    } const cases[] = {{0.25, " (.25 secs)\r\n"},         {1.5, " (1.5 secs)\r\n"},
                       {12.34567, " (12.3457 secs)\r\n"}, {2, " (2. secs)\r\n"},
                       {0.00004, " (. secs)\r\n"},        {0.99996, " (1. secs)\r\n"}};
    // One string serves all the cases, so the formatter must replace its contents, not append to
    // them.
    std::string text;
    for (const auto& c : cases) {
        // Trailing zeros go but the point stays: 2 gives "2.", and 0.00004 rounds to nothing and
        // leaves a bare ".".
        format_event_time_text(c.t, text);
        EXPECT_EQ(text, c.text) << c.t;
    }
}

TEST_F(free_motion, a_jump_lands_where_the_flight_equations_say) {
    struct {
        double jump, bearing_degrees;
        const char* landing_text;
    } const cases[] = {
        {10, 0, "Lands and begins to slide"},  {10, 90, "Lands and begins to slide"},
        {20, 33, "Lands and begins to roll"},  {40, 0, "Lands and begins to roll"},
        {40, 180, "Lands and begins to roll"}, {40, 57, "Lands and begins to roll"},
    };
    use_open_lawn();
    for (const auto& c : cases) {
        place_ball(1, 40, 40);
        write_resting_records();
        strike_ball(1, 20, c.bearing_degrees * std::numbers::pi / 180, c.jump);
        const auto start = record(1, 0);
        fake.messages.clear();
        simulate_stroke();
        // The ball leaves the lawn and returns to the same height, so gravity reverses its
        // vertical speed over the flight while its horizontal speed is unchanged.
        const double flight = 2 * start.vz / g();
        ASSERT_GE(last(1), 3) << c.jump;
        const auto& before = record(1, 1);
        const auto& landed = record(1, 2);
        EXPECT_NEAR(before.time, flight, 1e-12);
        EXPECT_NEAR(before.x, 40 + start.vx * flight, 1e-12);
        EXPECT_NEAR(before.y, 40 + start.vy * flight, 1e-12);
        EXPECT_NEAR(before.vz, -start.vz, 1e-12);
        EXPECT_EQ(text(1, 1), "  Before landing");
        EXPECT_EQ(landed.time, before.time);
        EXPECT_EQ(landed.z, 0);
        EXPECT_EQ(landed.vz, 0);
        EXPECT_EQ(text(1, 2), c.landing_text) << c.jump << " " << c.bearing_degrees;
        // The log opens with the landing, so "Before landing" adds no line ahead of it. Its
        // wording is "slide" in every case, even where the record's text says "roll".
        EXPECT_EQ(tvln_f1.Text2.text.rfind("Blue lands and begins to slide (", 0), 0u);
        EXPECT_EQ(record(1, last(1)).status, at_rest);
        // A landing without slip (a full jump) is no reason for a message.
        EXPECT_TRUE(fake.messages.empty()) << c.jump << " " << c.bearing_degrees;
    }
}

}  // namespace
}  // namespace tavelin
