#include "foundation/options_window.h"

#include <string>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/option_captions.h"

namespace tavelin {

options_window tvln_f4;

namespace {

// Selects the entry of a handicap list whose value equals the given one; with none equal the list
// is left with no selection and the value is kept.
void select_handicap_entry(ui::list_box& list, double value) {
    const auto& tables = gs.handicap_tables;
    for (int k = 0; k < tables.handicap_value_count; ++k) {
        if (tables.handicap_values[gs.game_options.handicap_basis][k] == value) {
            list.set_list_index(k);
            return;
        }
    }
    list.list_index = -1;
}

double chosen_value(const ui::list_box& list) {
    if (list.list_index < 0 || list.list_index >= list.list_count()) return 0;
    return numeric_value(list.items[static_cast<std::size_t>(list.list_index)]);
}

}  // namespace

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
    ui::name_control_array(han, "han");
    ui::name_control_array(Rules, "Rules");
    ui::name_control_array(Game, "Game");
    ui::name_control_array(lawnsizes, "lawnsizes");
    ui::name_control_array(Option3D2, "Option3D2");
    ui::name_control_array(laws, "laws");
    ui::name_control_array(Option3D1, "Option3D1");
    ui::name_control_array(Primsec, "Primsec");
    ui::name_control_array(Singdoub, "Singdoub");
    ui::name_control_array(Text2, "Text2", 0);
    ui::name_control_array(Panel3D1, "Panel3D1", 0);
    han[0].name.clear();
    lawnsizes[0].name.clear();
    Option3D2[0].name.clear();
    laws[0].name.clear();
    Option3D1[0].name.clear();
    Primsec[0].name.clear();
    Singdoub[0].name.clear();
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
    Singdoub[defaults.number_of_players / 2].value = true;
    Combo1[5].visible = false;
    Panel3D2.visible = false;
    for (auto& box : Text2) box.visible = false;
    for (auto& label : Panel3D1) label.visible = false;
    for (int p = 3; p <= 4; ++p) {
        Text1[p].visible = false;
        Combo1[p].visible = false;
        Check3D1[p].visible = false;
    }

    for (int p = 1; p <= 4; ++p) {
        Combo1[p].on_click = [p] {
            gs.player_entry.handicaps[p][gs.game_options.handicap_basis] =
                chosen_value(tvln_f4.Combo1[p]);
        };
    }
    Combo1[5].on_click = [] {
        gs.game_options.full_bisque_base[gs.game_options.handicap_basis] =
            chosen_value(tvln_f4.Combo1[5]);
    };
    on_activate = [] {
        set_game_type_captions();
        gs.run_control.game_start_ticks = -1;
    };
    Combo2.on_click = [] { set_handicap_basis(); };
    Combo3.on_click = [] { set_handicap_basis(); };
}

void set_handicap_basis() {
    auto& window = tvln_f4;
    if (window.Combo3.list_index < 0) return;
    auto& options = gs.game_options;
    auto& tables = gs.handicap_tables;
    options.handicap_basis = window.Combo3.list_index + 1;

    std::string country_code;
    if (window.Combo2.list_index >= 0) {
        const std::string& country =
            window.Combo2.items[static_cast<std::size_t>(window.Combo2.list_index)];
        const auto open = country.find('(');
        const auto close = country.find(')', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && close != std::string::npos) {
            country_code = country.substr(open + 1, close - open - 1);
        }
    }
    const char* basis_word = options.handicap_basis == full_game_basis ? " Full" : " Golf";
    for (int side = 1; side <= 2; ++side)
        window.Panel3D5[side].caption = country_code + basis_word + " H'cap";

    auto& values = tables.handicap_values[options.handicap_basis];
    if (options.handicap_basis == full_game_basis) {
        tables.handicap_value_count = 30;
        for (int k = 0; k <= 16; ++k) values[k] = -3 + 0.5 * k;
        for (int k = 17; k <= 23; ++k) values[k] = 6 + (k - 17);
        for (int k = 24; k <= 29; ++k) values[k] = 14 + 2 * (k - 24);
    } else {
        tables.handicap_value_count = 11;
        for (int k = 0; k <= 10; ++k) values[k] = k;
    }
    for (int list = 1; list <= 5; ++list) {
        window.Combo1[list].clear();
        for (int k = 0; k < tables.handicap_value_count; ++k)
            window.Combo1[list].add_item(number_text(values[k]));
    }
    for (int p = 1; p <= 4; ++p) {
        select_handicap_entry(window.Combo1[p],
                              gs.player_entry.handicaps[p][options.handicap_basis]);
    }
    select_handicap_entry(window.Combo1[5], options.full_bisque_base[options.handicap_basis]);
}

}  // namespace tavelin

namespace tavelin {

void set_game_type_captions() {
    const auto& options = gs.game_options;
    const std::string& hoop = gs.word_tables.hoop_word[options.terminology];
    const std::string& peg = gs.word_tables.peg_word[options.terminology];
    auto& game = tvln_f4.Game;
    game[0].caption = " 4 point game - Used for demo and testing purposes only";
    game[1].caption = "26 point game - The standard game";
    game[2].caption = "22 point game - All balls start on " + hoop + " 3";
    game[3].caption = "18 point game - (1) All balls start on " + hoop + " 5";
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
