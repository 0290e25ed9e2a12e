#include "physics/contact_cluster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "physics/contacts.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/impacts.h"
#include "physics/pressing.h"
#include "physics/records_at_event.h"
#include "stroke_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;
using testing::strike_ball;

class pressed_balls : public testing::stroke_test {
  protected:
    // A ball sliding north at `speed` with topspin: its contact point slips backwards, so that
    // friction drives it on into whatever it touches ahead.
    static motion_record pressing_north(double speed) {
        motion_record r;
        r.vy = speed;
        r.speed = speed;
        r.wx = -3 * speed / R();
        r.ay = mu_s() * g();
        r.status = sliding;
        return r;
    }

    // The contact of ball e with ball o (or with the object of event_type when o is 0) at the
    // start of the stroke, its records begun as the simulation begins them.
    static void begin_contact(int e, int o, int event_type) {
        gs.motion_record_store.last_motion_record.fill(0);
        advance_to_event(e, 0);
        if (o > 0) {
            advance_to_event(o, 0);
            set_touching(e, o);
        }
        keep_state_before_event(e, event_type, o);
        if (o > 0) keep_state_before_event(o, event_type, e);
    }

    // Ball b's state just before the contact and just after it: its event's two records, or its
    // only record when the contact left it alone.
    static const motion_record& before(int b) {
        return last(b) == 0 ? record(b, 0) : record(b, last(b));
    }
    static const motion_record& after(int b) { return last(b) == 0 ? record(b, 0) : own_record(b); }

    static double energy(const motion_record& r) {
        const double spin = r.wx * r.wx + r.wy * r.wy + r.wz * r.wz;
        return (r.vx * r.vx + r.vy * r.vy + r.vz * r.vz) / 2 + R() * R() * spin / 5;
    }

    // How fast the contact of ball i with ball j (or with object k when j is 0) opens.
    static double opening(int i, int j, int k = 0) {
        const auto& a = after(i);
        if (j == 0) {
            const auto o = contact_object(k);
            const double dx = o.x - a.x, dy = o.y - a.y;
            return -(a.vx * dx + a.vy * dy) / std::hypot(dx, dy);
        }
        const auto& b = after(j);
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        return ((b.vx - a.vx) * dx + (b.vy - a.vy) * dy + (b.vz - a.vz) * dz) /
               std::hypot(dx, dy, dz);
    }
};

// A blow is the impact of the two alone, to the last bit, whatever it touches.  A push that
// presses nothing else brings nothing else in: it parts its pair gently, at least at the least
// parting speed, keeping their momentum, however briefly the spin that drives the pusher on lasts
// (on the slowest lawn a ball's topspin is spent in a thousandth of a second, and the lawn holds
// the ball pushed).  A pusher that nothing drives on brings too little to part them so: the ball
// it reaches moves no further than the lawn holds it, and the pusher stops against it.
TEST_F(pressed_balls, a_contact_that_presses_nothing_else_is_resolved_by_its_pair_alone) {
    struct {
        const char* name;
        double speed;  // ball 1 northwards
        double third;  // y of ball 3 beyond ball 2 (which lies at 10), or 0 for none
        bool topspin;
        bool slowest_lawn;
    } const cases[] = {
        {"blow into a touching pair", 2, 10 + 2 * R(), true, false},
        {"slow push with topspin", 0.05, 0, true, false},
        {"slow push, a ball well beyond", 0.05, 13, true, false},
        {"slow push without spin", 0.03, 0, false, false},
        {"slow push with topspin on the slowest lawn", 0.05, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.slowest_lawn) gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
        clear_lawn();
        place_ball(1, 10, 10 - 2 * R());
        place_ball(2, 10, 10);
        if (c.third > 0) place_ball(3, 10, c.third);
        write_resting_records();
        auto r = pressing_north(c.speed);
        if (!c.topspin) {
            r.wx = 0;
            r.ay = -mu_s() * g();
        }
        start_ball(1, r);
        begin_contact(1, 2, ball_contact);
        const auto store = gs.motion_record_store;
        ball_impact(1, 2);
        const auto alone = gs.motion_record_store;
        gs.motion_record_store = store;
        EXPECT_EQ(resolve_contact(1, 2, ball_contact).count, 0);
        if (c.speed >= pressing_speed) {
            EXPECT_TRUE(gs.motion_record_store == alone);
            continue;
        }
        EXPECT_EQ(last(3), 0);
        if (c.topspin) {
            EXPECT_GE(opening(1, 2), least_parting_speed - 1e-15);
        } else {
            EXPECT_GE(opening(1, 2), 0);
            EXPECT_EQ(after(1).vy, 0) << "the pusher stops against ball 2";
        }
        EXPECT_LT(opening(1, 2), 0.2) << "the pair parts gently";
        if (c.slowest_lawn || !c.topspin) {
            EXPECT_EQ(after(2).vy, 0) << "the lawn holds ball 2";
        } else {
            EXPECT_NEAR(after(1).vy + after(2).vy, c.speed, 1e-15);
        }
    }
    // A ball running slowly into an upright with nothing driving it on rebounds gently.
    clear_lawn();
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    place_ball(1, ux, uy - R() - gs.equipment_dimensions.upright_radius);
    write_resting_records();
    auto r = pressing_north(0.05);
    r.wx = 0;
    r.ay = -mu_s() * g();
    start_ball(1, r);
    begin_contact(1, 0, peg_contact + 1);
    EXPECT_EQ(resolve_contact(1, 0, peg_contact + 1).count, 0);
    EXPECT_GE(opening(1, 0, 1), least_parting_speed - 1e-15);
    EXPECT_LT(opening(1, 0, 1), 0.2);
}

