#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "foundation/course_table.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;
using testing::strike_ball;
using testing::stroke_test;

constexpr double north = 0;
constexpr double south = std::numbers::pi;

class hoop_passage : public stroke_test {
  protected:
    static double plane_distance() { return R() - gs.equipment_dimensions.upright_radius; }

    // Ball b set down on the line of hoop h, d yards short of it in the running direction s, and
    // struck through it with the strength in yards.
    static void run_hoop(int b, int h, int s, double d, double strength) {
        place_ball(b, gs.course.hoop_x[h], gs.course.hoop_y[h] - s * d);
        write_resting_records();
        strike_ball(b, strength, s > 0 ? north : south);
        simulate_stroke();
    }

    // The next stroke starts from where the last one left the balls.
    static void next_stroke() {
        gs.turn_state.next_shot_state = single_ball_stroke;
        gs.turn_state.end_of_go = 1;
        write_resting_records();
    }
};

// The first hoop of each course, run the right way by the striker: one point, the exact log
// lines, and the clips and continuation of the game.
TEST_F(hoop_passage, a_hoop_run_the_right_way_scores_once) {
    struct {
        int laws, game_type;
        const char* hoop;
        int hoop_number, direction;
        bool golf;
    } const cases[] = {
        {association_laws, standard_26, "Hoop 1", 1, 1, false},
        {usca_laws, standard_26, "Wicket 1", 1, 1, false},
        {association_laws, start_hoop3_22, "Hoop 3", 3, -1, false},
        {usca_laws, start_hoop5_18, "Wicket 5", 5, 1, false},
        {wcf_golf_laws, golf_13, "Hoop 1", 1, 1, true},
        {association_laws, golf_7, "Hoop 1", 1, 1, true},
    };
    for (const auto& c : cases) {
        play_game(c.laws, c.game_type);
        tvln_f1.Text2.text.clear();
        run_hoop(1, c.hoop_number, c.direction, 1.5, 3);
        const int begins = record_with_text(1, std::string("Begins running of ") + c.hoop);
        const int completes = record_with_text(1, std::string("Completes running of ") + c.hoop);
        ASSERT_GT(begins, 0) << c.hoop << " " << c.game_type;
        ASSERT_GT(completes, begins) << c.hoop;
        const auto& log = tvln_f1.Text2.text;
        const auto begin_line =
            event_line(1, begins, std::string("Blue begins running of ") + c.hoop);
        const auto complete_line =
            event_line(1, completes, std::string("Blue completes running of ") + c.hoop);
        EXPECT_NE(log.find(begin_line), std::string::npos) << log;
        EXPECT_NE(log.find(complete_line), std::string::npos) << log;
        EXPECT_LT(log.find(begin_line), log.find(complete_line));
        EXPECT_EQ(count_in_log(" completes running of "), 1u) << log;
        EXPECT_EQ(count_in_log(" begins running of "), 1u) << log;
        EXPECT_EQ(gs.turn_state.points[1], 1);
        EXPECT_EQ(tvln_f1.Panel3D4[1].caption, "1");
        EXPECT_EQ(gs.ball_state.hoop_run_state[1], not_running);
        const auto& next_name = gs.course.point_names[2];
        EXPECT_EQ(gs.ball_state.next_point[1], 2);
        EXPECT_EQ(tvln_f1.Panel3D6[1].caption, next_name);
        if (c.golf) {
            // Every ball contests the same hoop: all clips move on, and the turn ends.
            for (int b = 2; b <= 4; ++b) {
                EXPECT_EQ(gs.ball_state.next_point[b], 2) << b;
                EXPECT_EQ(tvln_f1.Panel3D6[b].caption, next_name);
            }
            EXPECT_EQ(gs.turn_state.hoop_scored, 0);
            EXPECT_EQ(gs.turn_state.end_of_go, 1);
            EXPECT_EQ(gs.stroke_context.golf_hoop_scored, c.laws == wcf_golf_laws ? -1 : 0);
        } else {
            EXPECT_EQ(gs.ball_state.next_point[3], 1);
            EXPECT_EQ(gs.turn_state.hoop_scored, 1);
            EXPECT_EQ(gs.turn_state.end_of_go, 0);
            EXPECT_EQ(gs.turn_state.continuation_bisque, 1);
            EXPECT_EQ(tvln_f1.Label7.caption, "Blue to play continuation shot");
        }
    }
}

