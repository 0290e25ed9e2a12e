/*
 * Composes the header block of the live game as text, from the game state and the captions of the
 * options window. Small helpers lay out single lines or parts of them in fixed columns, because
 * read_file_header takes the values back by column. file_header_text joins the lines in the order
 * in which they are read, so a line's place, label or width can only change together with the
 * reader. build_file_header keeps the result in the game record.
 */
#include "record/file_header.h"

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/texts.h"
#include "platform/platform.h"
#include "record/file_header_labels.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

namespace label = file_header_labels;

// The index is not checked against the group, so the setting must already be one of its entries.
template <std::size_t N>
const std::string& caption_of(const std::array<ui::option_button, N>& group, int index) {
    return group[static_cast<std::size_t>(index)].caption;
}

std::string created_line() {
    auto& services = platform::platform();
    const auto now = services.now();
    return std::string(label::created) + services.short_date_text(now) + " at " +
           services.short_time_text(now);
}

// The label is 20 characters long, so the first base stands in columns 21 to 24 and the second in
// columns 26 to 29, where the reader looks for them.
std::string full_bisque_base_line() {
    const auto& base = gs.game_options.full_bisque_base;
    return std::string(label::full_bisque_base) + left_aligned(real_text(base[1]), 4) + " " +
           left_aligned(real_text(base[2]), 4) + " ";
}

// After the 12 characters of the label, the hours take columns 13 and 14 and the minutes columns
// 22 and 23. Without a limit, "None" starts in column 13 instead, and the reader tells the two
// forms apart by that.
std::string time_limit_line() {
    std::string line(label::time_limit);
    if (gs.game_options.time_limit_mode == no_time_limit) return line.append(label::no_time_limit);
    const auto& boxes = tvln_f4.Text2;
    return line + right_aligned(boxes[0].text, 2) + " hours " + right_aligned(boxes[1].text, 2) +
           " minutes";
}

// The order must be that of label::option_lines, since the values are paired with their labels by
// index.
std::array<int, 10> display_values() {
    const auto& d = gs.display_settings;
    return {d.perfect_shooting,  d.speedup_factor, d.sound,
            d.reverse_alignment, d.show_trails,    d.show_yardage_markers,
            d.show_yardage_grid, d.show_thinking,  d.print_details,
            d.save_settings};
}

std::string handicaps_of(int player) {
    const auto& handicaps = gs.player_entry.handicaps[static_cast<std::size_t>(player)];
    return left_aligned(real_text(handicaps[1]), 4) + " " +
           left_aligned(real_text(handicaps[2]), 4) + " ";
}

const std::string& colour_of(int ball) {
    return gs.ball_state.ball_colour_names[static_cast<std::size_t>(ball)];
}

const std::string& name_of(int player) {
    return gs.player_entry.player_names[static_cast<std::size_t>(player)];
}

// The lower-numbered ball of a player, 0 when the player has none.
int first_ball_of(int player) {
    for (int b = 1; b <= 4; ++b) {
        if (gs.ball_state.ball_player[static_cast<std::size_t>(b)] == player) return b;
    }
    return 0;
}

// In singles a player's second ball is numbered two above the first, as with balls 1 and 3. The
// two colours and " and " fill 17 columns, which puts the name in column 19 and the handicaps in
// columns 35 and 40.
std::string singles_player_line(int player) {
    const int ball = first_ball_of(player);
    const std::string first = ball > 0 ? colour_of(ball) : "";
    const std::string partner = ball > 0 ? colour_of(ball + 2) : "";
    return left_aligned(first, 6) + " and " + left_aligned(partner, 6) + " " +
           left_aligned(name_of(player), 15) + " " + handicaps_of(player);
}

// One colour instead of two puts the name in column 8 and the handicaps in columns 24 and 29.
std::string doubles_player_line(int player) {
    const int ball = first_ball_of(player);
    return left_aligned(ball > 0 ? colour_of(ball) : "", 6) + " " +
           left_aligned(name_of(player), 15) + " " + handicaps_of(player);
}

// The three numbers follow one another without blanks in columns 25, 26 and 27, so each has to be
// a single digit to be read back.
std::string toss_line() {
    const auto& toss = gs.toss_result;
    return std::string(label::result_of_toss) + whole_text(toss.toss_winner) +
           whole_text(toss.toss_choices[1]) + whole_text(toss.toss_choices[2]);
}

}  // namespace

std::string file_header_text() {
    const auto& options = gs.game_options;
    const auto& window = tvln_f4;
    std::string text;
    const auto line = [&text](const std::string& content) { text += content + crlf; };
    line(program_title + " - " + std::string(label::ownership_notice));
    line(std::string(label::file) + gs.game_record.file_name);
    line(created_line());
    line(caption_of(window.Game, options.game_type));
    line(options.country);
    line(gs.word_tables.handicap_basis_names[static_cast<std::size_t>(options.handicap_basis)]);
    line(caption_of(window.han, options.handicap_format));
    line(full_bisque_base_line());
    // Two players give entry 1, singles, and four give entry 2, doubles.
    line(caption_of(window.Singdoub, options.number_of_players / 2));
    line(caption_of(window.Rules, options.rules));
    line(caption_of(window.laws, options.laws));
    line(caption_of(window.Primsec, options.ball_colour_set));
    line(caption_of(window.lawnsizes, options.lawn_size));
    line(caption_of(window.Option3D2, options.hoop_clearance));
    line(time_limit_line());
    const auto values = display_values();
    for (std::size_t i = 0; i < values.size(); ++i)
        line(std::string(label::option_lines[i]) + whole_text(values[i]));
    // Sides are written together: players 1 and 3 stand above the versus line and players 2 and 4
    // below it.
    if (options.number_of_players == 4) {
        line(doubles_player_line(1));
        line(doubles_player_line(3));
        line(std::string(label::versus));
        line(doubles_player_line(2));
        line(doubles_player_line(4));
    } else {
        line(singles_player_line(1));
        line(std::string(label::versus));
        line(singles_player_line(2));
    }
    line(toss_line());
    const auto& report = gs.game_report;
    line(report.report_date);
    line(report.report_venue);
    line(report.report_text);
    return text.append(label::end_marker);
}

void build_file_header() {
    gs.game_record.header_text = file_header_text();
}

}  // namespace tavelin
