/*
 * Answers the Options menu: it changes the magnification of the equipment, switches settings on
 * and off, and opens the set-up and speed-up tools. A new magnification must pass the checks on
 * the pending stroke, on balls in contact and on overlaps before change_magnification stores it,
 * rescales the equipment and redraws the lawn. The on/off settings are driven by tables that pair
 * a menu item with its field in display_settings through member pointers. connect_options_menu
 * attaches the handlers, and the order of its loops matters for the yardage lines.
 */
#include "main_window/options_menu.h"

#include <cmath>
#include <string>

#include "foundation/ball_parking.h"
#include "foundation/course_table.h"
#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "laws/nine_inch_gap.h"
#include "laws/turn_start.h"
#include "main_window/main_window.h"
#include "main_window/position_setup.h"
#include "main_window/speedup_window.h"
#include "main_window/views.h"
#include "platform/windows.h"

namespace tavelin {

namespace {

// A 1/0 setting follows the item's check mark.
void toggle_setting(ui::menu_item& item, int& setting) {
    item.checked = !item.checked;
    setting = item.checked ? 1 : 0;
}

// A -1/0 flag is reversed and the mark follows it.
void toggle_flag(ui::menu_item& item, int& flag) {
    // Any value other than 0 counts as set, so both -1 and 1 turn into 0, and 0 turns into -1.
    flag = flag != 0 ? 0 : -1;
    item.checked = flag != 0;
}

// Rounds to a whole number with halves away from zero, so a factor of 2.5 would be shown as 3.
std::string factor_text(double factor) {
    return std::to_string(static_cast<long>(std::lround(factor)));
}

double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// The striker's ball waiting to be placed for its croquet stroke goes back in hand, where it has
// not been put down: no confirmation starts the stroke from there.
void take_striker_back_in_hand() {
    auto& turn = gs.turn_state;
    take_ball_in_hand(turn.striker);
    turn.placed = 0;
}

// A croquet stroke or a group placement under way would be spoilt by balls of another size; the
// striker's ball merely waiting to be placed for its croquet stroke is taken back in hand.
bool pending_stroke_allows_the_change() {
    // Holds only the opening of the message; each refusal adds its own reason and full stop.
    const std::string cannot = "It is not possible to reset the magnification";
    const auto& turn = gs.turn_state;
    switch (turn.next_shot_state) {
        case place_for_croquet:
            take_striker_back_in_hand();
            return true;
        case croquet_stroke:
            show_warning(cannot + " when about to play a croquet stroke.");
            return false;
        case place_group_3:
        case place_group_4: {
            const int group = turn.next_shot_state == place_group_3 ? 3 : 4;
            // The group's last ball is the striker's, still waiting to be placed. In place_group_3
            // a number_in_group of 3 takes it back in hand and lets the change go on, while any
            // other number means the group is still being built or used and refuses.
            if (turn.number_in_group == group) {
                take_striker_back_in_hand();
                return true;
            }
            show_warning(cannot + (group == 3 ? " when about to play a three ball contact."
                                              : " when about to play a four ball contact."));
            return false;
        }
        default:
            return true;
    }
}

bool no_balls_in_contact() {
    // Under the WCF golf laws, touching balls do not stand in the way of a change.
    if (gs.game_options.laws == wcf_golf_laws) return true;
    const auto& balls = gs.ball_state;
    for (int i = 1; i <= 3; ++i) {
        // Starting j above i looks at each pair once, six pairs for four balls, and reads only the
        // half of contact_matrix where the first index is the smaller.
        for (int j = i + 1; j <= 4; ++j) {
            if (balls.contact_matrix[i][j] > 0) {
                show_warning("It is not possible to reset the magnification when two balls (" +
                             balls.ball_colour_names[i] + " and " + balls.ball_colour_names[j] +
                             ") are in contact.");
                return false;
            }
        }
    }
    return true;
}

// Balls in play, or lifted to be placed, must not overlap the peg, an upright or each other once
// everything has grown or shrunk by the new factor.
bool nothing_would_overlap(double factor) {
    // Works from the true sizes times the proposed factor, not from the scaled sizes now in use,
    // so the test can run before anything is changed. The first overlap found is reported and ends
    // the search.
    const auto& balls = gs.ball_state;
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const auto& words = gs.word_tables;
    const int terminology = gs.game_options.terminology;
    const double ball_radius = sizes.true_ball_radius * factor;
    const double upright_radius = sizes.true_upright_radius * factor;
    // Distance from a hoop's centre to the centre of either upright. With hoop_clearance at 4,
    // (0.125 + 3.625) / 72 gives about 0.052, to which the upright's radius is added before the
    // factor scales the whole. The uprights therefore move apart as the equipment grows, and the
    // ball is tested against their new places.
    const double upright_offset =
        ((gs.game_options.hoop_clearance / 32.0 + 3.625) / 72 + sizes.true_upright_radius) * factor;
    const int uprights = 2 * hoops_on_lawn(gs.game_options.game_type);
    const std::string cannot =
        "It is not possible to reset the magnification to x" + factor_text(factor) + " because ";
    for (int i = 1; i <= 4; ++i) {
        if (balls.ball_status[i] != in_play && balls.ball_status[i] != lifted_block) continue;
        const double x = balls.ball_x[i];
        const double y = balls.ball_y[i];
        const std::string& name = balls.ball_colour_names[i];
        // The peg stands at the middle of the lawn, and centres nearer than the two radii together
        // mean an overlap. Exactly touching is allowed, here and in the tests below.
        if (distance(x, y, gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2) <
            (sizes.true_peg_radius + sizes.true_ball_radius) * factor) {
            show_warning(cannot + "it would lead to the superposition of the " +
                         words.peg_word[terminology] + " and a ball (" + name + ").");
            return false;
        }
        for (int j = 1; j <= uprights; ++j) {
            // Uprights are numbered in pairs: 1 and 2 belong to hoop 1, 3 and 4 to hoop 2. The odd
            // one stands at the smaller x, so upright 3 lies at hoop_x[2] less the offset.
            const int hoop = (j + 1) / 2;
            const double upright_x =
                course.hoop_x[hoop] + (j % 2 == 1 ? -upright_offset : upright_offset);
            if (distance(x, y, upright_x, course.upright_y[j]) < upright_radius + ball_radius) {
                show_warning(cannot + "it would lead to the superposition of a " +
                             words.hoop_word[terminology] + " and a ball (" + name + ").");
                return false;
            }
        }
        for (int k = i + 1; k <= 4; ++k) {
            // Balls later in the numbering are compared by place alone, without a look at their
            // status; a pair in which either x is 0 or less is passed over.
            if (distance(x, y, balls.ball_x[k], balls.ball_y[k]) < 2 * ball_radius && x > 0 &&
                balls.ball_x[k] > 0) {
                show_warning(cannot + "it would lead to the superposition of two balls (" + name +
                             " and " + balls.ball_colour_names[k] + ").");
                return false;
            }
        }
    }
    return true;
}

void change_magnification(int index, double factor) {
    auto& items = tvln_f1.menu_options_magnification;
    // Marks the chosen item and unmarks the other four, so the menu shows a single choice.
    for (int i = 1; i <= 5; ++i) items[static_cast<std::size_t>(i)].checked = i == index;
    // The bigger or smaller balls leave no mallet head drawn to be erased.
    tvln_f1.mallet_angle = -1;
    auto& display = gs.display_settings;
    // The factor reaches scale_object_dimensions only through the shared settings, so it has to be
    // stored before that call. Parking and redrawing follow, because they use the scaled sizes.
    display.magnification_index = index;
    display.magnification = factor;
    scale_object_dimensions();
    // Balls waiting beside the lawn are spaced by their new size.
    for (int i = 1; i <= 4; ++i) {
        const int status = gs.ball_state.ball_status[i];
        // Only balls that are out of the game for now are parked again; a ball on the lawn keeps
        // its position.
        if (status == not_started || status == pegged_out) park_ball(i);
    }
    ask_for_new_ball();
    ask_for_replaced_ball();
    redraw_lawn();
}

}  // namespace

void menu_options_magnification_Click(int index) {
    const double factor =
        gs.display_settings.magnification_factors[static_cast<std::size_t>(index)];
    // This check comes first and is more than a test: it may take the striker's ball back in hand
    // before the other two look at the balls.
    if (!pending_stroke_allows_the_change()) return;
    if (!no_balls_in_contact()) return;
    if (!nothing_would_overlap(factor)) return;
    change_magnification(index, factor);
}

// Only the fifth magnification depends on the lawn's size, so this must be called again whenever
// the lawn size changes.
void offer_magnifications_for_lawn() {
    tvln_f1.menu_options_magnification[5].enabled =
        magnification_fits_lawn(5, gs.game_options.lawn_size);
}

void connect_options_menu(main_window& window) {
    // The handlers act on the one main window, whichever copy of the model they were given to.
    for (int i = 1; i <= 5; ++i) {
        // The index is captured by value, since the loop variable is gone by the time the item is
        // clicked.
        window.menu_options_magnification[static_cast<std::size_t>(i)].on_click = [i] {
            menu_options_magnification_Click(i);
        };
    }
    window.menu_options_setup.on_click = menu_options_setup_Click;
    window.menu_options_specify_speedup_fator.on_click = [] { ui::show_form_modal(tvln_f12); };

    using item = ui::menu_item main_window_controls::*;
    struct setting_item {
        item menu;
        int display_settings::*setting;
    };
    // A further 1/0 setting needs only a new pair in this list; its handler is made by the loop.
    for (const setting_item on_off : {
             setting_item{&main_window_controls::menu_options_perfect_shooting,
                          &display_settings::perfect_shooting},
             {&main_window_controls::menu_options_sound, &display_settings::sound},
             {&main_window_controls::menu_options_reverse_alignment,
              &display_settings::reverse_alignment},
             {&main_window_controls::menu_options_show_trails, &display_settings::show_trails},
             {&main_window_controls::menu_options_yardage_markers,
              &display_settings::show_yardage_markers},
             {&main_window_controls::menu_options_yardage_grid,
              &display_settings::show_yardage_grid},
             {&main_window_controls::menu_options_show_thinking, &display_settings::show_thinking},
             {&main_window_controls::menu_options_print_details, &display_settings::print_details},
             {&main_window_controls::menu_options_save_settings, &display_settings::save_settings},
         }) {
        (window.*on_off.menu).on_click = [on_off] {
            // The item is looked up in tvln_f1 at the time of the click, while the handler itself
            // was attached to the window passed in.
            toggle_setting(tvln_f1.*on_off.menu, gs.display_settings.*on_off.setting);
        };
    }
    // The yardage lines are the only settings that show at once.
    for (const item yardage : {&main_window_controls::menu_options_yardage_markers,
                               &main_window_controls::menu_options_yardage_grid}) {
        (window.*yardage).on_click = [toggle = (window.*yardage).on_click] {
            // The wrapper holds a copy of the handler that the loop above attached, so this loop
            // must come after it. Run earlier, it would capture a handler that is not there yet,
            // and the loop above would then overwrite the wrapper and lose the redraw.
            toggle();
            redraw_lawn();
        };
    }
    // The pause settings are kept apart because they hold -1 or 0, where the settings above hold 1
    // or 0; moving one between the lists would change the value stored.
    for (const setting_item pause : {
             setting_item{&main_window_controls::menu_options_pauseFB,
                          &display_settings::pause_comments_back},
             {&main_window_controls::menu_options_pausePP, &display_settings::pause_comments_play},
             {&main_window_controls::menu_options_pauseFF,
              &display_settings::pause_comments_forward},
         }) {
        (window.*pause.menu).on_click = [pause] {
            toggle_flag(tvln_f1.*pause.menu, gs.display_settings.*pause.setting);
        };
    }
}

}  // namespace tavelin