// The peg and an upright give a ball that rolls slowly into them back no more than it brings, on
// every lawn: once its spin, still rolling it on, has caught up with its rebound, it rolls away
// slower than it came.  Parted as fast as a pushed pair, a ball in the jaws of a hoop on the lawn
// of the least rolling friction went from one upright to the other until its records ran out.
TEST_F(pressed_balls, a_ball_rolling_slowly_into_the_peg_or_an_upright_leaves_no_faster) {
    const auto& sizes = gs.equipment_dimensions;
    for (const auto& lawn : testing::test_lawns) {
        for (const int k : {0, 1}) {  // the peg, hoop 1's west upright
            for (const double speed : {0.005, 0.02, 0.05, 0.09}) {
                SCOPED_TRACE(testing::describe(lawn) + (k == 0 ? ", the peg, " : ", an upright, ") +
                             std::to_string(speed));
                gs.lawn_friction = testing::friction_of(lawn);
                clear_lawn();
                const auto o = contact_object(k);
                const double radius = k == 0 ? sizes.peg_radius : sizes.upright_radius;
                place_ball(1, o.x, o.y - radius - R());
                write_resting_records();
                start_rolling_north(1, speed);
                begin_contact(1, 0, peg_contact + k);
                resolve_contact(1, 0, peg_contact + k);
                EXPECT_GE(opening(1, 0, k), 0);
                const auto& a = after(1);
                EXPECT_LT(-(5 * a.vy - 2 * R() * a.wx) / 7, speed);
            }
        }
    }
}

// The peg and the uprights stand upright: they part a ball in the air that grazes them along the
// level normal, and take its rise or fall only by the friction of the contact.  The energy their
// parting may cost was taken by slowing the ball's whole motion: one rising past the peg on the
// lawn of ratio 100 and the most sliding friction lost a fifth of its rise.
TEST_F(pressed_balls, a_ball_grazing_the_peg_in_the_air_keeps_its_rise) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[3]);
    const auto& sizes = gs.equipment_dimensions;
    const auto peg = contact_object(0);
    place_ball(1, peg.x, peg.y - sizes.peg_radius - R());
    write_resting_records();
    motion_record r;
    r.vy = 0.0031589;
    r.vz = 0.0720349;
    r.speed = std::hypot(r.vy, r.vz);
    r.az = -g();
    r.status = airborne;
    start_ball(1, r);
    record(1, 0).z = 0.581;
    begin_contact(1, 0, peg_contact);
    resolve_contact(1, 0, peg_contact);
    const double blow = opening(1, 0, 0) + r.vy;
    EXPECT_GE(blow, 0);
    EXPECT_NEAR(after(1).vz, r.vz, gs.physics_constants.friction_ball_object * blow)
        << "the friction of the blow alone";
}

