/*
 * Builds the options window and carries the user's choices into the shared state gs. The
 * constructor writes the captions, selects the default buttons and then attaches the handlers, so
 * that a click on an option button or a handicap list is stored in gs at once. Player names, the
 * Auto boxes, the country and the time limit are read from their controls only when the coin is
 * tossed. The toss validates the options and moves on to the toss window, while the load buttons
 * leave a request in gs and show the game view. The handicap lists and game captions are rebuilt
 * whenever a choice they depend on changes.
 */
#include "foundation/options_window.h"

#include "foundation/game_view.h"

#include <string>

#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/option_captions.h"
#include "foundation/setting_ranges.h"
#include "foundation/toss_window.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

// This object is constructed before main runs, when the globals of other source files may not
// exist yet. The constructor therefore takes its defaults from a local game_options and leaves gs
// to the handlers, which run later.
options_window tvln_f4;

namespace {

// Gives every button of a group the handler that the button's own number is passed to.
template <std::size_t N, class Handler>
void on_option_click(std::array<ui::option_button, N>& group, std::size_t first, Handler handler) {
    // Each handler captures i by value and so keeps its own button's number after the loop ends.
    // Elements below `first` get no handler.
    for (std::size_t i = first; i < N; ++i)
        group[i].on_click = [handler, i] { handler(static_cast<int>(i)); };
}

// The handicaps of a basis as its lists show them, written once: the lists are filled again at
// every change of country or basis.
const std::vector<std::string>& handicap_texts(int basis) {
    // Built at the first call and kept, so the returned reference stays valid. The texts carry
    // number_text's form, with a blank for the sign and no zero before the point: 0.5 becomes \"
    // .5\" and -0.5 becomes \"-.5\".
    static const auto texts = [] {
        std::array<std::vector<std::string>, 3> all;
        for (int b = full_game_basis; b <= golf_basis; ++b) {
            for (const double value : handicap_list(b))
                all[static_cast<std::size_t>(b)].push_back(number_text(value));
        }
        return all;
    }();
    return texts[static_cast<std::size_t>(basis)];
}

// Turns the selected line back into its number, 0 when nothing is selected. The handicaps are
// whole or half numbers, so the way through text and back loses nothing.
double chosen_value(const ui::list_box& list) {
    if (list.list_index < 0 || list.list_index >= list.list_count()) return 0;
    return numeric_value(list.items[static_cast<std::size_t>(list.list_index)]);
}

// The base handicap, list 5 and its label, is shown for full bisque play only; its stored value is
// left alone when it is hidden.
void choose_handicap_format(int format) {
    gs.game_options.handicap_format = format;
    tvln_f4.Combo1[5].visible = format == full_bisque;
    tvln_f4.Panel3D2.visible = format == full_bisque;
}

// Laws and terminology must both be stored before the captions are written, because
// set_game_type_captions reads the two of them from gs.
void choose_laws(int laws) {
    auto& options = gs.game_options;
    options.laws = laws;
    options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
    tvln_f4.hoop_width_frame.caption = gs.word_tables.hoop_word[options.terminology] + " Width";
    set_game_type_captions();
}

void choose_time_limit_mode(int mode) {
    gs.game_options.time_limit_mode = mode;
    for (auto& box : tvln_f4.Text2) box.visible = mode == time_limit;
    for (auto& label : tvln_f4.Panel3D1) label.visible = mode == time_limit;
}

// Button 1 gives 2 players and button 2 gives 4. Players 3 and 4 are only hidden in singles: their
// boxes keep their contents, and the toss still copies them.
void choose_singles_or_doubles(int button) {
    auto& window = tvln_f4;
    gs.game_options.number_of_players = 2 * button;
    const bool doubles = button == 2;
    window.Panel3D4[1].caption = doubles ? "Team A" : "Player A";
    window.Panel3D4[2].caption = doubles ? "Team B" : "Player B";
    for (int p = 3; p <= 4; ++p) {
        window.Text1[p].visible = doubles;
        window.Combo1[p].visible = doubles;
        window.Check3D1[p].visible = doubles;
    }
}

// Names are kept in files whose fields are separated by commas and quoted.
void filter_name_key(int& key) {
    if (key == ',' || key == '"') {
        key = 0;
        beep_if_sound();
    }
}

// Leaving a time box that is empty or out of range pulls the focus back, without a message.
void check_time_box(int box) {
    // Only the box being left is tested for being empty, but both are tested for range, hours
    // first. Leaving the minutes while the hours are too high therefore moves the focus to the
    // hours.
    auto& window = tvln_f4;
    if (window.Text2[box].text.empty()) {
        window.set_focus(window.Text2[box]);
    } else if (numeric_value(window.Text2[0].text) > highest_time_limit_hours) {
        window.set_focus(window.Text2[0]);
    } else if (numeric_value(window.Text2[1].text) > highest_time_limit_minutes) {
        window.set_focus(window.Text2[1]);
    }
}

// Starts the game if everything holds. Each early return leaves the window open, and the names,
// Auto flags and country are copied only once validation and the time limit have passed.
void toss_coin() {
    auto& window = tvln_f4;
    auto& options = gs.game_options;
    if (validate_game_options() == 0) return;
    if (options.time_limit_mode == no_time_limit) {
        // No limit is stored as -1, which keeps it apart from a limit in seconds.
        options.time_limit_seconds = -1;
    } else {
        // 1 hour and 30 minutes give 3600 + 1800 = 5400 seconds.
        options.time_limit_seconds = round_half_even(numeric_value(window.Text2[0].text) * 3600 +
                                                     numeric_value(window.Text2[1].text) * 60);
        // The validation lets 0 hours 0 minutes through, so a limit of no time at all is stopped
        // here, with a beep and the focus on the minutes.
        if (options.time_limit_seconds == 0) {
            beep_if_sound();
            window.set_focus(window.Text2[1]);
            return;
        }
    }
    fit_magnification_to_lawn();
    // All four players are copied, in singles too. The Auto flag is stored as -1 for yes and 0 for
    // no, whatever nonzero value the box holds.
    for (int p = 1; p <= 4; ++p) {
        gs.player_entry.player_names[p] = window.Text1[p].text;
        gs.player_entry.player_auto[p] = window.Check3D1[p].value != 0 ? -1 : 0;
    }
    // Choosing a country only relabels the handicaps, so this is where the choice reaches the
    // options.
    options.country = window.Combo2.text;
    if (gs.display_settings.sound == 1)
        platform::platform().play_sound(platform::program_file("tosscoin.wav"));
    ui::hide_form(window);
    ui::show_form(tvln_f5);
}

// Nothing is loaded here. The request has to be in gs before the game view is shown, so that the
// view can find it there.
void request_load(const char* request) {
    gs.game_record.start_request = request;
    ui::hide_form(tvln_f4);
    view().show();
}

}  // namespace

