/*
 * Brings the program from launch to its first window. After turning away a second instance,
 * start_program fills the shared state gs and the options window tvln_f4 with defaults, word
 * tables and physical constants, in an order where later steps read what earlier ones set. It then
 * takes the file name from the command line: a name that passes the version check leads to the
 * main window, and otherwise the saved settings are read and the options window is shown.
 */
#include "main_window/startup.h"

#include <cmath>

#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/normal_tables.h"
#include "foundation/options_window.h"
#include "foundation/settings_file.h"
#include "foundation/texts.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "record/file_version.h"
#include "record/temp_record_file.h"

namespace tavelin {

namespace {

// Players are numbered from 1, so entry 0 is a blank that lets the player number index the table
// directly; the other tables here that begin with "" or 0 follow the same rule.
constexpr const char* default_player_names[] = {"", "Player 1", "Player 2", "Player 3", "Player 4"};

bool refuse_second_instance() {
    auto& services = platform::platform();
    if (!services.another_instance_running()) return false;
    services.message_box("TAVELIN is already open." + crlf2 + "Cannot load TAVELIN again.",
                         program_title, platform::icon::exclamation, platform::buttons::ok);
    // The return value still matters after this call: it makes start_program return false before
    // it removes old records or sets anything up.
    services.end_program();
    return true;
}

void set_up_players() {
    auto& players = gs.player_entry;
    for (int p = 1; p <= 4; ++p) {
        players.player_names[p] = default_player_names[p];
        tvln_f4.Text1[p].text = players.player_names[p];
    }
    constexpr double full_game_handicaps[] = {0, -1.5, -2.5, -2, -1};
    for (int b = 1; b <= 4; ++b) {
        gs.ball_state.ball_player[b] = b;
        // Odd balls belong to side 1 and even balls to side 2, so balls 1 and 3 play against 2 and
        // 4. Each ball starts with the player of its own number.
        gs.ball_state.ball_side[b] = b % 2 == 1 ? 1 : 2;
        players.handicaps[b][full_game_basis] = full_game_handicaps[b];
        players.handicaps[b][golf_basis] = 0;
    }
}

void set_up_countries() {
    auto& words = gs.word_tables;
    gs.game_options.country = "United Kingdom (CA)";
    words.country_names = {"",
                           "Australia (ACA)",
                           "New Zealand (NZCC)",
                           "South Africa (SACA)",
                           "United Kingdom (CA)",
                           "United States (USCA)"};
    // Must equal the number of names after the blank entry, since the loop below offers exactly
    // that many.
    words.country_count = 5;
    tvln_f4.Combo2.clear();
    for (int c = 1; c <= words.country_count; ++c) tvln_f4.Combo2.add_item(words.country_names[c]);
    // List rows count from 0 and countries from 1, so row 3 is country 4, "United Kingdom (CA)".
    // It has to agree with the country name set at the top of this function.
    tvln_f4.Combo2.set_list_index(3);
}

void set_up_bases() {
    gs.word_tables.handicap_basis_names = {"", "Full Game Handicap", "Golf Handicap"};
    tvln_f4.Combo3.clear();
    for (int basis = 1; basis <= 2; ++basis)
        tvln_f4.Combo3.add_item(gs.word_tables.handicap_basis_names[basis]);
    // Row 0 is basis 1, "Full Game Handicap".
    tvln_f4.Combo3.set_list_index(0);
}

void set_drawing_colours() {
    auto& palette = gs.drawing_palette;
    palette.line_colour = rgb(255, 255, 255);
    palette.lawn_colour = rgb(0, 128, 0);
    palette.mallet_colour = rgb(128, 64, 0);
    // The peg's bands keep the primary colours whatever colours the balls have.
    palette.peg_band_colours = {0, palette_colour(1), palette_colour(4), palette_colour(0),
                                palette_colour(14)};
}

void compute_physics_constants() {
    auto& constants = gs.physics_constants;
    // The arctangent of 1 is a quarter of pi.
    constants.pi = 4 * std::atan(1.0);
    constants.two_pi = 2 * constants.pi;
    // Converts 9.81 metres per second squared to yards, at 0.9144 metres to the yard: about 10.73.
    // Lengths combined with this constant must therefore be in yards.
    constants.gravity = 9.81 / 0.9144;
    constants.degrees_per_radian = 180 / constants.pi;
}

void fill_word_tables() {
    auto& words = gs.word_tables;
    // In the hoop, peg and pegging-out tables, entry 1 is the hoop-and-peg wording and entry 2 the
    // wicket-and-stake wording, so one index picks matching words from all of them.
    words.hoop_word = {"", "Hoop", "Wicket"};
    words.peg_word = {"", "Peg", "Stake"};
    words.pegged_out_word = {"", "Pegged Out", "Staked-Out"};
    words.pegs_out_phrase = {"", "pegs out", "stakes out"};
    words.pegs_out_event = {"", "Pegs out", "Stakes out"};
    words.replacement_line_names = {"", "yard-line", "nine inch line", "boundary line"};
    words.claim_word = {"", "lift", "wire"};
}

void fill_hit_distances_and_status_names() {
    auto& distances = gs.handicap_tables.hit_distance_50;
    constexpr double first_six[] = {16, 15, 14, 13, 12, 11};
    for (int k = 0; k <= 5; ++k) distances[k] = first_six[k];
    // Dividing by 2.0 keeps the half steps: k = 7 gives 8.5, where integer division would give 9.
    for (int k = 6; k <= 12; ++k) distances[k] = 12 - k / 2.0;
    for (int k = 13; k <= 26; ++k) distances[k] = 9.5 - k / 4.0;
    distances[27] = 3;
    distances[28] = 2.5;
    distances[29] = 2;
    gs.word_tables.ball_status_names = {
        "Not started",  "In play",        "Pegged out",         "In hand",
        "Lifted block", "Lifted striker", "Temporarily removed"};
}

void fill_magnifications() {
    auto& display = gs.display_settings;
    constexpr double factors[] = {0, 1, 2, 3, 5, 8};
    for (int i = 1; i <= 5; ++i) {
        display.magnification_factors[i] = factors[i];
        // The cast drops the decimals that to_string would print for a double: factor 5 becomes
        // "x5 Magnification", not "x5.000000 Magnification".
        gs.word_tables.magnification_names[i] =
            "x" + std::to_string(static_cast<int>(factors[i])) + " Magnification";
    }
}

void set_restitutions_and_impact_friction() {
    auto& constants = gs.physics_constants;
    constants.restitution_ball = std::sqrt(37.5 / 60);
    constants.restitution_peg = 0.2;
    constants.restitution_upright = 0.3;
    constants.friction_ball_ball = 0.1;
    constants.friction_ball_object = 0.1;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Text that is empty or all spaces has to leave here, because npos is no valid start for
    // substr. Past this point a last non-space is certain to exist: "  a b " has its first at 2
    // and its last at 4, giving the three characters "a b". Tabs are kept.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first argument names the file; further arguments are cut off with a warning that shows the
// whole command line and what is kept.
void take_command_line(const std::vector<std::string>& arguments) {
    // A reference into the shared state, so the name outlives this call and start_program reads it
    // from there.
    auto& request = gs.game_record.start_request;
    request = arguments.empty() ? std::string() : trimmed(arguments.front());
    if (arguments.size() <= 1) return;
    std::string whole;
    // Arguments are rejoined with single spaces, so the warning may differ from what was typed in
    // its spacing and quotes.
    for (const auto& argument : arguments) whole += (whole.empty() ? "" : " ") + argument;
    beep_if_sound();
    show_warning("The command line arguments that you specified:" + crlf + "      '" +
                 trimmed(whole) + "'" + crlf + "will be truncated to:" + crlf + "      '" +
                 request + "'");
}

}  // namespace

bool start_program(const std::vector<std::string>& arguments) {
    if (refuse_second_instance()) return false;
    remove_records_of_ended_programs();
    tvln_f4.loaded = true;
    tvln_f4.width = 9450;
    tvln_f4.height = 7350;
    tvln_f4.caption = program_title + " - Set Options for Croquet Game";
    set_up_players();
    set_up_countries();
    set_up_bases();
    set_drawing_colours();
    compute_physics_constants();
    fill_word_tables();
    // The window's type-of-game buttons carry their captions before the settings select one.
    set_game_type_captions();
    build_normal_tables();
    fill_hit_distances_and_status_names();
    select_handicap_entry(tvln_f4.Combo1[5],
                          gs.game_options.full_bisque_base[gs.game_options.handicap_basis]);
    gs.split_methodology = 0;
    gs.run_control.game_start_ticks = -1;
    set_true_sizes();
    fill_magnifications();
    set_restitutions_and_impact_friction();
    set_ball_names_and_colours(primary_colours);
    auto& display = gs.display_settings;
    // Has to follow fill_magnifications, which sets the factors for indexes 1 to 5.
    display.magnification = display.magnification_factors[display.magnification_index];
    // Entries 4 and 5 repeat West and North, so an index one or two past South still finds the
    // right direction without wrapping.
    gs.word_tables.direction_names = {"West", "North", "East", "South", "West", "North"};

    take_command_line(arguments);
    auto& request = gs.game_record.start_request;
    // The emptiness test comes first, so the version check is not run when no file was named.
    // Nothing is opened here; the accepted name stays in start_request.
    if (!request.empty() && check_file_version(request)) {
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
        return true;
    }
    // Reached with no file name or with one the version check turned down; clearing it keeps a
    // rejected name from lingering as a request. The settings are read on this path alone, after
    // the defaults above are in place.
    request.clear();
    read_settings();
    ui::show_form(tvln_f4);
    return true;
}

}  // namespace tavelin