// Ball 1 presses on ball 2, which touches a third ball, the peg or an upright (or ball 1 presses
// into the join of two touching balls), on a lawn of so little
// rolling resistance that it holds no ball still: the set is resolved at once.  Every contact
// opens, the balls gain no more energy than their partings need, and among balls alone the
// momentum is kept.
TEST_F(pressed_balls, a_pressed_set_is_resolved_at_once_keeping_momentum) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double pr = gs.equipment_dimensions.peg_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    const double peg_y = gs.lawn_geometry.lawn_length / 2, peg_x = gs.lawn_geometry.lawn_width / 2;
    gs.lawn_friction.mu_rolling = 0.01;
    struct {
        const char* name;
        double x2, y2;    // ball 2, which ball 1 (just south of it) presses on
        double x3, y3;    // ball 3, or x3 < 0 for none
        int object;       // the object ball 2 touches (0 for none)
        double x1_shift;  // ball 1 beside ball 2's line (into the join of 2 and 3)
    } const cases[] = {
        {"three in a line", 10, 10, 10, 10 + 2 * R(), 0, 0},
        {"into the join of two", 10 - R(), 10 + std::sqrt(3.0) * R(), 10 + R(),
         10 + std::sqrt(3.0) * R(), 0, R()},
        {"against the peg", peg_x, peg_y - pr - R(), -1, 0, peg_contact, 0},
        {"against an upright", ux, uy - ur - R(), -1, 0, peg_contact + 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear_lawn();
        place_ball(1, c.x2 + c.x1_shift, c.y2 - (c.x1_shift > 0 ? std::sqrt(3.0) * R() : 2 * R()));
        place_ball(2, c.x2, c.y2);
        if (c.x3 >= 0) place_ball(3, c.x3, c.y3);
        write_resting_records();
        start_ball(1, pressing_north(0.05));
        begin_contact(1, 2, ball_contact);
        double momentum_x = 0, momentum_y = 0, energy_before = 0;
        for (int b = 1; b <= 3; ++b) {
            momentum_x += before(b).vx;
            momentum_y += before(b).vy;
            energy_before += energy(before(b));
        }
        const auto resolved = resolve_contact(1, 2, ball_contact);
        ASSERT_GE(resolved.count, 1);
        double energy_after = 0;
        for (int b = 1; b <= 3; ++b) energy_after += energy(after(b));
        // The balls may gain no more energy than parting the two contacts as they part needs.
        const double first = opening(1, 2);
        const double second =
            c.x3 >= 0 ? opening(c.x1_shift > 0 ? 1 : 2, 3) : opening(2, 0, c.object - peg_contact);
        EXPECT_GT(first, 0);
        EXPECT_GT(second, 0);
        EXPECT_LE(energy_after, energy_before + (first + second) * (first + second));
        if (c.x3 >= 0) {
            EXPECT_EQ(last(3), 1) << "ball 3 gets the records of the contact";
            EXPECT_EQ(record(3, 1).time, record(1, 1).time);
            EXPECT_NEAR(after(1).vx + after(2).vx + after(3).vx, momentum_x, 1e-12);
            EXPECT_NEAR(after(1).vy + after(2).vy + after(3).vy, momentum_y, 1e-12);
        } else {
            EXPECT_EQ(resolved.contacts[0].object_event, c.object);
        }
    }
}

// On the slowest lawn a push too gentle to move a resting ball more than a touch leaves it where
// it lies, and the lawn takes its share of the push: a line of two pressed by a ball sliding into
// it, a ball between a pushing ball and an upright, and one that a ball falls on.  Only the
// pushing ball moves away, and the balls held keep their records.
TEST_F(pressed_balls, the_lawn_holds_a_resting_ball_that_a_push_would_barely_move) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    struct {
        const char* name;
        double x2, y2;
        bool line;     // ball 3 touches ball 2 beyond it, else ball 2 touches the upright
        bool falling;  // ball 1 in the air on ball 2's shoulder, dropping on to it
    } const cases[] = {
        {"a line of two", 10, 10, true, false},
        {"against an upright", ux, uy - ur - R(), false, false},
        {"fallen on against an upright", ux, uy - ur - R(), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear_lawn();
        place_ball(1, c.x2, c.y2 - (c.falling ? std::sqrt(2.0) : 2.0) * R());
        place_ball(2, c.x2, c.y2);
        if (c.line) place_ball(3, c.x2, c.y2 + 2 * R());
        write_resting_records();
        if (c.falling) {
            motion_record r;
            r.vz = -0.05;
            r.speed = 0.05;
            r.az = -g();
            r.status = airborne;
            start_ball(1, r);
            record(1, 0).z = std::sqrt(2.0) * R();
        } else {
            start_ball(1, pressing_north(0.05));
        }
        fake.messages.clear();
        simulate_stroke();
        EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
        EXPECT_EQ(first_unsound_record(), "");
        for (const int b : {2, 3}) {
            EXPECT_EQ(last(b), 0) << "ball " << b << " stays as it lay";
        }
        EXPECT_GT(last(1), 0);
        const auto& log = tvln_f1.Text2.text;
        const auto& names = gs.ball_state.ball_colour_names;
        EXPECT_NE(log.find(names[1] + " roquets " + names[2]), std::string::npos) << log;
    }
}

