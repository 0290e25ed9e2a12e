// A ball that comes to lie between two bodies it cannot pass between: two balls, a ball and an
// upright, a ball and the peg, or the two uprights of a hoop.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "main_window/lawn_setup.h"
#include "physics/free_motion.h"
#include "physics/stroke_start.h"
#include "stroke_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;

class hemmed_ball : public testing::stroke_test {
  protected:
    struct spot {
        double x = 0, y = 0;
    };

    // The two bodies' centres, b a ball unless they are a hoop's uprights, and the spot over
    // which a ball touches both (in the jaws of a hoop, the hoop's middle).
    struct gap {
        spot a, b, middle;
        // The unit vector from a to b, and the one across it.
        spot along() const {
            const double d = std::hypot(b.x - a.x, b.y - a.y);
            return {(b.x - a.x) / d, (b.y - a.y) / d};
        }
        spot across() const { return {-along().y, along().x}; }
    };

    // The test lawns, the corners of what the lawn-speed window keeps, and the slowest lawn of
    // the most sliding friction.
    static std::vector<std::pair<std::string, lawn_friction>> lawns() {
        std::vector<std::pair<std::string, lawn_friction>> all;
        for (const auto& lawn : testing::test_lawns)
            all.emplace_back(testing::describe(lawn), testing::friction_of(lawn));
        all.emplace_back("lawn speed 1, ratio 1.56", testing::range_end_lawns[1]);
        return all;
    }

    static spot upright(int u) { return {gs.course.upright_x[u], gs.course.upright_y[u]}; }
    static spot ball(int b) { return {gs.ball_state.ball_x[b], gs.ball_state.ball_y[b]}; }

    // Ball 2 at the surface gap s from a fixed body of that radius centred at c, on the side of
    // the unit vector u.
    static gap beside(spot c, double radius, spot u, double s) {
        place_ball(2, c.x + (radius + s + R()) * u.x, c.y + (radius + s + R()) * u.y);
        return {c, ball(2), {c.x + (radius + R()) * u.x, c.y + (radius + R()) * u.y}};
    }

    static gap between_two_balls(double s) {
        place_ball(2, 10, 20);
        place_ball(3, 10 + 2 * R() + s, 20);
        return {ball(2), ball(3), {10 + R() + s / 2, 20}};
    }

    // Outside hoop 1, west of its west upright.
    static gap beside_an_upright(double s) {
        return beside(upright(1), gs.equipment_dimensions.upright_radius, {-1, 0}, s);
    }

    static gap beside_the_peg(double s) {
        const spot peg{gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2};
        return beside(peg, gs.equipment_dimensions.peg_radius, {0.6, 0.8}, s);
    }

    static gap in_the_jaws() {
        return {upright(1), upright(2), {gs.course.hoop_x[1], gs.course.hoop_y[1]}};
    }

    // Let go from rest a little off the middle towards b, a little above where it would touch
    // it.  In the jaws, which are wider than a ball, it drifts towards an upright with spin.
    static void let_down(const gap& g, bool jaws) {
        const spot u = g.along();
        const double off = jaws ? gs.equipment_dimensions.hoop_clearance_width / 4 : 0.1 * R();
        const spot at{g.middle.x + off * u.x, g.middle.y + off * u.y};
        const double level = std::hypot(g.b.x - at.x, g.b.y - at.y);
        place_ball(1, at.x, at.y);
        write_resting_records();
        motion_record r;
        r.status = airborne;
        r.az = -testing::stroke_test::g();
        if (jaws) {
            r.vx = 0.3 * u.x;
            r.vy = 0.3 * u.y;
            r.speed = 0.3;
            r.wx = 1 / R();
            r.wz = -2 / R();
        }
        start_ball(1, r);
        record(1, 0).z = (jaws ? 0 : std::sqrt(4 * R() * R() - level * level)) + 0.05 * R();
    }

