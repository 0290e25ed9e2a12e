#include "physics/ball_supports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/line_reader.h"
#include "laws/replacement.h"
#include "physics/touching.h"
#include "record/position_reader.h"
#include "record/position_text.h"
#include "stroke_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;

class ball_supports : public testing::stroke_test {
  protected:
    // Balls 2 to 1 + count lie touching one another about (x, y): one ball, a pair side by side
    // or a triangle.
    static void lay_group(int count, double x, double y) {
        if (count == 1) {
            place_ball(2, x, y);
        } else if (count == 2) {
            place_ball(2, x - R(), y);
            place_ball(3, x + R(), y);
        } else {
            const double d = 2 * R() / std::sqrt(3.0);
            for (int k = 0; k < 3; ++k) {
                const double angle = 2 * std::numbers::pi * k / 3;
                place_ball(2 + k, x + d * std::sin(angle), y + d * std::cos(angle));
            }
        }
    }

    // Ball 1 let go from rest with its centre at height z over (x, y).
    static void drop_ball(double x, double y, double z) {
        place_ball(1, x, y);
        write_resting_records();
        motion_record r;
        r.status = airborne;
        r.az = -g();
        start_ball(1, r);
        record(1, 0).z = z;
    }

    // Ball 1 let go over (x, y) just above ball b, which lies on the lawn, so that it comes down
    // on it slowly.
    static void let_down_on(int b, double x, double y) {
        const double level = std::hypot(x - gs.ball_state.ball_x[b], y - gs.ball_state.ball_y[b]);
        drop_ball(x, y, std::sqrt(4 * R() * R() - level * level) + 1e-4);
    }

    // Ball 1's first record with a text that begins with `words`, or -1.
    static int record_beginning(const std::string& words) {
        for (int k = 0; k <= last(1); ++k) {
            if (text(1, k).rfind(words, 0) == 0) return k;
        }
        return -1;
    }

    static double distance(const motion_record& a, const motion_record& b) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    }

    // Whether a ball set down at `distance` from a body lies next to it, clear of it by the
    // simulation's clearance.
    static bool set_down_beside(double distance, double contact) {
        return distance - contact >= set_down_clearance / 2 &&
               distance - contact <= 2 * set_down_clearance;
    }
};

// A ball that comes down on balls lying still met them again at every parting until its records
// ran out.  Dropped or jumped on to one ball, a pair or a triangle of touching balls, or a ball
// touching an upright, it rests on them, rolls off them or drives them apart, on the ordinary
// lawn and on the lawns at the ends of the lawn-speed window's ranges.
TEST_F(ball_supports, a_ball_that_comes_down_on_others_settles_in_a_few_records_on_every_lawn) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1] - ur - R();
    struct drop {
        const char* name;
        int group;      // touching balls about (x, y); 0 for the ball against the upright
        double dx, dy;  // ball 1's offset from the group's middle, in radii
        bool jumped;    // struck from the lawn 3.2 radii short of the group, else dropped
    };
    const drop drops[] = {
        {"dropped a little off the top of a ball", 1, 0.1, 0.03, false},
        {"dropped on the join of a pair", 2, 0, 0, false},
        {"dropped a millionth of a radius off the join", 2, 1e-6, 1e-6, false},
        {"dropped off the join", 2, 0.05, 0.015, false},
        {"dropped on the middle of a triangle", 3, 0, 0, false},
        {"dropped off the middle of a triangle", 3, 0.1, 0.03, false},
        {"jumped on to a triangle", 3, 0, 0, true},
        {"dropped on a ball against an upright", 0, 0, -0.01, false},
        {"dropped on it a little east", 0, 0.05, -0.01, false},
        {"jumped on to a ball against an upright", 0, 0, 0, true},
    };
    for (const auto& lawn : testing::test_lawns) {
        for (const auto& c : drops) {
            SCOPED_TRACE(testing::describe(lawn) + ", " + c.name);
            gs.lawn_friction = testing::friction_of(lawn);
            clear_lawn();
            const double x = c.group == 0 ? ux : 10, y = c.group == 0 ? uy : 10;
            if (c.group == 0) {
                place_ball(2, ux, uy);
            } else {
                lay_group(c.group, x, y);
            }
            if (c.jumped) {
                place_ball(1, x, y - 3.2 * R());
                write_resting_records();
                motion_record r;
                r.status = airborne;
                r.vy = 1.2;
                r.vz = 1.3;
                r.speed = std::hypot(r.vy, r.vz);
                r.az = -g();
                r.wx = -r.vy / R();
                start_ball(1, r);
            } else {
                drop_ball(x + c.dx * R(), y + c.dy * R(), 2.2 * R());
            }
            fake.messages.clear();
            simulate_stroke();
            EXPECT_EQ(stroke_fault(last_record_index / 2), "");
        }
    }
}

