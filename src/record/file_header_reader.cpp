/*
 * Parses a saved header block back into file_header_values, line by line in the order in which
 * file_header_text writes it. header_lines hands out the lines and remembers what the current one
 * holds, so that a fault can name it. file_header_reader takes the values from the lines and
 * checks them through the free functions, which look up captions, tables and handicap lists or cut
 * out fixed columns. A value that fails its check throws a refusal, which read_file_header turns
 * into the returned fault. The live state is only read, for the captions, the tables and the
 * starting display settings.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/options_window.h"
#include "foundation/setting_ranges.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "record/file_header.h"
#include "record/file_header_labels.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

namespace label = file_header_labels;

// Thrown from any depth of the parsing and caught in read_file_header, so the functions between
// need not pass a fault along.
struct refusal {
    position_fault fault;
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Only blanks at the end go; leading ones stay part of the value. A text of nothing but blanks
// becomes empty.
std::string_view without_trailing_blanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Hands out the header's lines and words its faults, naming the line by what it holds.
class header_lines {
  public:
    explicit header_lines(line_reader& lines) : lines_(lines) {}

    // The role names the line in a fault; it outlives the reading of the line.
    std::string_view next_line(std::string_view role) {
        role_ = role;
        if (lines_.at_end()) {
            // The missing line is the one after those read, hence the one added to the line
            // number. refuse gives the number without it, as it speaks of a line already read.
            throw refusal{{error_input_past_end,
                           make_file_error(error_input_past_end).description + crlf +
                               "The header ends before its " + std::string(role_) + " line.",
                           lines_.lines_read() + 1}};
        }
        return lines_.next();
    }

    // Where the next line starts in the text read.
    std::size_t offset() const { return lines_.offset(); }

    std::string_view text() const { return lines_.text(); }

    // Since this never returns, the lookup functions can end with a call to it instead of a return
    // value.
    [[noreturn]] void refuse(int error_number, const std::string& why) const {
        throw refusal{{error_number,
                       make_file_error(error_number).description + crlf + "The header's " +
                           std::string(role_) + " line: " + why,
                       lines_.lines_read()}};
    }

  private:
    line_reader& lines_;
    std::string_view role_;
};

// Returns the index in the whole group, not counted from first. Passing 1 as first leaves entry 0
// out of the search, so its caption cannot be matched. The caption must equal the line exactly,
// blanks and case included.
template <std::size_t N>
int caption_index(const header_lines& reader, const std::array<ui::option_button, N>& group,
                  std::size_t first, std::string_view line) {
    for (std::size_t i = first; i < N; ++i) {
        if (group[i].caption == line) return static_cast<int>(i);
    }
    reader.refuse(error_invalid_file_format, quoted(line) + " is not one of the options.");
}

// A type of game is known by the start of its caption, which holds no hoop or peg word.
int game_type_index(const header_lines& reader, std::string_view line) {
    // The first prefix is itself 16 characters long, so such a line is told apart by that much and
    // no more; other types need 19 characters. What follows in the line is ignored.
    const std::size_t length = line.rfind("14 point game - ", 0) == 0 ? 16 : 19;
    const std::string_view start = first_characters(line, length);
    const auto& game = tvln_f4.Game;
    for (std::size_t i = 0; i < game.size(); ++i) {
        const std::string& caption = game[i].caption;
        // An empty caption is passed over because its start would equal that of an empty line,
        // which would then be taken for a type of game.
        if (!caption.empty() && first_characters(caption, length) == start)
            return static_cast<int>(i);
    }
    reader.refuse(error_invalid_file_format, quoted(line) + " is not a type of game.");
}

// Tables are searched from entry 1 up to and including count, so entry 0 is never a result. The
// test against N keeps the search inside the array should count be larger than the table.
template <std::size_t N>
int table_index(const header_lines& reader, const std::array<std::string, N>& table,
                std::size_t count, std::string_view line) {
    for (std::size_t i = 1; i <= count && i < N; ++i) {
        if (table[i] == line) return static_cast<int>(i);
    }
    reader.refuse(error_invalid_file_format, quoted(line) + " is not in the list.");
}

// Turns the text into a number and accepts it only if it equals an entry of the basis's handicap
// list; nothing is rounded to the nearest entry. The golf adjustment comes before the search, so
// -2 is looked up as 0.
double handicap_in(const header_lines& reader, std::string_view text, int basis,
                   std::string_view what) {
    const auto value = real_value(text);
    if (!value) {
        reader.refuse(error_type_mismatch, quoted(trimmed_blanks(text)) + " is not a number (" +
                                               std::string(what) + ").");
    }
    // A negative golf handicap is read as scratch.
    const double handicap = basis == golf_basis && *value < 0 ? 0 : *value;
    const auto& list = handicap_list(basis);
    if (std::find(list.begin(), list.end(), handicap) == list.end()) {
        reader.refuse(error_invalid_file_format, quoted(trimmed_blanks(text)) +
                                                     " is not a handicap of the list (" +
                                                     std::string(what) + ").");
    }
    return handicap;
}

// A line shorter than the label compares unequal and is refused as well, so the later substr
// cannot start beyond the line's end. The callers here use the call for its check and then read
// their values by column from the whole line.
std::string_view after_label(const header_lines& reader, std::string_view line,
                             std::string_view label_text) {
    if (line.compare(0, label_text.size(), label_text) != 0) {
        reader.refuse(error_invalid_file_format,
                      "it does not begin with " + quoted(trimmed_blanks(label_text)) + ".");
    }
    return std::string_view(line).substr(label_text.size());
}

// The characters of a fixed field, which a blank or the line's end follows: a value written
// wider than its columns would otherwise be read cut short.
std::string_view field(const header_lines& reader, std::string_view line, std::size_t column,
                       std::size_t width, std::string_view what) {
    // Looks at the one column behind the field. For column 21 and width 4 that is column 25: a
    // digit there means that the number did not fit, while an empty result means that the line
    // ended in time.
    const std::string_view next = character_columns(line, column + width, 1);
    if (!next.empty() && next != " ") {
        reader.refuse(error_invalid_file_format, "the value of " + std::string(what) +
                                                     " runs on past column " +
                                                     std::to_string(column + width - 1) + ".");
    }
    return character_columns(line, column, width);
}

// Reads one column as a digit from 0 to high, which can be 9 at most. A line that ends before the
// column gives an empty field, and testing for that first keeps field[0] from being read.
int digit_at(const header_lines& reader, std::string_view line, std::size_t column, int high,
             std::string_view what) {
    const std::string_view field = character_columns(line, column, 1);
    if (field.empty() || field[0] < '0' || field[0] - '0' > high) {
        reader.refuse(error_type_mismatch, quoted(field) + " in column " + std::to_string(column) +
                                               " is not a digit from 0 to " + std::to_string(high) +
                                               " (" + std::string(what) + ").");
    }
    return field[0] - '0';
}

// The text of a time box, no more than the options window lets it hold.
std::string box_digits(const header_lines& reader, std::string_view line, std::size_t column,
                       int highest, std::string_view what) {
    // The hours are written right-aligned, so " 5" has to lose its blank before the digits are
    // tested. The result stays text, as the box holds text.
    const std::string digits(trimmed_blanks(field(reader, line, column, 2, what)));
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        reader.refuse(error_type_mismatch,
                      quoted(digits) + " is not a whole number of " + std::string(what) + ".");
    }
    // At most two characters, already known to be digits, reach the conversion, so it can neither
    // throw nor overflow.
    if (std::stoi(digits) > highest) {
        reader.refuse(
            error_invalid_file_format,
            digits + " " + std::string(what) + " are more than " + std::to_string(highest) + ".");
    }
    return digits;
}

// Each step takes its lines from the shared reader, so the steps only work in the order in which
// read calls them. read_options must also come before read_players, whose columns and number of
// lines depend on singles or doubles.
class file_header_reader {
  public:
    file_header_reader(header_lines& reader, file_header_values& values)
        : reader_(reader), values_(values) {}

    void read() {
        // The first three lines are only stepped over: they have to be there, but their contents
        // are not looked at.
        reader_.next_line("title");
        reader_.next_line("file");
        reader_.next_line("creation");
        read_options();
        read_time_limit();
        read_display_settings();
        read_players();
        read_toss_and_report();
    }

  private:
    void read_options() {
        const auto& window = tvln_f4;
        const auto& words = gs.word_tables;
        values_.game_type = game_type_index(reader_, reader_.next_line("type of game"));
        values_.country =
            table_index(reader_, words.country_names, 5, reader_.next_line("country"));
        std::string basis(reader_.next_line("handicap basis"));
        // Earlier versions named the golf basis so.
        if (basis == "WCF Golf handicap") basis = "Golf Handicap";
        values_.handicap_basis = table_index(reader_, words.handicap_basis_names, 2, basis);
        values_.handicap_format =
            caption_index(reader_, window.han, 1, reader_.next_line("handicap format"));
        // The view is kept because both fields are addressed by their columns in the whole line,
        // label included.
        const std::string_view base = reader_.next_line("full bisque base");
        after_label(reader_, base, label::full_bisque_base);
        values_.full_bisque_base[full_game_basis] =
            handicap_in(reader_, field(reader_, base, 21, 4, "the full game's base"),
                        full_game_basis, "the full game's base");
        values_.full_bisque_base[golf_basis] = handicap_in(
            reader_, field(reader_, base, 26, 4, "the golf base"), golf_basis, "the golf base");
        values_.singles_or_doubles =
            caption_index(reader_, window.Singdoub, 1, reader_.next_line("singles or doubles"));
        // Here entry 0 is a valid choice, unlike in the other groups looked up by caption_index,
        // which start at 1.
        values_.rules = caption_index(reader_, window.Rules, 0, reader_.next_line("rules"));
        values_.laws = caption_index(reader_, window.laws, 1, reader_.next_line("laws"));
        values_.ball_colour_set =
            caption_index(reader_, window.Primsec, 1, reader_.next_line("colours"));
        values_.lawn_size =
            caption_index(reader_, window.lawnsizes, 1, reader_.next_line("lawn size"));
        const std::string_view width = reader_.next_line("hoop width");
        // A width that matches no caption is not refused but leaves entry 4 chosen.
        values_.hoop_clearance = 4;
        for (int i = 1; i <= 6; ++i) {
            if (window.Option3D2[static_cast<std::size_t>(i)].caption == width)
                values_.hoop_clearance = i;
        }
    }

    void read_time_limit() {
        const std::string_view line = reader_.next_line("time limit");
        after_label(reader_, line, label::time_limit);
        // Without a limit the line has no hours or minutes to parse, so the method returns and
        // leaves both texts as they came in.
        if (character_columns(line, 13, 4) == label::no_time_limit) {
            values_.time_limit_mode = no_time_limit;
            return;
        }
        values_.time_limit_mode = time_limit;
        values_.hours = box_digits(reader_, line, 13, highest_time_limit_hours, "hours");
        values_.minutes = box_digits(reader_, line, 22, highest_time_limit_minutes, "minutes");
    }

    // Lines are recognised by their label up to the colon, not by their position. An unknown line
    // is skipped, and a known setting that does not appear keeps the value it had before. Only the
    // last label ends the loop, so a header without that line is read on until its lines run out
    // and is then refused.
    void read_display_settings() {
        const auto& names = label::option_lines;
        while (true) {
            const std::string_view line = reader_.next_line("display settings");
            // Without a colon, find gives npos and the key is the whole line, which matches no
            // label.
            const std::string_view key = line.substr(0, line.find(':'));
            const auto known = std::find_if(names.begin(), names.end(), [&key](auto name) {
                return name.substr(0, name.find(':')) == key;
            });
            if (known == names.end()) continue;
            const auto index = static_cast<std::size_t>(known - names.begin());
            // Called for its check alone: a value of two digits, such as 10 in columns 25 and 26,
            // is refused here instead of being read as 1.
            field(reader_, line, 25, 1, key);
            // The speedup factor has a range of its own; the other settings are switches, 0 or 1.
            values_.display[index] = digit_at(
                reader_, line, 25, index == label::speedup_line ? highest_speedup_factor : 1, key);
            if (index + 1 == names.size()) return;
        }
    }

    // The columns are those of singles_player_line and doubles_player_line, counted from 1. A name
    // keeps its leading blanks and loses the padding after it.
    void read_player(int player, std::size_t name_column, std::size_t handicap_column) {
        static constexpr std::array<std::string_view, 5> roles{"", "player 1", "player 2",
                                                               "player 3", "player 4"};
        const std::string_view line = reader_.next_line(roles[static_cast<std::size_t>(player)]);
        values_.player_names[static_cast<std::size_t>(player)] =
            without_trailing_blanks(character_columns(line, name_column, 15));
        auto& handicaps = values_.handicaps[static_cast<std::size_t>(player)];
        handicaps[full_game_basis] =
            handicap_in(reader_, field(reader_, line, handicap_column, 4, "the full game handicap"),
                        full_game_basis, "the full game handicap");
        // The golf handicap starts five columns further on: four for the first handicap and one
        // for the blank between them.
        handicaps[golf_basis] =
            handicap_in(reader_, field(reader_, line, handicap_column + 5, 4, "the golf handicap"),
                        golf_basis, "the golf handicap");
        // The first colour on player 1's line settles the sides. Any colour other than Pink or
        // Red, an empty one included, gives 2.
        if (player == 1) {
            const std::string_view colour = without_trailing_blanks(character_columns(line, 1, 6));
            values_.red_yellow_side = colour == "Pink" || colour == "Red" ? 1 : 2;
        }
    }

    // The players come in the order 1, 3, versus, 2, 4 in doubles and 1, versus, 2 in singles. A
    // doubles line has one colour where a singles line has two, which moves its name and handicaps
    // 11 columns to the left.
    void read_players() {
        const bool doubles = values_.singles_or_doubles == 2;
        const std::size_t name_column = doubles ? 8 : 19;
        const std::size_t handicap_column = doubles ? 24 : 35;
        read_player(1, name_column, handicap_column);
        if (doubles) read_player(3, name_column, handicap_column);
        reader_.next_line("versus");
        read_player(2, name_column, handicap_column);
        if (doubles) read_player(4, name_column, handicap_column);
    }

    void read_toss_and_report() {
        const std::string_view toss = reader_.next_line("result of toss");
        after_label(reader_, toss, label::result_of_toss);
        // The three digits stand side by side, so it is the column after the last one, 28, that
        // must be blank or beyond the end of the line.
        field(reader_, toss, 25, 3, "the toss");
        values_.toss_winner = digit_at(reader_, toss, 25, 2, "the toss winner");
        values_.toss_choices[1] = digit_at(reader_, toss, 26, 9, "the winner's choice");
        values_.toss_choices[2] = digit_at(reader_, toss, 27, 9, "the loser's choice");
        auto& report = values_.report;
        report.report_date = reader_.next_line("report date");
        report.report_venue = reader_.next_line("report venue");
        // The report is joined once its end is found, at the size it will have rather than grown
        // line by line: it may be most of the file.
        values_.report_offset = reader_.offset();
        // The report has at least one line, since the writer puts one out even for an empty text.
        // This line is therefore taken without being compared with the end marker.
        std::size_t size = reader_.next_line("report").size();
        while (true) {
            // Taken before the line is read, so that when the loop ends it holds the start of the
            // marker's line and not the place after it.
            values_.end_marker_offset = reader_.offset();
            const std::string_view line = reader_.next_line("report or end marker");
            if (trimmed_blanks(line) == label::end_marker) break;
            // Line ends count only between lines: two lines of 5 and 3 characters make 5 + 2 + 3 =
            // 10.
            size += crlf.size() + line.size();
        }
        // The span runs up to the marker's line and so includes the line end before it, which size
        // leaves out.
        report.report_text =
            joined_lines(reader_.text().substr(values_.report_offset,
                                               values_.end_marker_offset - values_.report_offset),
                         size);
    }

    header_lines& reader_;
    file_header_values& values_;
};

}  // namespace

// Values are stored as they are read, so after a fault the structure holds a mixture of new and
// earlier values. It is complete only when nullopt is returned.
std::optional<position_fault> read_file_header(line_reader& lines, file_header_values& values) {
    const auto& display = gs.display_settings;
    // Settings the header does not name stay as they are.
    values.display = {
        display.perfect_shooting,  display.speedup_factor, display.sound,
        display.reverse_alignment, display.show_trails,    display.show_yardage_markers,
        display.show_yardage_grid, display.show_thinking,  display.print_details,
        display.save_settings};
    // This must follow the presetting of the display values, because reading overwrites the ones
    // that the header names.
    header_lines reader(lines);
    try {
        file_header_reader(reader, values).read();
    } catch (const refusal& refused) {
        return refused.fault;
    }
    return std::nullopt;
}

}  // namespace tavelin
