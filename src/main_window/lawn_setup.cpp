/*
 * Carries the choices in gs.game_options over into the lawn, view, course and ball data in gs and
 * into the captions and colours of tvln_f1, borrowing some wording from the options window
 * tvln_f4. apply_game_options runs the steps, and many of them read what an earlier one wrote: the
 * lawn's size comes before whatever is measured from it, and the golf flag and ball names before
 * the controls that depend on them. A step called alone therefore works from whatever gs holds at
 * that moment.
 */
#include "main_window/lawn_setup.h"

#include <string>

#include "foundation/course_table.h"
#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/texts.h"
#include "laws/deadness.h"
#include "main_window/corner_flags.h"
#include "main_window/deadness_board.h"
#include "main_window/main_window.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// Needs the lawn's size already set, as the centre is half of it: (14, 17.5) on a full lawn of 28
// by 35. Any zoom or viewing angle chosen earlier is lost.
void reset_views() {
    const auto& lawn = gs.lawn_geometry;
    gs.view_state.zoom_level = 1;
    gs.view_state.view_direction = 355;
    gs.view_state.view_tilt = 80;
    gs.view3d.centre_x = lawn.lawn_width / 2;
    gs.view3d.centre_y = lawn.lawn_length / 2;
    tvln_f1.Panel3D10[0].caption = plain_number_text(gs.view_state.view_direction);
    tvln_f1.Panel3D10[1].caption = plain_number_text(gs.view_state.view_tilt);
}

// Writes just the coordinates that follow the lawn's size. On a full lawn flag 3 stands at (28,
// 35), flag 4 gets x = 28 and flag 2 gets y = 35; the remaining coordinates keep their values.
void place_corner_flags() {
    auto& lawn = gs.lawn_geometry;
    lawn.corner_flag_x[3] = lawn.lawn_width;
    lawn.corner_flag_x[4] = lawn.lawn_width;
    lawn.corner_flag_y[2] = lawn.lawn_length;
    lawn.corner_flag_y[3] = lawn.lawn_length;
}

void colour_score_discs() {
    const bool second_pair_is_side_1 = gs.toss_result.red_yellow_side == 1;
    // Indexed by disc, with entry 0 as filler: discs 1, 2, 3, 4 take balls 2, 1, 4, 3, so in the
    // primary colours disc 1 turns red and disc 2 blue.
    constexpr int swapped[] = {0, 2, 1, 4, 3};
    for (int disc = 1; disc <= 4; ++disc) {
        const int ball = second_pair_is_side_1 ? swapped[disc] : disc;
        tvln_f1.Shape1[disc].fill_colour = gs.ball_state.ball_colours[ball];
    }
}

void name_ball_controls() {
    auto& window = tvln_f1;
    for (auto* list : {&window.Combo3, &window.Combo4, &window.Combo6}) {
        // Without this a second game would add its four names below the old ones, and the b-th
        // item would no longer be ball b.
        list->clear();
        for (int b = 1; b <= 4; ++b) list->add_item(gs.ball_state.ball_colour_names[b]);
    }
    for (int b = 1; b <= 4; ++b) {
        window.Ball[b].caption = gs.ball_state.ball_colour_names[b];
        window.optSetup[b].caption = gs.ball_state.ball_colour_names[b];
    }
}

void apply_laws() {
    const auto& options = gs.game_options;
    auto& lawn = gs.lawn_geometry;
    auto& window = tvln_f1;
    const double ball_radius = gs.equipment_dimensions.true_ball_radius;
    const std::string& format = tvln_f4.han[options.handicap_format].caption;
    // Each known set of laws writes both margins and all three captions, so nothing stays behind
    // from a game under other laws. An unknown value changes none of them.
    switch (options.laws) {
        case association_laws:
            lawn.yard_line_distance = 1;
            lawn.off_margin = ball_radius;
            window.Frame1.caption = "CA " + tvln_f4.Rules[options.rules].caption + " " + format;
            window.Command3D2.caption = "Ask for a Lift";
            window.Command3D5.caption = "Never seen";
            break;
        case usca_laws:
            lawn.off_margin = 0;
            // A ball whose centre is this far in has its near edge a quarter of a yard from the
            // boundary.
            lawn.yard_line_distance = ball_radius + 0.25;
            window.Frame1.caption = "USCA " + format;
            window.Command3D2.caption = "Ask for a Wire";
            window.Command3D5.caption = "Lift blocking ball";
            break;
        case wcf_golf_laws:
            lawn.yard_line_distance = 0;
            // Just below zero; rounding it to 0 would make it equal to the USCA margin.
            lawn.off_margin = -0.000001;
            window.Frame1.caption = "WCF " + format;
            window.Command3D2.caption = "Never seen";
            window.Command3D5.caption = "Lift obstructing ball";
            break;
        default:
            break;
    }
}