// Two balls lying a little less than a ball's width apart leave a groove between them that a ball
// cannot fall through.  A ball that came down into it, on a lawn that holds the two apart, glanced
// from one side to the other, ever faster, until its records ran out ("Over 100 events").  Let
// down into the groove or across it, along it or still, it rests in it or rolls out of it on to
// the lawn, on every lawn.
TEST_F(ball_supports, a_ball_that_comes_down_into_a_groove_between_two_balls_settles) {
    struct drop {
        const char* name;
        double dx, dy;  // ball 1's offset from the middle of the groove, in radii; x is across it
        double vx, vy;  // its velocity as it is let go, yd/s
    };
    const drop drops[] = {
        {"still, over the middle", 0, 0, 0, 0},
        {"still, along the groove", 0, 0.12, 0, 0},
        {"moving along the groove", 0.01, 0.12, 0, -0.5},
        {"moving across the groove", 0, 0.12, 0.3, 0},
    };
    for (const auto& lawn : testing::test_lawns) {
        for (const double apart : {0.985, 0.95}) {
            for (const auto& c : drops) {
                SCOPED_TRACE(testing::describe(lawn) + ", " + std::to_string(apart) +
                             " of a ball apart, " + c.name);
                gs.lawn_friction = testing::friction_of(lawn);
                clear_lawn();
                place_ball(2, 10 - 2 * apart * R(), 10);
                place_ball(3, 10 + 2 * apart * R(), 10);
                // A quarter of a radius above where it would touch both.
                const double wedged = 2 * R() * std::sqrt(1 - apart * apart);
                drop_ball(10 + c.dx * R(), 10 + c.dy * R(), wedged + 0.25 * R());
                record(1, 0).vx = c.vx;
                record(1, 0).vy = c.vy;
                record(1, 0).speed = std::hypot(c.vx, c.vy);
                fake.messages.clear();
                simulate_stroke();
                EXPECT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
            }
        }
    }
}

// On the slowest lawn the lawn holds three touching balls against the push of a ball let down on
// them: it rests on all three, touching each, until the stroke ends, and then rolls off them on to
// the lawn beside them, next to two of them.  On the ordinary lawn the three give way.
TEST_F(ball_supports, a_ball_rests_on_a_triangle_of_balls_that_the_lawn_holds) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    lay_group(3, 10, 10);
    drop_ball(10.02, 10.01, 1.7 * R());
    simulate_stroke();
    ASSERT_EQ(stroke_fault(10), "");
    const int rests = record_beginning("Comes to rest on Red, Black and Yellow");
    ASSERT_GT(rests, 0) << tvln_f1.Text2.text;
    EXPECT_NE(tvln_f1.Text2.text.find("Blue comes to rest on Red, Black and Yellow"),
              std::string::npos);
    const auto& resting = record(1, rests);
    EXPECT_EQ(resting.motion_status(), at_rest);
    EXPECT_NEAR(resting.z, std::sqrt(8.0 / 3) * R(), 1e-9);
    for (int b = 2; b <= 4; ++b) EXPECT_NEAR(distance(resting, record(b, 0)), 2 * R(), 1e-12);
    EXPECT_EQ(text(1, last(1)), "Rolls off Red, Black and Yellow");
    int beside = 0;
    for (int b = 2; b <= 4; ++b) {
        if (set_down_beside(distance(record(1, last(1)), record(b, 0)), 2 * R())) ++beside;
    }
    EXPECT_EQ(beside, 2);

    fake.messages.clear();
    gs.lawn_friction = testing::friction_of(testing::test_lawns[0]);
    clear_lawn();
    lay_group(3, 10, 10);
    drop_ball(10.02, 10.01, 1.7 * R());
    simulate_stroke();
    EXPECT_EQ(stroke_fault(last_record_index / 2), "");
    EXPECT_EQ(tvln_f1.Text2.text.find("comes to rest on"), std::string::npos);
}

