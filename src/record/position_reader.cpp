/*
 * Reads the text block of one saved position into a copy of the game's state and then shows that
 * state in the main window. read_position_block joins two helpers: block_reader hands out lines
 * and words the faults, and position_block_reader takes the lines in the order of the block and
 * stores their values. A value that does not pass its check throws a refusal, which
 * read_position_block turns into the returned fault, so the reading code carries no error results.
 * Later lines lean on earlier ones: the magnification sets the radii the balls are tested with,
 * and the striker picks the ball to edit. show_read_position makes the state current before it
 * fills the window from it.
 */
#include "record/position_reader.h"

#include "foundation/bisque_caption.h"
#include "foundation/game_view.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "foundation/equipment_sizes.h"
#include "foundation/game_clock.h"
#include "foundation/line_reader.h"
#include "foundation/max_hit_distance.h"
#include "foundation/number_text.h"
#include "foundation/object_name.h"
#include "foundation/option_captions.h"
#include "foundation/setting_ranges.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "physics/contacts.h"
#include "physics/touching.h"
#include "platform/platform.h"
#include "record/position_labels.h"
#include "record/position_widths.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace {

namespace label = position_labels;

// The 32-bit millisecond counter, in seconds: no clock runs longer.
constexpr double counter_seconds = 4294967.296;
// Rounds of setting a ball touching the bodies it lies a rounding error inside: far more than a
// ball with room to touch them all takes.
constexpr int most_touching_rounds = 100;
using position_widths::largest_stroke_measure;

// Thrown by block_reader and caught in read_position_block, so it does not leave this code.
struct refusal {
    position_fault fault;
};

// Hands out the lines of the block one by one and words the faults, naming the line by its
// number inside the block and by what it holds.  The name is put together from its pieces in a
// text kept from line to line: nearly every line is accepted, and naming each in a new string
// took much of the reading's time.
class block_reader {
  public:
    explicit block_reader(line_reader& lines) : lines_(lines) {}

    // The role, given in pieces, names the line.
    std::string_view next_line(std::initializer_list<std::string_view> role) {
        role_.clear();
        for (const std::string_view piece : role) role_.append(piece);
        ++line_number_;
        if (lines_.at_end()) {
            // The missing line was not read, so the fault points one line beyond the last one
            // read. refuse, which speaks of a line already in hand, adds nothing.
            throw refusal{{error_input_past_end,
                           make_file_error(error_input_past_end).description + crlf +
                               "The position ends before its line " + std::to_string(line_number_) +
                               " (" + role_ + ").",
                           lines_.lines_read() + 1}};
        }
        return lines_.next();
    }
    std::string_view next_line(std::string_view role) { return next_line({role}); }

    // The line just read is held for the next step, which names it anew.
    void rename_line(std::string_view role) { role_.assign(role); }

    // The message counts lines inside the block, while the fault's own line number counts all
    // lines the line reader has handed out.
    [[noreturn]] void refuse(int error_number, const std::string& why) const {
        throw refusal{{error_number,
                       make_file_error(error_number).description + crlf + "Line " +
                           std::to_string(line_number_) + " of the position (" + role_ +
                           "): " + why,
                       lines_.lines_read()}};
    }