void caption_score_board() {
    const auto& options = gs.game_options;
    const std::string& caption = tvln_f4.Game[options.game_type].caption;
    // Outside golf only the first 13 characters are kept; a shorter caption is shown whole.
    tvln_f1.Frame2.caption = options.is_golf_game != 0 ? caption : caption.substr(0, 13);
}

void show_deadness_board() {
    const auto& options = gs.game_options;
    if (options.is_golf_game != 0 || options.laws == association_laws) {
        tvln_f1.Frame5.visible = false;
        return;
    }
    tvln_f1.Frame5.visible = true;
    update_deadness_board();
}

void warn_of_a_low_screen() {
    const auto& options = gs.game_options;
    auto& services = platform::platform();
    const auto screen = services.screen_size_pixels();
    // A height of exactly 600 pixels passes, 599 does not.
    if (screen.height >= 600 || options.laws != usca_laws || options.is_golf_game != 0) return;
    services.message_box("The current screen resolution (" + std::to_string(screen.width) + " x " +
                             std::to_string(screen.height) +
                             ") is not high enough to show the deadness board." + crlf2 +
                             "Please increase the screen resolution before continuing.",
                         program_title, platform::icon::exclamation, platform::buttons::ok);
}

}  // namespace

// The smaller lawns are three quarters, a half and a quarter of 35 by 28 in each direction, for
// example 0.75 * 35 = 26.25. An unknown size leaves the previous measurements.
void set_lawn_size() {
    auto& lawn = gs.lawn_geometry;
    switch (gs.game_options.lawn_size) {
        case full_size:
            lawn.lawn_length = 35;
            lawn.lawn_width = 28;
            break;
        case three_quarter_size:
            lawn.lawn_length = 26.25;
            lawn.lawn_width = 21;
            break;
        case half_size:
            lawn.lawn_length = 17.5;
            lawn.lawn_width = 14;
            break;
        case quarter_size:
            lawn.lawn_length = 8.75;
            lawn.lawn_width = 7;
            break;
        default:
            break;
    }
}

void place_hoops() {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    auto& course = gs.course;
    // Entry 0 is filler, so hoops are indexed from 1. On a full lawn hoop 1 is at (7, 7), hoop 2
    // at (7, 28), hoop 5 at (14, 10.5) and hoop 6 at (14, 24.5).
    course.hoop_x = {0, W / 4, W / 4, 3 * W / 4, 3 * W / 4, W / 2, W / 2};
    course.hoop_y = {0, L / 5, 4 * L / 5, 4 * L / 5, L / 5, 3 * L / 10, 7 * L / 10};
}

// Any value but secondary_colours gives the primary set. Both lists are indexed by ball number and
// must keep the same order; the controls change only when colour_score_discs and
// name_ball_controls run afterwards.
void set_ball_names_and_colours(int colour_set) {
    auto& balls = gs.ball_state;
    if (colour_set == secondary_colours) {
        balls.ball_colour_names = {"", "Green", "Pink", "Brown", "White"};
        balls.ball_colours = {0, rgb(0, 255, 0), rgb(255, 128, 255), rgb(128, 128, 0),
                              rgb(255, 255, 255)};
    } else {
        balls.ball_colour_names = {"", "Blue", "Red", "Black", "Yellow"};
        balls.ball_colours = {0, rgb(0, 0, 128), rgb(128, 0, 0), rgb(0, 0, 0), rgb(255, 255, 0)};
    }
}

void apply_game_options() {
    set_lawn_size();
    reset_views();
    place_corner_flags();
    place_hoops();
    scale_object_dimensions();
    setup_corner_flags();
    set_upright_colours();
    build_course();
    // Game type 7 gives 0 and type 8 gives -1. The score board's caption, the deadness board and
    // the screen warning test this flag, so it must be set before them.
    gs.game_options.is_golf_game = gs.game_options.game_type > 7 ? -1 : 0;
    set_ball_names_and_colours(gs.game_options.ball_colour_set);
    colour_score_discs();
    name_ball_controls();
    apply_laws();
    caption_score_board();
    show_deadness_board();
    warn_of_a_low_screen();
}

}  // namespace tavelin
