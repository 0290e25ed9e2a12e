/*
 * Clicks items of the Options menu and checks the effect on the game state `gs`, on the ticks in
 * the menu, on the messages shown and on the redrawing of the lawn. The fixture starts the program
 * at x5 with three balls well apart, so a test changes only the state or the places it is about.
 * Clicks on the magnification items go through `magnify()`, which empties the fake's messages
 * first, so that `refusal()` reads the answer to that click alone. An accepted change leaves the
 * new size behind, so the loops that make several of them return to x5 with `back_to_x5()` before
 * the next.
 */
#include "main_window/options_menu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/speedup_window.h"
#include "main_window/startup.h"
#include "recording_canvas.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

// Half of 3.625 inches, in yards: 3.625 / 2 / 36, about 0.0503. The lawn is measured in yards, and
// a magnification multiplies this radius, so at x8 a ball reaches about 0.403 from its centre.
constexpr double true_ball_radius = 3.625 / 72;

class options_menu : public game_test {
  protected:
    options_menu() {
        start_program({});
        // Hoop 1 stands at (7, 7); the other hoops are out of the way in the south-west corner.
        gs.course.hoop_x[1] = gs.course.hoop_y[1] = 7;
        // The sizes in force belong to the magnification, so the fixture fixes both here and the
        // distances in the tests can be reckoned from x5.
        back_to_x5();
        gs.turn_state.next_shot_state = awaiting_ball;
        // Blue, Red and Black in play well apart, Yellow not yet started.
        place(1, 10, 20);
        place(2, 20, 20);
        place(3, 20, 10);
    }

    // Sets the state directly, without the menu's checks, so it works from any position and moves
    // neither the balls nor the tick. The index, the factor and the scaled sizes must agree, and
    // the scaling comes last because it works from the new factor. Without this call between two
    // accepted changes to the same item, the second `magnify()` would find that index already set
    // and return false.
    static void back_to_x5() {
        gs.display_settings.magnification_index = 4;
        gs.display_settings.magnification = 5;
        scale_object_dimensions();
    }

    static void place(int ball, double x, double y, int status = in_play) {
        gs.ball_state.ball_x[ball] = x;
        gs.ball_state.ball_y[ball] = y;
        gs.ball_state.ball_status[ball] = status;
    }

    // Chooses the magnification item and tells whether the magnification changed to it.
    bool magnify(int index) {
        fake.messages.clear();
        // Read before the click, as the click overwrites it. A click on the item already in force
        // therefore counts as no change, even when no message is shown.
        const int before = gs.display_settings.magnification_index;
        tvln_f1.menu_options_magnification[static_cast<std::size_t>(index)].click();
        return gs.display_settings.magnification_index == index && index != before;
    }

    // Empty when the last click was accepted. The tests also stream it into failed expectations,
    // where it tells why a change was refused.
    std::string refusal() const { return fake.messages.empty() ? "" : fake.messages[0].text; }
};