// The order matters: captions and default selections come first and handlers last, so setting up a
// control cannot call a handler that writes to gs. The captions of the Game buttons are missing
// here because their words come from gs; they are written when the window is activated.
options_window::options_window() {
    name = "tvln_f4";
    for (auto* frame : {&players_frame, &format_frame, &rules_frame, &game_type_frame,
                        &lawn_size_frame, &hoop_width_frame, &laws_frame, &basis_frame,
                        &time_limit_frame, &colours_frame, &singles_doubles_frame}) {
        frame->name = "Frame3D";
    }
    players_frame.caption = "The Players";
    format_frame.caption = "Format of Game";
    rules_frame.caption = "Rules";
    game_type_frame.caption = "Type of Game";
    lawn_size_frame.caption = "Lawn Size";
    hoop_width_frame.caption = "Hoop Width (Clearance)";
    hoop_width_frame.tooltip = "As defined in Appendix 1 of CA Regulations for Tournaments";
    laws_frame.caption = "Laws";
    basis_frame.caption = "Basis for Handicap";
    time_limit_frame.caption = "Time Limit";
    colours_frame.caption = "Colour of Balls";
    singles_doubles_frame.caption = "Singles or Doubles";

    ui::name_control_array(Text1, "Text1", 1);
    ui::name_control_array(Combo1, "Combo1", 1);
    ui::name_control_array(Check3D1, "Check3D1", 1);
    ui::name_control_array(Panel3D4, "Panel3D4", 1);
    ui::name_control_array(Panel3D5, "Panel3D5", 1);
    ui::name_control_array(han, "han", 1);
    ui::name_control_array(Rules, "Rules", 0);
    ui::name_control_array(Game, "Game", 0);
    ui::name_control_array(lawnsizes, "lawnsizes", 1);
    ui::name_control_array(Option3D2, "Option3D2", 1);
    ui::name_control_array(laws, "laws", 1);
    ui::name_control_array(Option3D1, "Option3D1", 1);
    ui::name_control_array(Primsec, "Primsec", 1);
    ui::name_control_array(Singdoub, "Singdoub", 1);
    ui::name_control_array(Text2, "Text2", 0);
    ui::name_control_array(Panel3D1, "Panel3D1", 0);
    Panel3D2.name = "Panel3D2";
    Combo2.name = "Combo2";
    Combo3.name = "Combo3";
    Command3D1.name = "Command3D1";
    SSCommand1[0].name = "SSCommand1(0)";
    SSCommand1[1].name = "SSCommand1(1)";
    texture_picture.name = "Picture1";
    texture_picture.visible = false;

    for (int p = 1; p <= 4; ++p) {
        Text1[p].max_length = 15;
        Check3D1[p].caption = "Auto";
    }
    Panel3D4[1].caption = "Player A";
    Panel3D4[2].caption = "Player B";
    for (int i = 1; i <= 3; ++i) han[i].caption = handicap_format_captions[i];
    Panel3D2.caption = "Base H'cap";
    for (int i = 0; i <= 3; ++i) Rules[i].caption = rules_captions[i];
    // The button for code 0 is shown but cannot be chosen, and the handlers of this group
    // accordingly start at 1.
    Rules[0].enabled = false;
    for (int i = 1; i <= 4; ++i) lawnsizes[i].caption = lawn_size_captions[i];
    for (int i = 1; i <= 6; ++i) Option3D2[i].caption = hoop_clearance_captions[i];
    for (int i = 1; i <= 3; ++i) laws[i].caption = laws_captions[i];
    laws[1].tooltip = "6th Edition";
    for (int i = 1; i <= 2; ++i) Option3D1[i].caption = time_limit_captions[i];
    Text2[0].text = "0";
    Text2[1].text = "1";
    Panel3D1[0].caption = " hours";
    Panel3D1[1].caption = " minutes";
    for (int i = 1; i <= 2; ++i) Primsec[i].caption = colour_set_captions[i];
    for (int i = 1; i <= 2; ++i) Singdoub[i].caption = singles_doubles_captions[i];
    Command3D1.caption = "&Toss Coin";
    Command3D1.tooltip = "Click this button to start the game";
    SSCommand1[0].caption = "Load &Position";
    SSCommand1[0].tooltip = "Click this button to load a previously saved position";
    SSCommand1[1].caption = "Load &Game";
    SSCommand1[1].tooltip = "Click this button to load a previously saved game";

    // The buttons of the default options are the selected ones until the settings are read.
    const game_options defaults;
    han[defaults.handicap_format].value = true;
    Rules[defaults.rules].value = true;
    Game[defaults.game_type].value = true;
    lawnsizes[defaults.lawn_size].value = true;
    Option3D2[defaults.hoop_clearance].value = true;
    laws[defaults.laws].value = true;
    Option3D1[defaults.time_limit_mode].value = true;
    Primsec[defaults.ball_colour_set].value = true;
    // Halving the number of players gives the button, the reverse of choose_singles_or_doubles: 2
    // players select button 1, 4 select button 2.
    Singdoub[defaults.number_of_players / 2].value = true;
    // No handler has run yet, so the hidden controls are set by hand. This fits defaults of
    // singles, no time limit and a format other than full bisque; if the defaults of game_options
    // change, these lines must follow.
    Combo1[5].visible = false;
    Panel3D2.visible = false;
    for (auto& box : Text2) box.visible = false;
    for (auto& label : Panel3D1) label.visible = false;
    for (int p = 3; p <= 4; ++p) {
        Text1[p].visible = false;
        Combo1[p].visible = false;
        Check3D1[p].visible = false;
    }

    on_option_click(han, 1, choose_handicap_format);
    on_option_click(Rules, 1, [](int rules) { gs.game_options.rules = rules; });
    on_option_click(Game, 0, [](int type) { gs.game_options.game_type = type; });
    on_option_click(lawnsizes, 1, [](int size) { gs.game_options.lawn_size = size; });
    on_option_click(Option3D2, 1,
                    [](int clearance) { gs.game_options.hoop_clearance = clearance; });
    on_option_click(laws, 1, choose_laws);
    on_option_click(Option3D1, 1, choose_time_limit_mode);
    on_option_click(Primsec, 1, [](int set) { gs.game_options.ball_colour_set = set; });
    on_option_click(Singdoub, 1, choose_singles_or_doubles);

    for (int p = 1; p <= 4; ++p) {
        Text1[p].on_key_press = filter_name_key;
        // The handicap is stored under the basis in force, so a player keeps one value for the
        // full game and another for golf, and switching the basis brings back the other.
        Combo1[p].on_click = [p] {
            gs.player_entry.handicaps[p][gs.game_options.handicap_basis] =
                chosen_value(tvln_f4.Combo1[p]);
        };
    }
    Combo1[5].on_click = [] {
        gs.game_options.full_bisque_base[gs.game_options.handicap_basis] =
            chosen_value(tvln_f4.Combo1[5]);
    };
    // Country and basis share one handler: the country changes only the labels, the basis the
    // lists as well, and set_handicap_basis works out both from the current selections.
    Combo2.on_click = [] { set_handicap_basis(); };
    Combo3.on_click = [] { set_handicap_basis(); };
    for (int box = 0; box <= 1; ++box) {
        Text2[box].on_key_press = [box](int& key) {
            filter_integer_key(key, tvln_f4.Text2[box], 2,
                               box == 0 ? highest_time_limit_hours : highest_time_limit_minutes);
        };
        Text2[box].on_lost_focus = [box] { check_time_box(box); };
    }
    Command3D1.on_click = toss_coin;
    SSCommand1[0].on_click = [] { request_load("Load Position"); };
    SSCommand1[1].on_click = [] { request_load("Load Game"); };

    // The captions are written afresh at each activation, since laws and terminology in gs may
    // have been set without a click in this window.
    on_activate = [] {
        set_game_type_captions();
        gs.run_control.game_start_ticks = -1;
    };
    on_query_unload = [](int& cancel) { confirm_exit(cancel); };
}