// A ball a little off the top of one the lawn holds leans over its side and rolls off it there.
TEST_F(ball_supports, a_ball_off_the_top_of_another_rolls_off_on_the_side_it_leans_to) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    place_ball(2, 10, 10);
    drop_ball(10 + 0.05 * R(), 10, 2.05 * R());
    simulate_stroke();
    ASSERT_EQ(stroke_fault(10), "");
    const int off = record_beginning("Rolls off Red");
    ASSERT_GT(off, 0) << tvln_f1.Text2.text;
    EXPECT_NE(tvln_f1.Text2.text.find("Blue rolls off Red"), std::string::npos);
    const auto red = position_at(2, record(1, off).time);
    EXPECT_TRUE(
        set_down_beside(std::hypot(record(1, off).x - red[0], record(1, off).y - red[1]), 2 * R()));
    EXPECT_EQ(record(1, off).z, 0);
    EXPECT_GT(record(1, off).x, 10 + R());
}

// A ball resting on three others falls as soon as an event sets one of them moving, and comes
// down on the other two or the lawn.
TEST_F(ball_supports, a_resting_ball_falls_when_a_ball_beneath_it_moves) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    lay_group(3, 10, 10);
    place_ball(1, 10, 10);
    write_resting_records();
    record(1, 0).z = std::sqrt(8.0 / 3) * R();
    auto& struck = record(2, 1);
    struck = record(2, 0);
    struck.time = 0.5;
    struck.vy = 1;
    struck.speed = 1;
    struck.status = sliding;
    gs.motion_record_store.last_motion_record[2] = 1;
    drop_balls_whose_supports_move(0.5);
    ASSERT_EQ(last(1), 1);
    EXPECT_EQ(record(1, 1).motion_status(), airborne);
    EXPECT_EQ(record(1, 1).time, 0.5);
    EXPECT_EQ(record(1, 1).z, record(1, 0).z);
    EXPECT_EQ(text(1, 1), "Falls as Red moves");
    EXPECT_NE(tvln_f1.Text2.text.find("Blue falls as Red moves"), std::string::npos);
}

// A ball let go in the air beside a body, drifting into it: the side of a ball lying on the lawn
// (lower than its top), the peg or an upright.  It bounces off what it meets and falls on: only
// a ball that comes down on balls beneath it settles on them.  It once was written on the lawn at
// the instant it touched, past whatever lay there.
TEST_F(ball_supports, a_ball_in_the_air_that_meets_the_side_of_a_body_bounces_off_it) {
    const auto& sizes = gs.equipment_dimensions;
    const double peg_x = gs.lawn_geometry.lawn_width / 2, peg_y = gs.lawn_geometry.lawn_length / 2;
    struct meeting {
        const char* body;
        double x, y, contact;  // the body's centre, and the centre distance at which it touches
        bool ball;
    };
    const meeting bodies[] = {
        {"a ball", 10, 10, 2 * R(), true},
        {"the peg", peg_x, peg_y, R() + sizes.peg_radius, false},
        {"hoop 1's west upright", gs.course.upright_x[1], gs.course.upright_y[1],
         R() + sizes.upright_radius, false},
    };
    const double drift = 0.05;  // yd/s
    for (const auto& lawn : testing::test_lawns) {
        gs.lawn_friction = testing::friction_of(lawn);
        for (const auto& body : bodies) {
            // A ball's side up to three quarters of its radius above its middle (the side met
            // 22 degrees above it); the objects to twice the height of the peg's top.
            const std::vector<double> heights = body.ball
                                                    ? std::vector{0.3 * R(), 0.75 * R()}
                                                    : std::vector{0.5 * R(), 2 * R(), 0.4, 0.83};
            for (const double z : heights) {
                SCOPED_TRACE(testing::describe(lawn) + ", " + body.body + ", " + std::to_string(z) +
                             " yd up");
                clear_lawn();
                if (body.ball) place_ball(2, body.x, body.y);
                const double level =
                    body.ball ? std::sqrt(body.contact * body.contact - z * z) : body.contact;
                drop_ball(body.x - level - 0.001, body.y, z);
                record(1, 0).vx = drift;
                record(1, 0).speed = drift;
                fake.messages.clear();
                simulate_stroke();
                ASSERT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
                EXPECT_EQ(record_beginning("Comes to rest on"), -1) << tvln_f1.Text2.text;
                EXPECT_EQ(record_beginning("Rolls off"), -1) << tvln_f1.Text2.text;
                // Nothing but the lawn stops its fall from the peg or an upright.
                if (!body.ball) {
                    const int lands = record_beginning("Lands");
                    ASSERT_GT(lands, 0) << tvln_f1.Text2.text;
                    EXPECT_NEAR(record(1, lands).time, std::sqrt(2 * z / g()), 1e-3);
                }
            }
        }
    }
}