TEST_F(hoop_passage, a_hoop_run_the_wrong_way_scores_nothing_and_a_later_right_run_does) {
    for (int laws : {association_laws, usca_laws, wcf_golf_laws}) {
        play_game(laws, laws == wcf_golf_laws ? golf_7 : standard_26);
        const std::string hoop = laws == usca_laws ? "Wicket 1" : "Hoop 1";
        run_hoop(1, 1, -1, 1.5, 3);
        const int begins = record_with_text(1, "  Begins going through " + hoop + " wrong way");
        const int finishes = record_with_text(1, "  Finishes going through " + hoop + " wrong way");
        ASSERT_GT(begins, 0) << laws;
        EXPECT_GT(finishes, begins);
        EXPECT_EQ(count_in_log("running"), 0u) << tvln_f1.Text2.text;
        EXPECT_EQ(gs.ball_state.next_point[1], 1);
        EXPECT_EQ(gs.turn_state.points[1], 0);
        EXPECT_EQ(gs.ball_state.hoop_run_state[1], not_running);

        next_stroke();
        strike_ball(1, 3, north);
        simulate_stroke();
        EXPECT_EQ(count_in_log(" completes running of " + hoop), 1u) << tvln_f1.Text2.text;
        EXPECT_EQ(gs.turn_state.points[1], 1);
    }
}

TEST_F(hoop_passage, a_ball_that_stops_in_the_jaws_completes_the_hoop_in_the_next_stroke) {
    for (int laws : {association_laws, usca_laws, wcf_golf_laws}) {
        play_game(laws, laws == wcf_golf_laws ? golf_13 : standard_26);
        run_hoop(1, 1, 1, 0.5, 0.5);
        const double y = gs.ball_state.ball_y[1] - gs.course.hoop_y[1];
        ASSERT_LT(std::fabs(y), plane_distance()) << laws;
        EXPECT_EQ(count_in_log(" begins running of "), 1u) << tvln_f1.Text2.text;
        EXPECT_EQ(count_in_log(" completes running of "), 0u);
        EXPECT_EQ(gs.ball_state.next_point[1], 1);

        next_stroke();
        strike_ball(1, 1, north);
        simulate_stroke();
        EXPECT_EQ(count_in_log(" begins running of "), 0u) << tvln_f1.Text2.text;
        EXPECT_EQ(count_in_log(" completes running of "), 1u);
        EXPECT_EQ(gs.ball_state.next_point[1], 2);
        EXPECT_EQ(gs.turn_state.points[1], 1);
    }
}

// Completions that score nothing: a half-bisque turn, a peel past the peel limit of handicap
// doubles, a golf ball its own side left in the jaws, a ball that began the wrong way.
TEST_F(hoop_passage, some_completions_score_nothing) {
    struct {
        const char* name;
        int laws, game_type, format, players, half_bisque, peels, striker, state;
        bool scores;
    } const cases[] = {
        {"half bisque", association_laws, standard_26, handicap_play, 2, half_bisque_turn, 0, 1,
         not_running, false},
        {"half bisque, USCA", usca_laws, standard_26, handicap_play, 2, half_bisque_turn, 0, 1,
         not_running, false},
        {"wcf bisque", wcf_golf_laws, golf_13, handicap_play, 2, wcf_bisque, 0, 1, not_running,
         false},
        {"peel at the limit", association_laws, standard_26, handicap_play, 4, 0, 4, 3, not_running,
         false},
        {"peel below the limit", association_laws, standard_26, handicap_play, 4, 0, 3, 3,
         not_running, true},
        {"peel at the limit, level play", association_laws, standard_26, level_play, 4, 0, 4, 3,
         not_running, true},
        {"in the jaws, own side", association_laws, golf_7, level_play, 2, 0, 0, 3, in_jaws, false},
        {"in the jaws, other side", association_laws, golf_7, level_play, 2, 0, 0, 2, in_jaws,
         true},
        {"begun the wrong way", association_laws, standard_26, level_play, 2, 0, 0, 1, wrong_way,
         false},
    };
    for (const auto& c : cases) {
        play_game(c.laws, c.game_type, c.format, c.players);
        gs.turn_state.striker = c.striker;
        gs.turn_state.half_bisque = c.half_bisque;
        gs.ball_state.partner_peels[c.striker] = c.peels;
        // Ball 1 lies in the jaws and is struck on; the striker is whoever the case says.
        place_ball(1, 7, 7 - plane_distance() / 2);
        gs.ball_state.hoop_run_state[1] = c.state;
        write_resting_records();
        strike_ball(1, 2, north);
        simulate_stroke();
        const std::string hoop = c.laws == usca_laws ? "Wicket 1" : "Hoop 1";
        EXPECT_EQ(gs.turn_state.points[1], c.scores ? 1 : 0) << c.name;
        EXPECT_EQ(count_in_log("Blue completes running of " + hoop), c.scores ? 1u : 0u) << c.name;
        EXPECT_EQ(record_with_text(1, "  Finishes going through " + hoop) > 0, !c.scores) << c.name;
        EXPECT_EQ(gs.ball_state.hoop_run_state[1], not_running) << c.name;
    }
}