// A ball rolling into one that lies against an upright drives it straight into the upright: the
// blow is resolved with that contact, and the ball struck stays off the upright rather than
// bouncing between it and the striker.
TEST_F(pressed_balls, a_blow_into_a_ball_against_an_upright_is_resolved_with_the_upright) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    gs.lawn_friction.mu_rolling = 0.01;
    clear_lawn();
    place_ball(1, ux, uy - ur - 3 * R());
    place_ball(2, ux, uy - ur - R());
    write_resting_records();
    start_rolling_north(1, 0.3);
    begin_contact(1, 2, ball_contact);
    const auto store = gs.motion_record_store;
    ball_impact(1, 2);
    const double alone = opening(1, 2);
    gs.motion_record_store = store;
    const auto resolved = resolve_contact(1, 2, ball_contact);
    ASSERT_EQ(resolved.count, 1);
    EXPECT_EQ(resolved.contacts[0].object_event, peg_contact + 1);
    EXPECT_GE(opening(2, 0, 1), 0);
    EXPECT_GE(opening(1, 2), alone - 1e-12) << "the pair parts as the blow alone parts it";
}

// Strokes that wedged a ball until its records ran out ("Over 100 events"): ball 1 struck from
// the first place at the strength (yd) and bearing (rad) given, the others lying still.
TEST_F(pressed_balls, a_wedged_ball_comes_to_rest_in_a_few_events) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[2];  // hoop 1's east upright
    struct {
        const char* name;
        double balls[4][2];  // x < 0: off the lawn
        double yards, bearing;
    } const cases[] = {
        {"between two touching balls",
         {{10.245586082116482, 8.7218500539317123},
          {10, 10},
          {9.8848209422080302, 10.490120457842291},
          {10.136016563892493, 9.5152487515268671}},
         4.4548929341950281,
         6.2273874805459171},
        {"between a ball and an upright, inside the hoop",
         {{ux - ur - R(), 4}, {ux - ur - R(), 7}, {-1, 0}, {-1, 0}},
         3,
         0},
        {"between a ball and an upright, beside the hoop",
         {{ux + ur + R(), 4}, {ux + ur + R(), 7}, {-1, 0}, {-1, 0}},
         3,
         0},
        {"three in a line struck into each other",
         {{10, 5}, {10, 10}, {10, 10 + 2 * R()}, {10, 10 + 4 * R()}},
         8,
         -0.014},
        {"against the peg with another behind it",
         {{13.002899956606035, 17.369189616043737},
          {13.694606385535614, 17.682760847760992},
          {13.304227667592308, 18.000705395011487},
          {-1, 0}},
         0.40912013987455986,
         7.4552920574675854},
        {"the striker pressed on the peg by its own spin",
         {{15.000710219699616, 17.414294803836857},
          {13.87759558489755, 17.16580851837103},
          {13.655871736595342, 16.713787707297644},
          {-1, 0}},
         2.9399355868576982,
         4.6124157299646358},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear_lawn();
        for (int b = 1; b <= 4; ++b) {
            if (c.balls[b - 1][0] >= 0) place_ball(b, c.balls[b - 1][0], c.balls[b - 1][1]);
        }
        write_resting_records();
        strike_ball(1, c.yards, c.bearing);
        fake.messages.clear();
        simulate_stroke();
        EXPECT_EQ(stroke_fault(40), "");
    }
}