// A ball that brushes the peg high up, drifting past a ball that lies against the peg, falls on:
// it was written on the lawn beyond that ball, and "roqueted" it at the same instant.
TEST_F(ball_supports, a_ball_that_brushes_the_peg_high_up_falls_past_a_ball_against_it) {
    const double peg_x = gs.lawn_geometry.lawn_width / 2, peg_y = gs.lawn_geometry.lawn_length / 2;
    const double contact = R() + gs.equipment_dimensions.peg_radius;
    place_ball(2, peg_x + contact, peg_y);
    drop_ball(peg_x - contact - 0.001, peg_y, 0.83);
    record(1, 0).vx = 0.05;
    record(1, 0).speed = 0.05;
    simulate_stroke();
    ASSERT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
    EXPECT_EQ(record_beginning("Rolls off"), -1) << tvln_f1.Text2.text;
    const int hits_peg = record_beginning("Hits Peg");
    ASSERT_GT(hits_peg, 0) << tvln_f1.Text2.text;
    const int meets_red = record_beginning("Collides with Red");
    if (meets_red > 0) {
        EXPECT_GT(record(1, meets_red).time, record(1, hits_peg).time + 0.1);
    }
}

// The log names the balls a ball rolls off: those it touches, not those it only comes near.
TEST_F(ball_supports, a_ball_rolls_off_only_what_it_touches) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    // Blue comes down on Red with Black a few thousandths of a yard off.
    place_ball(2, 10, 10);
    place_ball(3, 10 + 2 * R() + 0.01, 10);
    let_down_on(2, 10 + R() + 0.003, 10 + 0.05 * R());
    simulate_stroke();
    ASSERT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
    EXPECT_NE(tvln_f1.Text2.text.find("Blue rolls off Red ("), std::string::npos)
        << tvln_f1.Text2.text;
}

// A ball that rolls off a ball beside an upright and comes down touching the upright is set down
// next to it and clear of it, and slides away from it without meeting it: it was set down exactly
// touching it, and the search found it hitting the upright a moment later, with the box "On
// hitting hoop, ux1p=…".
TEST_F(ball_supports, a_ball_set_down_beside_an_upright_lies_clear_of_it) {
    const double ur = gs.equipment_dimensions.upright_radius;
    const double ux = gs.course.upright_x[1], uy = gs.course.upright_y[1];
    // Ball 1 rolls off ball 2's west side and comes down due south of the upright, touching it.
    const double bx = ux + 2 * R(), by = uy - ur - R();
    for (const auto& lawn : testing::test_lawns) {
        for (const double lean : {0.5, 0.6, 0.7}) {
            SCOPED_TRACE(testing::describe(lawn) + ", leaning " + std::to_string(lean));
            gs.lawn_friction = testing::friction_of(lawn);
            clear_lawn();
            place_ball(2, bx, by);
            let_down_on(2, bx - lean * 2 * R(), by);
            fake.messages.clear();
            simulate_stroke();
            ASSERT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
            const int off = record_beginning("Rolls off");
            ASSERT_GT(off, 0) << tvln_f1.Text2.text;
            const auto& r = record(1, off);
            EXPECT_TRUE(set_down_beside(std::hypot(r.x - ux, r.y - uy), ur + R()))
                << std::hypot(r.x - ux, r.y - uy) - ur - R();
        }
    }
}

