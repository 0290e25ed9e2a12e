/*
 * Checks what ball_runs_hoop does to the game state once a hoop is complete: points, clips,
 * deadness, the log and the striker's right to go on. Each test sets up a game with play_game,
 * adjusts the global state, then goes through complete_hoop, which fills the stroke context that
 * ball_runs_hoop reads. The results are read back from the same globals and from the main window's
 * captions. Blue, ball 1, is the striker throughout, so the ball number passed in decides whether
 * a hoop counts as the striker's own, a peel or an opponent's.
 */
#include "laws/hoop_running.h"

#include <gtest/gtest.h>

#include "foundation/course_table.h"
#include "laws/end_of_stroke.h"
#include "physics/stroke_fixture.h"

namespace tavelin {
namespace {

using testing::stroke_test;

// The moment the simulation calls the hoop running: ball b has just completed a hoop at 1.5 s,
// its event record being record 3.
class hoop_running : public stroke_test {
  protected:
    // Call play_game first, because the striker read here comes from the turn state. With
    // rover_hoop at 0 the hoop being run is the ball's own next point, so tests choose the hoop
    // through next_point; a rover's hoop has to be given by number.
    static void complete_hoop(int b, int rover_hoop = 0) {
        auto& context = gs.stroke_context;
        context.event_ball = b;
        context.event_ball_partner = partner_of(b);
        context.striker_partner = partner_of(gs.turn_state.striker);
        context.rover_hoop = rover_hoop;
        // The context holds the last record used, and ball_runs_hoop moves on to the next one.
        // Starting from 2 is why the tests read the event text from record 3.
        context.event_record = 2;
        format_event_time_text(1.5, context.event_time_text);
        gs.ball_state.hoop_run_state[b] = wrong_way;
        // The log starts empty on each call, so after two calls in a row only the second one's
        // lines are left to compare.
        tvln_f1.Text2.text.clear();
        ball_runs_hoop();
    }
};

// Who scores a hoop run by the striker, its partner or an opponent, and what the striker's
// side gains from it.
TEST_F(hoop_running, points_peels_and_the_strikers_continuation) {
    // side is the side that gets the point, while peels is read from side 1's count in every row.
    // Black's hoop gives 1 there because Black is Blue's partner; Red's leaves it at 0.
    struct {
        int laws, ball;
        const char* log;
        int side, peels;
        bool continues;
    } const cases[] = {
        {association_laws, 1, "Blue completes running of Hoop 1 (1.5 secs)\r\n", 1, 0, true},
        {association_laws, 3, "Black completes running of Hoop 1 (1.5 secs)\r\n", 1, 1, false},
        {association_laws, 2, "Red completes running of Hoop 1 (1.5 secs)\r\n", 2, 0, false},
        {usca_laws, 1, "Blue completes running of Wicket 1 (1.5 secs)\r\n", 1, 0, true},
        {usca_laws, 3, "Black completes running of Wicket 1 (1.5 secs)\r\n", 1, 1, false},
    };
    for (const auto& c : cases) {
        play_game(c.laws, standard_26);
        auto& balls = gs.ball_state;
        // Index 0 is unused, so this marks Red and Yellow as already roqueted. Without those marks
        // the check that only Blue's own hoop clears them would prove nothing.
        balls.roqueted_this_turn = {0, 0, 1, 0, 1};
        // Yellow is put past hoop 1 while the balls that have not scored are still for it. That
        // difference decides which deadness the American rows expect to be cleared.
        balls.next_point[4] = 2;
        balls.deadness[c.ball] = {0, 1, 1, 1, 1};
        balls.deadness[c.ball][c.ball] = 0;
        fake.beeps = 0;
        complete_hoop(c.ball);
        const auto& turn = gs.turn_state;
        EXPECT_EQ(tvln_f1.Text2.text, c.log);
        EXPECT_EQ(text(c.ball, 3), "Completes running of " + gs.course.point_names[1]);
        EXPECT_EQ(turn.points[c.side], 1);
        // Sides are numbered 1 and 2, so 3 - side is the other one: 3 - 1 = 2.
        EXPECT_EQ(turn.points[3 - c.side], 0);
        EXPECT_EQ(tvln_f1.Panel3D4[c.side].caption, "1");
        EXPECT_EQ(balls.partner_peels[1], c.peels) << c.ball;
        EXPECT_EQ(balls.next_point[c.ball], 2);
        EXPECT_EQ(tvln_f1.Panel3D6[c.ball].caption, gs.course.point_names[2]);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(balls.hoop_run_state[c.ball], not_running);
        // The striker's own hoop frees every ball for roquet again and continues the turn.
        EXPECT_EQ(balls.roqueted_this_turn[2], c.ball == 1 ? 0 : 1);
        EXPECT_EQ(turn.hoop_scored, c.continues ? 1 : 0);
        EXPECT_EQ(turn.end_of_go, c.continues ? 0 : 1);
        EXPECT_EQ(turn.continuation_bisque, c.continues ? 1 : 0);
        EXPECT_EQ(tvln_f1.Label7.caption, c.continues ? "Blue to play continuation shot" : "");
        // Under the American laws the ball that scored is alive again on the balls in play.
        EXPECT_EQ(balls.deadness[c.ball][4], c.laws == usca_laws ? 0 : 1);
        // The ball checked here is the scorer's partner, or Blue's other side when Red scores. It
        // is still for hoop 1, so the scorer stays dead on it even under the American laws.
        EXPECT_EQ(balls.deadness[c.ball][c.ball == 3 ? 1 : 3], 1);
    }
}

// The game type moves the four clips together under all three sets of laws, but only the WCF laws
// set the golf flag and mark the scorer and the ball touching it with 3, the value that exempts a
// ball from offside.
TEST_F(hoop_running, a_golf_hoop_moves_every_clip) {
    for (int laws : {wcf_golf_laws, association_laws, usca_laws}) {
        for (int ball : {1, 2}) {
            play_game(laws, golf_13);
            auto& balls = gs.ball_state;
            // Contact is recorded in both directions, as the matrix is symmetric. Yellow touches
            // the scorer and Black does not, which gives one ball that should be marked and one
            // that should not.
            balls.contact_matrix[ball][4] = balls.contact_matrix[4][ball] = 1;
            fake.beeps = 0;
            complete_hoop(ball);
            const int wcf = laws == wcf_golf_laws;
            for (int b = 1; b <= 4; ++b) {
                EXPECT_EQ(balls.next_point[b], 2) << laws << " " << ball << " " << b;
                EXPECT_EQ(tvln_f1.Panel3D6[b].caption, gs.course.point_names[2]);
            }
            EXPECT_EQ(gs.turn_state.points[balls.ball_side[ball]], 1);
            EXPECT_EQ(gs.stroke_context.golf_hoop_scored, wcf ? -1 : 0);
            EXPECT_EQ(balls.last_roqueted[ball], wcf ? 3 : 0);
            EXPECT_EQ(balls.last_roqueted[4], wcf ? 3 : 0);
            EXPECT_EQ(balls.last_roqueted[3], 0);
            // No continuation in golf, and no beep.
            EXPECT_EQ(gs.turn_state.hoop_scored, 0);
            EXPECT_EQ(tvln_f1.Label7.caption, "");
            EXPECT_EQ(fake.beeps, 0);
            EXPECT_EQ(balls.hoop_run_state[ball], not_running);
        }
    }
}

// The 18-point game whose second ball of a side starts on 3-back once the first has run hoop 1.
TEST_F(hoop_running, the_partner_goes_to_3back_when_the_first_ball_runs_hoop_1) {
    // Balls 1 and 3 form one side, 2 and 4 the other. Point 9 is 3-back.
    play_game(association_laws, partner_on_3back_18);
    auto& balls = gs.ball_state;
    // An opponent ball runs hoop 1: its partner goes to 3-back.
    complete_hoop(2);
    EXPECT_EQ(balls.next_point[4], 9);
    EXPECT_EQ(tvln_f1.Panel3D6[4].caption, "3-back");
    EXPECT_EQ(tvln_f1.Text2.text,
              "Red completes running of Hoop 1 (1.5 secs)\r\nYellow clip moved to 3-back\r\n");

    // The striker peels its partner through hoop 1 and does not run it itself.
    play_game(association_laws, partner_on_3back_18);
    complete_hoop(3);
    // Blue could still run hoop 1 later in this stroke, so neither clip is sent to 3-back yet; a
    // non-zero value keeps the question open.
    EXPECT_EQ(gs.stroke_context.pending_partner_clip, 2);
    EXPECT_EQ(tvln_f1.Text2.text,
              "Black completes running of Hoop 1 (1.5 secs)\r\nHave to see whether Blue scores "
              "Hoop 1\r\n");
    write_resting_records();
    // The end of the stroke settles it: Blue did not score, so Black counts as the first ball and
    // Blue's clip goes to 3-back.
    end_of_stroke_step();
    EXPECT_EQ(balls.next_point[1], 9);
    EXPECT_EQ(balls.next_point[3], 2);
    EXPECT_EQ(tvln_f1.Panel3D6[1].caption, "3-back");
    EXPECT_EQ(tvln_f1.Panel3D6[3].caption, "Hoop 2");
    EXPECT_NE(tvln_f1.Text2.text.find("Blue clip moved to 3-back\r\n"), std::string::npos);
    EXPECT_EQ(gs.stroke_context.pending_partner_clip, 0);

    // ... and then runs hoop 1 in the same stroke: the striker is the first ball of its side.
    play_game(association_laws, partner_on_3back_18);
    complete_hoop(3);
    // Black ran the hoop first, yet Blue's run in the same stroke takes precedence: Blue goes on
    // to hoop 2 and Black to 3-back, with nothing left for the end of the stroke.
    complete_hoop(1);
    EXPECT_EQ(gs.stroke_context.pending_partner_clip, 0);
    EXPECT_EQ(balls.next_point[1], 2);
    EXPECT_EQ(balls.next_point[3], 9);
    EXPECT_EQ(tvln_f1.Text2.text,
              "Blue completes running of Hoop 1 (1.5 secs)\r\nBlack clip moved to 3-back\r\n");
}

// A hoop by either ball of the striker's side raises the 34a counter. One by Red raises 34b for
// side 1, the side opposing the scorer. Association laws raise neither.
TEST_F(hoop_running, scoring_1back_under_the_american_laws_earns_special_relief) {
    struct {
        int laws, ball, a, b_side1, b_side2;
    } const cases[] = {
        {usca_laws, 1, 1, 0, 0},
        {usca_laws, 3, 1, 0, 0},
        {usca_laws, 2, 0, 1, 0},
        {association_laws, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        play_game(c.laws, standard_26);
        gs.ball_state.next_point[c.ball] = 7;  // 1-back
        complete_hoop(c.ball);
        const auto& relief = gs.special_relief_counters;
        EXPECT_EQ(relief.law34a_relief_due, c.a) << c.ball;
        EXPECT_EQ(relief.law34b_relief_due[1], c.b_side1) << c.ball;
        EXPECT_EQ(relief.law34b_relief_due[2], c.b_side2) << c.ball;
    }
}

// A rover clears its deadness by going through any hoop: no point, no clip, the striker's
// continuation.
TEST_F(hoop_running, an_american_rover_through_any_hoop) {
    struct {
        int game_type, ball, hoop;
        const char* hoop_name;
        const char* log;
        const char* text;
    } const cases[] = {
        {standard_26, 1, 4, "Wicket 4", "Blue (rover) shoots through Wicket 4 (1.5 secs)\r\n",
         "(rover) shoots through Wicket 4"},
        {four_point, 1, 2, "Wicket 2", "Blue (rover) shoots through Wicket 2 (1.5 secs)\r\n",
         "(rover) shoots through Wicket 2"},
        {standard_26, 2, 1, "Wicket 1", "Red (rover) sent through Wicket 1 (1.5 secs)\r\n",
         "(rover) sent through Wicket 1"},
    };
    for (const auto& c : cases) {
        play_game(usca_laws, c.game_type);
        auto& balls = gs.ball_state;
        const int rover = gs.game_options.points_per_ball;
        // Every other ball is past hoop 1, so here the rover's deadness is expected to clear on
        // all of them, unlike in the first test.
        balls.next_point = {0, 2, 2, 2, 2};
        // The rover's next point is its last one, whatever the game length, so running another
        // hoop must leave it unchanged.
        balls.next_point[c.ball] = rover;
        balls.deadness[c.ball] = {0, 1, 1, 1, 1};
        balls.deadness[c.ball][c.ball] = 0;
        complete_hoop(c.ball, c.hoop);
        EXPECT_EQ(tvln_f1.Text2.text, c.log);
        EXPECT_EQ(text(c.ball, 3), c.text);
        EXPECT_EQ(gs.stroke_context.hoop_text, c.hoop_name);
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(balls.deadness[c.ball][b], 0);
        EXPECT_EQ(balls.next_point[c.ball], rover);
        EXPECT_EQ(gs.turn_state.points[1] + gs.turn_state.points[2], 0);
        EXPECT_EQ(gs.turn_state.hoop_scored, c.ball == 1 ? 1 : 0);
        EXPECT_EQ(tvln_f1.Label7.caption, c.ball == 1 ? "Blue to play continuation shot" : "");
    }
}

// The hoop is scored before the roquet is made. Scoring frees the balls for roquet, so the reverse
// order would wipe the mark just put on Red.
TEST_F(hoop_running, a_ball_hit_in_the_jaws_becomes_the_roquet_when_the_hoop_is_completed) {
    play_game(association_laws, standard_26);
    gs.stroke_context.hoop_and_roquet_ball = 2;
    complete_hoop(1);
    const auto& turn = gs.turn_state;
    EXPECT_EQ(tvln_f1.Text2.text,
              "Blue completes running of Hoop 1 (1.5 secs)\r\n"
              "Blue gets Hoop and roquet on Red (1.5 secs)\r\n");
    // The roquet text takes the place of the hoop text in the same record, although the log keeps
    // both lines.
    EXPECT_EQ(text(1, 3), "Gets Hoop and roquet on Red");
    EXPECT_EQ(text(2, 3), "Roqueted by Blue");
    EXPECT_EQ(turn.roqueted_ball, 2);
    EXPECT_EQ(gs.ball_state.roqueted_this_turn[2], 1);
    EXPECT_EQ(gs.stroke_context.roquet_made, 1);
    EXPECT_EQ(gs.stroke_context.hoop_and_roquet_ball, 0);
    EXPECT_EQ(turn.hoop_scored, 1);
    EXPECT_EQ(turn.end_of_go, 0);
    // The turn goes on because of the roquet, so no continuation shot is granted or announced even
    // though the hoop counts.
    EXPECT_EQ(turn.continuation_bisque, 0);
    EXPECT_EQ(tvln_f1.Label7.caption, "");
}

}  // namespace
}  // namespace tavelin