    // From a yard and a half away across the line of the two bodies, 10 degrees off square, to
    // go half a yard beyond the middle.
    static spot start_spot(const gap& g) {
        const spot u = g.along(), n = g.across();
        const double c = std::cos(10 * std::numbers::pi / 180);
        const double s = std::sin(10 * std::numbers::pi / 180);
        return {g.middle.x - 1.5 * (c * n.x + s * u.x), g.middle.y - 1.5 * (c * n.y + s * u.y)};
    }

    static double bearing(spot from, spot to) { return std::atan2(to.x - from.x, to.y - from.y); }

    static void roll_in(const gap& g, bool) {
        const spot from = start_spot(g);
        place_ball(1, from.x, from.y);
        write_resting_records();
        testing::strike_ball(1, 2, bearing(from, g.middle));
    }

    // Jumped at 25 degrees to come down on the lawn at the middle.
    static void jump_in(const gap& g, bool) {
        const spot from = start_spot(g);
        place_ball(1, from.x, from.y);
        write_resting_records();
        const double angle = 25 * std::numbers::pi / 180;
        const double d = std::hypot(g.middle.x - from.x, g.middle.y - from.y);
        const double speed = std::sqrt(testing::stroke_test::g() * d / std::sin(2 * angle));
        start_single_ball(1, speed, bearing(from, g.middle), 25, testing::maximum_jump_angle);
    }

    // A stroke of the probe of hemmed strokes, as set up before it is played: Association laws on a
    // full lawn with the hoop width and magnification (the menu's index) given, ball 1 in the air
    // with the state given and balls 2 to 4, where given, lying still.
    struct probe_stroke {
        const char* name;
        int lawn;  // in testing::test_lawns
        int hoop_clearance;
        int magnification;
        double x, y, z, vx, vy, vz, wx, wy, wz;
        double x2 = -1, y2 = -1;
        double x3 = -1, y3 = -1;
        double x4 = -1, y4 = -1;
    };

    static void set_up(const probe_stroke& c) {
        auto& options = gs.game_options;
        options.laws = association_laws;
        options.terminology = hoop_and_peg;
        options.lawn_size = full_size;
        options.hoop_clearance = c.hoop_clearance;
        auto& display = gs.display_settings;
        display.magnification_index = c.magnification;
        display.magnification = display.magnification_factors[c.magnification];
        apply_game_options();
        gs.lawn_friction = testing::friction_of(testing::test_lawns[c.lawn]);
        clear_lawn();
        if (c.x2 >= 0) place_ball(2, c.x2, c.y2);
        if (c.x3 >= 0) place_ball(3, c.x3, c.y3);
        if (c.x4 >= 0) place_ball(4, c.x4, c.y4);
        place_ball(1, c.x, c.y);
        write_resting_records();
        motion_record r;
        r.status = airborne;
        r.az = -testing::stroke_test::g();
        r.vx = c.vx;
        r.vy = c.vy;
        r.vz = c.vz;
        r.speed = std::hypot(c.vx, c.vy, c.vz);
        r.wx = c.wx;
        r.wy = c.wy;
        r.wz = c.wz;
        start_ball(1, r);
        gs.motion_record_store.motion_records[1][0].z = c.z;
    }

    // Plays each stroke, which must be sound within `records` records of each ball.
    void play_each(std::span<const probe_stroke> cases, int records) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            set_up(c);
            fake.messages.clear();
            simulate_stroke();
            EXPECT_EQ(stroke_fault(records), "");
        }
    }
};