// Strokes of whole random games that wedged a ball between a ball and an upright, beside a hoop
// and inside one, and under a ball jumped on to it, until its records ran out: the striker
// sliding or flying from its place (with the velocity, acceleration and spin given), the others
// lying still (x < 0: pegged out).  The ball jumped on bounces some twenty times before it
// falls to the lawn, each bounce two records of the ball beneath.
TEST_F(pressed_balls, wedges_from_whole_games_come_to_rest_in_a_few_events) {
    struct {
        const char* name;
        int laws, game_type, players, lawn_size, striker;
        double balls[4][2];
        double v[3], a[3], w[2];
        int most_records;
    } const cases[] = {
        {"beside a hoop",
         association_laws,
         10,
         4,
         1,
         2,
         {{21.426667943140583, 7.7857608398941265},
          {19.692038309242609, 7.9702109241469987},
          {21.308602867981012, 7.2952465271720728},
          {20.712340893344059, 7.6023816935043422}},
         {1.735093973797744, -0.49110822439271151, 0},
         {-4.9687510682730016, 1.4063759954441466, 0},
         {0, 0},
         40},
        {"inside a hoop",
         usca_laws,
         0,
         4,
         1,
         3,
         {{-1, 0},
          {7.4292788755927486, 28.283586775640998},
          {6.9780392419467541, 27.905436674035705},
          {-1, 0}},
         {-0.86330524783875906, 1.6381408524200074, 0},
         {2.4075496490343826, -4.5683788488324852, 0},
         {0, 0},
         40},
        {"under a ball jumped on to it",
         association_laws,
         9,
         2,
         1,
         3,
         {{7.1635673484337667, 27.65265465213967},
          {6.6169554118592533, 27.522458299721929},
          {6.9690157152714614, 27.051597199811027},
          {7.4819094313203633, 26.953770692925406}},
         {-2.0328038469242382, 4.5088482183575946, 1.9982764523747845},
         {0, 0, -10.728346456692915},
         {-9.85105596948749, -4.4413259221075778},
         70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gs.game_options.lawn_size = c.lawn_size;
        play_game(c.laws, c.game_type, level_play, c.players);
        clear_lawn(c.striker);
        for (int b = 1; b <= 4; ++b) {
            if (c.balls[b - 1][0] >= 0) {
                place_ball(b, c.balls[b - 1][0], c.balls[b - 1][1]);
            } else {
                gs.ball_state.ball_status[b] = pegged_out;
            }
        }
        write_resting_records();
        motion_record r;
        r.vx = c.v[0];
        r.vy = c.v[1];
        r.vz = c.v[2];
        r.speed = std::hypot(c.v[0], c.v[1], c.v[2]);
        r.ax = c.a[0];
        r.ay = c.a[1];
        r.az = c.a[2];
        r.wx = c.w[0];
        r.wy = c.w[1];
        r.status = c.v[2] > 0 ? airborne : sliding;
        start_ball(c.striker, r);
        fake.messages.clear();
        simulate_stroke();
        EXPECT_EQ(stroke_fault(c.most_records), "");
    }
}

// Pushes that kept meeting until their records ran out: ball 1, driven on by three times its
// natural topspin, pushes ball 2 straight or a little off its line, into a line of balls or
// against an upright, or drops from the air on to ball 2's shoulder, on the default lawn and on
// the lawns at the ends of the lawn-speed window's ranges.  On the fastest lawn such a ball drives
// a line of three for four seconds, and even that leaves every ball a third of its records.
TEST_F(pressed_balls, pushes_end_well_within_the_records_on_every_lawn) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    struct push {
        const char* name;
        double x2, y2;  // ball 2; ball 1 comes at it from the south
        double offset;  // of ball 2 from ball 1's line
        int behind;     // balls in a line beyond ball 2
        bool dropped;   // ball 1 falls on to ball 2's shoulder
    };
    const push pushes[] = {
        {"straight", 10, 10, 0, 0, false},
        {"slightly off line", 10, 10, R() / 4, 0, false},
        {"into a line of balls", 10, 10, 0, 2, false},
        {"against an upright", ux, uy - ur - R(), 0, 0, false},
        {"a jump landing on a resting ball", 10, 10, R() / 8, 0, true},
        {"a jump landing on a ball against an upright", ux, uy - ur - R(), R() / 8, 0, true},
    };
    for (const auto& lawn : testing::test_lawns) {
        for (const auto& c : pushes) {
            SCOPED_TRACE(testing::describe(lawn) + ", " + c.name);
            gs.lawn_friction = testing::friction_of(lawn);
            clear_lawn();
            place_ball(2, c.x2 + c.offset, c.y2);
            for (int k = 1; k <= c.behind; ++k) {
                place_ball(2 + k, c.x2 + c.offset, c.y2 + 2 * k * R());
            }
            if (c.dropped) {
                place_ball(1, c.x2, c.y2 - std::sqrt(2.0) * R());
                write_resting_records();
                motion_record r;
                r.vy = 0.3;
                r.vz = -0.05;
                r.speed = std::hypot(r.vy, r.vz);
                r.az = -g();
                r.wx = -r.vy / R();
                r.status = airborne;
                start_ball(1, r);
                record(1, 0).z = std::sqrt(2.0) * R();
            } else {
                place_ball(1, c.x2, c.y2 - 2 * R());
                write_resting_records();
                start_ball(1, pressing_north(0.5));
            }
            fake.messages.clear();
            simulate_stroke();
            EXPECT_EQ(stroke_fault(last_record_index * 2 / 3), "");
        }
    }
}