  private:
    line_reader& lines_;
    int line_number_ = 0;
    std::string role_;
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string_view role_of(std::string_view label_text) {
    // Turns a label into the name used in messages: "Striker's ball:         " becomes "Striker's
    // ball".
    std::string_view role = trimmed_blanks(label_text);
    if (!role.empty() && role.back() == ':') role.remove_suffix(1);
    return role;
}

// The part of a labelled line after its label.
std::string_view value_after(const block_reader& reader, std::string_view line,
                             std::string_view label_text) {
    // A line shorter than its label compares as different, so the substr below starts within the
    // line. The label's padding blanks count as part of it: a line cut off right after the colon
    // is refused.
    if (line.compare(0, label_text.size(), label_text) != 0) {
        reader.refuse(error_invalid_file_format, "the line does not begin with its label " +
                                                     quoted(trimmed_blanks(label_text)) + ".");
    }
    return std::string_view(line).substr(label_text.size());
}

std::string_view labelled_line(block_reader& reader, std::string_view label_text) {
    return value_after(reader, reader.next_line(role_of(label_text)), label_text);
}

// Columns counted from 1, as many of them as the line holds.
std::string_view columns(std::string_view line, std::size_t first, std::size_t width) {
    // A line that ends early gives what it has: columns 25 to 30 of a line of 27 characters are
    // its last three, and a start beyond the end gives an empty text, which the callers report as
    // missing.
    if (first > line.size()) return {};
    return line.substr(first - 1, width);
}

// The columns of a fixed field, which a blank or the line's end follows: a value written wider
// than its columns would otherwise be read cut short.
std::string_view field(const block_reader& reader, std::string_view line, std::size_t first,
                       std::size_t width, std::string_view what) {
    // This is the column after the field, counted from 1. For a field at 25 of width 2 it is 27,
    // so "12" followed by a blank passes, while "123" is refused instead of being read as 12.
    const std::size_t next = first + width;
    if (next <= line.size() && line[next - 1] != ' ') {
        reader.refuse(error_invalid_file_format, "the value of " + std::string(what) +
                                                     " runs on past column " +
                                                     std::to_string(next - 1) + ".");
    }
    return columns(line, first, width);
}

// A value read by `parse`, which gives nothing for a text that is not `kind`.
template <class Parse>
auto value_in(const block_reader& reader, std::string_view text, std::string_view what, Parse parse,
              const char* kind) {
    // Blank text is sorted out before parsing so that a missing value and a malformed one get
    // different error numbers.
    if (trimmed_blanks(text).empty())
        reader.refuse(error_input_past_end, std::string(what) + " is missing.");
    const auto value = parse(text);
    if (!value) {
        reader.refuse(error_type_mismatch, quoted(trimmed_blanks(text)) + " is not " + kind + " (" +
                                               std::string(what) + ").");
    }
    return *value;
}

long long whole_in(const block_reader& reader, std::string_view text, std::string_view what) {
    return value_in(reader, text, what, whole_value, "a whole number");
}

double real_in(const block_reader& reader, std::string_view text, std::string_view what) {
    return value_in(reader, text, what, real_value, "a number");
}

// Marked as not returning, which lets whole_among end with a call to it instead of a return.
[[noreturn]] void refuse_value(const block_reader& reader, std::string_view what,
                               const std::string& value, const std::string& allowed) {
    reader.refuse(error_invalid_file_format,
                  std::string(what) + " " + value + " is outside " + allowed + ".");
}

int whole_between(const block_reader& reader, std::string_view text, long long low, long long high,
                  std::string_view what) {
    const long long value = whole_in(reader, text, what);
    // Both ends are allowed. The test is made on the wide value, before the cast, so 3000000000 is
    // refused instead of wrapping to some int; callers keep low and high within int.
    if (value < low || value > high) {
        refuse_value(reader, what, std::to_string(value),
                     std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<int>(value);
}

int whole_int(const block_reader& reader, std::string_view text, std::string_view what) {
    return whole_between(reader, text, INT_MIN, INT_MAX, what);
}

int whole_among(const block_reader& reader, std::string_view text,
                std::initializer_list<int> allowed, std::string_view what) {
    const int value = whole_int(reader, text, what);
    // For codes with gaps between them, where a range would let wrong ones in: 3 among 0, 1, 2, 4,
    // 6 is refused and the message lists those five.
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
    std::string listed;
    for (const int code : allowed) listed += (listed.empty() ? "" : ", ") + std::to_string(code);
    refuse_value(reader, what, std::to_string(value), listed);
}

// The digit alone in its column.
int digit_at(const block_reader& reader, std::string_view line, std::size_t column,
             std::string_view what) {
    // These digits stand side by side without blanks, so each is fetched by its column. A blank in
    // the column is reported as not being a digit; only a line that ends before the column counts
    // as missing the value.
    const std::string_view field = columns(line, column, 1);
    if (field.empty()) reader.refuse(error_input_past_end, std::string(what) + " is missing.");
    if (field[0] < '0' || field[0] > '9') {
        reader.refuse(error_type_mismatch, quoted(field) + " in column " + std::to_string(column) +
                                               " is not a digit (" + std::string(what) + ").");
    }
    return field[0] - '0';
}

int digit_between(const block_reader& reader, std::string_view line, std::size_t column, int high,
                  std::string_view what) {
    const int value = digit_at(reader, line, column, what);
    // A digit cannot be below 0, so only the upper end needs a test.
    if (value > high)
        refuse_value(reader, what, std::to_string(value), "0 to " + std::to_string(high));
    return value;
}

double real_between(const block_reader& reader, std::string_view text, double low, double high,
                    std::string_view what) {
    const double value = real_in(reader, text, what);
    // The upper end is excluded, unlike in whole_between. Callers that want to accept the end
    // itself pass a slightly larger limit.
    if (value < low || value >= high) {
        refuse_value(reader, what, real_text(value),
                     "the range from " + real_text(low) + " to below " + real_text(high));
    }
    return value;
}

bool is_separator(char c) {
    return c == ' ' || c == ',';
}

// The values of a list, which blanks and commas end, put in `items` as far as it holds them; the
// number of values is returned.  With `rest`, the reading stops once `items` is full and the
// rest of the line, its leading blanks skipped, is put there; without, the values beyond are
// counted.
std::size_t list_items(std::string_view text, std::span<std::string_view> items,
                       std::string_view* rest = nullptr) {
    // Runs of separators count as one, so "1,,2  3" holds three values and no empty ones. The
    // items are views into the text and hold only as long as it does.
    std::size_t count = 0;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && is_separator(text[i])) ++i;
        // The separators are skipped before this test, so with six items wanted, "0 1 2 3 4 5 Red
        // hits" leaves "Red hits" as the rest.
        if (i == text.size() || (rest != nullptr && count == items.size())) break;
        const std::size_t start = i;
        while (i < text.size() && !is_separator(text[i])) ++i;
        // Values beyond the array are still counted, which is how items_of notices a line that
        // holds too many.
        if (count < items.size()) items[count] = text.substr(start, i - start);
        ++count;
    }
    if (rest != nullptr) *rest = text.substr(i);
    return count;
}

template <std::size_t count>
std::array<std::string_view, count> items_of(const block_reader& reader, std::string_view text) {
    std::array<std::string_view, count> items;
    const std::size_t found = list_items(text, items);
    if (found != count) {
        // Too few values are reported as input that ended early and too many as a wrong format:
        // three or five where four belong give different error numbers.
        reader.refuse(found < count ? error_input_past_end : error_invalid_file_format,
                      "the line holds " + std::to_string(found) + " values where " +
                          std::to_string(count) + " belong.");
    }
    return items;
}

// The marker alone on its line; a record slot pads it with blanks.
bool is_end_marker(std::string_view line) {
    // The first test ties the marker to column 1 and the second lets only blanks follow it, so a
    // comment line that merely starts with the same signs stays a comment.
    return line.substr(0, label::end_marker.size()) == label::end_marker &&
           trimmed_blanks(line) == label::end_marker;
}

// Reads the lines of a block into the copy of the state.
class position_block_reader {
  public:
    // The reader, state and controls are held by reference and must outlive this object. Without a
    // number the block's own position number is accepted as it stands.
    position_block_reader(block_reader& reader, shared_state& state, position_controls& controls,
                          std::optional<int> number)
        : reader_(reader), state_(state), controls_(controls), number_(number) {}