// The handicaps offered for a basis, in ascending order; a basis that is neither of the two gets
// an empty list. The lists are static, so callers may hold the reference.
const std::vector<double>& handicap_list(int basis) {
    static const auto lists = [] {
        std::array<std::vector<double>, 3> all;
        auto& full_game = all[full_game_basis];
        // The full game has 30 entries: -3 to 5 in halves (k = 0 to 16), 6 to 12 in ones (17 to
        // 23) and 14 to 24 in twos (24 to 29). k is also the entry's place, so the three ranges
        // must join without a gap.
        for (int k = 0; k <= 16; ++k) full_game.push_back(-3 + 0.5 * k);
        for (int k = 17; k <= 23; ++k) full_game.push_back(6 + (k - 17));
        for (int k = 24; k <= 29; ++k) full_game.push_back(14 + 2 * (k - 24));
        for (int k = 0; k <= 10; ++k) all[golf_basis].push_back(k);
        return all;
    }();
    static const std::vector<double> none;
    return basis == full_game_basis || basis == golf_basis ? lists[static_cast<std::size_t>(basis)]
                                                           : none;
}

// Selects the line that holds the value. It searches gs.handicap_tables under the current basis,
// so set_handicap_basis must have filled the table, its count and the list beforehand, with the
// same entries in the same order.
void select_handicap_entry(ui::list_box& list, double value) {
    const auto& tables = gs.handicap_tables;
    for (int k = 0; k < tables.handicap_value_count; ++k) {
        // Exact comparison works because whole and half numbers have exact binary forms.
        if (tables.handicap_values[gs.game_options.handicap_basis][k] == value) {
            list.set_list_index(k);
            return;
        }
    }
    // A value the basis does not offer, such as 5.5 in the full game, leaves nothing selected, and
    // chosen_value then reads 0.
    list.list_index = -1;
}

