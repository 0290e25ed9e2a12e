#include "physics/simulate_stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bench/stroke_corpus.h"
#include "foundation/max_hit_distance.h"
#include "foundation/setting_ranges.h"
#include "physics/split_shot.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;
using testing::stroke_test;

class stroke_simulation : public stroke_test {
  protected:
    // Ball 1 bouncing between two uprights set 0.02 yd wider apart than it fits, both perfectly
    // elastic, so that it runs through its records; ball 2 optionally rolling slowly elsewhere.
    void bounce_between_uprights(bool first_event_single, bool other_ball_moving) {
        gs.physics_constants.restitution_upright = 1;
        const double width = 2 * (R() + gs.equipment_dimensions.upright_radius) + 0.02;
        gs.course.upright_x[11] = 20;
        gs.course.upright_x[12] = 20 + width;
        gs.course.upright_y[11] = gs.course.upright_y[12] = 5;
        place_ball(1, 20 + width / 2, 5);
        if (other_ball_moving) place_ball(2, 5, 30);
        write_resting_records();
        motion_record r;
        r.vx = 4;
        r.speed = 4;
        // A spin just short of natural roll ends the sliding at once: one record, not two.
        r.wy = (first_event_single ? 3.9999 : 0) / R();
        r.ax = -mu_s() * g();
        r.status = sliding;
        start_ball(1, r);
        if (other_ball_moving) {
            motion_record q;
            q.vx = 0.5;
            q.speed = 0.5;
            q.wy = 0.5 / R();
            q.ax = -mu_r() * g();
            q.status = rolling;
            start_ball(2, q);
        }
        simulate_stroke();
    }
};

// A ball still moving when its records run out does not end the stroke as if it lay still, even
// as the only ball moving: the stroke ends with the box that says so.
TEST_F(stroke_simulation, a_ball_that_fills_its_records_alone_ends_the_stroke_with_a_box) {
    struct {
        bool single_first;
        const char* box;
        platform::icon shown_icon;
    } const cases[] = {
        {false, "Over 100 events for Blue", platform::icon::critical},
        {true, "More than 100 events for Blue", platform::icon::exclamation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        fake.messages.clear();
        bounce_between_uprights(c.single_first, false);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.box);
        EXPECT_EQ(fake.messages[0].shown_icon, c.shown_icon);
    }
}

TEST_F(stroke_simulation, the_101st_record_in_use_stops_the_simulation_at_the_next_event) {
    bounce_between_uprights(false, true);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Over 100 events for Blue");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::critical);
    EXPECT_EQ(last(1), 100);
    // Nothing is settled: the balls keep their places from before the stroke.
    EXPECT_EQ(gs.ball_state.ball_x[1], record(1, 0).x);
    EXPECT_EQ(gs.ball_state.ball_x[2], 5);
}

TEST_F(stroke_simulation, an_impact_without_two_free_records_ends_the_stroke_early) {
    bounce_between_uprights(true, true);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "More than 100 events for Blue");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_EQ(last(1), 99);
    // The state before the impact was written but is not counted; the balls are settled where
    // their counted records begin, the slow ball still in its first.
    EXPECT_GE(record(1, 100).time, record(1, 99).time);
    EXPECT_EQ(text(1, 100), "");
    EXPECT_EQ(gs.ball_state.ball_x[1], record(1, 99).x);
    EXPECT_NE(gs.ball_state.ball_x[1], record(1, 0).x);
    EXPECT_EQ(last(2), 0);
    EXPECT_EQ(gs.ball_state.ball_x[2], 5);
    EXPECT_FALSE(fake.refreshed_windows.empty());
}

TEST_F(stroke_simulation, defined_movements_are_only_settled) {
    gs.user_movements.user_movements_exist = -1;
    tvln_f1.Text2.text = "Blue roquets Red (1.5 secs)\r\n";
    place_ball(1, 3, 3);
    write_resting_records();
    record(1, 1) = record(1, 0);
    record(1, 1).x = 8;
    record(1, 1).y = 9;
    record(1, 0).vx = 1;
    record(1, 0).status = rolling;
    gs.motion_record_store.last_motion_record[1] = 1;
    simulate_stroke();
    EXPECT_EQ(tvln_f1.Text2.text, "Blue roquets Red (1.5 secs)\r\n");
    EXPECT_EQ(last(1), 1);
    EXPECT_EQ(gs.ball_state.ball_x[1], 8);
    EXPECT_EQ(gs.ball_state.ball_y[1], 9);
}

