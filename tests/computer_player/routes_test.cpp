/*
 * Checks how a turn is planned on paper: the possible routes are listed as strings, each route is
 * split into typed strokes, and each stroke is given the letters that can play it. In a route such
 * as "1 12-3-5" the striker 1 comes first, then the balls in the order they are used, and last 5
 * for the hoop or 6 for a leave. The tests change the global game state or the snapshot, plan
 * again, and compare routes, sequences and listings as exact text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "computer_player/routes.h"
#include "computer_player/stroke_kinds.h"
#include "computer_player/stroke_sequences.h"
#include "foundation/texts.h"
#include "planner_fixture.h"

namespace tavelin {
namespace {

class routes : public testing::planner_test {
  protected:
    void SetUp() override {
        // The base set-up clears the lawn, so it has to run before the balls are placed.
        planner_test::SetUp();
        // Turn five gives the ordinary choice of strokes; turn 1 narrows the leave to a single
        // letter, as a later test shows.
        fifth_turn_of_ball_1();
        // The balls stand in a row at x = 9, 14, 19 and 24, all at y = 10.
        for (int b = 1; b <= 4; ++b) put(b, 4 + 5 * b, 10);
        snapshot.ball_x = gs.ball_state.ball_x;
        snapshot.ball_y = gs.ball_state.ball_y;
    }
    // Plans afresh on each call, so a test can alter the state between two calls and compare the
    // results.
    route_list planned() { return a_possible_routes(snapshot); }
    sequence_list sequences(const route_list& r) { return a_possible_strokes(plan, r); }
    const std::vector<std::string>& of_route(const sequence_list& s, const route_list& r,
                                             const std::string& route) {
        // Routes count from 1 because entry 0 holds their number as text, while sequences count
        // from 0; hence the i - 1.
        for (int i = 1; i <= r.count(); ++i) {
            if (r.routes[static_cast<std::size_t>(i)] == route) {
                return s.sequences[static_cast<std::size_t>(i - 1)];
            }
        }
        // Static because the function returns a reference, which must stay valid after a failed
        // search too.
        static const std::vector<std::string> none;
        ADD_FAILURE() << "no route " << route;
        return none;
    }
    plan_snapshot snapshot;
};

TEST_F(routes, a_striker_with_the_other_three_balls_in_play) {
    const route_list r = planned();
    // Ordered choices of none, one, two or three of the other balls give 1 + 3 + 6 + 6 = 16, and
    // two endings each make 32. The assertion stops the test here if the count differs, before the
    // fixed indexes below are used.
    ASSERT_EQ(r.count(), 32);
    EXPECT_EQ(r.routes[0], "32");
    const std::vector<std::string> first_eight(r.routes.begin() + 1, r.routes.begin() + 9);
    EXPECT_EQ(first_eight,
              (std::vector<std::string>{"1 12-3-4-5", "1 12-3-4-6", "1 12-3-5", "1 12-3-6",
                                        "1 12-4-3-5", "1 12-4-3-6", "1 12-4-5", "1 12-4-6"}));
    EXPECT_EQ(r.routes[31], "1 15");
    EXPECT_EQ(r.routes[32], "1 16");
    const std::string head =
        "32 Possible Routes" + crlf + " 1  1 12-3-4-5" + crlf + " 2  1 12-3-4-6" + crlf;
    EXPECT_EQ(r.listing.substr(0, head.size()), head);
    EXPECT_NE(r.listing.find("32  1 16" + crlf), std::string::npos);
}

TEST_F(routes, croquet_from_a_roqueted_ball_starts_the_routes) {
    gs.turn_state.croqueted_ball = 3;
    const route_list r = planned();
    // Ball 3 is fixed as the start, so only balls 2 and 4 vary: 1 + 2 + 2 = 5 orders with two
    // endings each, ten routes.
    EXPECT_EQ(std::vector<std::string>(r.routes.begin() + 1, r.routes.end()),
              (std::vector<std::string>{"1 3-2-4-5", "1 3-2-4-6", "1 3-2-5", "1 3-2-6", "1 3-4-2-5",
                                        "1 3-4-2-6", "1 3-4-5", "1 3-4-6", "1 3-5", "1 3-6"}));
}

TEST_F(routes, starts_and_exclusions) {
    // Two balls that may start the turn, with no striker yet: 64 routes.
    gs.turn_state.striker = 0;
    snapshot.ball_enabled[1] = snapshot.ball_enabled[3] = true;
    const route_list both = planned();
    // Each of the two starting balls has 32 routes of its own.
    EXPECT_EQ(both.count(), 64);
    EXPECT_EQ(sequences(both).total, 602);

    // A ball roqueted this turn or not in play never occurs.
    snapshot.ball_enabled = {};
    gs.turn_state.striker = 1;
    gs.ball_state.roqueted_this_turn[2] = 1;
    gs.ball_state.ball_status[4] = pegged_out;
    const route_list r = planned();
    // Only ball 3 is left to use, so the orders are none or ball 3, each with two endings.
    EXPECT_EQ(std::vector<std::string>(r.routes.begin() + 1, r.routes.end()),
              (std::vector<std::string>{"1 13-5", "1 13-6", "1 15", "1 16"}));

    // No start at all.
    gs.turn_state.striker = 0;
    const route_list none = planned();
    // With neither a striker nor an enabled ball, the list holds just its count entry, "0".
    EXPECT_EQ(none.routes, std::vector<std::string>{"0"});
    EXPECT_EQ(none.listing, "No possible routes");
    const sequence_list s = sequences(none);
    EXPECT_EQ(s.total, 0);
    EXPECT_EQ(s.listing, "0 Possible routes" + crlf + "0 Possible stroke sequences" + crlf2);
}

TEST_F(routes, stroke_types_and_roles_along_a_route) {
    struct {
        const char* route;
        int k, type, ball, next, after_next;
    } const cases[] = {
        {"1 12-3-5", 1, roquet_then_ball, 2, 3, 5},
        {"1 12-3-5", 2, croquet_to_ball, 2, 3, 5},
        {"1 12-3-5", 3, roquet_then_hoop, 3, route_hoop, no_role},
        {"1 12-3-5", 4, croquet_to_hoop, 3, no_role, no_role},
        {"1 12-3-5", 5, hoop_stroke, no_role, no_role, no_role},
        {"1 12-6", 1, roquet_then_leave, 2, route_leave, no_role},
        {"1 12-6", 2, croquet_to_leave, 2, 3, no_role},
        {"1 12-6", 3, leave_stroke, no_role, no_role, no_role},
        {"1 1-2-5", 1, croquet_to_ball, 1, 2, 5},
    };
    // The same plan serves all cases, so the no_role values also show that roles from the case
    // before are cleared.
    for (const auto& c : cases) {
        int type = 0;
        a_find_stroke_type(plan, c.route, c.k, type);
        EXPECT_EQ(type, c.type) << c.route << " " << c.k;
        EXPECT_EQ(plan.plan_striker, 1);
        EXPECT_EQ(plan.plan_partner, 3);
        EXPECT_EQ(plan.plan_ball, c.ball) << c.route << " " << c.k;
        EXPECT_EQ(plan.plan_next, c.next) << c.route << " " << c.k;
        EXPECT_EQ(plan.plan_after_next, c.after_next) << c.route << " " << c.k;
    }
    EXPECT_TRUE(fake.messages.empty());
    // The 7 is a marker: a route that cannot be read must leave the type as it was.
    int type = 7;
    a_find_stroke_type(plan, "1 1x", 1, type);
    EXPECT_EQ(type, 7);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "This should not happen");
}

TEST_F(routes, sequences_of_each_route_and_their_listing) {
    const route_list r = planned();
    const sequence_list s = sequences(r);
    EXPECT_EQ(of_route(s, r, "1 15"), (std::vector<std::string>{"h"}));
    EXPECT_EQ(of_route(s, r, "1 16"), (std::vector<std::string>{"l", "n", "o", "p", "q", "r"}));
    // After C only f; after B neither a, e nor z.
    EXPECT_EQ(of_route(s, r, "1 12-5"), (std::vector<std::string>{"eHh", "eIh", "fIh"}));
    for (const auto& seq : of_route(s, r, "1 12-3-4-6")) {
        const auto c = seq.find('C');
        if (c != std::string::npos) {
            EXPECT_EQ(seq[c + 1], 'f') << seq;
        }
        EXPECT_LE(std::count(seq.begin(), seq.end(), 'b'), 1) << seq;
        const auto b = seq.find('B');
        if (b != std::string::npos) {
            EXPECT_EQ(std::string("aez").find(seq[b + 1]), std::string::npos);
        }
    }
    EXPECT_EQ(of_route(s, r, "1 12-3-4-6").size(), 15u);
    // Here "routes" is in lower case, while the route listing writes "Routes"; both are compared
    // exactly.
    const std::string listing_start = "32 Possible routes" + crlf + std::to_string(s.total) +
                                      " Possible stroke sequences" + crlf2;
    EXPECT_EQ(s.listing.substr(0, listing_start.size()), listing_start);
    // Numbering restarts at 1 for each route, and an empty line closes the block.
    const std::string last = "6 Sequences for Route 32" + crlf + "Route = 1 16" + crlf + "1 l" +
                             crlf + "2 n" + crlf + "3 o" + crlf + "4 p" + crlf + "5 q" + crlf +
                             "6 r" + crlf + crlf;
    EXPECT_EQ(s.listing.substr(s.listing.size() - last.size()), last);
}

TEST_F(routes, the_first_turn_leaves_only_the_shot_off_the_boundary) {
    gs.turn_state.number_of_turns = 1;
    // With no other ball in play, only the two routes without a ball remain.
    for (int b = 2; b <= 4; ++b) gs.ball_state.ball_status[b] = not_started;
    const route_list r = planned();
    ASSERT_EQ(r.count(), 2);
    const sequence_list s = sequences(r);
    EXPECT_EQ(of_route(s, r, "1 16"), std::vector<std::string>{"y"});
    EXPECT_EQ(of_route(s, r, "1 15"), std::vector<std::string>{"h"});
}

TEST_F(routes, a_striker_for_the_peg) {
    // A next point equal to the points per ball means the ball has only the peg left.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
    // Joins the letters of all sequences of all routes, so a letter missing here is offered
    // nowhere.
    const auto all_letters = [&] {
        std::string letters;
        const sequence_list s = sequences(planned());
        for (const auto& route : s.sequences) {
            for (const auto& seq : route) letters += seq;
        }
        return letters;
    };
    std::string letters = all_letters();
    // These letters must vanish once the striker has no hoop to make.
    for (const char never : std::string("hfrHI")) {
        EXPECT_EQ(letters.find(never), std::string::npos) << never;
    }
    EXPECT_NE(letters.find('i'), std::string::npos);
    EXPECT_NE(letters.find('J'), std::string::npos);
    EXPECT_EQ(letters.find('K'), std::string::npos);  // the partner is not for the peg
    // In handicap play i and J wait for the partner; with both for the peg K is offered.
    gs.game_options.handicap_format = handicap_play;
    letters = all_letters();
    EXPECT_EQ(letters.find('i'), std::string::npos);
    EXPECT_EQ(letters.find('J'), std::string::npos);
    // Ball 3 is the partner of ball 1, so now both are for the peg.
    gs.ball_state.next_point[3] = gs.game_options.points_per_ball;
    letters = all_letters();
    EXPECT_NE(letters.find('i'), std::string::npos);
    EXPECT_NE(letters.find('K'), std::string::npos);
}

}  // namespace
}  // namespace tavelin