// Rounding can leave a ball advanced to a plane a hair short of it; the crossing must still be
// one event, with the ball exactly on the plane.
TEST_F(hoop_passage, each_plane_crossing_is_one_event_with_the_ball_on_the_plane) {
    const double near_plane = 7 - plane_distance();
    const double far_plane = 7 + plane_distance();
    for (double start : {std::nextafter(near_plane, 0.0), near_plane - 1e-12, 6.7}) {
        for (double speed : {0.4, 1.0, 3.0}) {
            clear_lawn();
            place_ball(1, 7, start);
            write_resting_records();
            start_rolling_north(1, speed);
            simulate_stroke();
            EXPECT_TRUE(fake.messages.empty()) << start << " " << speed;
            const int begins = record_with_text(1, "Begins running of Hoop 1");
            const int completes = record_with_text(1, "Completes running of Hoop 1");
            ASSERT_GT(begins, 0) << start << " " << speed << tvln_f1.Text2.text;
            EXPECT_EQ(record(1, begins).y, near_plane);
            EXPECT_EQ(count_in_log(" begins running of "), 1u) << tvln_f1.Text2.text;
            if (completes > 0) {
                EXPECT_EQ(record(1, completes).y, far_plane);
                EXPECT_EQ(count_in_log(" completes running of "), 1u);
            }
            EXPECT_LE(last(1), 4) << tvln_f1.Text2.text;
        }
    }
}

// An American rover dead on two balls clears its deadness by going through any hoop, either
// way, for no point; backing out of a hoop clears nothing.
TEST_F(hoop_passage, a_usca_rover_dead_on_two_balls_goes_through_any_hoop) {
    struct {
        int game_type, hoop, direction;
        const char* hoop_name;
    } const cases[] = {
        {standard_26, 1, 1, "Wicket 1"},
        {standard_26, 2, -1, "Wicket 2"},
        {standard_26, 6, -1, "Wicket 6"},
        {four_point, 2, 1, "Wicket 2"},
    };
    for (const auto& c : cases) {
        play_game(usca_laws, c.game_type);
        const int rover = gs.game_options.points_per_ball;
        auto& balls = gs.ball_state;
        balls.next_point = {0, rover, 2, 2, 2};
        balls.deadness[1] = {0, 0, 1, 0, 1};
        run_hoop(1, c.hoop, c.direction, 1.5, 3);
        const std::string hoop = c.hoop_name;
        const int begins = record_with_text(1, "Begins running of " + hoop);
        const int through = record_with_text(1, "(rover) shoots through " + hoop);
        ASSERT_GT(begins, 0) << hoop << " " << tvln_f1.Text2.text;
        EXPECT_GT(through, begins) << tvln_f1.Text2.text;
        EXPECT_NE(
            tvln_f1.Text2.text.find(event_line(1, through, "Blue (rover) shoots through " + hoop)),
            std::string::npos);
        EXPECT_EQ(balls.deadness[1][2], 0);
        EXPECT_EQ(balls.deadness[1][4], 0);
        EXPECT_EQ(balls.next_point[1], rover);
        EXPECT_EQ(gs.turn_state.points[1], 0);
        EXPECT_EQ(tvln_f1.Label7.caption, "Blue to play continuation shot");
        EXPECT_EQ(balls.hoop_run_state[1], not_running);
    }

    // Into the jaws of hoop 1 from the north, then back out the way it came.
    play_game(usca_laws, standard_26);
    auto& balls = gs.ball_state;
    balls.next_point = {0, 13, 2, 2, 2};
    balls.deadness[1] = {0, 0, 1, 1, 0};
    run_hoop(1, 1, -1, 0.5, 0.5);
    EXPECT_EQ(balls.hoop_run_state[1], rover_running_south) << tvln_f1.Text2.text;
    next_stroke();
    strike_ball(1, 2, north);
    simulate_stroke();
    EXPECT_GT(record_with_text(1, "  Finishes going through Wicket 1"), 0) << tvln_f1.Text2.text;
    EXPECT_EQ(count_in_log("rover"), 0u);
    EXPECT_EQ(balls.deadness[1][2], 1);
    EXPECT_EQ(balls.hoop_run_state[1], not_running);
}

