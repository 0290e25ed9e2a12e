/*
 * Drives user-defined ball movements from the editor to their effect on the game, through the same
 * menu, list and mouse handlers that the form uses. A typical test puts balls on the lawn, opens
 * the editor, clicks waypoints, ties events such as a roquet to them by ball and waypoint number,
 * then plays or cancels. The results are read from the shared state gs, the form tvln_f1, the log
 * and the messages caught by fake. Order matters: the position must stand before the editor opens,
 * and a waypoint must exist before an event is applied to it.
 */
#include "main_window/movement_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/course_table.h"
#include "main_window/views.h"
#include "main_window/whole_game_fixture.h"
#include "record/position_text.h"
#include "record/record_slots.h"
#include "support/offside_script.h"
#include "tools/movement_editor_fixture.h"
#include "tools/movement_waypoint_grid.h"

namespace tavelin {
namespace {

// The static helpers can do without the fixture object because they work on the globals gs and
// tvln_f1; set_up needs it for new_game and fake.
class movement_play : public testing::whole_game_test, public testing::movement_editor_steps {
  protected:
    // A game of the laws and type in its fifth turn, Blue to play a single-ball stroke: Blue at
    // (10, 10), Red at (20, 10) and Black at (5, 30) in play, Yellow off the lawn.
    void set_up(int laws, int type) {
        new_game(laws, type);
        testing::clear_lawn(1);
        testing::place_ball(1, 10, 10);
        testing::place_ball(2, 20, 10);
        testing::place_ball(3, 5, 30);
        // Starting from turn 5 lets a test tell the outcomes apart: the count still reads 5 when
        // the striker plays on and 6 when the turn has ended.
        gs.turn_state.number_of_turns = 5;
        redraw_lawn();
        // Cleared last, so that tests which count messages or compare the whole list see only what
        // their own steps raised.
        fake.messages.clear();
    }

    static void open_editor() { tvln_f1.menu_options_user_defined_ball_movements.click(); }

    // Ball b's waypoints added by clicks on the lawn.
    static void click_waypoints(int b, std::initializer_list<std::pair<double, double>> points) {
        auto& w = tvln_f1;
        // List positions start at 0 and balls at 1, so ball 2 is item 1. The selection is set only
        // when it differs, which spares the list a needless change.
        if (w.Combo4.list_index != b - 1) w.Combo4.set_list_index(b - 1);
        // Set on each call, because a test may have left the editor in move mode, where a click
        // shifts a waypoint instead of adding one.
        w.Combo7.set_list_index(add_mode);
        for (const auto& [x, y] : points) Form_MouseDown(ui::left_button, 0, x, y);
    }

    static void play() { tvln_f1.SSCommand4.click(); }

    // Closing takes three things together: the frame is hidden, the flag for existing movements is
    // back from -1 to 0, and no ball is being edited.
    static bool editor_closed() {
        return !tvln_f1.Frame7.visible && gs.user_movements.user_movements_exist == 0 &&
               gs.movement_editor.edit_ball == 0;
    }

    // Looks for a NaN or an infinity in the final places and in the motion records. Record 0, the
    // starting waypoint, is included, so a ball that was given no waypoints still has one record
    // checked.
    static bool all_finite() {
        for (int b = 1; b <= 4; ++b) {
            if (!std::isfinite(x_of(b)) || !std::isfinite(y_of(b))) return false;
            for (int k = 0; k <= gs.motion_record_store.last_motion_record[b]; ++k) {
                for (int field = 1; field <= 15; ++field) {
                    if (!std::isfinite(waypoint(b, k).field(field))) return false;
                }
            }
        }
        return true;
    }
};

TEST_F(movement_play, a_roquet_leads_to_the_croquet_stroke_and_a_new_position) {
    set_up(association_laws, standard_26);
    open_editor();
    click_waypoints(1, {{19.8, 10}, {15, 12}});
    click_waypoints(2, {{25, 10}});
    // The last argument counts from 0: 1 picks ball 2, Red, just as 1 picks the North boundary and
    // 3 the South one in the tests of balls going off.
    apply(1, 1, "Roquets", 1);
    // Contact and corner are given non-zero values for Black, which does not move, so that the
    // zeros found after play prove a reset and not merely an untouched default.
    set_contact(3, 2, 1);
    gs.ball_state.ball_corner[3] = 2;
    const int positions = gs.game_record.last_position;
    play();
    EXPECT_TRUE(editor_closed());
    EXPECT_TRUE(logged("Blue roquets Red (")) << log();
    EXPECT_EQ(state(), place_for_croquet);
    EXPECT_EQ(gs.turn_state.croqueted_ball, 2);
    EXPECT_EQ(instruction(), "Place Blue next to Red");
    // Exact equality is meant: the ball comes to rest on its last waypoint itself, not on a point
    // computed near it.
    EXPECT_EQ(x_of(2), 25);
    EXPECT_EQ(gs.ball_state.roqueted_this_turn[2], 1);
    // Indexed by the striker and holding the ball it hit, whereas roqueted_this_turn is indexed by
    // the ball that was hit.
    EXPECT_EQ(gs.ball_state.last_roqueted[1], 2);
    EXPECT_EQ(gs.ball_state.moved_this_stroke[2], 1);
    EXPECT_EQ(gs.ball_state.moved_this_stroke[3], 0);
    // Play, not the editing, forgets what the laws knew of the balls' places.
    EXPECT_EQ(gs.ball_state.contact_matrix[3][2], 0);
    EXPECT_EQ(gs.ball_state.ball_corner[3], 0);
    // One play records one position; the replay test below checks that the count then stays the
    // same.
    EXPECT_EQ(gs.game_record.last_position, positions + 1);
    EXPECT_GT(gs.trajectory_sample.stroke_duration, 0);
    EXPECT_TRUE(all_finite());
}

TEST_F(movement_play, a_hoop_run_scores_and_earns_the_continuation) {
    set_up(association_laws, standard_26);
    testing::place_ball(1, 7, 4);
    open_editor();
    click_waypoints(1, {{7, 7}, {7, 9}});
    apply(1, 1, "Runs hoop");
    tvln_f1.SSCommand2.click();  // Tidy puts the waypoint just through the hoop
    // Blue travels up the lawn from y 4 to y 9. At this height its trailing edge, y minus the ball
    // radius, is level with the near side of the uprights, hoop_y minus the upright radius, so the
    // ball has only just cleared the hoop's playing side.
    EXPECT_NEAR(waypoint(1, 1).y,
                gs.course.hoop_y[1] + gs.equipment_dimensions.ball_radius -
                    gs.equipment_dimensions.upright_radius,
                1e-12);
    play();
    EXPECT_TRUE(logged("Blue completes running of Hoop 1")) << log();
    EXPECT_EQ(gs.ball_state.next_point[1], 2);
    EXPECT_EQ(gs.turn_state.points[1], 1);
    EXPECT_EQ(state(), single_ball_stroke);
    // Still turn 5, since the hoop point earns another stroke.
    EXPECT_EQ(gs.turn_state.number_of_turns, 5);
    EXPECT_EQ(y_of(1), 9);
}

TEST_F(movement_play, a_stroke_that_makes_nothing_ends_the_turn) {
    set_up(association_laws, standard_26);
    open_editor();
    // The second leg has no length. A direction or a speed found by dividing by that length would
    // not be finite, which is what all_finite checks at the end.
    click_waypoints(1, {{10, 15}, {10, 15}});  // a double click on the last point
    play();
    EXPECT_EQ(instruction(), "End of Blue's go") << log();
    EXPECT_EQ(gs.turn_state.number_of_turns, 6);
    EXPECT_EQ(y_of(1), 15);
    EXPECT_TRUE(all_finite());
}

TEST_F(movement_play, a_croquet_stroke_goes_on_to_its_continuation) {
    set_up(association_laws, standard_26);
    auto& turn = gs.turn_state;
    // Two radii between the centres puts the balls in contact, as a croquet stroke requires.
    testing::place_ball(2, 10, 10 + 2 * gs.equipment_dimensions.ball_radius);
    // The state that a roquet and the placing of the ball would leave is written by hand, so that
    // the test depends on the croquet stroke alone.
    turn.next_shot_state = croquet_stroke;
    turn.croqueted_ball = 2;
    turn.end_of_go = 0;
    gs.ball_state.roqueted_this_turn[2] = 1;
    open_editor();
    click_waypoints(1, {{12, 14}});
    click_waypoints(2, {{10, 20}});
    play();
    EXPECT_EQ(instruction(), "Blue to play continuation shot") << log();
    EXPECT_EQ(state(), single_ball_stroke);
    EXPECT_EQ(turn.number_of_turns, 5);
    EXPECT_EQ(gs.ball_state.moved_this_stroke[2], 1);
}

// The striker pegged out in a croquet stroke ends its turn, as a played stroke would.
TEST_F(movement_play, a_striker_pegged_out_in_a_croquet_stroke_ends_the_turn) {
    set_up(association_laws, standard_26);
    auto& turn = gs.turn_state;
    const double L = gs.lawn_geometry.lawn_length, W = gs.lawn_geometry.lawn_width;
    // Distance between the centres of ball and peg when they touch. The first waypoint below lies
    // this far short of the lawn's centre, where the peg stands.
    const double reach = gs.equipment_dimensions.peg_radius + gs.equipment_dimensions.ball_radius;
    // With next_point at points_per_ball the peg is the only point Blue has left, so pegging out
    // is allowed.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
    testing::place_ball(1, W / 2, L / 2 - 3);
    testing::place_ball(2, W / 2 + 2 * gs.equipment_dimensions.ball_radius, L / 2 - 3);
    turn.next_shot_state = croquet_stroke;
    turn.croqueted_ball = 2;
    turn.end_of_go = 0;
    open_editor();
    click_waypoints(1, {{W / 2, L / 2 - reach}, {W / 2 - 1, L / 2 - 1}});
    click_waypoints(2, {{W / 2 + 3, L / 2 - 2}});
    apply(1, 1, "Pegs out");
    play();
    EXPECT_TRUE(logged("Blue pegs out (")) << log();
    EXPECT_EQ(gs.ball_state.ball_status[1], pegged_out);
    EXPECT_EQ(turn.points[1], 1);
    EXPECT_EQ(turn.side_pegged_out[1], 1);
    EXPECT_EQ(turn.number_of_turns, 6);
    // The test before this one shows that a croquet stroke normally leads to this instruction; a
    // ball that is out of the game cannot play it.
    EXPECT_NE(instruction(), "Blue to play continuation shot");
}

TEST_F(movement_play, an_american_roquet_makes_the_striker_dead_on_the_ball) {
    set_up(usca_laws, standard_26);
    open_editor();
    click_waypoints(1, {{19.8, 10}, {15, 12}});
    click_waypoints(2, {{25, 10}});
    apply(1, 1, "Roquets", 1);
    play();
    EXPECT_TRUE(logged("Blue roquets Red (")) << log();
    // The first index is the striker and the second the ball it is dead on.
    EXPECT_EQ(gs.ball_state.deadness[1][2], 1);
    EXPECT_EQ(state(), place_for_croquet);
}

TEST_F(movement_play, a_golf_hoop_scores_for_every_ball_and_ends_the_turn) {
    testing::scripted_offside offside(fake);
    offside.return_balls = false;
    set_up(wcf_golf_laws, golf_7);
    testing::place_ball(1, 7, 4);
    open_editor();
    click_waypoints(1, {{7, 7}, {7, 9}});
    apply(1, 1, "Runs hoop");
    tvln_f1.SSCommand2.click();
    play();
    EXPECT_TRUE(logged("Blue completes running of Hoop 1")) << log();
    EXPECT_EQ(gs.turn_state.points[1], 1);
    // Only Blue ran the hoop and has the point, yet all four balls go on to hoop 2, because in
    // golf the sides contest the same hoop.
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(gs.ball_state.next_point[b], 2) << b;
    // Unlike the association hoop test, running the hoop earns no further stroke here, so the
    // count goes from 5 to 6.
    EXPECT_EQ(gs.turn_state.number_of_turns, 6);
}

// The log names an upright and the peg in the game's words, one blank before the time.
TEST_F(movement_play, hits_on_an_upright_and_the_peg_are_logged_in_the_games_words) {
    struct {
        int laws;
        const char *hits_upright, *hits_peg;  // the editor's actions
        const char *upright_line, *peg_line;
    } const games[] = {
        {association_laws, "Hits (hoop)", "Hits peg", "Blue hits Hoop 2 (East upright) (",
         "Blue hits Peg ("},
        {usca_laws, "Hits (wicket)", "Hits stake", "Blue hits Wicket 2 (East upright) (",
         "Blue hits Stake ("},
    };
    for (const auto& game : games) {
        set_up(game.laws, standard_26);
        // Read after set_up, inside the loop, so that the sizes and the course belong to the game
        // just started.
        const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
        const auto& course = gs.course;
        open_editor();
        // The roquet at the end keeps the turn, and with it the stroke's lines in the log.
        click_waypoints(1, {{course.upright_x[4], course.upright_y[4] - 0.2},
                            {W / 2, L / 2 - 0.2},
                            {19.8, 10},
                            {15, 12}});
        click_waypoints(2, {{25, 10}});
        apply(1, 1, game.hits_upright, 3);
        apply(1, 2, game.hits_peg);
        apply(1, 3, "Roquets", 1);
        play();
        // An empty list shows that neither the editor nor the play refused anything; otherwise the
        // missing log lines would have another cause.
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
        EXPECT_TRUE(logged(game.upright_line)) << log();
        EXPECT_TRUE(logged(game.peg_line)) << log();
    }
}

TEST_F(movement_play, a_ball_going_off_is_logged_and_put_back_on_the_yard_line) {
    set_up(association_laws, standard_26);
    const double L = gs.lawn_geometry.lawn_length;
    open_editor();
    click_waypoints(1, {{10, 20}, {10, L}});
    apply(1, 2, "Goes off lawn", 1);
    tvln_f1.SSCommand2.click();
    play();
    EXPECT_TRUE(logged("Blue goes off North boundary (")) << log();
    // The ball left at y = L and is brought back one unit inside the boundary, with its place
    // computed and not asked of the user.
    EXPECT_EQ(y_of(1), L - 1);
    EXPECT_EQ(instruction(), "End of Blue's go");
}

// The turn ends only once the ball the replacement leaves to the user is placed.
TEST_F(movement_play, a_ball_to_be_placed_is_placed_before_the_turn_ends) {
    set_up(usca_laws, standard_26);
    const double line = gs.lawn_geometry.yard_line_distance;
    // Black stands on the yard line at x 10 and Blue goes off at x 10.3, so Black is in the way of
    // Blue's return and the user must choose the spot.
    testing::place_ball(3, 10, line);
    open_editor();
    click_waypoints(1, {{10, 5}, {10.3, -0.2}});
    apply(1, 2, "Goes off lawn", 3);
    play();
    EXPECT_TRUE(logged("Blue goes off South boundary (")) << log();
    EXPECT_EQ(state(), replace_on_line);
    EXPECT_EQ(instruction(), "Place Blue up to 45 inches from Black");
    // The turn is held at 5 while the placing is pending; place_at then completes it and the count
    // becomes 6.
    EXPECT_EQ(gs.turn_state.number_of_turns, 5);
    place_at(10.6, line);
    EXPECT_EQ(gs.turn_state.number_of_turns, 6) << log();
}

// Play-back plays a recorded movement with the replay flag set: the laws act, the record stays.
TEST_F(movement_play, a_replayed_movement_plays_without_recording) {
    set_up(association_laws, standard_26);
    open_editor();
    click_waypoints(1, {{19.8, 10}, {15, 12}});
    click_waypoints(2, {{25, 10}});
    apply(1, 1, "Roquets", 1);
    const int positions = gs.game_record.last_position;
    // Set only after the editing, so the movements are entered in the ordinary way and the flag
    // affects nothing but the play.
    gs.game_record.replaying_stroke = 1;
    EXPECT_TRUE(play_user_movements());
    gs.game_record.replaying_stroke = 0;
    EXPECT_EQ(gs.game_record.last_position, positions);
    EXPECT_EQ(state(), place_for_croquet);
    EXPECT_TRUE(editor_closed());
}

// A refused play leaves the editor open and the game where it was.
TEST_F(movement_play, overlaps_and_events_out_of_course_order_refuse_the_play) {
    set_up(association_laws, standard_26);
    const int positions = gs.game_record.last_position;
    open_editor();
    // Blue would end 0.05 from Red at (20, 10), less than the two radii that must separate their
    // centres.
    click_waypoints(1, {{20, 10.05}});
    play();
    EXPECT_EQ(fake.messages.back().text,
              "Blue and Red currently overlap at the end of this user defined movement.\r\n\r\n"
              "Please amend the final position of one of these balls.");
    EXPECT_TRUE(tvln_f1.Frame7.visible);

    // One hoop and then the peg remain, so both events are points Blue may score and only their
    // order can be at fault.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball - 1;
    tvln_f1.Combo7.set_list_index(move_mode);
    // In move mode the click takes the overlapping waypoint to (10, 12), which removes the first
    // reason for refusal. The two added next become waypoints 2 and 3.
    Form_MouseDown(ui::left_button, 0, 10, 12);
    click_waypoints(1, {{10, 14}, {10, 16}});
    apply(1, 2, "Runs hoop");
    // The peg-out is tied to waypoint 1 and the hoop to waypoint 2, so the ball would leave the
    // game before running its last hoop.
    apply(1, 1, "Pegs out");
    gs.movement_editor.event_row = 2;
    tvln_f1.SpinButton1.on_spin_up();  // the peg-out listed first
    play();
    EXPECT_EQ(fake.messages.back().text,
              "Please check that hoop and peg points are in correct chronological order.");
    EXPECT_TRUE(tvln_f1.Frame7.visible);
    EXPECT_EQ(gs.user_movements.user_movements_exist, -1);
    EXPECT_EQ(gs.game_record.last_position, positions);
    EXPECT_EQ(gs.ball_state.ball_status[1], in_play);
}

TEST_F(movement_play, cancel_drops_the_movements_and_keeps_the_laws_knowledge) {
    set_up(association_laws, standard_26);
    tvln_f1.Text1[0].set_text("7.5");
    set_contact(1, 2, 1);
    open_editor();
    click_waypoints(1, {{10, 15}});
    // The editor shows its own strength of 5 while it is open and keeps the user's 7.5 to restore
    // on cancel.
    EXPECT_EQ(tvln_f1.Text1[0].text, "5");
    tvln_f1.SSCommand5.click();
    EXPECT_TRUE(editor_closed());
    EXPECT_TRUE(tvln_f1.Frame1.visible);
    EXPECT_EQ(tvln_f1.Text1[0].text, "7.5");
    // Unlike play, which clears the contacts, cancel leaves the position as it was, so what was
    // known of it still holds.
    EXPECT_EQ(gs.ball_state.contact_matrix[1][2], 1);
    EXPECT_EQ(gs.user_movements.event_count, 0);

    // Movements read from a file were opened with no strength to put back.
    gs.user_movements.user_movements_exist = -1;
    // The value differs from both the earlier 7.5 and the editor's 5, so a strength wrongly
    // restored from either would show.
    tvln_f1.Text1[0].set_text("3");
    open_editor();
    tvln_f1.SSCommand5.click();
    EXPECT_EQ(tvln_f1.Text1[0].text, "3");
}

TEST_F(movement_play, the_editor_and_its_cancel_leave_no_details_of_the_last_stroke) {
    set_up(association_laws, standard_26);
    // What a stroke played before leaves for the windows of the last stroke.
    gs.trajectory_sample.trace_time_step = 0.02;
    gs.motion_record_store.last_motion_record[2] = 3;
    open_editor();
    EXPECT_EQ(gs.trajectory_sample.trace_time_step, 0);
    EXPECT_EQ(gs.motion_record_store.last_motion_record[2], 0);
    tvln_f1.menu_details_ball_movements.click();
    // Stops the test here if there is no message, since the next check reads element 0.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "No details available on the ball movements during the last shot.");

    // The waypoint gives Blue a motion record again, so the zeros below come from the cancel and
    // not from the opening.
    click_waypoints(1, {{10, 15}});
    tvln_f1.SSCommand5.click();
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(gs.motion_record_store.last_motion_record[b], 0);
    EXPECT_EQ(gs.trajectory_sample.trace_time_step, 0);
}

TEST_F(movement_play, the_editor_opens_only_for_a_stroke_a_person_plays) {
    set_up(association_laws, standard_26);
    auto& turn = gs.turn_state;
    turn.striker = 0;
    open_editor();
    EXPECT_EQ(fake.messages.back().text,
              "You must define the striker's ball before using this option.");
    // Each obstacle is removed before the next is set, so that each refusal has a single cause.
    turn.striker = 1;
    turn.next_shot_state = place_for_croquet;
    open_editor();
    EXPECT_EQ(fake.messages.back().text,
              "This option can only currently be used for single ball and croquet shots only");
    EXPECT_FALSE(tvln_f1.Frame7.visible);
    turn.next_shot_state = single_ball_stroke;
    gs.player_entry.player_auto[1] = 1;
    // Zeroed so that only the refusal for the automatic player is counted; that one is checked by
    // its beep, not by a message.
    fake.beeps = 0;
    gs.display_settings.sound = 1;
    open_editor();
    EXPECT_FALSE(tvln_f1.Frame7.visible);
    EXPECT_EQ(fake.beeps, 1);
    gs.player_entry.player_auto[1] = 0;
    open_editor();
    EXPECT_TRUE(tvln_f1.Frame7.visible);
    EXPECT_EQ(tvln_f1.menu_options_user_defined_ball_movements.shortcut, "F7");
}

// The movements are recorded with the position when they are played: the editor refuses what
// the position's record has no room for, and what was there stays.  A comment from a file here
// leaves no room for the starting waypoints, then room for them and one more.
TEST_F(movement_play, the_editor_refuses_what_the_record_has_no_room_for) {
    set_up(association_laws, standard_26);
    open_editor();
    // Despite its name, position_room gives the characters the position would take, not those
    // left. It is measured here with the starting waypoints, then again with one waypoint more.
    const std::size_t room_opened = position_room();
    click_waypoints(1, {{10, 15}});
    const std::size_t room_one_more = position_room();
    tvln_f1.SSCommand5.click();
    auto& comment = gs.game_record.comment;
    // What a comment costs beyond its own text: the label and the line end, 11 characters.
    const std::size_t comment_section = std::string("Comment: \r\n").size();
    const std::string refused = "With these movements the position would take up to ";

    // The total becomes room_opened + 11 + the comment's length = max_char + 1, a single character
    // too many, so even opening is refused.
    comment = std::string(max_char - room_opened - comment_section + 1, 'c');
    open_editor();
    EXPECT_TRUE(editor_closed());
    EXPECT_EQ(fake.message_texts(),
              std::vector<std::string>{refused + std::to_string(max_char + 1) +
                                       " characters to record, more than the " +
                                       std::to_string(max_char) +
                                       " that a position holds.\r\n\r\nA shorter comment "
                                       "would leave room for them."});

    // Without the extra 1, and measured with one waypoint, the total comes to exactly max_char,
    // which is still accepted.
    comment = std::string(max_char - room_one_more - comment_section, 'c');
    fake.messages.clear();
    open_editor();
    click_waypoints(1, {{10, 15}});
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(position_room(), max_char);
    // Taken after the waypoint that fits, so that the comparisons below reveal anything a refused
    // change leaves behind on the form.
    const std::string strength = tvln_f1.Text1[0].text;
    const auto grid = tvln_f1.Grid1.cells;
    const auto objects = tvln_f1.Combo6.items;
    const int object = tvln_f1.Combo6.list_index;
    // Neither another waypoint nor an event's text fits.
    click_waypoints(1, {{10, 20}});
    EXPECT_EQ(tvln_f1.Combo6.items, objects);
    EXPECT_EQ(tvln_f1.Combo6.list_index, object);
    apply(1, 1, "Goes off lawn", 1);
    ASSERT_EQ(fake.messages.size(), 2u);
    for (const auto& message : fake.message_texts()) {
        // Finding the text at position 0 makes this a test of the message's beginning; the figure
        // that follows depends on the change that was tried.
        EXPECT_EQ(message.rfind(refused, 0), 0u) << message;
        EXPECT_TRUE(
            message.ends_with(" that a position holds.\r\n\r\nThe change has not been made."))
            << message;
    }
    EXPECT_EQ(gs.motion_record_store.last_motion_record[1], 1);
    // A dash is the text of a waypoint without an event, so the refused event left no trace in the
    // record.
    EXPECT_EQ(gs.motion_record_store.motion_texts[1][1], "-");
    EXPECT_EQ(events(), 0);
    EXPECT_EQ(tvln_f1.Text1[0].text, strength);
    EXPECT_EQ(tvln_f1.Grid1.cells, grid);
    EXPECT_EQ(position_room(), max_char);
    EXPECT_TRUE(tvln_f1.Frame7.visible);
}

}  // namespace
}  // namespace tavelin