// Rattles that ran a ball's records out: a ball let down, rolled in or jumped in between two
// bodies that stand closer than its width (gaps of half a radius to just short of a ball's
// width), or into the jaws of a hoop at every hoop width, on every lawn at the ends of the
// lawn-speed window's ranges.  It comes to rest there or leaves well within its records: the most
// is a ball let down high between an upright and a ball half a radius from it on the ordinary
// lawn, which squeezes the ball out from under it in some twenty bounces.
TEST_F(hemmed_ball, comes_to_rest_or_leaves_in_a_few_events) {
    using entry = void (*)(const gap&, bool);
    const struct {
        const char* name;
        entry enter;
    } entries[] = {{"let down", let_down}, {"rolled in", roll_in}, {"jumped in", jump_in}};
    const struct {
        const char* name;
        gap (*lay)(double);
    } pairs[] = {{"between two balls", between_two_balls},
                 {"beside an upright", beside_an_upright},
                 {"beside the peg", beside_the_peg}};
    const double gaps[] = {0.5, 1, 1.5, 1.9, 1.99};
    for (const auto& [lawn_name, friction] : lawns()) {
        for (const auto& e : entries) {
            for (const auto& p : pairs) {
                for (const double s : gaps) {
                    SCOPED_TRACE(lawn_name + ", " + e.name + " " + p.name + " " +
                                 std::to_string(s) + " R apart");
                    gs.game_options.hoop_clearance = 4;
                    apply_game_options();
                    gs.lawn_friction = friction;
                    clear_lawn();
                    e.enter(p.lay(s * R()), false);
                    fake.messages.clear();
                    simulate_stroke();
                    EXPECT_EQ(stroke_fault(60), "");
                }
            }
            for (int clearance = 1; clearance <= 6; ++clearance) {
                SCOPED_TRACE(lawn_name + ", " + e.name + " the jaws at hoop width " +
                             std::to_string(clearance));
                gs.game_options.hoop_clearance = clearance;
                apply_game_options();
                gs.lawn_friction = friction;
                clear_lawn();
                e.enter(in_the_jaws(), true);
                fake.messages.clear();
                simulate_stroke();
                EXPECT_EQ(stroke_fault(60), "");
            }
        }
    }
}

// A ball touching hoop 4's west upright from inside the jaws slides south, pressing a little into
// it, with spin that drives it towards the east upright.  Each contact with the west upright
// brought in the east one as pressed, which could not be parted beside it, and the ball was left
// moving into the west upright: its records ran out in no time and it ended where it was struck.
TEST_F(hemmed_ball, sliding_along_an_upright_with_spin_into_the_jaws_ends_at_rest) {
    const struct {
        const testing::test_lawn& lawn;
        double spin;  // times (7.6868, 5.4389, -8.8394) rad/s
    } cases[] = {{testing::test_lawns[3], 1}, {testing::test_lawns[1], 2}};
    for (const auto& c : cases) {
        for (const double k : {1e-5, 1e-3, 1e-2}) {
            SCOPED_TRACE(testing::describe(c.lawn) + ", pressing " + std::to_string(k));
            gs.lawn_friction = testing::friction_of(c.lawn);
            clear_lawn();
            const double ur = gs.equipment_dimensions.upright_radius;
            place_ball(1, gs.course.upright_x[7] + R() + ur, gs.course.upright_y[7]);
            write_resting_records();
            constexpr double speed = 1.81147;
            motion_record r;
            r.vx = -k * speed;
            r.vy = -speed;
            r.speed = std::hypot(r.vx, r.vy);
            r.wx = 7.6868 * c.spin;
            r.wy = 5.4389 * c.spin;
            r.wz = -8.8394 * c.spin;
            start_ball(1, r);
            start_on_lawn(record(1, 0));
            fake.messages.clear();
            simulate_stroke();
            EXPECT_EQ(stroke_fault(40), "");
            EXPECT_GT(record(1, last(1)).time, 0.01) << "the ball moves on";
        }
    }
}

// In the tightest jaws on the fastest lawn, at two magnifications, a ball with large spin let down
// into them or jumped into them is pressed into one upright by its friction.  It was parted from it
// at the least parting speed, which sent it across to the other upright before the pressing could
// bring it back, and it went from upright to upright until its records ran out.
TEST_F(hemmed_ball, spinning_in_the_tightest_jaws_of_the_fastest_lawn_comes_to_rest) {
    const probe_stroke cases[] = {
        {"let down in hoop 1", 2, 1, 2, 6.99954726, 7.03028869, 0.0790223766, -0.0712621837, 0, 0,
         17.8775547, -10.7781274, 15.1422229},
        {"jumped into hoop 5", 2, 1, 3, 14.1662949, 8.68045136, 0, -0.404178125, 3.51068616,
         2.56356396, -20.894496, -2.40554063, 0},
    };
    play_each(cases, 40);
}