// Only a rover under the American laws gets the test, and only when dead on two balls.
TEST_F(hoop_passage, other_rovers_pass_hoops_unnoticed) {
    struct {
        int laws;
        per_ball<int> dead;
    } const cases[] = {
        {usca_laws, {0, 0, 1, 0, 0}},
        {association_laws, {0, 0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        play_game(c.laws, standard_26);
        gs.ball_state.next_point = {0, 13, 2, 2, 2};
        gs.ball_state.deadness[1] = c.dead;
        run_hoop(1, 1, 1, 1.5, 3);
        EXPECT_EQ(last(1), 2) << tvln_f1.Text2.text;
    }
}

// Ball 1 runs hoop 1 while ball `other` rolls along the line of the hoop that the point moves it
// on to: a golf point moves every ball on to hoop 2, and in the game in which a partner starts on
// 3-back the striker's first hoop moves its partner there.  At that moment the other ball lies
// before its new hoop, in its jaws (come in from either side, or there since the stroke began) or
// past it.  Only what it does from then on counts, and a ball that came into the jaws from beyond
// must come out on the playing side before it can run the hoop.
TEST_F(hoop_passage, a_ball_whose_hoop_changes_mid_stroke_runs_it_from_where_it_lies) {
    const double d = plane_distance();
    struct {
        const char* name;
        int game_type, other, hoop;
        double ahead, speed;  // the other ball at that moment: yards past the hoop's line, yd/s
        const char* events;   // the other ball's hoop events from then on
        bool scores;
        int state;  // its hoop_run_state at the end
    } const cases[] = {
        {"before the hoop", golf_19, 2, 2, -d - 0.3, 2,
         "Begins running of Hoop 2; Completes running of Hoop 2", true, not_running},
        {"in the jaws from the playing side, running on", golf_19, 2, 2, 0, 1.5,
         "Completes running of Hoop 2", true, not_running},
        {"in the jaws from the playing side, stopping there", golf_19, 2, 2, -0.12, 0.5, "", false,
         not_running},
        {"in the jaws from beyond, stopping there", golf_19, 2, 2, 0.12, -0.5, "", false,
         wrong_way},
        {"in the jaws from beyond, running back out", golf_19, 2, 2, 0, -1.5,
         "  Finishes going through Hoop 2 wrong way", false, not_running},
        {"in the jaws since the stroke began", golf_19, 2, 2, 0.05, 1,
         "Completes running of Hoop 2", true, not_running},
        {"past the hoop", golf_19, 2, 2, d + 0.1, 2.5, "", false, not_running},
        {"past the hoop, coming back", golf_19, 2, 2, d + 0.1, -1,
         "  Begins going through Hoop 2 wrong way;   Finishes going through Hoop 2 wrong way",
         false, not_running},
        {"partner before 3-back", partner_on_3back_18, 3, 4, -d - 0.3, 2,
         "Begins running of 3-back; Completes running of 3-back", true, not_running},
        {"partner past 3-back", partner_on_3back_18, 3, 4, d + 0.1, 2.5, "", false, not_running},
    };
    const double a = mu_r() * g();
    // Ball b rolling along y from y0 at the speed v0 (northward when positive).
    const auto roll = [&](int b, double x, double y0, double v0) {
        place_ball(b, x, y0);
        motion_record r;
        r.vy = v0;
        r.speed = std::fabs(v0);
        r.wx = -v0 / R();
        r.ay = v0 > 0 ? -a : a;
        r.status = rolling;
        start_ball(b, r);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play_game(association_laws, c.game_type);
        fake.messages.clear();
        // Ball 1 completes hoop 1 at t0; the other ball is rolled back from where it is then.
        const double v1 = 2.5, run = 2 * d + 0.1;
        const double t0 = (v1 - std::sqrt(v1 * v1 - 2 * a * run)) / a;
        const double sign = c.speed > 0 ? 1 : -1;
        const double v0 = c.speed + sign * a * t0;
        const double y0 = gs.course.hoop_y[c.hoop] + c.ahead - v0 * t0 + sign * a * t0 * t0 / 2;
        write_resting_records();
        roll(1, 7, 7 - d - 0.1, v1);
        roll(c.other, gs.course.hoop_x[c.hoop], y0, v0);
        simulate_stroke();

        EXPECT_TRUE(fake.messages.empty()) << fake.message_texts()[0];
        const int completes = record_with_text(1, "Completes running of Hoop 1");
        ASSERT_GT(completes, 0) << tvln_f1.Text2.text;
        EXPECT_NEAR(record(1, completes).time, t0, 1e-9);
        std::string events;
        for (int k = 1; k <= last(c.other); ++k) {
            if (text(c.other, k) == "Stops rolling and comes to rest") continue;
            events += (events.empty() ? "" : "; ") + text(c.other, k);
            EXPECT_GE(record(c.other, k).time, t0) << text(c.other, k);
        }
        EXPECT_EQ(events, c.events) << tvln_f1.Text2.text;
        const int side = gs.ball_state.ball_side[c.other];
        EXPECT_EQ(gs.turn_state.points[side], (side == 1 ? 1 : 0) + (c.scores ? 1 : 0));
        EXPECT_EQ(gs.ball_state.hoop_run_state[c.other], c.state);
    }
}

}  // namespace
}  // namespace tavelin