    // The steps follow the order of the lines and depend on each other: the first sets the
    // dimensions used on the balls, the ball states need the positions, and the user movements
    // need the striker from read_turn.
    void read() {
        read_clock_magnification_and_lawn();
        read_ball_positions();
        read_ball_states();
        read_placing_scores_and_bisques();
        read_turn();
        read_replay();
        read_user_movements_and_comment();
    }

  private:
    std::string ball_name(int b) const {
        const std::string& name = state_.ball_state.ball_colour_names[b];
        // Messages fall back on "ball 2" and the like when the state holds no colour name for the
        // ball.
        return name.empty() ? "ball " + std::to_string(b) : name;
    }

    // A value of a ball's, described by the text and the ball's name: put together in a text
    // kept from value to value, it holds until the next is described.
    std::string_view of_ball(std::string_view text, int b) {
        description_.assign(text).append(ball_name(b));
        return description_;
    }

    void read_clock_magnification_and_lawn() {
        const std::string_view heading = reader_.next_line(role_of(label::position));
        const int number = whole_between(reader_, value_after(reader_, heading, label::position), 0,
                                         INT_MAX, "the position number");
        if (number_ && number != *number_) {
            reader_.refuse(error_invalid_file_format,
                           "the position number " + std::to_string(number) + " is not " +
                               std::to_string(*number_) + ", its place in the file.");
        }
        // The heading is kept whole, its label included, while the number in it serves only for
        // the check above.
        controls_.heading = std::string(heading);

        // Zero is allowed and the counter's full span is not: the value must stay below
        // 4294967.296.
        const double seconds = real_between(reader_, labelled_line(reader_, label::time_elapsed), 0,
                                            counter_seconds, "the time elapsed");
        controls_.elapsed_seconds = seconds;
        // Zero seconds store -1 in place of a start tick; any other value is turned into the tick
        // at which the clock would have had to start.
        state_.run_control.game_start_ticks = seconds == 0 ? -1 : game_start_ticks_for(seconds);
        // A position after the end of the game keeps the time of the end.
        state_.run_control.game_end_seconds = seconds;

        const std::string_view name = trimmed_blanks(labelled_line(reader_, label::magnification));
        auto& display = state_.display_settings;
        const auto& names = state_.word_tables.magnification_names;
        // The names count from 1 and entry 0 is passed over, so the distance from begin is the
        // index itself: a match on the second name gives 2.
        const auto found = std::find(names.begin() + 1, names.end(), name);
        // An empty name is refused by itself, as it would match a table entry left empty.
        if (name.empty() || found == names.end()) {
            reader_.refuse(error_invalid_file_format, quoted(name) + " is not a magnification.");
        }
        display.magnification_index = static_cast<int>(found - names.begin());
        const int lawn_size = state_.game_options.lawn_size;
        // The lawn size is not in the block; it comes from the options already in the state, which
        // must therefore be set before the block is read.
        if (!magnification_fits_lawn(display.magnification_index, lawn_size)) {
            reader_.refuse(error_invalid_file_format,
                           quoted(name) + " is not offered on the " +
                               lawn_size_captions[static_cast<std::size_t>(lawn_size)] + ".");
        }
        display.magnification = display.magnification_factors[display.magnification_index];
        // The balls, the peg and the uprights at that magnification, which the balls are read
        // against.
        scale_object_dimensions(state_);

        const auto friction =
            items_of<4>(reader_, labelled_line(reader_, label::lawn_speed_and_friction));
        auto& lawn = state_.lawn_friction;
        lawn.lawn_speed = lawn_value(friction[0], lawn_speed_range, "the lawn speed");
        lawn.friction_ratio = lawn_value(friction[1], friction_ratio_range, "the friction ratio");
        lawn.mu_sliding = lawn_value(friction[2], friction_coefficient_range,
                                     "the coefficient of sliding friction");
        lawn.mu_rolling = lawn_value(friction[3], friction_coefficient_range,
                                     "the coefficient of rolling friction");

        // The heading is compared without outer blanks, so a line padded to a fixed length is
        // accepted.
        const std::string_view table_heading = reader_.next_line("ball table heading");
        if (trimmed_blanks(table_heading) != label::ball_table_heading) {
            reader_.refuse(error_invalid_file_format, "the line is not the heading " +
                                                          quoted(label::ball_table_heading) + ".");
        }
    }

    // A value of the lawn within the range that the lawn-speed window allows, as every lawn the
    // program itself holds is.
    double lawn_value(std::string_view text, const value_range& range, std::string_view what) {
        const double value = real_in(reader_, text, what);
        // The range object decides whether its ends belong to it; real_between, with its excluded
        // upper end, is not used here.
        if (!range.holds(value)) refuse_value(reader_, what, real_text(value), range_text(range));
        return value;
    }