// A random game's stroke on the slowest lawn, the quarter lawn at x5: Yellow, struck hard, sends
// Blue off Hoop 1's east upright into Black, and catches it again as Blue comes back beside the
// upright.  Blue, a hair from the upright and closing on it, was driven by its friction into
// Yellow sliding past: the push could not part them within their energy and held them, and Blue
// closed on Yellow again at once, event after event, until its records ran out.
TEST_F(hemmed_ball, pressed_by_a_passing_ball_towards_an_upright_ends_at_rest) {
    gs.game_options.lawn_size = quarter_size;
    gs.game_options.hoop_clearance = 4;
    auto& display = gs.display_settings;
    display.magnification_index = 4;
    display.magnification = display.magnification_factors[4];
    play_game(wcf_golf_laws, 10);
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    clear_lawn(4);
    place_ball(1, 2.0469340344378399, 2.0514339910320127);
    place_ball(2, 1.1476371324444656, 2.4444522371158168);
    place_ball(3, 1.6465620293356285, 2.3680479353170387);
    place_ball(4, 2.3148238935756931, 2.4838090265499417);
    write_resting_records();
    motion_record r;
    r.vx = -12.818375633584052;
    r.vy = -10.755894266432216;
    r.speed = std::hypot(r.vx, r.vy);
    start_ball(4, r);
    start_on_lawn(record(4, 0));
    fake.messages.clear();
    simulate_stroke();
    EXPECT_EQ(stroke_fault(40), "");
}

// On the slowest lawn a ball jumped on to a ball lying beside the peg falls into the gap between
// them.  Each push from the ball sent it into the peg faster than a push, so the peg was met as a
// blow of its own, which sent it back: it went from one to the other, ever more often, until its
// records ran out in the air.  A push now takes in the peg or an upright that it sends its ball
// into within the parting time, however fast.
TEST_F(hemmed_ball, jumped_into_the_gap_between_a_ball_and_the_peg_comes_to_rest) {
    const probe_stroke cases[] = {
        {"hoop width 5, x2", 1, 5, 2, 13.8277602, 16.4394671, 0, 0.0518433422, 2.76946328,
         2.12299691, -25.7626332, 0.482267095, 0, 13.6752561, 17.5484916},
        {"hoop width 5, x3", 1, 5, 3, 14.374881, 18.7364802, 0, -0.428391735, -2.97248709,
         2.07075805, 17.0167044, -2.45242967, 0, 14.5021401, 17.4852595},
        {"hoop width 2, x3", 1, 2, 3, 13.5681395, 18.6025648, 0, 0.553673031, -2.92291956,
         2.0948063, 17.0061718, 3.22138824, 0, 13.5040786, 17.4735372},
    };
    play_each(cases, 60);
}

// A ball let down against a ball lying by an upright, or between two balls, each push cut back
// to what the energy allows.  Friction on the struck balls was counted until the parting time
// ended, or until the balls would meet again had the push not been cut back; but the push parted
// them less, and the falling ball met them again long before, while the balls still had the
// energy that friction was to take back (on the fastest lawn), or ever sooner, until its records
// ran out (on the slowest lawn of the highest ratio, where the ball between two balls now takes
// some sixty records to settle).
TEST_F(hemmed_ball, let_down_against_a_ball_makes_no_energy) {
    const probe_stroke cases[] = {
        {"between two balls, slowest-ratio-100", 3, 4, 1, 5.53195064, 18.7760484, 0.0481801666, 0,
         0, 0, 0, 0, 0, 5.4272858, 18.7838163, 5.62036246, 18.7745507},
        {"by an upright, hoop width 3, x1", 2, 3, 1, 7.10964071, 27.9532787, 0.0993690551, 0, 0, 0,
         0, 0, 0, 7.13989851, 27.9302147},
        {"by an upright, hoop width 3, x3", 2, 3, 3, 7.15902708, 27.7891861, 0.15089136, 0, 0, 0, 0,
         0, 0, 7.27206856, 27.5531297},
        {"by an upright, hoop width 5, x2", 2, 5, 2, 7.25338536, 6.97314087, 0.0962665527, 0, 0, 0,
         0, 0, 0, 7.43028849, 6.97387502},
        {"by an upright, hoop width 5, x3", 2, 5, 3, 7.33132202, 28.1538039, 0.138291412, 0, 0, 0,
         0, 0, 0, 7.59482855, 28.2058033},
    };
    play_each(cases, 80);
}

