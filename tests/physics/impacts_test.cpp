#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "physics/event_records.h"
#include "physics/impacts.h"
#include "physics/records_at_event.h"
#include "stroke_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;
using testing::strike_ball;
using testing::stroke_test;

class impacts : public stroke_test {
  protected:
    static double energy(const motion_record& r) {
        const double spin = r.wx * r.wx + r.wy * r.wy + r.wz * r.wz;
        return (r.vx * r.vx + r.vy * r.vy + r.vz * r.vz) / 2 + R() * R() * spin / 5 + g() * r.z;
    }

    static motion_record sliding_north(double speed) {
        motion_record r;
        r.vy = speed;
        r.speed = std::fabs(speed);
        r.ay = -std::copysign(mu_s() * g(), speed);
        r.status = sliding;
        return r;
    }
};

TEST_F(impacts, a_head_on_roquet_shares_the_closing_speed_by_the_restitution) {
    const double e = gs.physics_constants.restitution_ball;
    // A ball struck into one it touches (no spin yet: the contact point does not slip), and a
    // rolling ball arriving from afar (friction acts only across the line of centres).
    for (double gap : {0.0, 3.0}) {
        clear_lawn();
        place_ball(1, 10, 5);
        place_ball(2, 10, 5 + 2 * R() + gap);
        write_resting_records();
        strike_ball(1, 20, 0);
        fake.messages.clear();
        simulate_stroke();
        const int striker = record_with_text(1, "Roquets Red");
        const int struck = record_with_text(2, "Roqueted by Blue");
        ASSERT_GT(striker, 0) << gap;
        ASSERT_EQ(struck, 2) << gap;
        const double closing = record(1, striker - 1).vy;
        EXPECT_EQ(text(1, striker - 1), "  Before collision with Red");
        EXPECT_EQ(text(2, 1), "  Before collision with Blue");
        EXPECT_EQ(record(2, 1).status, at_rest);
        EXPECT_NEAR(record(1, striker).vy, (1 - e) / 2 * closing, 1e-12) << gap;
        EXPECT_NEAR(record(2, struck).vy, (1 + e) / 2 * closing, 1e-12) << gap;
        EXPECT_NEAR(record(1, striker).vx, 0, 1e-15);
        EXPECT_NEAR(record(2, struck).vx, 0, 1e-15);
        EXPECT_NE(tvln_f1.Text2.text.find("Blue roquets Red ("), std::string::npos);
        EXPECT_EQ(gs.ball_state.moved_this_stroke[2], 1);
        EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    }
}

// A ball in the air that meets one lying on the lawn from above: the lawn takes the downward part
// of the push, the struck ball leaves along the lawn, and the two part by no more than the
// restitution along their line of centres, with no more energy than they brought.  Rising or
// falling, spinning or not, moving across the line of centres or not, on every test lawn:
// friction stops the slip between the two, and turns none of it.
TEST_F(impacts, a_ball_coming_down_on_a_ball_on_the_lawn_bounces_by_the_restitution) {
    const double e = gs.physics_constants.restitution_ball;
    struct {
        double rise;  // of the line of centres from the struck ball, in radians
        double vy, vz;
        double wx, wy;
        double vx = 0, wz = 0;  // across the line of centres, where friction may stop the slip
    } const cases[] = {
        {0.5, 3, -2, 0, 0},
        {0.5, 3, -2, -12, 0},
        {0.3, 8, 6, 29.2, 20.8},
        {0.5, 6, 2, 0, 0},
        {1.2, 0.5, -4, 0, 0},
        {0.2, 6, 1, -24, 3},
        {0.9, -0.5, -6, 10, -10},
        {0.308, 3.823, 5.033, -21.383, -4.72, -0.248, 0.029},
        {0.675, 3.28, 1.726, -12.021, 15.04, 1.754, -4.443},
        {0.749, 3.631, 1.893, -12.309, 9.216, 0.626, 1.666},
    };
    for (const auto& lawn : testing::test_lawns) {
        gs.lawn_friction = testing::friction_of(lawn);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(lawn.name) + " rise " + std::to_string(c.rise));
            clear_lawn();
            place_ball(2, 10, 10);
            place_ball(1, 10, 10 - 2 * R() * std::cos(c.rise));
            write_resting_records();
            motion_record flying;
            flying.vx = c.vx;
            flying.vy = c.vy;
            flying.vz = c.vz;
            flying.speed = std::hypot(c.vx, c.vy, c.vz);
            flying.wx = c.wx;
            flying.wy = c.wy;
            flying.wz = c.wz;
            flying.az = -g();
            flying.status = airborne;
            start_ball(1, flying);
            record(1, 0).z = 2 * R() * std::sin(c.rise);
            gs.motion_record_store.last_motion_record.fill(0);
            advance_to_event(1, 0);
            advance_to_event(2, 0);
            keep_state_before_event(1, ball_contact, 2);
            keep_state_before_event(2, ball_contact, 1);
            const motion_record falling = last_record(1), struck = last_record(2);
            const vector3 n{0, std::cos(c.rise), -std::sin(c.rise)};
            const double closing = c.vy * n.y + c.vz * n.z;
            if (!(closing > 0)) continue;
            ball_impact(1, 2);
            const auto& a = own_record(1);
            const auto& b = own_record(2);
            EXPECT_GE(b.vz, 0) << "the lawn takes the downward push";
            EXPECT_LE(energy(a) + energy(b), energy(falling) + energy(struck) + 1e-12);
            // Friction across the line of centres may push the struck ball down too, and the
            // lawn takes that as well.
            if (c.vx != 0 || c.wz != 0) continue;
            const double parting = (b.vy - a.vy) * n.y + (b.vz - a.vz) * n.z;
            EXPECT_LE(parting, e * closing + 1e-12) << "no more than the restitution";
        }
    }
}

