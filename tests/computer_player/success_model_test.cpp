#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "computer_player/success_model.h"
#include "computer_player/target_spots.h"
#include "foundation/angles.h"
#include "foundation/normal_tables.h"
#include "planner_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using std::numbers::pi;

class success_model : public testing::planner_test {
  protected:
    void SetUp() override {
        planner_test::SetUp();
        fifth_turn_of_ball_1();
    }
    stroke_odds odds(char x, char next_letter = 0, croquet_placement placement = {}) {
        return a_probabilities(plan, x, next_letter, placement);
    }
    spot work(int b) const { return {plan.work_x[b], plan.work_y[b]}; }
};

TEST_F(success_model, sigma_from_the_full_game_handicap) {
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    struct {
        double handicap, half_hit_distance;
    } const cases[] = {{-3, 16}, {0, 9}, {2, 7}, {12, 3.75}, {24, 2}};
    for (const auto& c : cases) {
        EXPECT_NEAR(striker_sigma(c.handicap),
                    2 * std::asin(R0 / c.half_hit_distance) * 180 / pi / 0.6745, 1e-12)
            << c.handicap;
    }
    EXPECT_NEAR(striker_sigma(-3), 0.5346, 5e-5);
    EXPECT_NEAR(striker_sigma(0), 0.9504, 5e-5);
    // A handicap between the rows takes the nearest.
    EXPECT_EQ(striker_sigma(13.2), striker_sigma(14));
}

TEST_F(success_model, a_roquet_by_the_aiming_model) {
    gs.player_entry.handicaps[1][full_game_basis] = 2;
    put(1, 5, 5);
    put(2, 5, 15);
    roles(1, 2, 4);
    put(4, 20, 20);
    const stroke_odds a = odds('a');
    const double R0 = gs.equipment_dimensions.true_ball_radius;
    const float p =
        static_cast<float>(hit_probability(striker_sigma(2), 10, 2 * std::asin(R0 / 10)));
    EXPECT_EQ(a.ps, p);
    EXPECT_EQ(a.pd, static_cast<float>(1 - static_cast<double>(p)));
    // Both balls end a quarter of the distance on.
    EXPECT_NEAR(work(2).y, 17.5, 1e-12);
    EXPECT_NEAR(work(1).y, 17.5, 1e-12);

    // A third ball in the way: a certain breakdown, and nothing moves.
    put(1, 5, 5);
    put(2, 5, 15);
    put(3, 5, 10);
    const stroke_odds blocked = odds('e');
    EXPECT_EQ(blocked.ps, 0);
    EXPECT_EQ(blocked.pd, 1);
    EXPECT_EQ(work(1).y, 5);
    EXPECT_EQ(work(2).y, 15);

    // Closer than a ball radius the roquet is certain.
    testing::clear_lawn();
    put(1, 5, 5);
    put(2, 5, 5 + 0.5 * R());
    roles(1, 2, 4);
    EXPECT_EQ(odds('z').ps, 1);
}

TEST_F(success_model, a_rush_is_refused_past_a_60_degree_cut) {
    const spot T = in_front_of(next_hoop_of(1), 1.5);
    const spot B{14, 2};
    const double line = bearing_angle(B.x, B.y, T.x, T.y);
    for (const auto& [cut, ps_zero] : {std::pair{59.999, false}, std::pair{60.1, true}}) {
        testing::clear_lawn();
        put(2, B.x, B.y);
        const spot S = at_bearing(B, line - cut * pi / 180, -4);
        put(1, S.x, S.y);
        roles(1, 2, route_hoop);
        const stroke_odds f = odds('f');
        EXPECT_EQ(f.ps == 0, ps_zero) << cut;
        if (!ps_zero) {
            EXPECT_NEAR(work(2).x, T.x, 1e-12);
        }
    }
}

TEST_F(success_model, running_the_hoop) {
    const spot h1 = hoop(1);
    roles(1, no_role, no_role);
    // Far off the running line the stroke fails and the striker stays.
    const spot wide = h1 - spot{4 * std::sin(50 * pi / 180), 4 * std::cos(50 * pi / 180)};
    put(1, wide.x, wide.y);
    EXPECT_EQ(odds('h').ps, 0);
    EXPECT_EQ(work(1).x, wide.x);
    // From in front it succeeds by the aiming model and leaves the striker a yard beyond.
    put(1, h1.x - 0.2, h1.y - 3);
    const stroke_odds h = odds('h');
    EXPECT_GT(h.ps, 0);
    EXPECT_LT(h.ps, 1);
    EXPECT_NEAR(work(1).y, h1.y + 1, 1e-12);
    // From the jaws: 0.99.
    put(1, h1.x, h1.y);
    EXPECT_EQ(odds('h').ps, 0.99f);
    // The first turn's hoop stroke is judged from the start and reports it.
    gs.turn_state.number_of_turns = 1;
    const stroke_odds first = odds('h');
    EXPECT_TRUE(first.placed);
    EXPECT_EQ(first.place_x, W() / 4);
    EXPECT_EQ(first.place_y, gs.lawn_geometry.yard_line_distance);
}

