#include "foundation/settings_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/equipment_sizes.h"
#include "foundation/friction_conversion.h"
#include "foundation/game_state.h"
#include "foundation/ini_file.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/setting_ranges.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "platform/paths.h"
#include "platform/safe_file.h"

namespace tavelin {

namespace {

constexpr const char* file_name = "tavelin.ini";
constexpr const char* section_name = "TAVELIN";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// Settings take a few kilobytes; anything far larger is not a settings file worth the wait.
constexpr std::uintmax_t largest_settings_file = 1 << 20;

// The keys of the players' settings ("Player 2 Handicap"), made once: the settings are read and
// written key by key.
struct player_keys {
    std::array<std::string, 5> name, handicap, automatic;
};

const player_keys& keys_of_players() {
    static const player_keys keys = [] {
        player_keys made;
        for (std::size_t n = 1; n <= 4; ++n) {
            const std::string number = std::to_string(n);
            made.name[n] = "Player " + number + " Name";
            made.handicap[n] = "Player " + number + " Handicap";
            made.automatic[n] = "Auto " + number;
        }
        return made;
    }();
    return keys;
}

// The keys of the file, and the lines whose values the reader could not use: the message at the
// end of the reading names those lines, whose settings keep their current values.
class settings_reading {
  public:
    explicit settings_reading(std::string_view text) : keys_(text, section_name) {}

    // Empty when the file has no such key, which leaves the setting as it is.
    std::string_view value(std::string_view key) const { return keys_.value(key); }

    // The line of a value that is not used, with what it may hold when that is a range.
    void refuse(std::string_view key, const std::string& allowed = {}) {
        std::string line = std::string(key) + "=" + std::string(value(key));
        if (!allowed.empty()) line += " (" + allowed + ")";
        refused_.push_back(std::move(line));
    }

    // Lines whose values are refused only for what they make together: each is named, and the
    // reason once after them.
    void refuse_together(const std::vector<std::string_view>& keys, std::string_view reason) {
        std::string lines;
        for (const auto key : keys) lines.append(key).append("=").append(value(key)).append(crlf);
        refused_.push_back(lines.append("(").append(reason).append(")"));
    }

    const std::vector<std::string>& refused() const { return refused_; }