// A golf stroke of a computer game on the slowest lawn of the most sliding friction, at x8 in the
// tightest hoops: Black, struck with a shooting error, glances off Red and off hoop 2's uprights
// and then keeps catching Blue, which the lawn stops again and again before the push can carry it
// clear: each push parted them at the least parting speed, and Black's records ran out.
TEST_F(pressed_balls, a_striker_that_keeps_catching_the_ball_it_pushes_comes_to_rest) {
    gs.game_options.lawn_size = three_quarter_size;
    gs.game_options.hoop_clearance = 1;
    auto& display = gs.display_settings;
    display.magnification_index = 5;
    display.magnification = display.magnification_factors[5];
    play_game(association_laws, 9, level_play, 2);
    gs.lawn_friction = testing::friction_of(testing::test_lawns[5]);
    clear_lawn(3);
    place_ball(1, 4.5433221829792814, 21.41659526530746);
    place_ball(2, 5.8420649713088171, 21.540540941070379);
    place_ball(3, 5.251804701109096, 20.969584880445996);
    place_ball(4, 4.8650636992928291, 22.19498399515637);
    write_resting_records();
    motion_record r;
    r.vy = 12.89628199706088;
    r.speed = r.vy;
    r.status = sliding;
    start_ball(3, r);
    start_on_lawn(record(3, 0));
    fake.messages.clear();
    simulate_stroke();
    EXPECT_EQ(stroke_fault(40), "");
}

// A random game's stroke on the fastest lawn: Black, hopping a little after a stroke of x5 on the
// quarter lawn, comes down against Blue lying on it as a push.  The parting's energy was allowed
// as far as Blue's friction takes it back before Black lands, and then paid for from Black's
// motion across the line of centres, which sent Black down sooner: when it landed the balls
// still had more energy than they brought.
TEST_F(pressed_balls, a_push_paid_for_by_a_ball_in_the_air_keeps_no_energy_it_made) {
    gs.game_options.lawn_size = quarter_size;
    gs.game_options.hoop_clearance = 4;
    auto& display = gs.display_settings;
    display.magnification_index = 4;
    display.magnification = display.magnification_factors[4];
    play_game(association_laws, 5, level_play, 4);
    gs.lawn_friction = testing::friction_of(testing::test_lawns[2]);
    clear_lawn(3);
    place_ball(1, 1.2729904500572642, 7.3403800014650002);
    place_ball(2, 2.6607844253966073, 1.2420166929075624);
    place_ball(3, 1.5657499553966838, 7.75);
    place_ball(4, 5.2521281722454214, 6.9405118672416455);
    write_resting_records();
    motion_record r;
    r.vx = 0.12634637997738443;
    r.vy = -0.10285998593601754;
    r.vz = 0.056098550129080417;
    r.speed = std::hypot(r.vx, r.vy, r.vz);
    r.az = -g();
    r.wx = 0.19408615277306482;
    r.wy = 0.23840254870215435;
    r.status = airborne;
    start_ball(3, r);
    fake.messages.clear();
    simulate_stroke();
    EXPECT_EQ(stroke_fault(40), "");
}

}  // namespace
}  // namespace tavelin