TEST_F(options_menu, a_pending_croquet_stroke_or_group_placement_refuses_the_change) {
    const std::string cannot = "It is not possible to reset the magnification when about to play ";
    struct pending {
        int state, number_in_group;
        std::string message;
    };
    // The group cases hold one ball fewer than the contact needs, 2 of three and 3 of four, and
    // are refused. The same states with the full number, 3 and 4, are accepted in the next test.
    const pending cases[] = {
        {croquet_stroke, 0, cannot + "a croquet stroke."},
        {place_group_3, 2, cannot + "a three ball contact."},
        {place_group_4, 3, cannot + "a four ball contact."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        gs.turn_state.next_shot_state = c.state;
        gs.turn_state.number_in_group = c.number_in_group;
        EXPECT_FALSE(magnify(2));
        EXPECT_EQ(refusal(), c.message);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
        // A refusal must leave everything as it was: the factor stays 5 and the tick stays on item
        // 4, although item 2 was clicked.
        EXPECT_EQ(gs.display_settings.magnification, 5);
        EXPECT_TRUE(tvln_f1.menu_options_magnification[4].checked);
    }
}

// Put down and not yet confirmed, the striker is taken back in hand and waits to be put down
// again: its confirmation would otherwise start the croquet stroke from off the lawn.
TEST_F(options_menu, a_striker_waiting_to_be_placed_is_taken_back_in_hand) {
    // The first element is written as a `std::pair` so that the type of the list can be deduced;
    // the others take their type from it.
    for (const auto& [state, group] :
         {std::pair{place_for_croquet, 0}, {place_group_3, 3}, {place_group_4, 4}}) {
        gs.turn_state.next_shot_state = state;
        gs.turn_state.number_in_group = group;
        gs.turn_state.striker = 2;
        gs.turn_state.placed = 1;
        place(2, 20, 20);
        back_to_x5();
        EXPECT_TRUE(magnify(3)) << refusal();
        EXPECT_EQ(gs.ball_state.ball_x[2], -1);
        // Two and a half ball diameters above 17.5, the middle of a 35-yard lawn. The factor is 5,
        // the size before the change, and not the 3 just chosen: 2.5 * 0.0503 * 5 * 2 is about
        // 1.26, which puts the ball near 18.76.
        EXPECT_DOUBLE_EQ(gs.ball_state.ball_y[2], 17.5 + 2.5 * true_ball_radius * 5 * 2);
        EXPECT_EQ(gs.turn_state.placed, 0);
    }
}

TEST_F(options_menu, balls_in_contact_refuse_the_change_outside_the_golf_rules) {
    // Blue and Black lie far apart, at (10, 20) and (20, 10), so it is the matrix entry and not
    // the distance that refuses the change. The entry is still set when golf accepts it.
    gs.ball_state.contact_matrix[1][3] = 1;
    EXPECT_FALSE(magnify(1));
    EXPECT_EQ(refusal(),
              "It is not possible to reset the magnification when two balls (Blue and Black) are "
              "in contact.");
    gs.game_options.laws = wcf_golf_laws;
    EXPECT_TRUE(magnify(1)) << refusal();
}

TEST_F(options_menu, the_change_is_refused_where_the_bigger_balls_would_overlap) {
    const std::string cannot = "It is not possible to reset the magnification to x";
    struct overlap {
        double blue_x, blue_y;
        double red_x;
        int laws;
        int refused_index, allowed_index;
        std::string message;
    };
    // The balls' centres and the new size decide. Blue and Red 0.5 apart overlap at x8, where two
    // radii make 0.806. Blue 0.25 from the peg's centre at (14, 17.5) overlaps it at x8, since the
    // ball's radius alone is 0.403. In the last case a smaller size is refused too: at 0.25 apart,
    // two radii at x3 still make 0.302.
    const overlap cases[] = {
        {14.25, 17.5, 20, association_laws, 5, 3,
         cannot + "8 because it would lead to the superposition of the Peg and a ball (Blue)."},
        {6.2, 7, 20, association_laws, 5, 1,
         cannot + "8 because it would lead to the superposition of a Hoop and a ball (Blue)."},
        {6.2, 7, 20, usca_laws, 5, 1,
         cannot + "8 because it would lead to the superposition of a Wicket and a ball (Blue)."},
        {10, 20, 10.5, association_laws, 5, 1,
         cannot + "8 because it would lead to the superposition of two balls (Blue and Red)."},
        {10, 20, 10.25, association_laws, 3, 2,
         cannot + "3 because it would lead to the superposition of two balls (Blue and Red)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The value of the laws serves as the index of the option. Under `usca_laws` the same
        // place of Blue is refused with Wicket in the message instead of Hoop.
        ui::select_option(tvln_f4.laws, static_cast<std::size_t>(c.laws));
        place(1, c.blue_x, c.blue_y);
        place(2, c.red_x, 20);
        back_to_x5();
        // The refused item comes first, because a refusal leaves x5 in force for the second click.
        // The accepted one then shows that the size, and not the position itself, stood in the
        // way.
        EXPECT_FALSE(magnify(c.refused_index));
        EXPECT_EQ(refusal(), c.message);
        EXPECT_TRUE(magnify(c.allowed_index)) << refusal();
    }
}

TEST_F(options_menu, overlaps_count_only_balls_in_play_and_on_the_lawn) {
    place(1, 14.25, 17.5, in_hand);  // beside the peg, but in hand
    place(2, 10, 20);
    // 0.3 from Red, less than the 0.806 that two balls need at x8. A ball with status
    // `lifted_block` counts here just as one in play does.
    place(4, 10.3, 20, lifted_block);
    place(3, -1, 20.1);  // in play at -1, beside the lawn: no overlap with another ball
    EXPECT_FALSE(magnify(5));
    EXPECT_EQ(refusal(),
              "It is not possible to reset the magnification to x8 because it would lead to the "
              "superposition of two balls (Red and Yellow).");
    // Yellow is now only 0.1 from Black, but both lie beside the lawn at -1, so neither counts.
    place(4, -1, 20);
    EXPECT_TRUE(magnify(5)) << refusal();
}

TEST_F(options_menu, a_change_moves_the_tick_and_parks_the_waiting_balls_by_their_new_size) {
    place(3, 5, 5, pegged_out);
    tvln_f1.mallet_angle = 1.5;
    EXPECT_TRUE(magnify(5)) << refusal();
    // No head drawn at the old size is left to be erased.
    EXPECT_EQ(tvln_f1.mallet_angle, -1);
    const auto& items = tvln_f1.menu_options_magnification;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)].checked, i == 5);
    EXPECT_EQ(gs.display_settings.magnification, 8);
    EXPECT_DOUBLE_EQ(gs.equipment_dimensions.ball_radius, true_ball_radius * 8);
    // Black is pegged out and Yellow has not started, and both wait at -1 beside the lawn. Each
    // step in the ball's number is 1.1 diameters at the new size: at x8 Black goes to about 3.33
    // and Yellow to about 2.44, so they do not touch.
    for (const int b : {3, 4}) {
        EXPECT_EQ(gs.ball_state.ball_x[b], -1);
        EXPECT_DOUBLE_EQ(gs.ball_state.ball_y[b], 2 + (9 - 2 * b) * 1.1 * true_ball_radius * 8);
    }
    EXPECT_EQ(gs.ball_state.ball_x[1], 10);
}