TEST_F(stroke_simulation, a_stroke_that_was_not_perfect_begins_its_log_with_the_errors) {
    struct {
        int perfect, shot;
        double direction, strength;
        const char* log_start;
    } const cases[] = {
        {0, single_ball_stroke, -0.1234, 2.5,
         "Directional error: -0.123 degrees\r\nStrength error: 2.50% long\r\nBlue stops"},
        {0, single_ball_stroke, 0.5, -1.234,
         "Directional error: +0.500 degrees\r\nStrength error: 1.23% short\r\nBlue stops"},
        {0, croquet_stroke, 0, 0,
         "Directional error: +0.000 degrees\r\nStrength error: 0.00% short\r\nBlue croquets "
         "Red\r\n"},
        {1, croquet_stroke, 0.5, 2, "Blue croquets Red\r\nBlue stops"},
        {1, single_ball_stroke, 0.5, 2, "Blue stops"},
    };
    for (const auto& c : cases) {
        gs.display_settings.perfect_shooting = c.perfect;
        gs.turn_state.next_shot_state = c.shot;
        gs.turn_state.croqueted_ball = 2;
        gs.shooting_errors = {c.direction, c.strength};
        place_ball(1, 3, 3);
        place_ball(2, 3, 3 - 2 * R() - 0.001);
        write_resting_records();
        strike_ball(1, 5, std::numbers::pi / 2);
        simulate_stroke();
        EXPECT_EQ(tvln_f1.Text2.text.substr(0, std::string(c.log_start).size()), c.log_start);
        EXPECT_EQ(gs.ball_state.moved_this_stroke[2], c.shot == croquet_stroke ? 1 : 0);
        EXPECT_EQ(gs.stroke_context.croqueted_at_start, c.shot == croquet_stroke ? 2 : 0);
    }
}

TEST_F(stroke_simulation, starting_a_stroke_clears_the_displays_and_the_contacts_the_laws_say) {
    struct {
        int laws;
        bool striker_pair_kept, other_pair_kept;
    } const cases[] = {
        {association_laws, false, true}, {usca_laws, true, true}, {wcf_golf_laws, false, false}};
    for (const auto& c : cases) {
        gs.game_options.laws = c.laws;
        auto& contacts = gs.ball_state.contact_matrix;
        contacts[1][2] = contacts[2][1] = contacts[3][4] = contacts[4][3] = 1;
        tvln_f1.Label7.caption = "Blue to play";
        for (auto& reasoning : tvln_f1.List1) reasoning.visible = true;
        fake.refreshed_windows.clear();
        // A stroke after which the turn goes on leaves the instruction as the start made it.
        gs.turn_state.end_of_go = 0;
        place_ball(1, 3, 3);
        write_resting_records();
        strike_ball(1, 5, std::numbers::pi / 2);
        simulate_stroke();
        EXPECT_EQ(contacts[1][2] == 1 && contacts[2][1] == 1, c.striker_pair_kept) << c.laws;
        EXPECT_EQ(contacts[3][4] == 1 && contacts[4][3] == 1, c.other_pair_kept) << c.laws;
        EXPECT_EQ(tvln_f1.Label7.caption, "");
        for (const auto& reasoning : tvln_f1.List1) EXPECT_FALSE(reasoning.visible);
        EXPECT_FALSE(fake.refreshed_windows.empty());
    }
}

// The texts of the stroke before, of a file read (whose store is copied in whole) and of the
// movement editor, which writes any record, are all gone: the stroke writes its own only.
TEST_F(stroke_simulation, starts_with_no_motion_text_left_from_before) {
    auto& store = gs.motion_record_store;
    motion_record_store read;
    read.motion_texts[3][100] = "Goes off lawn (North)";
    read.motion_texts[1][0] = "-";
    store = read;
    store.motion_texts[2][57] = "w5";
    store.motion_texts[4][1] = "Hits peg";
    place_ball(1, 3, 3);
    write_resting_records();
    strike_ball(1, 5, std::numbers::pi / 2);
    simulate_stroke();
    ASSERT_EQ(last(1), 2);
    for (int b = 1; b <= 4; ++b) {
        for (int k = 0; k <= last_record_index; ++k) {
            if (b != 1 || k == 0 || k > 2) {
                EXPECT_EQ(text(b, k), "") << b << " " << k;
            }
        }
    }
    EXPECT_EQ(text(1, 2), "Stops rolling and comes to rest");
}