    void read_ball_positions() {
        auto& balls = state_.ball_state;
        // A ball that has left the lawn waits up to 1.5 radii beyond the line it crossed until
        // it is replaced; a ball off the lawn otherwise is parked at x = -1.
        const double margin = 1.5 * state_.equipment_dimensions.true_ball_radius *
                                  state_.display_settings.magnification +
                              1e-9;
        // The margin follows the magnification: a true radius of 0.05 at magnification 2 gives
        // 0.15, so on a lawn 28 wide x may run from -0.15 to 28.15.
        const double width = state_.lawn_geometry.lawn_width;
        const double length = state_.lawn_geometry.lawn_length;
        for (int b = 1; b <= 4; ++b) {
            const std::string_view line = reader_.next_line({"position of ", ball_name(b)});
            // E-W takes columns 20 to 39 and N-S columns 41 to 60; columns 40 and 61 must be
            // blank, the latter unless the line has ended.
            const double x = real_in(reader_, field(reader_, line, 20, 20, "the E-W position"),
                                     "the E-W position");
            const double y = real_in(reader_, field(reader_, line, 41, 20, "the N-S position"),
                                     "the N-S position");
            const bool x_on_lawn = x >= -margin && x <= width + margin;
            const bool y_on_lawn = y >= -margin && y <= length + margin;
            // Parking is a matter of x alone: exactly -1 is accepted, but y must lie within the
            // lawn's length and margin even then.
            if (!y_on_lawn || (!x_on_lawn && x != -1)) {
                reader_.refuse(error_invalid_file_format,
                               ball_name(b) + " lies at (" + real_text(x) + ", " + real_text(y) +
                                   "), off the lawn without being parked.");
            }
            // These are the positions as written. Those of balls in play may still be shifted
            // slightly once the ball states are known.
            balls.ball_x[b] = x;
            balls.ball_y[b] = y;
        }
    }

    void read_ball_states() {
        auto& balls = state_.ball_state;
        // The limit also stays within point_names, because show_read_position uses next_point as
        // an index into that table. With 13 points to a ball it is 14, provided the table reaches
        // that far.
        const int last_point = std::min(state_.game_options.points_per_ball + 1,
                                        static_cast<int>(state_.course.point_names.size()) - 1);
        for (int b = 1; b <= 4; ++b) {
            const std::string_view line = reader_.next_line({"state of ", ball_name(b)});
            // The first six columns are left to the colour; the values follow from column 7 and
            // are told apart by blanks, not by column.
            const auto items = items_of<19>(reader_, columns(line, 7, std::string::npos));
            // The next point starts at 1, while the one at the turn's start, on the next line, may
            // also be 0.
            balls.next_point[b] = whole_between(reader_, items[0], 1, last_point, "the next point");
            balls.next_point_at_turn_start[b] = whole_between(reader_, items[1], 0, last_point,
                                                              "the next point at the turn's start");
            balls.partner_peels[b] = whole_int(reader_, items[2], "the partner peels");
            // Any number other than 0 enables the button, so 1 and -1 mean the same.
            controls_.ball_enabled[b] = whole_int(reader_, items[3], "the ball button's flag") != 0;
            balls.ball_status[b] = whole_between(reader_, items[4], 0, 6, "the ball status");
            balls.roqueted_this_turn[b] =
                whole_between(reader_, items[5], 0, 1, "the roqueted flag");
            balls.hoop_run_state[b] =
                whole_among(reader_, items[6], {0, 1, 2, 4, 6}, "the hoop running state");
            balls.ball_corner[b] = whole_between(reader_, items[7], -4, 4, "the corner");
            // The four contacts are items 8 to 11 and the four deadness flags items 12 to 15, one
            // for each ball in turn; items 16 to 18 follow the loop.
            for (int c = 1; c <= 4; ++c) {
                balls.contact_matrix[b][c] =
                    whole_between(reader_, items[7 + c], 0, 1, of_ball("the contact with ", c));
                balls.deadness[b][c] =
                    whole_between(reader_, items[11 + c], 0, 1, of_ball("the deadness on ", c));
            }
            balls.responsible_side[b] =
                whole_between(reader_, items[16], 0, 2, "the responsible side");
            balls.last_roqueted[b] = whole_int(reader_, items[17], "the ball last roqueted");
            state_.player_entry.player_auto[b] =
                whole_int(reader_, items[18], "the automatic flag");
            refuse_a_position_the_game_cannot_go_on_from(b);
            // This needs the ball's status, read just above, and the final places of the balls
            // before it. Each pair is thus tested once, and it is the later ball that gives way.
            set_clear_of_every_body(b);
        }
    }

    // Every ball of a golf game contests the same hoop: a game could not go on from a position
    // where one does not.
    void refuse_a_position_the_game_cannot_go_on_from(int b) const {
        const auto& balls = state_.ball_state;
        // Game types above 7 are the golf games. Ball 1 is read first and sets the hoop that balls
        // 2 to 4 are compared with.
        if (state_.game_options.game_type > 7 && b > 1 &&
            balls.next_point[b] != balls.next_point[1]) {
            reader_.refuse(error_invalid_file_format,
                           "in golf every ball is for the same hoop, but " + ball_name(b) +
                               " is for point " + std::to_string(balls.next_point[b]) + " and " +
                               ball_name(1) + " for point " + std::to_string(balls.next_point[1]) +
                               ".");
        }
    }

    // What a ball in play must lie clear of, or touch: the peg, the uprights and the balls in
    // play read before it, with the distance of centres at which the ball touches each.
    struct body {
        // contact is the distance between the two centres when they touch, so a smaller distance
        // means an overlap.
        double x, y, contact;
        int ball;    // the ball, else 0
        int object;  // the peg (0) or the upright when the body is no ball
    };

    std::span<const body> bodies_before(int b) {
        const auto& balls = state_.ball_state;
        // This is the radius at the block's magnification, set by scale_object_dimensions before
        // the balls are read.
        const double R = state_.equipment_dimensions.ball_radius;
        std::size_t count = 0;
        // The peg and uprights come first, with k kept as their number for object_name; the ball
        // member stays 0 to mark them as fixed bodies.
        for (int k = 0, n = contact_object_count(state_); k < n; ++k) {
            const auto o = contact_object(k, state_);
            bodies_[count++] = {o.x, o.y, R + o.radius, 0, k};
        }
        for (int c = 1; c < b; ++c) {
            // Only balls in play are in the way. All balls have the same radius here, so two of
            // them touch at a distance of 2 * R.
            if (balls.ball_status[c] == in_play)
                bodies_[count++] = {balls.ball_x[c], balls.ball_y[c], 2 * R, c, 0};
        }
        // The span looks into bodies_, which the next call overwrites, so it must be used up
        // before then.
        return {bodies_.data(), count};
    }

    std::string body_name(const body& o) const {
        const auto& balls = state_.ball_state;
        // A ball is named with its place, which is where it was finally set and can differ
        // slightly from the text of its line.
        if (o.ball != 0) return where(o.ball, balls.ball_x[o.ball], balls.ball_y[o.ball]);
        return object_name(o.object, state_);
    }

    std::string where(int b, double x, double y) const {
        return ball_name(b) + " at (" + real_text(x) + ", " + real_text(y) + ")";
    }

    // A ball in play overlaps no body: a game could not go on from a ball inside another, the
    // peg or an upright.  A ball within the allowance inside bodies, as a writer's rounding may
    // leave one it wrote touching them, is set exactly touching them, as the simulation sets the
    // balls at a contact, so that the stroke played from it starts soundly.
    void set_clear_of_every_body(int b) {
        auto& balls = state_.ball_state;
        // Parked and lifted balls may share a place, so only a ball in play is tested.
        if (balls.ball_status[b] != in_play) return;
        const double x = balls.ball_x[b], y = balls.ball_y[b];
        const auto bodies = bodies_before(b);
        // All bodies are checked against the position as read before anything moves; otherwise a
        // small shift away from one body could hide or create a real overlap with another.
        for (const body& o : bodies) {
            if (lies_inside(std::hypot(x - o.x, y - o.y), o.contact)) {
                reader_.refuse(error_invalid_file_format,
                               where(b, x, y) + " overlaps " + body_name(o) + ".");
            }
        }
        // The rounds work on a copy. x and y keep the values from the block, which the message
        // below quotes if no place is found.
        vector3 at{x, y, 0};
        set_touching_every(at, bodies);
        // Ending the rounds does not prove success, as they also stop at their limit; a body the
        // ball still lies inside means there is no room.
        if (const body* inside = body_inside(at, bodies)) {
            reader_.refuse(error_invalid_file_format,
                           where(b, x, y) + " overlaps " + body_name(*inside) +
                               " and has no room to be set touching it.");
        }
        balls.ball_x[b] = at.x;
        balls.ball_y[b] = at.y;
    }

    // Sets the ball at `at` touching each body it lies inside, in rounds: a ball nestled between
    // two bodies is pressed by each step into the other, by less each round.
    static void set_touching_every(vector3& at, std::span<const body> bodies) {
        // A round without a move ends the work. Reaching the limit ends it too, without a report,
        // which is why the caller looks for a remaining overlap afterwards.
        for (int round = 0; round < most_touching_rounds; ++round) {
            bool moved = false;
            for (const body& o : bodies) {
                // Each step starts from where the previous one left the ball, so a later body in
                // the same round sees the shifted place.
                if (const auto step = step_to_touching(at, {o.x, o.y, 0}, o.contact)) {
                    at.x += step->x;
                    at.y += step->y;
                    moved = true;
                }
            }
            if (!moved) return;
        }
    }

    // The body that the ball at `at` lies inside by more than the rounding of a contact, if any.
    static const body* body_inside(const vector3& at, std::span<const body> bodies) {
        for (const body& o : bodies) {
            // The test is the one that moves the ball in set_touching_every, so after a round
            // without a move this finds nothing.
            if (step_to_touching(at, {o.x, o.y, 0}, o.contact)) return &o;
        }
        return nullptr;
    }

    void read_placing_scores_and_bisques() {
        auto& turn = state_.turn_state;
        const std::string_view placing = reader_.next_line(role_of(label::placed_balls));
        // Called for the check of the label alone. The digits are then taken by their columns in
        // the whole line, the label filling the first 24.
        value_after(reader_, placing, label::placed_balls);
        // The result is dropped; the call refuses a seventh character in column 31, which reading
        // single columns would overlook.
        field(reader_, placing, 25, 6, "the placing digits");
        // The digits "012304" give placed 0, bs1 1, bs2 2, b3 3, bs 0 and bm 4. The placed flag
        // comes again on a line of its own in read_turn, and that later value is the one that
        // stays.
        turn.placed = digit_between(reader_, placing, 25, 1, "the placed flag");
        turn.bs1 = digit_between(reader_, placing, 26, 4, "bs1");
        turn.bs2 = digit_between(reader_, placing, 27, 4, "bs2");
        turn.b3 = digit_between(reader_, placing, 28, 4, "b3");
        turn.bs = digit_between(reader_, placing, 29, 5, "bs");
        turn.bm = digit_between(reader_, placing, 30, 4, "bm");

        const std::string_view removed = reader_.next_line(role_of(label::blocks_removed));
        value_after(reader_, removed, label::blocks_removed);
        field(reader_, removed, 25, 5, "the removal digits");
        auto& removed_balls = state_.ball_state.removed_balls;
        // The digits "20110" mean two balls removed, balls 2 and 3: the count goes to entry 0 and
        // the flags to entries 1 to 4.
        removed_balls[0] = digit_between(reader_, removed, 25, 4, "the number of balls removed");
        for (int b = 1; b <= 4; ++b) {
            removed_balls[b] = digit_between(reader_, removed, 25 + static_cast<std::size_t>(b), 1,
                                             of_ball("the removal of ", b));
        }

        // Everything after the label is kept as it stands, blanks included, because it is shown
        // again as the instruction line.
        controls_.instruction = std::string(labelled_line(reader_, label::last_instruction));

        // The two lines share one layout, so each label is paired with a pointer to the counts it
        // fills: side 1 in columns 25 and 26, side 2 in 28 and 29, a blank between them.
        for (const auto& [label_text, values] :
             {std::pair{label::tpo_peels, &turn.tpo_peel_count}, {label::points, &turn.points}}) {
            const std::string_view line = reader_.next_line(role_of(label_text));
            value_after(reader_, line, label_text);
            const std::string_view first = "the first side's value";
            const std::string_view second = "the second side's value";
            (*values)[1] = whole_between(reader_, field(reader_, line, 25, 2, first), 0, 99, first);
            (*values)[2] =
                whole_between(reader_, field(reader_, line, 28, 2, second), 0, 99, second);
        }

        const std::string_view bisques = reader_.next_line(role_of(label::bisques));
        value_after(reader_, bisques, label::bisques);
        // The four counts start at columns 25, 30, 35 and 40, each four wide with a blank after
        // it. They may have fractions, hence real numbers.
        for (int i = 1; i <= 4; ++i) {
            const std::string what = "bisque count " + std::to_string(i);
            const double count = real_in(
                reader_, field(reader_, bisques, 20 + 5 * static_cast<std::size_t>(i), 4, what),
                what);
            // The length is measured on the number as it would be written again, which can be
            // longer than the text read; a count that outgrew its four columns could not be read
            // back.
            if (count < 0 || real_text(count).size() > 4)
                refuse_value(reader_, what, real_text(count),
                             "the counts from 0 that fit 4 characters");
            state_.player_entry.bisques[i] = count;
        }
    }

    void read_turn() {
        auto& turn = state_.turn_state;
        const std::string_view half_bisque = "the half-bisque code";
        // labelled_line has taken the label off, so column 1 here is column 25 of the line.
        turn.half_bisque = whole_between(
            reader_, field(reader_, labelled_line(reader_, label::half_bisque), 1, 2, half_bisque),
            0, 2, half_bisque);
        turn.continuation_bisque =
            digit_line(label::continuation_bisque, 2, "the continuation bisque");
        // These three flags belong to buttons of the window, not to the game's state, so they go
        // to the controls for show_read_position to apply.
        controls_.lift_block_allowed = flag_line(label::lift_block_allowed);
        controls_.ask_for_lift_allowed = flag_line(label::ask_for_lift_allowed);
        controls_.take_a_bisque_allowed = flag_line(label::take_a_bisque_allowed);
        turn.next_shot_state =
            whole_among(reader_, labelled_line(reader_, label::next_shot),
                        {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 100}, "the next shot");
        // 0 stands for no striker; show_read_position leaves the striker's labels empty for it.
        turn.striker = digit_line(label::striker, 4, "the striker's ball");
        turn.previous_striker =
            digit_line(label::previous_striker, 4, "the previous striker's ball");
        turn.croqueted_ball = digit_line(label::croqueted_ball, 4, "the croqueted ball");
        turn.number_in_group = digit_line(label::number_in_group, 4, "the number in the group");
        // Replaces the placed flag taken from the placing digits.
        turn.placed = digit_line(label::placed, 1, "the placed flag");
        turn.end_of_go = digit_line(label::end_of_go, 1, "the end of go");
        turn.number_of_turns =
            whole_between(reader_, labelled_line(reader_, label::number_of_turns), 0, INT_MAX,
                          "the number of turns");
        turn.time_called = digit_line(label::time_called, 9, "the time called");
    }

    int digit_line(std::string_view label_text, int high, std::string_view what) {
        const std::string_view line = reader_.next_line(role_of(label_text));
        value_after(reader_, line, label_text);
        // The value has one column; a second character in column 26 is refused, so "12" is not
        // read as 1.
        field(reader_, line, 25, 1, what);
        return digit_between(reader_, line, 25, high, what);
    }

    bool flag_line(std::string_view label_text) {
        // Two columns leave room for a sign: -1 and 1 both count as set and only 0 as not set.
        return whole_int(reader_,
                         field(reader_, labelled_line(reader_, label_text), 1, 2, "the flag"),
                         "the flag") != 0;
    }

    // The values of the replay lines are read between their blanks rather than by column, so
    // that a click far off the lawn, written wider than its columns, still reads back.
    void read_replay() {
        auto& operation = state_.recorded_operation;
        const auto click =
            items_of<3>(reader_, labelled_line(reader_, label::next_mouse_operation));
        operation.mouse_x = real_in(reader_, click[0], "the click's E-W position");
        operation.mouse_y = real_in(reader_, click[1], "the click's N-S position");
        // Only the codes 1, 2 and 9 are known; the click's position before it has no limits of its
        // own.
        operation.mouse_button = whole_among(reader_, click[2], {1, 2, 9}, "the mouse button");
        const auto directions =
            items_of<2>(reader_, labelled_line(reader_, label::next_directions));
        // The directions, the jump angle and the ratio must be at least 0 and below 100, and the
        // strength below the largest stroke measure.
        operation.stroke_direction =
            real_between(reader_, directions[0], 0, 100, "the stroke's direction");
        operation.croqueted_direction =
            real_between(reader_, directions[1], 0, 100, "the croqueted ball's direction");
        const auto go = items_of<3>(reader_, labelled_line(reader_, label::next_go));
        operation.strength =
            real_between(reader_, go[0], 0, largest_stroke_measure, "the strength");
        operation.jump_angle = real_between(reader_, go[1], 0, 100, "the jump angle");
        operation.croquet_ratio = real_between(reader_, go[2], 0, 100, "the ratio");
    }