// A ball waiting to be replaced near another ball or the peg is asked for with the nine inches
// at the new size.
TEST_F(options_menu, a_replacement_waiting_is_asked_for_with_the_new_gap) {
    auto& turn = gs.turn_state;
    turn.striker = 1;
    turn.bm = 2;
    turn.bs = 3;
    // At x3 the nine inches become 3 * 9 = 27 in each of the instructions.
    const struct {
        int state;
        const char* instruction;
    } cases[] = {
        {replace_on_line, "Place Red up to 27 inches from Black"},
        {replace_near_peg, "Place Blue within 27 inches of peg"},
        {replace_near_ball, "Place Blue within 27 inches of Black"},
    };
    for (const auto& c : cases) {
        back_to_x5();
        turn.next_shot_state = c.state;
        EXPECT_TRUE(magnify(3)) << refusal();
        EXPECT_EQ(tvln_f1.Label7.caption, c.instruction);
    }
}

TEST_F(options_menu, toggles_follow_their_check_marks) {
    auto& display = gs.display_settings;
    // The item and the setting are held by reference, so the values read after a click are the
    // live ones. `first` and `second` are the settings after one click and after two; a `first` of
    // 0 means that the item starts switched on. The pause items store -1 for on, hence the tick is
    // compared with "not 0" and not with 1.
    struct toggle {
        ui::menu_item& item;
        int& setting;
        int first, second;
    };
    auto& f1 = tvln_f1;
    const toggle cases[] = {
        {f1.menu_options_perfect_shooting, display.perfect_shooting, 0, 1},
        {f1.menu_options_sound, display.sound, 0, 1},
        {f1.menu_options_reverse_alignment, display.reverse_alignment, 1, 0},
        {f1.menu_options_show_trails, display.show_trails, 0, 1},
        {f1.menu_options_yardage_markers, display.show_yardage_markers, 1, 0},
        {f1.menu_options_yardage_grid, display.show_yardage_grid, 1, 0},
        {f1.menu_options_show_thinking, display.show_thinking, 0, 1},
        {f1.menu_options_print_details, display.print_details, 1, 0},
        {f1.menu_options_save_settings, display.save_settings, 0, 1},
        {f1.menu_options_pauseFB, display.pause_comments_back, -1, 0},
        {f1.menu_options_pausePP, display.pause_comments_play, -1, 0},
        {f1.menu_options_pauseFF, display.pause_comments_forward, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.name);
        c.item.click();
        EXPECT_EQ(c.setting, c.first);
        EXPECT_EQ(c.item.checked, c.first != 0);
        c.item.click();
        EXPECT_EQ(c.setting, c.second);
        EXPECT_EQ(c.item.checked, c.second != 0);
    }
}