// Brings labels, table, lists and selections into line with the chosen country and basis. The
// steps build on each other: the basis is stored first, the table and lists are filled from it,
// and the selections are looked up last.
void set_handicap_basis() {
    auto& window = tvln_f4;
    // Until a basis is selected there is nothing to show, and an index of -1 would give basis 0.
    if (window.Combo3.list_index < 0) return;
    auto& options = gs.game_options;
    auto& tables = gs.handicap_tables;
    options.handicap_basis = window.Combo3.list_index + 1;

    std::string country_code;
    if (window.Combo2.list_index >= 0) {
        const std::string& country =
            window.Combo2.items[static_cast<std::size_t>(window.Combo2.list_index)];
        // The code is the text between the parentheses: \"Wales (WAL)\" has them at 6 and 10,
        // which gives the 3 characters from 7, \"WAL\". The search for the closing one starts at
        // the opening one, so a stray \")\" before it is ignored. Without a pair the label shows
        // the basis alone.
        const auto open = country.find('(');
        const auto close = country.find(')', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && close != std::string::npos) {
            country_code = country.substr(open + 1, close - open - 1);
        }
    }
    const char* basis_word = options.handicap_basis == full_game_basis ? " Full" : " Golf";
    for (int side = 1; side <= 2; ++side)
        window.Panel3D5[side].caption = country_code + basis_word + " H'cap";

    const std::vector<double>& list = handicap_list(options.handicap_basis);
    auto& values = tables.handicap_values[options.handicap_basis];
    // The count belongs to the current basis only, though each basis has its own row of values; it
    // must be renewed together with the row.
    tables.handicap_value_count = static_cast<int>(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) values[k] = list[k];
    const std::vector<std::string>& texts = handicap_texts(options.handicap_basis);
    for (int box = 1; box <= 5; ++box) {
        // A list that holds the basis's handicaps already keeps them: the country and the basis
        // each call for this whenever they are chosen.
        if (window.Combo1[box].items == texts) continue;
        window.Combo1[box].clear();
        for (const std::string& text : texts) window.Combo1[box].add_item(text);
    }
    // The selections are set again even where a list was kept, from the handicaps stored for this
    // basis. Clearing a list drops its selection, so this has to follow the filling.
    for (int p = 1; p <= 4; ++p) {
        select_handicap_entry(window.Combo1[p],
                              gs.player_entry.handicaps[p][options.handicap_basis]);
    }
    select_handicap_entry(window.Combo1[5], options.full_bisque_base[options.handicap_basis]);
}