TEST_F(stroke_simulation, notes_the_balls_that_lie_beyond_the_strikers_hoop) {
    // Hoop 1 at (7, 7) is run northward; its uprights stand 0.30 yd either side.
    place_ball(1, 7, 3);
    place_ball(2, 7.1, 7.4);  // in line with the hoop, clear of the uprights' far side
    place_ball(3, 7.1, 7.2);  // in line, not yet clear of it
    place_ball(4, 9, 7.1);    // beside the hoop, beyond its line
    write_resting_records();
    strike_ball(1, 1, std::numbers::pi);
    simulate_stroke();
    const auto& beyond = gs.stroke_context.beyond_hoop_at_start;
    EXPECT_EQ(beyond[1], 0);
    EXPECT_EQ(beyond[2], 1);
    EXPECT_EQ(beyond[3], 0);
    EXPECT_EQ(beyond[4], 1);
}

TEST_F(stroke_simulation, equal_times_go_to_the_candidate_examined_first) {
    place_ball(1, 3, 20);
    place_ball(2, 3, 3);
    write_resting_records();
    strike_ball(1, 8, std::numbers::pi / 2);
    record(2, 0) = record(1, 0);
    record(2, 0).y = 3;
    simulate_stroke();
    EXPECT_EQ(tvln_f1.Text2.text,
              "Blue stops sliding and has natural roll (.2421 secs)\r\n"
              "Red stops sliding and has natural roll (.2421 secs)\r\n"
              "Blue stops rolling and comes to rest (4.7809 secs)\r\n"
              "Red stops rolling and comes to rest (4.7809 secs)\r\n");
}

// A ball dropped exactly onto the top of another has no horizontal line of centres: the impact
// cannot be worked out, and the stroke ends where the records still hold.
TEST_F(stroke_simulation, an_event_that_cannot_be_computed_ends_the_stroke_cleanly) {
    place_ball(1, 10, 10);
    place_ball(2, 10, 10);
    write_resting_records();
    record(1, 0).z = 2 * R() + 0.1;
    record(1, 0).az = -g();
    record(1, 0).status = airborne;
    simulate_stroke();
    for (int b = 1; b <= 2; ++b) {
        for (int k = 0; k <= last_record_index; ++k) {
            for (int field = 1; field <= 15; ++field) {
                EXPECT_TRUE(std::isfinite(record(b, k).field(field))) << b << " " << k;
            }
        }
    }
    EXPECT_EQ(last(1), 0);
    EXPECT_EQ(last(2), 0);
    EXPECT_EQ(tvln_f1.Text2.text, "");
    EXPECT_EQ(gs.ball_state.ball_x[1], 10);
    EXPECT_TRUE(fake.messages.empty());
}

// A ball rolling for seconds into a ball at rest meets it exactly touching: the contact's time
// comes from a polynomial whose rounding grows with the length of the roll, and left alone it
// could put the balls a trillionth of a yard inside each other, which the next search reports.
TEST_F(stroke_simulation, a_long_roll_meets_a_ball_without_overlapping_it) {
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        testing::clear_lawn();
        fake.messages.clear();
        const double length = 20 + 0.3 * k;
        const double bearing = 0.0025 * k;
        place_ball(1, 2, 2);
        place_ball(2, 2 + length * std::sin(bearing), 2 + length * std::cos(bearing));
        write_resting_records();
        strike_ball(1, length + 2, bearing);
        simulate_stroke();
        EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
        const auto& names = gs.ball_state.ball_colour_names;
        const int k1 = record_with_text(1, "  Before collision with " + names[2]);
        const int k2 = record_with_text(2, "  Before collision with " + names[1]);
        ASSERT_GE(k1, 0);
        ASSERT_GE(k2, 0);
        const auto& p = record(1, k1);
        const auto& q = record(2, k2);
        EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y, p.z - q.z), 2 * R() - 1e-13);
    }
}