// A ball jumped on to a ball lying against another, on the slowest lawn of the most sliding
// friction, is held on them at the least parting speed, its motion across the normals paying for
// it.  The lawn held the balls beneath, and letting them go re-solved the push, by a rounding of
// the energy, without that payment: the balls came away with more energy than they brought.
TEST_F(hemmed_ball, jumped_on_to_a_ball_beside_another_makes_no_energy) {
    const probe_stroke cases[] = {
        {"hoop width 2, x3", 5, 2, 3, 8.8427094603610836, 19.305982233146796, 0,
         -1.7683776534758879, 0.84997336846843607, 1.5772078126530553, -5.4578000975504679,
         -11.355004859784826, 0, 8.1790331657384208, 19.51195057361732, 8.420460642739398,
         19.330382091697356, 8.4569898221081736, 19.630248660911768},
        {"hoop width 1, x3", 5, 1, 3, 6.8759982081071955, 12.916455497325497, 0,
         0.42479636522132674, 1.9026657408773184, 1.5923176450089496, -12.357997741052905,
         2.7590934177392805, 0, 6.893720703634326, 13.64329204845901, 6.8216152218586252,
         13.349940485013931, 7.1117178689297962, 13.434171087766599},
    };
    play_each(cases, 40);
}

// On the fastest lawn a ball sliding fast along an upright with large spin, pressing a little
// into it, is parted from it at the least parting speed, as far as friction takes that back
// before the ball meets a body again.  Going fast, it met another upright, or the upright it had
// left, beyond the reach within which slow contacts are looked for, and was taken to meet nothing
// before the parting time ended: it kept the floor's energy.
TEST_F(hemmed_ball, sliding_fast_along_an_upright_with_spin_makes_no_energy) {
    const probe_stroke cases[] = {
        {"hoop 3, hoop width 1", 2, 1, 1, 21.0246746, 27.9523122, 0, -1.81072932, 1.32153141, 0,
         -26.0416868, -25.1540537, -15.8789188},
        {"hoop 1, hoop width 5", 2, 5, 1, 6.97436153, 6.9528852, 0, 1.42275022, 1.08112919, 0,
         -13.7777566, 28.2348736, -16.9391794},
        {"hoop 4, hoop width 4", 2, 4, 1, 20.9737345, 7.0478972, 0, 1.10838746, -0.79856391, 0,
         8.26603192, 21.5063091, -26.1989731},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_up(c);
        // Touching the upright nearest it, as the probe lays it.
        int u = 1;
        for (int k = 2; k <= 12; ++k) {
            if (std::hypot(c.x - upright(k).x, c.y - upright(k).y) <
                std::hypot(c.x - upright(u).x, c.y - upright(u).y)) {
                u = k;
            }
        }
        const double d = std::hypot(c.x - upright(u).x, c.y - upright(u).y);
        const double touching = R() + gs.equipment_dimensions.upright_radius;
        const motion_record r = record(1, 0);
        place_ball(1, upright(u).x + (c.x - upright(u).x) * touching / d,
                   upright(u).y + (c.y - upright(u).y) * touching / d);
        write_resting_records();
        start_ball(1, r);
        start_on_lawn(record(1, 0));
        fake.messages.clear();
        simulate_stroke();
        EXPECT_EQ(stroke_fault(40), "");
    }
}

}  // namespace
}  // namespace tavelin