// The index is the game type code, and the validation quotes these captions in its messages. They
// depend on laws and terminology, so this must run again after either changes.
void set_game_type_captions() {
    const auto& options = gs.game_options;
    const std::string& hoop = gs.word_tables.hoop_word[options.terminology];
    const std::string& peg = gs.word_tables.peg_word[options.terminology];
    auto& game = tvln_f4.Game;
    game[0].caption = " 4 point game - Used for demo and testing purposes only";
    game[1].caption = "26 point game - The standard game";
    game[2].caption = "22 point game - All balls start on " + hoop + " 3";
    game[3].caption = "18 point game - (1) All balls start on " + hoop + " 5";
    // Here the laws choose between two whole captions, because the word is a lower-case plural
    // that the word table's singular would not give.
    game[4].caption = "18 point game - (2) Peg is scored after 2-back";
    game[5].caption = options.laws == usca_laws ? "18 point game - (3) Centre wickets are removed"
                                                : "18 point game - (3) Centre hoops are removed";
    game[6].caption =
        "18 point game - (4) Partner ball starts on 3-back after first ball runs " + hoop + " 1";
    game[7].caption = "14 point game - " + peg + " point is scored after " + hoop + " 6";
    game[8].caption = "Golf -  7 point game";
    game[9].caption = "Golf - 13 point game";
    game[10].caption = "Golf - 19 point game";
}

}  // namespace tavelin