TEST_F(impacts, a_head_on_hit_on_the_peg_or_an_upright_rebounds_by_its_restitution) {
    const auto& constants = gs.physics_constants;
    struct {
        double x, y;
        const char* hit_text;
        double restitution;
    } const cases[] = {
        {14, 16, "Hits Peg", constants.restitution_peg},
        {7 - gs.equipment_dimensions.upright_offset, 6, "Hits Hoop 1 (West upright) ",
         constants.restitution_upright},
        {7 + gs.equipment_dimensions.upright_offset, 6, "Hits Hoop 1 (East upright) ",
         constants.restitution_upright},
    };
    for (const auto& c : cases) {
        for (double yards : {2.0, 12.0}) {
            place_ball(1, c.x, c.y);
            write_resting_records();
            strike_ball(1, yards, 0);
            fake.messages.clear();
            simulate_stroke();
            const int hit = record_with_text(1, c.hit_text);
            ASSERT_GT(hit, 0) << c.hit_text << " " << yards;
            EXPECT_EQ(text(1, hit - 1).rfind("  Before collision with ", 0), 0u);
            EXPECT_NEAR(record(1, hit).vy, -c.restitution * record(1, hit - 1).vy, 1e-12);
            EXPECT_NEAR(record(1, hit).vx, 0, 1e-12);
            EXPECT_TRUE(fake.messages.empty());
        }
    }
}

// An upright is named in the game's words, in the log and in the ball's own text, each with a
// blank after its name.
TEST_F(impacts, a_hit_on_an_upright_is_told_in_the_games_words) {
    const double offset = gs.equipment_dimensions.upright_offset;
    struct {
        int terminology;
        double x;
        const char *own_text, *logged;
    } const cases[] = {
        {hoop_and_peg, 7 - offset, "Hits Hoop 1 (West upright) ",
         "Blue hits Hoop 1 (West upright)  ("},
        {wicket_and_stake, 7 - offset, "Hits Wicket 1 (West upright) ",
         "Blue hits Wicket 1 (West upright)  ("},
        {wicket_and_stake, 7 + offset, "Hits Wicket 1 (East upright) ",
         "Blue hits Wicket 1 (East upright)  ("},
    };
    for (const auto& c : cases) {
        gs.game_options.terminology = c.terminology;
        place_ball(1, c.x, 6);
        write_resting_records();
        strike_ball(1, 2, 0);
        tvln_f1.Text2.set_text("");
        simulate_stroke();
        EXPECT_GT(record_with_text(1, c.own_text), 0) << c.own_text;
        EXPECT_NE(tvln_f1.Text2.text.find(c.logged), std::string::npos) << tvln_f1.Text2.text;
    }
}

// A ball leaving the peg by a rounding error meets it as a ball at rest does; only a real
// departure is a fault worth the critical box.
TEST_F(impacts, a_rounding_level_speed_away_from_the_peg_is_taken_as_none) {
    for (const double away : {1e-18, 1e-12, 1e-8, 0.5}) {
        place_ball(1, 14, 17.5 - gs.equipment_dimensions.peg_radius - R());
        write_resting_records();
        auto& r = own_record(1);
        // Glancing along the peg, the way such contacts arise.
        r = sliding_north(-away);
        r.x = last_record(1).x;
        r.y = last_record(1).y;
        r.vx = 0.3;
        r.speed = std::hypot(r.vx, r.vy);
        fake.messages.clear();
        object_impact(1, peg_contact);
        if (away < 1e-7) {
            EXPECT_TRUE(fake.messages.empty()) << away << ": " << fake.messages[0].text;
            EXPECT_NEAR(own_record(1).vy, 0, 1e-7) << away;
        } else {
            ASSERT_FALSE(fake.messages.empty()) << away;
            EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::critical);
        }
    }
}