// On the slowest lawn of the most sliding friction a ball sent into the air by a roquet comes down
// against the side of a ball and rolls off it, set down beside a ball still moving: its approach
// to that ball taken away gave it a share of that ball's velocity, and it came away with a tenth
// more energy than it brought.
TEST_F(ball_supports, a_ball_that_rolls_off_a_ball_gains_no_energy) {
    gs.game_options.lawn_size = half_size;
    play_game(usca_laws, 1, level_play, 4);
    gs.lawn_friction = testing::friction_of(testing::test_lawns[5]);
    clear_lawn(4);
    place_ball(1, 3.0961218074647889, 3.1171242895908446);
    place_ball(2, 3.6029732244104622, 3.0605404894576789);
    place_ball(3, 3.7396076641822908, 2.3715708606636245);
    place_ball(4, 3.2634625287632324, 2.5933182270435942);
    write_resting_records();
    testing::strike_ball(4, 0.387, std::atan2(3.5 - 3.2634625287632324, 2.9 - 2.5933182270435942));
    fake.messages.clear();
    simulate_stroke();
    EXPECT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
}

// A ball that rolls off a ball lying by the boundary and comes down beyond the line goes off
// there, under the laws of every code: in golf it was left beyond the boundary in play, a position
// that the program then refused to read back.
TEST_F(ball_supports, a_ball_that_rolls_off_over_the_line_goes_off) {
    struct line {
        const char* name;
        double x, y;  // outwards
    };
    const line lines[] = {{"North", 0, 1}, {"East", 1, 0}, {"South", 0, -1}, {"West", -1, 0}};
    for (const int laws : {association_laws, wcf_golf_laws}) {
        play_game(laws, laws == wcf_golf_laws ? golf_13 : standard_26);
        gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
        const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
        const double m = gs.lawn_geometry.off_margin;
        for (const auto& side : lines) {
            for (const double inside : {0.5 * R(), 3 * R()}) {
                SCOPED_TRACE(std::string(laws == wcf_golf_laws ? "golf, " : "Association, ") +
                             side.name + ", " + std::to_string(inside) + " yd inside");
                clear_lawn();
                // Red's centre that far inside the off-line, in the middle of its side.
                const double x = side.x == 0 ? W / 3 : (side.x > 0 ? W - m - inside : m + inside);
                const double y = side.y == 0 ? L / 3 : (side.y > 0 ? L - m - inside : m + inside);
                place_ball(2, x, y);
                let_down_on(2, x + 0.6 * R() * side.x, y + 0.6 * R() * side.y);
                fake.messages.clear();
                simulate_stroke();
                ASSERT_EQ(stroke_fault(last_record_index / 2), "") << tvln_f1.Text2.text;
                ASSERT_NE(tvln_f1.Text2.text.find("Blue rolls off Red"), std::string::npos)
                    << tvln_f1.Text2.text;
                const bool went_off = tvln_f1.Text2.text.find(std::string("Blue goes off ") +
                                                              side.name) != std::string::npos;
                EXPECT_EQ(went_off, inside < 2 * R()) << tvln_f1.Text2.text;
                replace_balls_after_stroke();
                const std::string block = position_block_text();
                line_reader read(block);
                const auto state = std::make_unique<shared_state>(gs);
                position_controls controls;
                const auto fault = read_position_block(read, *state, controls);
                EXPECT_FALSE(fault.has_value()) << fault->description;
            }
        }
    }
}

}  // namespace
}  // namespace tavelin