    void read_user_movements_and_comment() {
        std::string_view line = reader_.next_line(role_of(label::user_movements_exist));
        auto& movements = state_.user_movements;
        // Blocks of earlier versions have no such line; the line read is the next one.
        movements.user_movements_exist = 0;
        // Four letters are enough to take the line for this one. If the rest of its label is
        // damaged, value_after refuses it by name instead of passing it on as the next kind of
        // line.
        if (line.compare(0, 4, "User") == 0) {
            const std::string_view exist =
                trimmed_blanks(value_after(reader_, line, label::user_movements_exist));
            if (exist == "True") {
                read_waypoints_and_events();
            } else if (exist != "False") {
                reader_.refuse(error_type_mismatch,
                               quoted(exist) + " is neither \"True\" nor \"False\".");
            }
            // From here on line holds a line already read but not yet used. Each optional part
            // either uses it and reads the next or leaves it for the part after it, renamed for
            // messages.
            line = reader_.next_line("lift entitlement, comment or end marker");
        } else {
            reader_.rename_line("lift entitlement, comment or end marker");
        }
        if (line.compare(0, label::lift_entitlement.size(), label::lift_entitlement) == 0) {
            read_lift_entitlement(line);
            line = reader_.next_line("comment or end marker");
        } else {
            // Blocks written before the line carried it: no lift is due, no side has pegged out.
            state_.turn_state.lift_entitlement = no_lift;
            // Set explicitly, as the state passed in may still carry values from another position.
            state_.turn_state.side_pegged_out = {};
            reader_.rename_line("comment or end marker");
        }
        read_comment(line);
    }

    void read_lift_entitlement(std::string_view line) {
        auto& turn = state_.turn_state;
        const auto items =
            items_of<3>(reader_, value_after(reader_, line, label::lift_entitlement));
        // The three values are the lift due and then the pegged-out flags of sides 1 and 2,
        // separated by blanks.
        turn.lift_entitlement =
            whole_among(reader_, items[0], {no_lift, lift, lift_or_contact}, "the lift due");
        turn.side_pegged_out[1] =
            whole_between(reader_, items[1], 0, 1, "the first side's pegged-out flag");
        turn.side_pegged_out[2] =
            whole_between(reader_, items[2], 0, 1, "the second side's pegged-out flag");
    }

    void read_waypoints_and_events() {
        auto& movements = state_.user_movements;
        auto& store = state_.motion_record_store;
        // Any value other than 0 means that movements exist; show_read_position tests it that way.
        movements.user_movements_exist = -1;
        const std::string_view counts = reader_.next_line(role_of(label::number_of_events));
        value_after(reader_, counts, label::number_of_events);
        // The last waypoint numbers stand in columns 25, 28, 31 and 34, two wide. The upper limit
        // is checked before the numbers steer the loops below.
        for (int b = 1; b <= 4; ++b) {
            const std::string_view what = of_ball("the last waypoint of ", b);
            store.last_motion_record[b] = whole_between(
                reader_, field(reader_, counts, 22 + 3 * static_cast<std::size_t>(b), 2, what), 0,
                max_waypoint, what);
        }
        const double width = state_.lawn_geometry.lawn_width;
        const double length = state_.lawn_geometry.lawn_length;
        for (int b = 1; b <= 4; ++b) {
            // Waypoints count from 0 and the last one is included: a stored 3 means four lines,
            // and 0 still means one line for that ball.
            for (int w = 0; w <= store.last_motion_record[b]; ++w) {
                const std::string_view line =
                    reader_.next_line({"waypoint ", std::to_string(w), " of ", ball_name(b)});
                std::string_view text;
                std::array<std::string_view, 6> items;
                // Six values must be there, but the text after them may be empty. It may contain
                // blanks and commas, since the splitting stops at its first character.
                if (const std::size_t found = list_items(line, items, &text); found < items.size())
                    reader_.refuse(error_input_past_end, "the line holds " + std::to_string(found) +
                                                             " values where 6 and a text belong.");
                auto& waypoint = store.motion_records[b][w];
                waypoint.time =
                    real_between(reader_, items[0], 0, largest_stroke_measure, "the time");
                // Waypoints may lie up to a yard outside the lawn. The added 1e-9 lets width + 1
                // itself pass, as real_between excludes its upper end.
                waypoint.x =
                    real_between(reader_, items[1], -1, width + 1 + 1e-9, "the E-W position");
                waypoint.y =
                    real_between(reader_, items[2], -1, length + 1 + 1e-9, "the N-S position");
                waypoint.z = real_between(reader_, items[3], -100, 100, "the height");
                waypoint.speed =
                    real_between(reader_, items[4], 0, largest_stroke_measure, "the speed");
                store.motion_event_numbers[b][w] =
                    whole_between(reader_, items[5], 0, max_movement_events, "the event number");
                // The text is only a view into the line, so a string of its own is made for the
                // store.
                store.motion_texts[b][w] = std::string(text);
            }
        }
        movements.event_count =
            whole_between(reader_, labelled_line(reader_, label::number_in_event_list), 0,
                          max_movement_events, "the number of events");
        // Rows count from 1, and the count was limited to max_movement_events just before. Each
        // row gives the ball, its waypoint, the object, the object's waypoint and the kind.
        for (int row = 1; row <= movements.event_count; ++row) {
            const std::string_view line = reader_.next_line({"event ", std::to_string(row)});
            const auto items = items_of<5>(reader_, line);
            auto& event = movements.event_list[row];
            event[event_ball] = whole_between(reader_, items[0], 1, 4, "the ball");
            event[event_ball_waypoint] =
                whole_between(reader_, items[1], 0, max_waypoint, "the ball's waypoint");
            event[event_object] = whole_between(reader_, items[2], 0, 20, "the object");
            event[event_object_waypoint] =
                whole_between(reader_, items[3], 0, max_waypoint, "the object's waypoint");
            event[event_kind] = whole_between(reader_, items[4], 1, 8, "the kind of event");
        }
        // Relies on read_turn having stored the striker already.
        state_.movement_editor.edit_ball = state_.turn_state.striker;
    }

