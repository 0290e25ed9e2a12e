// The checks of a stroke's records that runs with nobody at the screen make after every stroke,
// tried on records written by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;

class stroke_record_checks : public testing::stroke_test {
  protected:
    void SetUp() override {
        stroke_test::SetUp();
        place_ball(1, 10, 10);
        place_ball(2, 10.6, 10);
        begin_records();
    }

    // Every ball's records begin again with record 0, at rest where it lies.
    static void begin_records() {
        write_resting_records();
        gs.motion_record_store.last_motion_record.fill(0);
    }

    // Ball b's next record, at time t, moving along x at vx with the spin wy and at height z.
    static void add_record(int b, double t, const std::string& words, double vx, double wy = 0,
                           double z = 0) {
        const int k = ++gs.motion_record_store.last_motion_record[b];
        motion_record r;
        r.time = t;
        r.x = gs.ball_state.ball_x[b];
        r.y = gs.ball_state.ball_y[b];
        r.z = z;
        r.vx = vx;
        r.speed = std::abs(vx);
        r.wy = wy;
        r.status = vx != 0 || z > 0 ? sliding : at_rest;
        record(b, k) = r;
        gs.motion_record_store.motion_texts[b][k] = words;
    }

    // Ball 1, struck at 2 yd/s, runs into ball 2, lying still, at 0.5 s, and the two come away
    // as given.
    static void collide(double v1_after, double v2_after, double w1_after = 0) {
        record(1, 0).vx = 2;
        record(1, 0).status = sliding;
        add_record(1, 0.5, "  Before collision with Red", 2);
        add_record(1, 0.5, "Collides with Red", v1_after, w1_after);
        add_record(2, 0.5, "  Before collision with Blue", 0);
        add_record(2, 0.5, "Collides with Blue", v2_after);
    }
};

// At each event the energy the balls come away with, their motion, spin and height, is weighed
// against what they brought; a gain beyond the rounding is named with its instant, the balls and
// their records.
TEST_F(stroke_record_checks, an_event_at_which_the_balls_gain_energy_is_found) {
    const double spin_for_all = std::sqrt(10.0) / R();  // R²w²/5 = 2: all of ball 1's energy
    struct {
        const char* name;
        double v1, v2, w1;
        bool gains;
    } const cases[] = {
        {"a full blow hands the whole motion on", 0, 2, 0, false},
        {"a weaker blow loses some", 0.3, 1.5, 0, false},
        {"the striker's motion turned into spin", 0, 0, spin_for_all, false},
        {"a gain within the rounding", 0, 2 * (1 + 1e-12), 0, false},
        {"the struck ball faster than the striker came", 0, 2.001, 0, true},
        {"more spin than the motion it came of", 0, 0, spin_for_all * 1.001, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begin_records();
        collide(c.v1, c.v2, c.w1);
        const std::string gain = testing::first_energy_gain();
        EXPECT_EQ(!gain.empty(), c.gains) << gain;
        if (!c.gains) continue;
        EXPECT_EQ(gain.rfind("at 0.5 s the balls' energy grows from 2 to ", 0), 0u) << gain;
        EXPECT_NE(gain.find("Blue 2 to "), std::string::npos) << gain;
        EXPECT_NE(gain.find("Red 0 to "), std::string::npos) << gain;
        EXPECT_NE(gain.find("\"  Before collision with Red\" to record 2 \"Collides with Red\""),
                  std::string::npos)
            << gain;
    }
}

// Height counts as energy: a ball lifted at an event gains g times the lift.  The energy is weighed
// only within an instant, so a ball that falls, faster at each later record, gains nothing.
TEST_F(stroke_record_checks, a_ball_lifted_at_an_event_gains_energy) {
    add_record(1, 0.2, "Hits the peg", 0);
    add_record(1, 0.2, "Comes to rest on Red", 0, 0, 1e-3);
    EXPECT_NE(testing::first_energy_gain().find("at 0.2 s"), std::string::npos);

    begin_records();
    record(1, 0).z = 1;
    record(1, 0).status = airborne;
    add_record(1, 0.1, "Falls", 0.5, 0, 0.95);
    add_record(1, 0.3, "Lands", 1.5, 0, 0.55);
    EXPECT_EQ(testing::first_energy_gain(), "");
}

// A striker that roquets is in hand when the stroke ends, and a ball that goes off may be too:
// their records count all the same.
TEST_F(stroke_record_checks, the_events_of_a_ball_taken_out_of_play_after_the_stroke_count) {
    collide(0, 2.001);
    gs.ball_state.ball_status[1] = in_hand;
    gs.ball_state.ball_status[2] = in_hand;
    EXPECT_NE(testing::first_energy_gain().find("Blue 2 to 0"), std::string::npos);
}

// A stroke ends with every ball lying still on the lawn; the first ball whose last record still
// moves, or lies above the lawn, is named.
TEST_F(stroke_record_checks, a_ball_left_moving_or_in_the_air_is_not_at_rest) {
    EXPECT_EQ(first_ball_not_at_rest(), "");
    add_record(1, 0.3, "Comes to rest", 0);
    EXPECT_EQ(first_ball_not_at_rest(), "");

    add_record(2, 0.4, "Hits Hoop 4 (West upright)", 1.2);
    EXPECT_EQ(first_ball_not_at_rest(),
              "ball 2 does not end at rest: its record 1 (Hits Hoop 4 (West upright)) at 0.4 s "
              "has status 2");
    EXPECT_EQ(first_unsound_record(), first_ball_not_at_rest());

    begin_records();
    add_record(2, 0.4, "Comes to rest on Blue", 0, 0, 0.01);
    record(2, 1).status = at_rest;
    EXPECT_EQ(first_ball_not_at_rest(),
              "ball 2 ends above the lawn: its record 1 (Comes to rest on Blue) lies 0.01 yd up");
}

// A ball that goes off is set down clear of the lawn beyond the line it crosses, or beyond the
// line it rolls off balls beneath it over, within the settling reach; a record that sets it off
// from further inside the lawn does not follow the one before.
TEST_F(stroke_record_checks, a_ball_goes_off_only_from_within_reach_of_the_line) {
    const double m = gs.lawn_geometry.off_margin;
    const double reach = settling_reach();
    struct {
        const char* name;
        double x, vx, z;  // ball 1 at 0.2 s, as it goes off the west line
        bool follows;
    } const cases[] = {
        {"crossing the line", m, -1, 0, true},
        {"rolling off balls beneath it near the line", m + 0.9 * reach, 0, 2 * R(), true},
        {"rolling off balls beneath it well inside the lawn", m + 1.5 * reach, 0, 2 * R(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place_ball(1, c.x - 0.2 * c.vx, 10);
        begin_records();
        record(1, 0).vx = c.vx;
        record(1, 0).z = c.z;
        record(1, 0).status = c.vx != 0 ? sliding : at_rest;
        add_record(1, 0.2, "Goes off West boundary", 0);
        record(1, 1).x = -2 * R();
        const std::string fault = first_unsound_record();
        if (c.follows) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find("record 1 (Goes off West boundary) does not follow the one "
                                 "before: it goes off from "),
                      std::string::npos)
                << fault;
        }
    }
}

}  // namespace
}  // namespace tavelin