  private:
    ini_section keys_;
    std::vector<std::string> refused_;
};

// Values are read with the program's number reader; a value with no number, a value out of the
// range its window or control allows, or one that is not in its list keeps the current setting.
std::optional<double> number_in(std::string_view value) {
    const auto number = leading_number(value);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::optional<int> whole_number_in(std::string_view value, int lowest, int highest) {
    const auto number = number_in(value);
    if (!number || *number < lowest - 0.5 || *number > highest + 0.5) return std::nullopt;
    const long whole = round_half_even(*number);
    if (whole < lowest || whole > highest) return std::nullopt;
    return static_cast<int>(whole);
}

bool in_handicap_list(double value, int basis) {
    const auto& list = handicap_list(basis);
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::optional<double> handicap_in(std::optional<double> value, int basis) {
    if (!value) return std::nullopt;
    // A negative golf handicap is read as scratch.
    if (basis == golf_basis && *value < 0) value = 0;
    if (!in_handicap_list(*value, basis)) return std::nullopt;
    return value;
}

constexpr const char* handicap_choices = "handicaps of the list";

// Whether the file's value was taken.
bool set_whole_number(settings_reading& file, std::string_view key, int& field, int lowest,
                      int highest) {
    const std::string_view value = file.value(key);
    if (value.empty()) return false;
    const auto number = whole_number_in(value, lowest, highest);
    if (!number) {
        file.refuse(key, std::to_string(lowest) + " to " + std::to_string(highest));
        return false;
    }
    field = *number;
    return true;
}

void set_on_off(settings_reading& file, std::string_view key, int& field) {
    set_whole_number(file, key, field, 0, 1);
}

// Whether the file's value was taken.
bool set_in_range(settings_reading& file, std::string_view key, double& field,
                  const value_range& range) {
    const std::string_view value = file.value(key);
    if (value.empty()) return false;
    const auto number = number_in(value);
    if (!number || !range.holds(*number)) {
        file.refuse(key, range_text(range));
        return false;
    }
    field = *number;
    return true;
}

// "True", "False", or a number that is true when it is not 0.
void set_flag(settings_reading& file, std::string_view key, int& field) {
    const std::string_view value = file.value(key);
    if (value.empty()) return;
    if (value == "True") {
        field = -1;
    } else if (value == "False") {
        field = 0;
    } else if (const auto number = number_in(value)) {
        field = *number != 0 ? -1 : 0;
    } else {
        file.refuse(key, "True or False");
    }
}

template <std::size_t N>
bool select_caption(std::array<ui::option_button, N>& group, std::size_t first,
                    std::string_view value) {
    for (std::size_t i = first; i < N; ++i) {
        if (group[i].caption == value) {
            ui::select_option(group, i);
            return true;
        }
    }
    return false;
}

bool select_entry(ui::list_box& list, std::string_view value) {
    for (int i = 0; i < list.list_count(); ++i) {
        if (list.items[static_cast<std::size_t>(i)] == value) {
            list.set_list_index(i);
            return true;
        }
    }
    return false;
}

std::string_view without_leading_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string without_trailing_blanks(std::string text) {
    text.erase(text.find_last_not_of(ini_section::blanks) + 1);
    return text;
}

// A type of game is known by the start of its caption, which holds no hoop or peg word, so that
// the American caption of the 14-point game is found under any laws.
bool select_game_type(std::string_view value) {
    const std::size_t length = value.rfind("14 point game - ", 0) == 0 ? 16 : 19;
    const std::string_view start = first_characters(value, length);
    auto& game = tvln_f4.Game;
    for (std::size_t i = 0; i < game.size(); ++i) {
        if (first_characters(without_leading_blanks(game[i].caption), length) == start) {
            ui::select_option(game, i);
            return true;
        }
    }
    return false;
}

bool is_whole_number_text(const std::string& text) {
    const std::string_view digits = without_leading_blanks(text);
    const auto last = digits.find_last_not_of(' ');
    if (last == std::string_view::npos) return false;
    return std::all_of(digits.begin(), digits.begin() + static_cast<long>(last) + 1,
                       [](char c) { return c >= '0' && c <= '9'; });
}

// "None", or hours and minutes as " 1 hours  5 minutes" (the reader drops the leading blank).
bool select_time_limit(std::string value) {
    auto& window = tvln_f4;
    if (value == "None") {
        ui::select_option(window.Option3D1, no_time_limit);
        return true;
    }
    if (value.size() == 18) value.insert(0, " ");
    if (value.size() < 19 || value.compare(3, 5, "hours") != 0 ||
        value.compare(12, 7, "minutes") != 0) {
        return false;
    }
    const std::string hours = value.substr(0, 2);
    const std::string minutes = value.substr(9, 2);
    if (!is_whole_number_text(hours) || !is_whole_number_text(minutes)) return false;
    if (numeric_value(hours) > highest_time_limit_hours ||
        numeric_value(minutes) > highest_time_limit_minutes) {
        return false;
    }
    ui::select_option(window.Option3D1, time_limit);
    window.Text2[0].set_text(std::string(without_leading_blanks(hours)));
    window.Text2[1].set_text(std::string(without_leading_blanks(minutes)));
    return true;
}

// A caption, list entry or time limit that selects nothing names its line, with what it may
// hold when that is a range.
void select(settings_reading& file, std::string_view key, auto&& chosen,
            const std::string& allowed = {}) {
    const std::string_view value = file.value(key);
    if (!value.empty() && !chosen(value)) file.refuse(key, allowed);
}

// What the options window's time boxes allow.
std::string time_limit_range() {
    return "None, or 0 to " + std::to_string(highest_time_limit_hours) + " hours and 0 to " +
           std::to_string(highest_time_limit_minutes) + " minutes";
}

void read_players(settings_reading& file) {
    auto& window = tvln_f4;
    auto& players = gs.player_entry;
    const auto& keys = keys_of_players();
    for (int n = 1; n <= 4; ++n) {
        const std::string_view name = file.value(keys.name[n]);
        // The cut may end in a blank or a tab, which the next reading of the file would drop.
        if (!name.empty())
            window.Text1[n].set_text(
                without_trailing_blanks(std::string(first_characters(name, 15))));
    }
    for (int n = 1; n <= 4; ++n) {
        const std::string_view value = file.value(keys.handicap[n]);
        if (value.empty()) continue;
        bool used = true;
        if (const auto full = handicap_in(number_in(value), full_game_basis)) {
            players.handicaps[n][full_game_basis] = *full;
        } else {
            used = false;
        }
        if (const auto blank = value.find(' '); blank != std::string_view::npos) {
            if (const auto golf = handicap_in(number_in(value.substr(blank)), golf_basis)) {
                players.handicaps[n][golf_basis] = *golf;
            } else {
                used = false;
            }
        }
        if (!used) file.refuse(keys.handicap[n], handicap_choices);
        // The list shows the handicap of the basis selected now, as choosing a basis shows it.
        select_handicap_entry(window.Combo1[n],
                              players.handicaps[n][gs.game_options.handicap_basis]);
    }
    for (int n = 1; n <= 4; ++n) {
        if (set_whole_number(file, keys.automatic[n], players.player_auto[n], -1, 0))
            window.Check3D1[n].set_value(players.player_auto[n] != 0 ? 1 : 0);
    }
}

void read_full_bisque_base(settings_reading& file, std::string_view key, int basis) {
    const std::string_view value = file.value(key);
    if (value.empty()) return;
    if (const auto base = handicap_in(number_in(value), basis)) {
        gs.game_options.full_bisque_base[static_cast<std::size_t>(basis)] = *base;
    } else {
        file.refuse(key, handicap_choices);
    }
}

void read_game_options(settings_reading& file) {
    auto& window = tvln_f4;
    auto& options = gs.game_options;
    select(file, "Type of Game", select_game_type);
    const auto caption_in = [](auto& group) {
        return [&group](std::string_view value) { return select_caption(group, 1, value); };
    };
    select(file, "Level, Handicap or Full Bisque", caption_in(window.han));
    read_full_bisque_base(file, "Base for Full Bisque in Full Game", full_game_basis);
    read_full_bisque_base(file, "Base for Full Bisque in Golf Game", golf_basis);
    select_handicap_entry(window.Combo1[5], options.full_bisque_base[options.handicap_basis]);
    select(file, "Singles or Doubles", caption_in(window.Singdoub));
    select(file, "Ordinary, Semi-Advanced, Advanced or WCF Golf Rules", caption_in(window.Rules));
    select(file, "Laws", caption_in(window.laws));
    select(file, "Country",
           [](std::string_view value) { return select_entry(tvln_f4.Combo2, value); });
    select(file, "Basis", [](std::string_view value) {
        return select_entry(tvln_f4.Combo3, value == "WCF Golf handicap" ? "Golf Handicap" : value);
    });
    select(file, "Primary Colours or Secondary Colours", caption_in(window.Primsec));
    select(file, "Lawn Size", caption_in(window.lawnsizes));
    select(file, "Hoop Width", caption_in(window.Option3D2));
    select(
        file, "Time Limit",
        [](std::string_view value) { return select_time_limit(std::string(value)); },
        time_limit_range());
}

// Each of the lawn's values may lie within its range and the four still make a lawn that the
// lawn-speed window never keeps (coefficients of 10 with a lawn speed of 100): the lawn comes in
// only when the window would keep it, and otherwise stays as it was.
void read_lawn(settings_reading& file) {
    struct lawn_line {
        std::string_view key;
        double lawn_friction::*value;
        const value_range& range;
    };
    const lawn_line lines[] = {
        {"Lawn speed", &lawn_friction::lawn_speed, lawn_speed_range},
        {"Ratio of friction coefficients", &lawn_friction::friction_ratio, friction_ratio_range},
        {"Coefficient of sliding friction", &lawn_friction::mu_sliding, friction_coefficient_range},
        {"Coefficient of rolling friction", &lawn_friction::mu_rolling, friction_coefficient_range},
    };
    lawn_friction lawn = gs.lawn_friction;
    std::vector<std::string_view> taken;
    for (const auto& line : lines) {
        if (set_in_range(file, line.key, lawn.*line.value, line.range)) taken.push_back(line.key);
    }
    if (lawn_speed_window_keeps(lawn)) {
        gs.lawn_friction = lawn;
    } else if (!taken.empty()) {
        file.refuse_together(taken, std::string(taken.size() == 1 ? "the lawn this line makes"
                                                                  : "the lawn these lines make") +
                                        " is one that the window \"" + lawn_speed_window_caption +
                                        "\" does not keep");
    }
}

void read_friction_and_display(settings_reading& file) {
    read_lawn(file);

    auto& display = gs.display_settings;
    select(file, "Magnification", [](std::string_view value) {
        for (int i = 1; i <= 5; ++i) {
            if (gs.word_tables.magnification_names[i] == value) {
                gs.display_settings.magnification_index = i;
                return true;
            }
        }
        return false;
    });
    set_on_off(file, "Perfect shooting", display.perfect_shooting);
    set_whole_number(file, "Speedup factor", display.speedup_factor, as_fast_as_possible,
                     highest_speedup_factor);
    set_on_off(file, "Sound", display.sound);
    set_on_off(file, "Reverse alignment", display.reverse_alignment);
    set_on_off(file, "Show trails", display.show_trails);
    set_on_off(file, "Show yardage markers", display.show_yardage_markers);
    set_on_off(file, "Show yardage grid", display.show_yardage_grid);
    set_on_off(file, "Show thinking", display.show_thinking);
    set_flag(file, "Pause for commentsFB", display.pause_comments_back);
    set_flag(file, "Pause for commentsPP", display.pause_comments_play);
    set_flag(file, "Pause for commentsFF", display.pause_comments_forward);
    set_on_off(file, "Print details", display.print_details);
    set_on_off(file, "Save settings", display.save_settings);
}

// The developer's own displays show when both names are set and the same.
void read_developer_switch(const settings_reading& file) {
    auto& display = gs.display_settings;
    if (const auto name = file.value("Owner name"); !name.empty())
        display.owner_name = std::string(name);
    if (const auto name = file.value("Developer name"); !name.empty())
        display.developer_name = std::string(name);
}

std::string refusal_message(const std::vector<std::string>& lines) {
    std::string text = "The settings file " + platform::data_file(file_name) +
                       " holds values that TAVELIN does not allow. These settings keep their "
                       "defaults:" +
                       crlf;
    for (const auto& line : lines) text.append(crlf).append(line);
    return text;
}

// The number form of the file: the sign-reserving text and one blank.
std::string number_form(double x) {
    return number_text(x) + " ";
}

std::string right_aligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string time_limit_text() {
    const auto& window = tvln_f4;
    if (gs.game_options.time_limit_mode == no_time_limit) return "None";
    return right_aligned(plain_number_text(numeric_value(window.Text2[0].text)), 2) + " hours " +
           right_aligned(plain_number_text(numeric_value(window.Text2[1].text)), 2) + " minutes";
}

template <std::size_t N>
const std::string& caption_of(const std::array<ui::option_button, N>& group, int index) {
    return group[static_cast<std::size_t>(index)].caption;
}

std::string flag_text(int flag) {
    return flag != 0 ? "True" : "False";
}

}  // namespace

void read_settings() {
    const std::string path = platform::data_file(file_name);
    std::error_code status;
    const auto type = std::filesystem::status(path, status).type();
    // With no file yet there is nothing of the user's to keep: the defaults may be written.
    if (type == std::filesystem::file_type::not_found) {
        gs.settings_file_state.read_this_run = -1;
        return;
    }
    std::string refusal;
    std::optional<std::string> text;
    if (type != std::filesystem::file_type::regular) {
        refusal = "is not a file";
    } else if (std::filesystem::file_size(path, status) > largest_settings_file) {
        refusal = "is larger than 1 MB";
    } else {
        file_error error;
        text = read_text_file(path, error);
        if (!text) refusal = "could not be read (" + error.description + ")";
    }
    if (!text) {
        // The run keeps its defaults and leaves the file as the user has it.
        show_warning("The settings file " + path + " " + refusal +
                     ". TAVELIN uses its default settings and will not replace the file.");
        return;
    }
    gs.settings_file_state.read_this_run = -1;
    read_settings_text(*text);
}

void read_settings_text(std::string_view text) {
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    settings_reading file(text);
    read_players(file);
    read_game_options(file);
    read_friction_and_display(file);
    read_developer_switch(file);
    // The program writes the lawn of the options window with the magnification of the game under
    // way, which need not fit it: the first game starts as a toss would start it.
    fit_magnification_to_lawn();
    if (!file.refused().empty()) show_warning(refusal_message(file.refused()));
}

std::string settings_text() {
    const auto& window = tvln_f4;
    const auto& options = gs.game_options;
    const auto& players = gs.player_entry;
    const auto& friction = gs.lawn_friction;
    const auto& display = gs.display_settings;
    std::string text;
    // Room for every line at once; each is appended in its pieces rather than joined first.
    text.reserve(2048);
    text.append("[TAVELIN]").append(crlf).append("; .ini file for TAVELIN").append(crlf);
    const auto line = [&text](std::string_view key, std::string_view value) {
        text.append(key).append("=").append(value).append(crlf);
    };
    const auto& keys = keys_of_players();
    for (int n = 1; n <= 4; ++n) line(keys.name[n], window.Text1[n].text);
    for (int n = 1; n <= 4; ++n) {
        line(keys.handicap[n], number_form(players.handicaps[n][full_game_basis]) +
                                   number_form(players.handicaps[n][golf_basis]));
    }
    for (int n = 1; n <= 4; ++n) line(keys.automatic[n] + " ", number_form(players.player_auto[n]));
    line("Type of Game", caption_of(window.Game, options.game_type));
    // The country shown in the list, as the other options are: the one read from the file stays
    // when no game is started before the exit.
    line("Country", window.Combo2.text);
    line("Basis",
         gs.word_tables.handicap_basis_names[static_cast<std::size_t>(options.handicap_basis)]);
    line("Level, Handicap or Full Bisque", caption_of(window.han, options.handicap_format));
    line("Base for Full Bisque in Full Game", number_form(options.full_bisque_base[1]));
    line("Base for Full Bisque in Golf Game", number_form(options.full_bisque_base[2]));
    line("Singles or Doubles", caption_of(window.Singdoub, options.number_of_players / 2));
    line("Ordinary, Semi-Advanced, Advanced or WCF Golf Rules",
         caption_of(window.Rules, options.rules));
    line("Laws", caption_of(window.laws, options.laws));
    line("Primary Colours or Secondary Colours",
         caption_of(window.Primsec, options.ball_colour_set));
    line("Lawn Size", caption_of(window.lawnsizes, options.lawn_size));
    line("Hoop Width", caption_of(window.Option3D2, options.hoop_clearance));
    line("Time Limit", time_limit_text());
    line("Magnification",
         gs.word_tables.magnification_names[static_cast<std::size_t>(display.magnification_index)]);
    line("Lawn speed", number_form(friction.lawn_speed));
    line("Ratio of friction coefficients", number_form(friction.friction_ratio));
    line("Coefficient of sliding friction", number_form(friction.mu_sliding));
    line("Coefficient of rolling friction", number_form(friction.mu_rolling));
    line("Speedup factor", number_form(display.speedup_factor));
    line("Perfect shooting", number_form(display.perfect_shooting));
    line("Sound", number_form(display.sound));
    line("Reverse alignment", number_form(display.reverse_alignment));
    line("Show trails", number_form(display.show_trails));
    line("Show yardage markers", number_form(display.show_yardage_markers));
    line("Show yardage grid", number_form(display.show_yardage_grid));
    line("Show thinking", number_form(display.show_thinking));
    line("Pause for commentsFB", flag_text(display.pause_comments_back));
    line("Pause for commentsPP", flag_text(display.pause_comments_play));
    line("Pause for commentsFF", flag_text(display.pause_comments_forward));
    line("Print details", number_form(display.print_details));
    line("Save settings", number_form(display.save_settings));
    line("Owner name", display.owner_name);
    line("Developer name", display.developer_name);
    return text;
}

void write_settings() {
    if (gs.display_settings.save_settings == 0) return;
    // A run that never read the file would replace the user's settings with its defaults.
    if (gs.settings_file_state.read_this_run == 0) return;
    // A file that cannot be written must not keep the program from ending.
    const std::string path = platform::data_file(file_name);
    std::error_code error;
    if (!platform::replace_file(path, settings_text(), error)) {
        show_warning("The settings could not be saved in " + path + " (" + error.message() + ").");
    }
}

}  // namespace tavelin