TEST_F(success_model, croquet_strokes_and_leaves_have_fixed_odds) {
    put(1, 0, 0);
    put(3, 10, 10);
    roles(1, 3, 2);
    croquet_placement placement;
    placement.status = 1;
    placement.striker_x = 21;
    placement.striker_y = 28;
    // A take-off of 35 yards to the rush line: even odds.
    const stroke_odds B = odds('B', 'a', placement);
    EXPECT_EQ(B.ps, 0.5f);
    EXPECT_EQ(B.pd, 0.5f);
    EXPECT_EQ(work(1).x, 21);
    // No placement: a certain breakdown.
    placement.status = no_placement;
    EXPECT_EQ(odds('A', 'a', placement).ps, 0);
    placement.status = 3;
    EXPECT_EQ(odds('H', 'h', placement).ps, 0.7f);
    placement.status = 1;
    EXPECT_EQ(odds('H', 'h', placement).ps, 0.8f);
    EXPECT_EQ(odds('K', 0, placement).ps, 0.98f);

    // The leaves.
    put(1, 10, 10);
    put(3, 15, 15);
    roles(1, no_role);
    EXPECT_EQ(odds('o').ps, 0.98f);
    EXPECT_EQ(work(1).x, W());
    EXPECT_EQ(work(1).y, L());
    put(1, 10, 10);
    EXPECT_EQ(odds('r').ps, 0.99f);
    EXPECT_EQ(work(1).y, hoop(1).y - 1);
    put(1, 10, 10);
    EXPECT_EQ(odds('l').ps, 0.98f);
    EXPECT_NEAR(distance(work(1), {15, 15}), 1, 1e-12);
    gs.turn_state.number_of_turns = 1;
    const stroke_odds y = odds('y');
    EXPECT_EQ(y.ps, 0.999f);
    EXPECT_EQ(work(1).x, W() - gs.lawn_geometry.yard_line_distance);
    EXPECT_EQ(work(1).y, L() / 5);
    EXPECT_TRUE(y.placed);
    EXPECT_EQ(y.place_x, W() / 2);
}

TEST_F(success_model, pegging_out_and_unknown_letters) {
    const spot peg = peg_centre();
    put(1, peg.x, peg.y - 5);
    roles(1, no_role);
    const stroke_odds i = odds('i');
    EXPECT_EQ(i.ps, 0.7f);
    EXPECT_EQ(i.pd, 0);
    EXPECT_NEAR(work(1).y, peg.y + gs.equipment_dimensions.peg_radius + R(), 1e-12);
    const stroke_odds d = odds('D');
    EXPECT_EQ(d.ps, 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "D not recognised");
}

// On the slowest lawn the longest stroke is 2 yards.  A stroke that must carry a ball farther
// cannot leave the balls where the rest of its sequence is judged from, and breaks down, however
// well it is aimed; a leave goes as far towards its spot as the lawn lets it and keeps its odds.
TEST_F(success_model, on_the_slowest_lawn_a_stroke_beyond_the_longest_breaks_down) {
    gs.lawn_friction = testing::friction_of(testing::test_lawns[1]);
    update_max_distance_gauge();
    ASSERT_EQ(gs.lawn_friction.max_hit_distance, 2);
    const double ur = gs.equipment_dimensions.upright_radius;
    const double peg_radius = gs.equipment_dimensions.peg_radius;
    const spot h1 = hoop(1);
    const spot peg = peg_centre();
    const spot T = in_front_of(next_hoop_of(1), 1.5);  // where f rushes a ball to
    // A croquet stroke from ball 1 placed against ball 3 that sends the striker and the
    // croqueted ball the given distances.
    const auto croquet = [&](double striker, double croqueted) {
        put(1, 10, 10);
        put(3, 10, 10 + 2 * R());
        roles(1, 3, route_hoop);
        croquet_placement p;
        p.status = 1;
        p.striker_x = 10 - striker;
        p.striker_y = 10;
        p.croqueted_x = 10;
        p.croqueted_y = 10 + 2 * R() + croqueted;
        return p;
    };
    struct stroke_case {
        const char* name;
        char letter, next_letter;
        // Lays the balls out for a stroke that must carry a ball so many yards.
        std::function<croquet_placement(double)> lay_out;
    };
    const stroke_case cases[] = {
        {"roquet", 'a', 'A',
         [&](double yards) {
             put(1, 10, 10);
             put(2, 10, 10 + 2 * R() + yards);
             roles(1, 2, 4);
             put(4, 20, 20);
             return croquet_placement{};
         }},
        {"rush to the hoop", 'f', 'I',
         [&](double yards) {
             put(2, T.x, T.y - (yards - 0.5));
             put(1, T.x, T.y - (yards - 0.5) - 2 * R() - 0.5);
             roles(1, 2, route_hoop);
             return croquet_placement{};
         }},
        {"hoop run", 'h', 0,
         [&](double yards) {
             put(1, h1.x, h1.y - (yards - R() - ur));
             roles(1, no_role);
             return croquet_placement{};
         }},
        {"peg-out", 'i', 0,
         [&](double yards) {
             put(1, peg.x, peg.y - (yards + peg_radius + R()));
             roles(1, no_role);
             return croquet_placement{};
         }},
        {"take-off to the hoop", 'H', 'h', [&](double yards) { return croquet(yards / 1.025, 0); }},
        {"split to the hoop", 'I', 'h',
         [&](double yards) { return croquet(yards / 2, yards / 2); }},
    };
    for (const stroke_case& c : cases) {
        for (const double yards : {1.9, 2.1}) {
            SCOPED_TRACE(::testing::Message() << c.name << " of " << yards << " yards");
            testing::clear_lawn();
            const croquet_placement placement = c.lay_out(yards);
            const stroke_odds o = odds(c.letter, c.next_letter, placement);
            if (yards < 2) {
                EXPECT_GT(o.ps, 0);
            } else {
                EXPECT_EQ(o.ps, 0);
                EXPECT_EQ(o.pd, 1);
            }
        }
    }

    testing::clear_lawn();
    EXPECT_EQ(odds('N', 'n', croquet(10, 0.25)).ps, 0.95f);
    put(1, 20, 20);
    roles(1, no_role);
    EXPECT_EQ(odds('r').ps, 0.99f);
    EXPECT_EQ(work(1).y, hoop(1).y - 1);
}

}  // namespace
}  // namespace tavelin