TEST_F(options_menu, only_the_yardage_items_and_a_change_of_magnification_redraw_the_lawn) {
    testing::recording_canvas canvas;
    tvln_f1.attach_canvas(&canvas);
    // A redraw starts by clearing the picture.
    const auto redraws = [&] {
        const auto clears = canvas.of(testing::drawn_shape::clear, tvln_f1.back_colour).size();
        canvas.shapes.clear();
        return clears;
    };
    tvln_f1.menu_options_sound.click();
    EXPECT_EQ(redraws(), 0u);
    tvln_f1.menu_options_yardage_markers.click();
    EXPECT_GT(redraws(), 0u);
    tvln_f1.menu_options_yardage_grid.click();
    EXPECT_GT(redraws(), 0u);
    EXPECT_TRUE(magnify(5)) << refusal();
    EXPECT_GT(redraws(), 0u);
    // The canvas is local to this test while the window outlives it, so the window must let go of
    // it before it is destroyed.
    tvln_f1.attach_canvas(nullptr);
}

TEST_F(options_menu, the_speedup_window_stores_only_on_ok_and_keeps_its_list) {
    auto& window = tvln_f12;
    int chosen = 5;
    bool ok = true;
    // -2 cannot be a selection, as -1 already stands for none, so a window that was never shown
    // would be noticed.
    int shown_selection = -2;
    // Runs while the window is shown: it notes the selection found on opening, makes its own and
    // closes the window with one of the two buttons. `chosen` and `ok` are captured by reference,
    // so changing them below steers the later openings.
    fake.modal_scripts["tvln_f12"] = [&](ui::window_model&) {
        shown_selection = window.Combo1.list_index;
        window.Combo1.set_list_index(chosen);
        (ok ? window.SSCommand1 : window.SSCommand2).click();
    };
    tvln_f1.menu_options_specify_speedup_fator.click();
    EXPECT_EQ(window.caption, "Specify the Speedup Factor");
    ASSERT_EQ(window.Combo1.list_count(), 10);
    EXPECT_EQ(window.Combo1.items[0], "As fast as possible");
    EXPECT_EQ(window.Combo1.items[1], "Realistic true speed");
    EXPECT_EQ(window.Combo1.items[2], " 2 times realistic true speed");
    // From entry 2 on the speed doubles with each entry: entry i stands for 2^(i - 1) times, so
    // entry 9 gives 2^8 = 256.
    EXPECT_EQ(window.Combo1.items[9], " 256 times realistic true speed");
    EXPECT_EQ(shown_selection, 1);
    EXPECT_EQ(gs.display_settings.speedup_factor, 5);

    chosen = 8;
    ok = false;
    tvln_f1.menu_options_specify_speedup_fator.click();
    EXPECT_EQ(gs.display_settings.speedup_factor, 5);
    tvln_f1.menu_options_specify_speedup_fator.click();
    // The cancelled choice of 8 was not stored, yet the list still shows it on the next opening:
    // the selection stays with the window and is not set back to the stored factor of 5.
    EXPECT_EQ(shown_selection, 8);
    EXPECT_EQ(window.Combo1.list_count(), 10);
}

}  // namespace
}  // namespace tavelin
