#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "physics/contacts.h"
#include "physics/event_records.h"
#include "stroke_fixture.h"
#include "support/degree.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::stroke_test;

using testing::degree;

class contacts : public stroke_test {
  protected:
    // Ball 1 rolling (or, with a height, flying level) at speed v along the bearing, from the
    // point `ahead` yards short of (x, y) along its path and `across` yards to the right of it.
    static void start_towards(double x, double y, double bearing, double ahead, double across,
                              double v, double height) {
        const double sx = std::sin(bearing), sy = std::cos(bearing);
        place_ball(1, x - ahead * sx + across * sy, y - ahead * sy - across * sx);
        write_resting_records();
        motion_record r;
        r.vx = v * sx;
        r.vy = v * sy;
        r.speed = v;
        if (height > 0) {
            r.z = height;
            r.az = -g();
            r.status = airborne;
        } else {
            r.ax = -mu_r() * g() * sx;
            r.ay = -mu_r() * g() * sy;
            r.wx = -r.vy / R();
            r.wy = r.vx / R();
            r.status = rolling;
        }
        start_ball(1, r);
    }
};

// A rolling or flying ball meets the peg or an upright where its straight path comes within the
// contact distance: just inside it in every direction of travel, not just outside it, not behind
// the ball, not beyond a rolling ball's stop; an upright only 1e-12 yd inside.
TEST_F(contacts, a_straight_path_meets_what_it_passes_within_the_contact_distance) {
    const auto& sizes = gs.equipment_dimensions;
    const double peg = sizes.peg_radius + R();
    const double upright = sizes.upright_radius + R();
    const double peg_x = gs.lawn_geometry.lawn_width / 2, peg_y = gs.lawn_geometry.lawn_length / 2;
    const double west_x = gs.course.upright_x[1], west_y = gs.course.upright_y[1];
    struct {
        double x, y;
        int event_type;
        double bearing_degrees, ahead, across, contact, speed, height;
        bool met;
    } const cases[] = {
        {peg_x, peg_y, peg_contact, 0, 3, peg - 1e-10, peg, 3, 0, true},
        {peg_x, peg_y, peg_contact, 0, 3, peg + 1e-10, peg, 3, 0, false},
        {peg_x, peg_y, peg_contact, 90, 2, -(peg - 1e-10), peg, 3, 0, true},
        {peg_x, peg_y, peg_contact, 90, 2, -(peg + 1e-10), peg, 3, 0, false},
        {peg_x, peg_y, peg_contact, 180, 4, 0, peg, 3, 0, true},
        {peg_x, peg_y, peg_contact, 225, 2.5, 0.5 * peg, peg, 3, 0, true},
        {peg_x, peg_y, peg_contact, 313, 1.5, -0.9 * peg, peg, 3, 0, true},
        // Behind the ball, and beyond where it stops.
        {peg_x, peg_y, peg_contact, 0, -1, 0, peg, 3, 0, false},
        {peg_x, peg_y, peg_contact, 45, 3, 0, peg, 1.5, 0, false},
        {west_x, west_y, first_upright_contact, 180, 2, -(upright - 2e-12), upright, 3, 0, true},
        {west_x, west_y, first_upright_contact, 180, 2, -(upright - 0.5e-12), upright, 3, 0, false},
        {west_x, west_y, first_upright_contact, 90, 2, 0.3 * upright, upright, 3, 0, true},
        // In the air, whatever its height.
        {west_x, west_y, first_upright_contact, 20, 3, 0.2 * upright, upright, 6, 0.5, true},
        {peg_x, peg_y, peg_contact, 270, 3, 0, peg, 6, 0.5, true},
        {peg_x, peg_y, peg_contact, 270, 3, peg + 1e-10, peg, 6, 0.5, false},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.bearing_degrees) + " deg, across " +
                                  std::to_string(c.across) + ", ahead " + std::to_string(c.ahead);
        start_towards(c.x, c.y, c.bearing_degrees * degree, c.ahead, c.across, c.speed, c.height);
        event_candidate best;
        object_contact_candidates(1, best);
        if (!c.met) {
            EXPECT_EQ(best.event_type, no_event) << label;
            continue;
        }
        ASSERT_EQ(best.event_type, c.event_type) << label;
        EXPECT_EQ(best.ball, 1);
        const double s = c.ahead - std::sqrt(c.contact * c.contact - c.across * c.across);
        const double deceleration = mu_r() * g();
        const double t =
            c.height > 0
                ? s / c.speed
                : (c.speed - std::sqrt(c.speed * c.speed - 2 * deceleration * s)) / deceleration;
        EXPECT_NEAR(best.time, t, 1e-9) << label;
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A ball sliding north with side spin curves east, off the straight line of its start: its curve
// meets the peg, or a ball at rest, that the straight line passes 0.05 yd clear of.
TEST_F(contacts, a_sliding_ball_meets_what_its_curve_reaches_off_its_line) {
    const double v = 4, ahead = 2;
    const double curve = mu_s() * g();  // yd/s^2 across the line
    const auto slide_north_curving_east = [&](double x, double y) {
        place_ball(1, x, y);
        write_resting_records();
        motion_record r;
        r.vy = v;
        r.speed = v;
        r.wx = -v / R();
        r.wy = 14 / R();  // the contact point slips west at 14 yd/s
        r.ax = curve;
        r.status = sliding;
        start_ball(1, r);
    };

    const double peg = gs.equipment_dimensions.peg_radius + R();
    const double peg_x = gs.lawn_geometry.lawn_width / 2, peg_y = gs.lawn_geometry.lawn_length / 2;
    const double x0 = peg_x - peg - 0.05, y0 = peg_y - ahead;
    slide_north_curving_east(x0, y0);
    // As if the end of the slide were the best event found so far.
    const double slide_ends = 2 * 14 / (7 * curve);
    event_candidate best;
    best.time = slide_ends;
    object_contact_candidates(1, best);
    EXPECT_EQ(best.event_type, peg_contact);
    const auto distance_at = [&](double t) {
        return std::hypot(x0 + curve * t * t / 2 - peg_x, y0 + v * t - peg_y);
    };
    if (best.event_type == peg_contact) {
        EXPECT_NEAR(distance_at(best.time), peg, 1e-9);
        EXPECT_GT(distance_at(best.time - 1e-6), peg);
    }

    place_ball(2, 5 + 2 * R() + 0.05, 20 + ahead);
    slide_north_curving_east(5, 20);
    simulate_stroke();
    EXPECT_EQ(text(1, 2), "Roquets Red");
    EXPECT_LT(record(1, 2).time, slide_ends);
    EXPECT_TRUE(fake.messages.empty());
}

// Two balls flying at each other close at the sum of their speeds: they meet halfway, before
// either could have covered the gap alone, at whatever speeds and however far apart they start
// within the time they take to land.
TEST_F(contacts, balls_flying_at_each_other_meet_where_their_paths_cross) {
    const auto fly = [&](int b, double x, double v, double height) {
        place_ball(b, x, 10);
        motion_record r;
        r.vx = v;
        r.speed = std::fabs(v);
        r.z = height;
        r.az = -g();
        r.status = airborne;
        start_ball(b, r);
    };
    for (const double v : {0.5, 2.0, 6.0}) {
        for (const double height : {0.2, 0.4, 1.0}) {
            for (const double share : {1.2, 1.5, 1.9}) {
                SCOPED_TRACE("at " + std::to_string(v) + " yd/s, " + std::to_string(height) +
                             " yd up, a gap of " + std::to_string(share) +
                             " times what either covers alone");
                testing::clear_lawn();
                const double gap = share * v * std::sqrt(2 * height / g());
                fly(1, 5, v, height);
                fly(2, 5 + 2 * R() + gap, -v, height);
                fake.messages.clear();
                simulate_stroke();
                EXPECT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
                EXPECT_EQ(text(1, 2), "Roquets Red") << tvln_f1.Text2.text;
                EXPECT_NEAR(record(1, 2).time, gap / (2 * v), 1e-9);
            }
        }
    }
}

// The solver gives a contact that does not come within the interval searched as the interval's
// length: no contact, though the interval's start added to it can round to less than the best
// time found so far.  Two balls in the air, touching and flying apart or flying side by side,
// never meet.
TEST_F(contacts, a_contact_at_the_end_of_the_interval_searched_is_none) {
    constexpr double start = 0.14102210816100416, best_time = 0.40750051338805876;
    ASSERT_LT(start + (best_time - start), best_time);
    for (const double parting : {2.0, 0.0}) {
        SCOPED_TRACE(parting);
        place_ball(1, 10, 10);
        place_ball(2, 10 + 2 * R(), 10);
        write_resting_records();
        for (const int b : {1, 2}) {
            motion_record r;
            r.time = start;
            r.z = 0.1;
            r.vx = b == 1 ? -parting / 2 : parting / 2;
            r.vy = 1;
            r.vz = 1;
            r.speed = std::hypot(r.vx, r.vy, r.vz);
            r.az = -g();
            r.status = airborne;
            start_ball(b, r);
        }
        event_candidate best;
        best.time = best_time;
        ball_contact_candidates({false, true, true, false, false}, best);
        EXPECT_EQ(best.event_type, no_event);
        EXPECT_EQ(best.time, best_time);
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A ball rolling or flying along the tangent of the peg or an upright that it touches, from any
// side: it passes the body.  Its straight path meets a body it lies against at once only when it
// moves into it.
TEST_F(contacts, a_ball_rolling_or_flying_along_a_body_it_touches_passes_it) {
    const auto& sizes = gs.equipment_dimensions;
    const struct {
        double x, y, contact;
    } bodies[] = {
        {gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2, sizes.peg_radius + R()},
        {gs.course.upright_x[1], gs.course.upright_y[1], sizes.upright_radius + R()},
    };
    for (const auto& body : bodies) {
        for (int k = 0; k < 360; ++k) {
            const double side = k * degree;
            for (const double turn : {-90.0, 90.0}) {
                for (const double height : {0.0, 0.2}) {
                    SCOPED_TRACE("from " + std::to_string(k) + " degrees, turning " +
                                 std::to_string(turn) + (height > 0 ? ", flying" : ", rolling"));
                    testing::clear_lawn();
                    // From north of the body clockwise, as bearings go.
                    const double x = body.x + body.contact * std::sin(side);
                    const double y = body.y + body.contact * std::cos(side);
                    start_towards(x, y, side + turn * degree, 0, 0, 2, height);
                    fake.messages.clear();
                    simulate_stroke();
                    EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
                    EXPECT_FALSE(last(1) >= 2 && record(1, 2).time < 1e-6 &&
                                 text(1, 2).rfind("Hits ", 0) == 0)
                        << tvln_f1.Text2.text;
                }
            }
        }
    }
}

// A ball touching the peg or an upright, from outside or from the jaws of its hoop, struck or
// jumped along either tangent or a little off it, or struck from a rounding error inside it: one
// that moves away from the body, or along it, meets nothing there; one that moves into it hits it
// at once, if its path reaches the body at all.  A ball leaving along the tangent was found at the
// body a moment later, moving away from it, with the box "On hitting hoop, ux1p=…" or "On hitting
// peg, ux1p=…".
TEST_F(contacts, a_ball_struck_from_a_body_it_touches_hits_it_only_when_it_moves_into_it) {
    const auto& sizes = gs.equipment_dimensions;
    struct touched {
        const char* name;
        double x, y, contact;
        const char* hit;
        double side;  // the ball lies west of the body (-1) or east of it (+1)
    };
    const touched bodies[] = {
        {"the peg", gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2,
         sizes.peg_radius + R(), "Hits Peg", -1},
        {"hoop 1's west upright from outside", gs.course.upright_x[1], gs.course.upright_y[1],
         sizes.upright_radius + R(), "Hits Hoop 1 (West upright) ", -1},
        {"hoop 1's west upright from the jaws", gs.course.upright_x[1], gs.course.upright_y[1],
         sizes.upright_radius + R(), "Hits Hoop 1 (West upright) ", +1},
    };
    for (const auto& body : bodies) {
        for (const double inside : {0.0, 1e-13}) {
            for (const double jump : {0.0, 20.0}) {
                if (inside > 0 && jump > 0) continue;
                for (const double strength : {0.3, 1.0, 2.0, 5.0, 30.0}) {
                    for (const double tangent : {0.0, 180.0}) {
                        for (const double off : {0.0, 1e-9, 1e-8, 1e-7, 1e-6, 1e-3}) {
                            for (const bool towards : {false, true}) {
                                if (off == 0 && towards) continue;
                                // Turning clockwise from north, or anticlockwise from south,
                                // heads east.
                                const double east = (tangent == 0 ? 1 : -1) * off;
                                const double bearing =
                                    tangent + (towards == (body.side < 0) ? east : -east);
                                SCOPED_TRACE(
                                    std::string(body.name) + ", " + (inside > 0 ? "inside, " : "") +
                                    "jump " + std::to_string(jump) + ", strength " +
                                    std::to_string(strength) + ", bearing " +
                                    std::to_string(bearing) + (towards ? ", towards" : ", away"));
                                testing::clear_lawn();
                                place_ball(1, body.x + body.side * (body.contact - inside), body.y);
                                write_resting_records();
                                testing::strike_ball(1, strength, bearing * degree, jump);
                                fake.messages.clear();
                                simulate_stroke();
                                EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
                                const int hit = record_with_text(1, body.hit);
                                const bool at_once = hit == 2 && record(1, hit).time < 1e-9;
                                if (!towards) {
                                    EXPECT_TRUE(hit == -1 || record(1, hit).time > 0.01)
                                        << tvln_f1.Text2.text;
                                } else if (inside > 0 || off >= 1e-3) {
                                    EXPECT_TRUE(at_once) << tvln_f1.Text2.text;
                                } else {
                                    EXPECT_TRUE(hit == -1 || at_once) << tvln_f1.Text2.text;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavelin
