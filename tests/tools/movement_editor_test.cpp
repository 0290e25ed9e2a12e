/*
 * Works the movement editor through its window controls, as a person would, and checks the actions
 * it offers, the ones it refuses and the state it leaves. One event is recorded in several places:
 * a row of the event list, and the text and event number on the waypoints of the balls concerned.
 * Applying, deleting, reordering and moving events must keep these in step, so the tests read them
 * together. Each test starts from the lawn laid out by the fixture, and a step selects the ball
 * first, then its waypoint, then the action, because the lists offered depend on the selection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "main_window/lawn_setup.h"
#include "tools/movement_actions.h"
#include "tools/movement_editor_fixture.h"

namespace tavelin {
namespace {

using kinds = movement_event_kinds;
using strings = std::vector<std::string>;

class movement_editor : public testing::movement_editor_test {
  protected:
    // Needs at least one message shown, since back() on an empty list is undefined.
    const std::string& last_message() const { return fake.messages.back().text; }
};

TEST_F(movement_editor, opening_starts_every_ball_where_it_lies_and_keeps_a_set_left_open) {
    auto& f = tvln_f1;
    EXPECT_TRUE(f.Frame7.visible);
    EXPECT_EQ(gs.movement_editor.edit_ball, 1);
    EXPECT_EQ(f.Combo4.text, "Blue");
    EXPECT_EQ(f.Combo7.text, "Add");
    EXPECT_EQ(waypoint(2, 0).x, 20);
    EXPECT_EQ(waypoint_text(2, 0), "-");
    EXPECT_EQ(last_waypoint(1), 0);
    // The fixture clears user_movements_exist before it opens the editor. The second opening here
    // comes without that, so the added waypoint has to survive it.
    add_waypoints(1, {{10, 15}});
    open_movement_editor();
    EXPECT_EQ(last_waypoint(1), 1);
    EXPECT_EQ(waypoint(1, 1).y, 15);
}

// The action list by the ball, the laws and what is already applied.
TEST_F(movement_editor, the_action_list_follows_the_ball_the_code_and_the_events) {
    auto& f = tvln_f1;
    const strings striker_list{"- (no action)", "Roquets",   "Hits (ball)", "Collides with",
                               "Hits (hoop)",   "Runs hoop", "Hits peg",    "Goes off lawn"};
    EXPECT_EQ(f.Combo5.items, striker_list);
    EXPECT_EQ(f.Combo5.text, "Roquets");
    EXPECT_EQ(f.Combo6.items, (strings{"Blue", "Red", "Black", "Yellow"}));
    EXPECT_EQ(f.Combo6.text, "Blue");  // the editor opens on the first
    EXPECT_TRUE(f.Combo6.visible);
    choose_action("Hits (ball)");
    EXPECT_EQ(f.Combo6.text, "Red");  // an action chosen offers the ball after the striker

    // Another ball has no roquet to make.
    f.Combo4.set_list_index(1);
    EXPECT_EQ(f.Combo5.items, (strings{"- (no action)", "Hits (ball)", "Collides with",
                                       "Hits (hoop)", "Runs hoop", "Hits peg", "Goes off lawn"}));
    // With no roquet in the list, the first entry after "- (no action)" is again the one
    // preselected.
    EXPECT_EQ(f.Combo5.text, "Hits (ball)");

    // The last hoop run: the peg-out is offered instead, once.
    f.Combo4.set_list_index(0);
    // Leaves Blue one hoop to run before the peg. The applied run uses it up, so the entry at
    // index 5 turns into "Pegs out", and applying that removes the entry altogether.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball - 1;
    add_waypoints(1, {{10, 12}, {10, 14}, {10, 16}});
    apply(1, 1, "Runs hoop");
    EXPECT_EQ(f.Combo5.items[5], "Pegs out");
    apply(1, 2, "Pegs out");
    EXPECT_EQ(f.Combo5.items, (strings{"- (no action)", "Roquets", "Hits (ball)", "Collides with",
                                       "Hits (hoop)", "Hits peg", "Goes off lawn"}));

    // The uprights of the hoops on the lawn, and the boundaries.
    choose_action("Hits (hoop)");
    // Two uprights for each of six hoops. Index 1 is the second upright of hoop 1, so index 3 is
    // the second of hoop 2.
    EXPECT_EQ(f.Combo6.list_count(), 12);
    EXPECT_EQ(f.Combo6.items[1], "Hoop 1 (E)");
    EXPECT_EQ(f.Combo6.tooltip, "Hoop to which event applies");
    choose_action("Goes off lawn");
    EXPECT_EQ(f.Combo6.items, (strings{"West", "North", "East", "South"}));
    choose_action("Hits peg");
    EXPECT_FALSE(f.Combo6.visible);
}

TEST_F(movement_editor, the_action_list_under_the_american_and_the_golf_codes) {
    struct code {
        int laws, type;
        strings entries;
    };
    for (const code& c : {code{usca_laws,
                               standard_26,
                               {"- (no action)", "Roquets", "Hits (ball)", "Collides with",
                                "Hits (wicket)", "Runs wicket", "Hits stake", "Goes off lawn"}},
                          code{wcf_golf_laws,
                               golf_7,
                               {"- (no action)", "Hits (ball)", "Collides with", "Hits (hoop)",
                                "Runs hoop", "Hits peg", "Goes off lawn"}}}) {
        // The fixture has already opened the editor under the laws in force before, so the new
        // options are applied first and the lawn is then laid out again to build the lists from
        // them.
        auto& options = gs.game_options;
        options.laws = c.laws;
        options.game_type = c.type;
        options.terminology = c.laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        apply_game_options();
        gs.user_movements.user_movements_exist = 0;
        lay_out();
        EXPECT_EQ(tvln_f1.Combo5.items, c.entries) << c.laws;
        // The American runs-wicket entry applies a hoop run as the hoop entry does.
        add_waypoints(1, {{10, 12}, {10, 14}});
        // The golf list has no "Roquets", so its hoop entry sits at index 4 instead of 5.
        apply(1, 1, c.entries[5 - (c.laws == wcf_golf_laws ? 1 : 0)]);
        ASSERT_EQ(events(), 1);
        EXPECT_EQ(event(1)[event_kind], kinds::runs_hoop) << c.laws;
        EXPECT_EQ(waypoint_text(1, 1), "Runs " + gs.course.point_names[1]);
    }
    // Golf runs to its last hoop and offers no peg-out after it.
    gs.ball_state.next_point[1] = gs.game_options.points_per_ball;
    // next_point was changed without touching any control, so the list is rebuilt by a direct
    // call. The hoop run applied in the golf pass is still among the events.
    set_combo5();
    EXPECT_EQ(tvln_f1.Combo5.items, (strings{"- (no action)", "Hits (ball)", "Collides with",
                                             "Hits (hoop)", "Hits peg", "Goes off lawn"}));
}

// Each refusal of Apply leaves the events as they were.
TEST_F(movement_editor, apply_refuses_what_cannot_happen_with_its_message) {
    // Blue has waypoints 0 to 3 and Red only 0 and 1. Waypoint 1 gets the one event that must
    // survive every refusal, waypoint 2 is free, and waypoint 3 is Blue's last.
    add_waypoints(1, {{10, 12}, {10, 14}, {10, 16}});
    add_waypoints(2, {{22, 10}});
    apply(1, 1, "Hits (ball)", 1);
    ASSERT_EQ(events(), 1);
    // The object is an index in the object list, counted from 0, so 0 is Blue and 3 is Yellow; -1
    // leaves that list alone.
    struct refusal {
        int ball, waypoint;
        std::string entry;
        int object;
        std::string message;
    };
    const refusal refusals[] = {
        {1, 1, "Hits peg", -1,
         "You have already defined an event at this waypoint.\r\n\r\n"
         "Select '- (no action)' to delete the event at this waypoint."},
        {1, 0, "Hits peg", -1, "This event can not happen at the starting or finishing waypoints."},
        {1, 3, "Hits (hoop)", 0,
         "This event can not happen at the starting or finishing waypoints."},
        {1, 2, "Roquets", 3, "Yellow is not on the lawn."},
        {1, 2, "Hits (ball)", 0, "Ball colours are the same."},
        {1, 2, "Collides with", 1,
         "Please define more waypoints for Red before defining this action."},
        {1, 2, "Goes off lawn", 1, "Going off the lawn must be the last waypoint for a ball."},
    };
    for (const auto& r : refusals) {
        // Emptied for each case, so that exactly one message can be required of it.
        fake.messages.clear();
        apply(r.ball, r.waypoint, r.entry, r.object);
        ASSERT_EQ(fake.messages.size(), 1u) << r.message;
        EXPECT_EQ(last_message(), r.message);
        EXPECT_EQ(fake.messages.back().shown_icon, platform::icon::exclamation);
        EXPECT_EQ(events(), 1) << r.message;
    }
    // Twenty events at most.
    gs.user_movements.event_count = max_movement_events;
    fake.messages.clear();
    apply(1, 2, "Hits peg");
    EXPECT_EQ(last_message(), "You can only define up to a total of 20 events.");
}

TEST_F(movement_editor, applied_events_mark_both_balls_and_rebuild_the_movement) {
    auto& f = tvln_f1;
    // Blue runs 9.8 yards to the contact and then 5.2 to (15, 12), and Red runs 5. Blue's strength
    // must come to 20 yards.
    add_waypoints(1, {{19.8, 10}, {15, 12}});
    add_waypoints(2, {{25, 10}});
    apply(1, 1, "Roquets", 1);
    ASSERT_EQ(events(), 1);
    // The row reads, after its leading 0: ball 1, waypoint 1, object ball 2, object waypoint 0,
    // then the kind. Red's waypoint is 0 because it lies still until hit.
    EXPECT_EQ(event(1), (movement_event{0, 1, 1, 2, 0, kinds::roquet}));
    EXPECT_EQ(waypoint_text(1, 1), "Roquets Red");
    EXPECT_EQ(waypoint_text(2, 0), "Roq'd by Blue");
    EXPECT_EQ(waypoint_event(2, 0), 1);
    // Row 0 of the grid is the heading, so waypoint 1 is in row 2. The number in brackets is the
    // event's place in the event list.
    EXPECT_EQ(f.Grid1.cells[2][4], "Roquets Red  (1)");
    EXPECT_TRUE(f.Grid2.visible);
    EXPECT_EQ(f.Grid2.cells[1], (strings{"Blue", "1", "Red", "0", "Roquet"}));
    EXPECT_EQ(f.Combo5.items[1], "Hits (ball)");  // one roquet only
    // Blue's strength covers its own path and the five yards Red goes.
    EXPECT_NEAR(std::stod(f.Text1[0].text), 9.8 + std::hypot(4.8, 2) + 5, 1e-12);

    f.Combo4.set_list_index(0);
    add_waypoints(1, {{15, 14}});
    apply(1, 2, "Hits (hoop)", 3);
    EXPECT_EQ(waypoint_text(1, 2), "Hits Hoop 2 (E)");
    // Objects are stored counting from 1, so upright index 3 becomes 4. The same shift makes West,
    // index 0, object 1 in the event below.
    EXPECT_EQ(event(2), (movement_event{0, 1, 2, 4, 0, kinds::hits_hoop}));
    add_waypoints(1, {{1, 14}});
    apply(1, 4, "Goes off lawn", 0);
    EXPECT_EQ(waypoint_text(1, 4), "Goes off lawn (West)");
    EXPECT_EQ(event(3), (movement_event{0, 1, 4, 1, 3, kinds::goes_off_lawn}));
}

// Deleting or reordering events keeps the hoop runs in course order and every number in step.
TEST_F(movement_editor, deleting_and_reordering_events_renumber_them_and_their_hoops) {
    add_waypoints(1, {{10, 12}, {10, 14}, {10, 16}, {10, 18}});
    add_waypoints(2, {{24, 10}});
    // The hit lies between two hoop runs, so removing the first run must both renumber the events
    // and move the later run back a hoop.
    apply(1, 1, "Runs hoop");
    apply(1, 2, "Hits (ball)", 1);
    apply(1, 3, "Runs hoop");
    ASSERT_EQ(events(), 3);
    EXPECT_EQ(waypoint_text(1, 3), "Runs " + gs.course.point_names[2]);

    // Applying "- (no action)" deletes the event at the waypoint. The hit goes from number 2 to 1
    // on both balls, and the remaining run goes from 2 to 1 and becomes a run of the first hoop.
    apply(1, 1, "- (no action)");
    ASSERT_EQ(events(), 2);
    EXPECT_EQ(waypoint_text(1, 1), "-");
    EXPECT_EQ(waypoint_event(1, 2), 1);
    EXPECT_EQ(waypoint_event(2, 0), 1);
    EXPECT_EQ(waypoint_event(1, 3), 2);
    EXPECT_EQ(event(2)[event_object], 1);
    EXPECT_EQ(waypoint_text(1, 3), "Runs " + gs.course.point_names[1]);

    // The hit moves after the hoop run, and both balls' waypoints follow it.
    gs.movement_editor.event_row = 1;
    tvln_f1.SpinButton1.on_spin_down();
    EXPECT_EQ(gs.movement_editor.event_row, 2);
    EXPECT_EQ(event(1)[event_kind], kinds::runs_hoop);
    EXPECT_EQ(event(2)[event_kind], kinds::hits_ball);
    EXPECT_EQ(waypoint_event(1, 3), 1);
    EXPECT_EQ(waypoint_event(1, 2), 2);
    EXPECT_EQ(waypoint_event(2, 0), 2);
    tvln_f1.SpinButton1.on_spin_up();
    EXPECT_EQ(event(1)[event_kind], kinds::hits_ball);
    EXPECT_EQ(gs.movement_editor.event_row, 1);
}

// The spin buttons act only on rows and waypoints that exist.
TEST_F(movement_editor, the_spin_buttons_move_only_what_exists) {
    auto& f = tvln_f1;
    // With no events, not one of these rows can be moved, whether below the list, on the heading
    // or past the end.
    for (const int row : {-1, 0, 1, 2}) {
        gs.movement_editor.event_row = row;
        f.SpinButton1.on_spin_down();
        f.SpinButton1.on_spin_up();
        EXPECT_EQ(events(), 0);
        EXPECT_EQ(gs.movement_editor.event_row, row);
    }
    add_waypoints(1, {{10, 12}, {10, 14}, {10, 16}, {10, 18}});
    apply(1, 1, "Hits peg");
    apply(1, 2, "Hits (hoop)", 0);
    select_waypoint(1, 1);
    // The peg hit is at waypoint 1 and the hoop hit at 2. Moving down skips the occupied 2 and
    // lands on 3; waypoint 4 is the last and stays barred.
    f.SpinButton2.on_spin_down();  // past the hoop's waypoint, never onto the last
    EXPECT_EQ(waypoint_text(1, 3), "Hits peg");
    EXPECT_EQ(waypoint_text(1, 1), "-");
    // The event keeps its number in the list even though it now stands after the hoop hit on the
    // ball's path.
    EXPECT_EQ(event(1)[event_ball_waypoint], 3);
    EXPECT_EQ(gs.movement_editor.waypoint_row, 4);
    f.SpinButton2.on_spin_down();
    EXPECT_EQ(event(1)[event_ball_waypoint], 3);
    f.SpinButton2.on_spin_up();
    EXPECT_EQ(event(1)[event_ball_waypoint], 1);
    f.SpinButton2.on_spin_up();  // never the striker's first waypoint
    EXPECT_EQ(event(1)[event_ball_waypoint], 1);
}

TEST_F(movement_editor, the_distance_beyond_the_boundary_becomes_the_going_off_speed) {
    add_waypoints(1, {{10, 20}, {10, 34.99}});
    apply(1, 2, "Goes off lawn", 1);
    const double D = gs.lawn_friction.mu_rolling * gs.physics_constants.gravity;
    // A speed of -1 marks an answer that must leave the speed as it was.
    struct answer {
        std::string typed;
        double speed;
        std::string message;
    };
    const double far = gs.lawn_friction.max_hit_distance + 1;
    // Three yards give sqrt(2 * D * 3), which is sqrt(6 * D), stored to three decimals. An empty
    // answer sets the speed to 0 without a message, while a distance over the maximum, trailing
    // words or a negative number are refused.
    for (const answer& a :
         {answer{"", 0, ""}, answer{"3", std::round(std::sqrt(6 * D) * 1000) / 1000, ""},
          answer{std::to_string(far), -1,
                 "Distance is greater than maximum distance that a ball can be "
                 "hit on this lawn.\r\n\r\nNo change has been made."},
          answer{"3 yards", -1,
                 "That was not a valid number.\r\n\r\nNo change "
                 "has been made."},
          answer{"-2", -1,
                 "That was not a valid number.\r\n\r\nNo change "
                 "has been made."}}) {
        fake.messages.clear();
        fake.input_texts = {a.typed};
        // Read afresh for each answer, so a refused one is compared with the speed the earlier
        // answers left.
        const double before = waypoint(1, 2).speed;
        auto& grid = tvln_f1.Grid1;
        // Row 3 is waypoint 2, and column 3 is the speed column; the click there is what brings up
        // the prompt.
        grid.row = 3;
        grid.col = 3;
        grid.click();
        ASSERT_EQ(fake.input_prompts.size(), 1u);
        EXPECT_EQ(fake.input_prompts.back(),
                  "Please enter the distance (in yards) that Blue would travel after going off."
                  "\r\n\r\nThis will be automatically converted into a speed at this final "
                  "waypoint).");
        // Emptied so the next pass can again require exactly one prompt.
        fake.input_prompts.clear();
        EXPECT_DOUBLE_EQ(waypoint(1, 2).speed, a.speed < 0 ? before : a.speed) << a.typed;
        if (a.message.empty()) {
            EXPECT_TRUE(fake.messages.empty());
        } else {
            EXPECT_EQ(last_message(), a.message);
        }
        if (a.typed.empty()) {
            EXPECT_EQ(waypoint(1, 2).speed, 0);
        }
    }
}

TEST_F(movement_editor, delete_mode_removes_a_free_waypoint_and_keeps_events_off_the_last) {
    auto& f = tvln_f1;
    add_waypoints(1, {{10, 12}, {10, 14}, {10, 16}});
    add_waypoints(2, {{22, 10}, {24, 10}});
    // Events are applied before delete mode is chosen, because apply() also clicks a waypoint row
    // and in delete mode that click removes the waypoint.
    apply(1, 2, "Hits peg");
    apply(2, 1, "Hits (ball)", 2);
    ASSERT_EQ(events(), 2);
    f.Combo7.set_list_index(3);
    // Waypoint 1 is free and goes. The ones after it move down by one, so the peg hit follows from
    // 2 to 1, in the event and in the text alike.
    select_waypoint(1, 1);
    EXPECT_EQ(last_waypoint(1), 2);
    EXPECT_EQ(event(1)[event_ball_waypoint], 1);
    EXPECT_EQ(waypoint_text(1, 1), "Hits peg");
    // Deleting the last waypoint would leave the peg on the new last one.
    select_waypoint(1, 2);
    EXPECT_EQ(last_waypoint(1), 2);
    select_waypoint(1, 1);  // its event stays
    select_waypoint(1, 0);  // the start stays
    EXPECT_EQ(last_waypoint(1), 2);
    // Red's hit names Black's waypoint 0; deleting Red's free last waypoint moves nothing else.
    select_waypoint(2, 2);
    // This leaves Red's hit on its last waypoint, which is accepted for a hit on a ball though not
    // for Blue's peg hit above.
    EXPECT_EQ(last_waypoint(2), 1);
    // Row 3 no longer exists, so the selection drops to row 2, the new last waypoint.
    EXPECT_EQ(gs.movement_editor.waypoint_row, 2);
}

}  // namespace
}  // namespace tavelin