TEST_F(impacts, the_striker_is_the_event_ball_of_its_contacts_even_when_slower) {
    place_ball(1, 10, 10);
    place_ball(2, 10, 14);
    write_resting_records();
    start_ball(1, sliding_north(1));
    start_ball(2, sliding_north(-6));
    simulate_stroke();
    EXPECT_NE(tvln_f1.Text2.text.find("Blue roquets Red"), std::string::npos) << tvln_f1.Text2.text;
    EXPECT_GT(record_with_text(1, "Roquets Red"), 0);
}

// A ball in the air falling towards one sliding ahead of it: their relative acceleration is
// larger than gravity, and the contact must be found exactly, not after the balls overlap.
TEST_F(impacts, a_flying_ball_meets_a_sliding_one_without_overlapping_it) {
    const double mu = mu_s();
    const double size = std::sqrt(1 + mu * mu);
    const double gap = 0.1;
    const double d = 2 * R() + gap;
    place_ball(2, 10, 10);
    place_ball(1, 10, 10 - d * mu / size);
    write_resting_records();
    auto flying = sliding_north(3);
    flying.ay = 0;
    flying.az = -g();
    flying.status = airborne;
    start_ball(1, flying);
    record(1, 0).z = d / size;
    start_ball(2, sliding_north(3));
    simulate_stroke();
    ASSERT_GE(last(1), 2);
    const auto& a = record(1, 1);
    const auto& b = record(2, 1);
    EXPECT_EQ(text(1, 1), "  Before collision with Red");
    EXPECT_NEAR(a.time, std::sqrt(2 * gap / (g() * size)), 1e-9);
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 2 * R(), 1e-12);
    EXPECT_TRUE(fake.messages.empty());
}

// Two balls leaving a croquet stroke side by side or one behind the other at the same speed (a
// straight full roll) keep their tiny gap: no false contact, no endless search.
TEST_F(impacts, balls_moving_together_at_a_tiny_gap_do_not_touch) {
    gs.lawn_friction.mu_sliding /= 4;
    gs.lawn_friction.mu_rolling /= 4;
    struct {
        double dx, dy, extra_speed;
    } const cases[] = {{0, 1e-9, 0}, {1e-9, 0, 0}, {0, 1e-9, 1e-13}, {0, 1e-7, 1e-12}};
    for (const auto& c : cases) {
        place_ball(1, 10, 5);
        place_ball(2, 10 + c.dx + (c.dx > 0 ? 2 * R() : 0), 5 + c.dy + (c.dy > 0 ? 2 * R() : 0));
        write_resting_records();
        start_ball(1, sliding_north(6 + c.extra_speed));
        start_ball(2, sliding_north(6));
        fake.messages.clear();
        simulate_stroke();
        EXPECT_EQ(tvln_f1.Text2.text.find(" hits "), std::string::npos) << tvln_f1.Text2.text;
        EXPECT_EQ(last(1), 2);
        EXPECT_EQ(last(2), 2);
        EXPECT_TRUE(fake.messages.empty());
    }
}

// A ball that follows another into a touching third keeps pushing it; the stroke must still
// come to a normal end with the balls in line and apart, in the order they were hit.
TEST_F(impacts, a_straight_cannon_ends_normally) {
    for (double yards : {5.0, 10.0, 20.0, 40.0, 90.0}) {
        for (double gap : {0.0, 1e-6, 0.001}) {
            clear_lawn();
            place_ball(1, 10, 5);
            place_ball(2, 10, 10);
            place_ball(3, 10, 10 + 2 * R() + gap);
            write_resting_records();
            strike_ball(1, yards, 0);
            fake.messages.clear();
            simulate_stroke();
            EXPECT_TRUE(fake.messages.empty()) << yards << " " << fake.messages[0].text;
            // Where the balls stopped: the striker that roqueted is then taken in hand.
            per_ball<double> y{};
            for (int b = 1; b <= 3; ++b) {
                EXPECT_LT(last(b), 60) << yards << " " << gap;
                const auto& stop = record(b, last(b));
                EXPECT_EQ(stop.status, at_rest) << yards << " " << gap;
                EXPECT_NEAR(stop.x, 10, 1e-9);
                y[b] = stop.y;
            }
            EXPECT_GE(y[2] - y[1], 2 * R() - 1e-9) << yards << " " << gap;
            EXPECT_GE(y[3] - y[2], 2 * R() - 1e-9) << yards << " " << gap;
        }
    }
}

}  // namespace
}  // namespace tavelin