// Every stroke of the fixed corpus ends normally with sound records: no message, nothing that
// is not a number, times in order, each record starting where the one before has brought the
// ball, every ball at rest at the end, and no ball overlapping another, the peg or an upright at
// any event.
TEST_F(stroke_simulation, every_corpus_stroke_ends_normally_and_stays_physical) {
    for (const auto& s : testing::stroke_corpus()) {
        testing::set_up_stroke(s);
        simulate_stroke();
        ASSERT_TRUE(fake.messages.empty()) << s.name << ": " << fake.messages[0].text;
        for (int b = 1; b <= 4; ++b) ASSERT_LT(last(b), 99) << s.name;
        ASSERT_EQ(first_unsound_record(), "") << s.name;
    }
}

// The lawns at the ends of the lawn-speed window's ranges.  On the slowest the longest stroke the
// strength box offers, in whole yards, strikes a ball well above 15 yd/s, and every ball stops, or
// meets what lies near it, within hundredths of a second.  Each stroke is played northward at its
// strength or the lawn's longest, whichever is less, and must end without a message, its records
// sound.
TEST_F(stroke_simulation, strokes_on_the_lawns_at_the_ends_of_the_ranges_end_soundly) {
    using spot = std::array<double, 2>;
    static constexpr spot none{-1, -1};
    struct stroke {
        const char* name;
        spot striker, second = none, third = none;  // balls 1, 2 and 3
        double strength = 3, jump = 0;
        bool croquet = false;  // of ball 2, swung half a radian off the line of centres
    };
    const stroke strokes[] = {
        {"roquet", {10, 10}, {10, 10.8}},
        {"cut roquet", {10, 10}, {10.35, 10.8}},
        {"past a ball into another", {10, 10}, {10.45, 10.56}, {9.9, 10.82}, 2},
        {"jump at a ball", {10, 10}, {10, 10.7}, none, 3, 25},
        {"hoop run", {7, 6.3}},
        {"hoop run off centre", {6.92, 6.4}},
        {"hoop and roquet", {7, 6.4}, {7, 7.6}},
        {"upright", {6.7, 6.3}},
        {"peg", {14, 16.8}},
        {"peg off centre", {14.2, 16.9}},
        {"croquet stroke", {10, 10}, {10, 10 + 2 * R() + 2e-6}, none, 3, 0, true},
    };
    for (const auto& lawn : testing::range_end_lawns) {
        ASSERT_TRUE(friction_in_range(lawn)) << lawn.mu_sliding << " " << lawn.mu_rolling;
        gs.lawn_friction = lawn;
        update_max_distance_gauge();
        for (const auto& s : strokes) {
            SCOPED_TRACE(::testing::Message() << s.name << " on the lawn of " << lawn.mu_sliding
                                              << " and " << lawn.mu_rolling);
            testing::clear_lawn();
            fake.messages.clear();
            const spot balls[] = {s.striker, s.second, s.third};
            for (int b = 1; b <= 3; ++b) {
                if (balls[b - 1] != none) place_ball(b, balls[b - 1][0], balls[b - 1][1]);
            }
            write_resting_records();
            const double strength = std::min(s.strength, gs.lawn_friction.max_hit_distance);
            if (s.croquet) {
                gs.turn_state.next_shot_state = croquet_stroke;
                gs.turn_state.croqueted_ball = 2;
                double striker_distance, striker_bearing, croqueted_distance, croqueted_bearing;
                split_shot_forward(strength, 3, 0.5, 0, striker_distance, striker_bearing,
                                   croqueted_distance, croqueted_bearing);
                start_sliding(1, striker_distance, striker_bearing);
                start_sliding(2, croqueted_distance, croqueted_bearing);
            } else {
                strike_ball(1, strength, 0, s.jump);
            }
            simulate_stroke();
            EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
            for (int b = 1; b <= 4; ++b) EXPECT_LT(last(b), 99) << b;
            EXPECT_EQ(first_unsound_record(), "");
        }
    }
}

}  // namespace
}  // namespace tavelin