    void read_comment(std::string_view line) {
        std::string& comment = state_.game_record.comment;
        // Cleared first, so a block without a comment does not keep the one already in the state.
        comment.clear();
        // Only the eight characters up to the colon are asked for, while the text starts in column
        // 10; an empty comment whose trailing blank was lost is therefore still recognised.
        if (line.compare(0, 8, "Comment:") == 0) {
            comment = columns(line, 10, std::string::npos);
            // A comment may run over several lines and ends only at the marker. If the lines run
            // out first, next_line refuses the block.
            while (true) {
                const std::string_view next = reader_.next_line("comment or end marker");
                if (is_end_marker(next)) break;
                // The line break goes before each further line, so the comment does not end in one
                // that was not written.
                comment.append(crlf).append(next);
            }
        } else if (!is_end_marker(line)) {
            reader_.refuse(error_invalid_file_format,
                           "the line is neither the comment nor the end marker " +
                               quoted(label::end_marker) + ".");
        }
    }

    block_reader& reader_;
    shared_state& state_;
    position_controls& controls_;
    std::optional<int> number_;
    // Backs the view returned by of_ball, and is kept as a member so that its storage is used
    // again.
    std::string description_;
    // The peg, the uprights and three balls.
    std::array<body, 16> bodies_{};
};

// The handicap as the striker's label shows it.
std::string striker_player_text(const shared_state& state) {
    // The table leads from ball to player. The striker must be a ball from 1 to 4 here; the caller
    // leaves this out when there is none.
    const int player = state.ball_state.ball_player[state.turn_state.striker];
    const double handicap = state.player_entry.handicaps[player][state.game_options.handicap_basis];
    return state.player_entry.player_names[player] + " (" + plain_number_text(handicap) + ")";
}

}  // namespace

std::optional<position_fault> read_position_block(line_reader& lines, shared_state& state,
                                                  position_controls& controls,
                                                  std::optional<int> number) {
    block_reader reader(lines);
    try {
        // The state and controls are filled directly as lines are accepted. After a fault they
        // hold the new values up to the refused line and older ones beyond it, so the caller needs
        // a copy it can discard.
        position_block_reader(reader, state, controls, number).read();
    } catch (const refusal& refused) {
        return refused.fault;
    }
    return std::nullopt;
}

void show_read_position(const shared_state& state, const position_controls& controls) {
    // The caller may pass gs itself, in which case nothing is copied. Everything below reads gs,
    // so the copy has to come first.
    if (&state != &gs) gs = state;
    view().game_clock().caption = clock_text(controls.elapsed_seconds);
    // Each item is set either way, so the mark of the former magnification goes when the new one
    // is set.
    for (int i = 1; i <= 5; ++i)
        view().magnification_item(i).checked = i == gs.display_settings.magnification_index;
    // Recomputed for gs from the magnification just made current.
    scale_object_dimensions();
    update_max_distance_gauge();
    const auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        view().ball_button(b).caption = balls.ball_colour_names[b];
        view().set_up_ball(b).caption = balls.ball_colour_names[b];
        // next_point was held within point_names when the ball states were read, so it can serve
        // as the index here.
        view().clip(b).caption = gs.course.point_names[balls.next_point[b]];
        view().ball_button(b).enabled = controls.ball_enabled[b];
    }
    view().instruction_line().caption = controls.instruction;
    for (int side = 1; side <= 2; ++side) view().bisques_left(side).caption = bisque_caption(side);
    view().show_side_names();
    view().removal_button().enabled = controls.lift_block_allowed;
    view().claim_button().enabled = controls.ask_for_lift_allowed;
    view().bisque_button().enabled = controls.take_a_bisque_allowed;
    // Without a striker, both of its labels are emptied so that no earlier name stays on show.
    const int striker = gs.turn_state.striker;
    view().striker_colour().caption = striker > 0 ? balls.ball_colour_names[striker] : "";
    view().striker_player().caption = striker > 0 ? striker_player_text(gs) : "";
    view().turn_count().caption = std::to_string(gs.turn_state.number_of_turns);
    const auto& operation = gs.recorded_operation;
    view().show_stroke_values(operation.strength, operation.croquet_ratio);
    view().jump_angle_box().set_text(plain_number_text(operation.jump_angle));
    if (gs.user_movements.user_movements_exist != 0) {
        if (striker == 0) {
            platform::platform().message_box(" this should not happen in open file", program_title,
                                             platform::icon::none, platform::buttons::ok);
        }
        // Rows of the list count from 0 and balls from 1, so ball 1 is row 0.
        view().edited_ball_list().set_list_index(striker - 1);
    }
}

}  // namespace tavelin
