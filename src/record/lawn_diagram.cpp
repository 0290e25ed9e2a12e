/*
 * Prints one page in two passes over the same canvas, first in lawn yards and then in centimetres.
 * create_printer_output1 leads both: it sets the lawn scale before any drawing, draws the
 * boundary, yardage, balls, peg, uprights and flags, and then hands over to draw_text_area, which
 * replaces the scale and paints its band over whatever the lawn drawing left there. The game is
 * read from gs and the main window's texts come in through lawn_diagram_displays; neither is
 * changed. Fill style, draw style and scale are state of the canvas, so each step leaves them as
 * the next step needs them.
 */
#include "record/lawn_diagram.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "foundation/boundary_marks.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"

namespace tavelin {

namespace {

constexpr long black = 0;
constexpr long white = rgb(255, 255, 255);
constexpr double font_points = 7;

// A negative index turns into a huge value here, so it must be tested before the cast or fail a
// comparison with the table's size after it.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

template <std::size_t N>
const std::string& caption_of(const std::array<ui::option_button, N>& group, int index) {
    // The function returns a reference, so the empty text for an index outside the group has to
    // outlive the call.
    static const std::string none;
    return index >= 0 && at(index) < N ? group[at(index)].caption : none;
}

// Both ends are in lawn yards, with low below high.
struct span {
    double low, high;
};

// A window of the extent about the centre, moved within the bounds when it would cross one.
span window_within(double centre, double extent, double lowest, double highest) {
    const double low = centre - extent / 2;
    // With bounds -1 and 29 and an extent of 20, a centre of 5 would give -5 to 15 and is moved to
    // -1 to 19. The lower bound is tested first, so it wins when the extent is wider than the
    // bounds.
    if (low < lowest) return {lowest, lowest + extent};
    if (low + extent > highest) return {highest - extent, highest};
    return {low, low + extent};
}

// The diagram's window on the lawn, in yards, framed as the plan view frames it; the width and
// height shown keep the printable area's proportions so that circles print round.
struct diagram_frame {
    span across, up;
};

diagram_frame frame_diagram(const platform::print_page& sheet, const lawn_diagram_displays& shown) {
    const double L = gs.lawn_geometry.lawn_length;
    const double W = gs.lawn_geometry.lawn_width;
    const double Z = gs.view_state.zoom_level;
    // The height shown is the lawn and a yard beyond each end, divided by the zoom: 35 yards give
    // 37 at zoom 1 and 18.5 at zoom 2.
    const double t = (L + 2) / Z;
    // The width follows from the height through the shape of the diagram's part of the page. A
    // printable area of 19 by 27 cm leaves 22.41 cm for the diagram, so 37 yards up go with 19 /
    // 22.41 * 37, about 31.4 yards, across.
    const double v = sheet.printable_width_cm() / (diagram_share * sheet.printable_height_cm()) * t;
    diagram_frame frame{};
    // A lawn narrower than the page is centred across it.
    frame.across = v > W + 2 / Z ? span{-(v - W) / 2, W + (v - W) / 2}
                                 : window_within(shown.centre_x, v, -1 / Z, W + 1 / Z);
    // At zoom 1 the extent equals the distance between the bounds, so the whole length is shown
    // wherever the centre lies.
    frame.up = window_within(shown.centre_y, t, -1 / Z, L + 1 / Z);
    return frame;
}

void set_lawn_scale(ui::canvas& page, const diagram_frame& frame) {
    // The page's bottom edge lies below the diagram, so that it fills the top of the page.
    const double t = frame.up.high - frame.up.low;
    // The whole page is t / diagram_share yards high. For a window from -1 to 36, t is 37, the
    // page is about 44.6 yards high and its bottom edge lies at about -8.6.
    const double page_bottom = frame.up.low - (1 / diagram_share - 1) * t;
    // The height passed is negative because the scale starts at the top edge and y grows up the
    // page in lawn yards.
    page.set_user_scale(frame.across.low, frame.up.high, frame.across.high - frame.across.low,
                        page_bottom - frame.up.high);
}

void draw_yardage(ui::canvas& page, double W, double L) {
    const auto& display = gs.display_settings;
    // The boundaries are drawn already, so the marks stop a yard short of the far one: a width of
    // 28 gives marks at 1 to 27.
    const long across = round_half_even(W - 1);
    const long along = round_half_even(L - 1);
    if (display.show_yardage_markers != 0) {
        const double tick = gs.equipment_dimensions.yard_tick_length;
        // Each yard gets two ticks, one on either boundary, both pointing into the lawn.
        for (long i = 1; i <= across; ++i) {
            page.line(double(i), 0, double(i), tick, black);
            page.line(double(i), L, double(i), L - tick, black);
        }
        for (long i = 1; i <= along; ++i) {
            page.line(0, double(i), tick, double(i), black);
            page.line(W, double(i), W - tick, double(i), black);
        }
    }
    if (display.show_yardage_grid != 0) {
        // The screen dots the grid; on paper dashes read better.
        page.set_draw_style(ui::draw_style::dash);
        for (long i = 1; i <= across; ++i) page.line(double(i), 0, double(i), L, black);
        for (long i = 1; i <= along; ++i) page.line(0, double(i), W, double(i), black);
        // The draw style stays with the canvas; without this the outlines and lines drawn later
        // would be dashed too.
        page.set_draw_style(ui::draw_style::solid);
    }
}

void draw_balls(ui::canvas& page, double L) {
    const auto& balls = gs.ball_state;
    const double R = gs.equipment_dimensions.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        // x and y are copies, so moving a lifted ball for the drawing leaves its stored position
        // alone.
        const int status = balls.ball_status[at(b)];
        double x = balls.ball_x[at(b)];
        double y = balls.ball_y[at(b)];
        // The striker's lifted ball is moved aside only until it is placed; the other two states
        // move the ball whatever the placed flag says. Balls moved aside stand in a column a yard
        // outside the west line, their centres 2.5 radii apart, which leaves half a radius between
        // neighbours.
        if (status == lifted_block || status == temporarily_removed ||
            (status == lifted_striker && gs.turn_state.placed == 0)) {
            x = -1;
            y = L / 2 + 2.5 * R * b;
        }
        const long colour = balls.ball_colours[at(b)];
        page.set_fill_colour(colour);
        page.circle(x, y, R, colour);
        // A white disc would vanish on the paper, so it gets a black outline. The solid fill is
        // put back at the end, or the balls after it would print as rings.
        if (colour == white) {
            page.set_fill_style(ui::fill_style::transparent);
            page.circle(x, y, R, black);
            page.set_fill_style(ui::fill_style::solid);
        }
    }
}

void draw_peg_and_uprights(ui::canvas& page, double W, double L) {
    const auto& sizes = gs.equipment_dimensions;
    page.set_fill_colour(black);
    page.circle(W / 2, L / 2, sizes.peg_radius, black);
    // Uprights are numbered from 1, two to a hoop, so six hoops use entries 1 to 12 of the course
    // and palette tables.
    const int uprights = 2 * hoops_on_lawn(gs.game_options.game_type);
    for (int u = 1; u <= uprights; ++u) {
        long colour = gs.drawing_palette.upright_colours[at(u)];
        // White uprights would not show on paper, so they are printed black.
        if (colour == white) colour = black;
        page.set_fill_colour(colour);
        page.circle(gs.course.upright_x[at(u)], gs.course.upright_y[at(u)], sizes.upright_radius,
                    colour);
    }
}

std::string handicap_text(int player) {
    const auto& handicaps = gs.player_entry.handicaps;
    // Player numbers start at 1; 0 or a number beyond the table gives an empty text instead of a
    // read outside it.
    if (player < 1 || at(player) >= handicaps.size()) return {};
    return plain_number_text(handicaps[at(player)][at(gs.game_options.handicap_basis)]);
}

std::string player_name(int player) {
    const auto& names = gs.player_entry.player_names;
    return player >= 1 && at(player) < names.size() ? names[at(player)] : std::string{};
}

std::string colour_name(int b) {
    // Entry 0 of the names belongs to no ball, so a ball number outside 1 to 4 gives an empty
    // text.
    return b >= 1 && b <= 4 ? gs.ball_state.ball_colour_names[at(b)] : std::string{};
}

// A side's line of the players' table.  The ball-to-player table pairs balls and players both
// ways round, so it also gives each player's balls.
std::string side_line(int s) {
    const auto& ball_player = gs.ball_state.ball_player;
    // With two players the entries are player numbers. If balls 1 to 4 belong to players 1, 2, 1,
    // 2, side 1 gets first = 1 and second = 1 + 2 = 3; if they belong to 2, 1, 2, 1, it gets balls
    // 2 and 4.
    if (gs.game_options.number_of_players == 2) {
        const int first = ball_player[at(s)];
        const int second = ball_player[at(s + 2)] + 2;
        return colour_name(first) + " & " + colour_name(second) + " - " + player_name(s) + " (" +
               handicap_text(s) + ")";
    }
    // With four players, side s consists of players s and s + 2, each printed with a ball and a
    // handicap.
    return colour_name(ball_player[at(s)]) + " - " + player_name(s) + " (" + handicap_text(s) +
           ") & " + colour_name(ball_player[at(s + 2)]) + " - " + player_name(s + 2) + " (" +
           handicap_text(s + 2) + ")";
}

std::string right_aligned(const std::string& text, std::size_t width) {
    // The padding is reckoned in characters, not bytes: "5" at width 2 becomes " 5". A text
    // already as wide is returned whole, not cut.
    const std::size_t length = character_count(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string time_limit_text() {
    switch (gs.game_options.time_limit_mode) {
        case no_time_limit:
            return "None";
        case time_limit:
            // Hours and minutes are the texts of the options window's two boxes, so "2" and "30"
            // print as " 2 hours 30 minutes".
            return right_aligned(tvln_f4.Text2[0].text, 2) + " hours " +
                   right_aligned(tvln_f4.Text2[1].text, 2) + " minutes";
        default:
            return {};
    }
}

std::array<std::string, 10> settings_lines() {
    const auto& options = gs.game_options;
    const auto& window = tvln_f4;
    std::string format = caption_of(window.han, options.handicap_format);
    // Only full-bisque play has a base, and the base depends on the basis of handicap, so it is
    // looked up by that basis.
    if (options.handicap_format == full_bisque)
        format +=
            " - Base " + plain_number_text(options.full_bisque_base[at(options.handicap_basis)]);
    const auto& basis_names = gs.word_tables.handicap_basis_names;
    const std::string basis = at(options.handicap_basis) < basis_names.size()
                                  ? basis_names[at(options.handicap_basis)]
                                  : std::string{};
    // Halving the number of players gives the caption's index: 2 players give 1 and 4 give 2. A
    // code without a caption leaves its line with the heading alone. The order here is the order
    // down the page.
    return {"Type of game: " + caption_of(window.Game, options.game_type),
            "Format of game: " + format,
            "Basis of handicap: " + basis + " - " + options.country,
            "Singles/doubles: " + caption_of(window.Singdoub, options.number_of_players / 2),
            "Rules: " + caption_of(window.Rules, options.rules),
            "Laws: " + caption_of(window.laws, options.laws),
            "Lawn size: " + caption_of(window.lawnsizes, options.lawn_size),
            "Hoop width: " + caption_of(window.Option3D2, options.hoop_clearance),
            "Time limit: " + time_limit_text(),
            "Venue: " + gs.game_report.report_venue};
}

// The longest start of the text, ended by "...", that fits the width; the whole text when it
// fits.
std::string elided(const platform::print_page& sheet, const std::string& text, double width) {
    if (sheet.text_width(text) <= width) return text;
    // The count drops before the body runs, so the first try leaves out one character and the last
    // tries "..." alone. When even that is too wide the result is empty.
    for (std::size_t keep = character_count(text); keep-- > 0;) {
        const std::string shorter = std::string(first_characters(text, keep)) + "...";
        if (sheet.text_width(shorter) <= width) return shorter;
    }
    return {};
}

void draw_details(platform::print_page& sheet, const lawn_diagram_displays& shown, double y0) {
    ui::canvas& page = sheet.surface();
    page.text(4.0, y0 + 0.2, shown.instruction, black);
    // The colour decides whether there is a striker; when it is empty a dash stands for both
    // colour and player.
    page.text(4.0, y0 + 0.6,
              "Striker's ball is " + (shown.striker_colour.empty()
                                          ? std::string("-")
                                          : shown.striker_colour + " - " + shown.striker_player),
              black);
    page.text(4.0, y0 + 1.0, "Time elapsed is " + shown.elapsed_time, black);

    // The two side lines and their bisque panels share the rows 0.4 and 1.2 cm below r, with
    // "versus" between them. The heading goes with side 1's panel.
    const double r = y0 + 2.2;
    if (shown.bisques_shown[1]) {
        page.text(1.0, r, "Bisques", black);
        page.text(1.5, r + 0.4, shown.bisques[1], black);
    }
    if (shown.bisques_shown[2]) page.text(1.5, r + 1.2, shown.bisques[2], black);
    page.text(2.0, r + 0.4, side_line(1), black);
    page.text(3.0, r + 0.8, "versus", black);
    page.text(2.0, r + 1.2, side_line(2), black);

    // Long settings would run off the page's right edge.
    constexpr double column = 11.0;
    // A printable width of 19 cm leaves 8 cm for a setting. Ten rows 0.4 cm apart put the last one
    // 3.8 cm below y0.
    const double room = sheet.printable_width_cm() - column;
    const auto lines = settings_lines();
    for (std::size_t k = 0; k < lines.size(); ++k)
        page.text(column, y0 + 0.2 + 0.4 * double(k), elided(sheet, lines[k], room), black);

    page.text(sheet.printable_width_cm() / 2 - 4.7, sheet.printable_height_cm() - 0.4,
              program_title + " - " + ownership_notice, black);
}

void draw_text_area(platform::print_page& sheet, const lawn_diagram_displays& shown) {
    ui::canvas& page = sheet.surface();
    const double width = sheet.printable_width_cm();
    const double height = sheet.printable_height_cm();
    // From here on the units are centimetres from the top left corner and y grows down the page,
    // the reverse of the lawn scale.
    page.set_user_scale(0, 0, width, height);
    const double y0 = diagram_share * height;
    const long line_colour = gs.drawing_palette.line_colour;
    page.set_fill_style(ui::fill_style::solid);
    page.set_fill_colour(line_colour);
    // The filled box covers lawn drawing that reaches below y0, such as balls or grid lines
    // outside a zoomed window, so it must come before the texts.
    page.box(0, y0, width, height, line_colour);
    page.line(0, y0, width, y0, black);

    page.text(2.0, y0 + 0.2, "Clip position", black);
    for (int b = 1; b <= 4; ++b) {
        const double y = y0 + 0.2 + 0.4 * b;
        page.text(1.0, y, colour_name(b), black);
        page.text(2.2, y, shown.clips[at(b)], black);
    }
    // Without details the page keeps only the clip positions below the diagram.
    if (gs.display_settings.print_details != 0) draw_details(sheet, shown, y0);
}

}  // namespace

void create_printer_output1(platform::print_page& sheet, const lawn_diagram_displays& shown,
                            int& error_number) {
    ui::canvas& page = sheet.surface();
    const double L = gs.lawn_geometry.lawn_length;
    const double W = gs.lawn_geometry.lawn_width;
    const double R = gs.equipment_dimensions.ball_radius;
    // Each stage draws only while the printer has reported no error.
    const auto failed = [&] {
        // Besides answering, this copies the sheet's error into error_number, and only when there
        // is one, so the caller's value survives a page without errors.
        if (sheet.error_number() == 0) return false;
        error_number = sheet.error_number();
        return true;
    };

    sheet.set_font_size(font_points);
    set_lawn_scale(page, frame_diagram(sheet, shown));
    // The boundary and the box beside it are outlines; a solid fill would paint over the inside.
    page.set_fill_style(ui::fill_style::transparent);
    page.box(0, 0, W, L, black);
    // The box is centred on x = -1, where balls off the lawn are parked. It is 2.2 radii wide and
    // 8.8 high, which is 2.2 for each of four balls.
    page.box(-1 - 1.1 * R, 2, -1 + 1.1 * R, 2 + 8.8 * R, black);
    draw_yardage(page, W, L);
    if (failed()) return;

    page.set_fill_style(ui::fill_style::solid);
    draw_balls(page, L);
    draw_peg_and_uprights(page, W, L);
    draw_boundary_marks(page, W, L, black);
    draw_flags_printer(sheet);
    if (failed()) return;

    draw_text_area(sheet, shown);
    // The answer no longer matters here; the call records an error raised by the text area.
    failed();
}

void draw_flags_printer(platform::print_page& sheet) {
    ui::canvas& page = sheet.surface();
    // Kept so that the staffs can be drawn in yards after the pennants have switched the page to
    // pixels.
    const ui::canvas_scale lawn_scale = page.scale();
    const auto& palette = gs.drawing_palette;
    std::array<std::array<ui::pixel_point, 3>, 5> pennants{};
    for (int f = 1; f <= 4; ++f) {
        for (int k = 1; k <= 3; ++k) {
            const auto& corner = palette.flag_shape[at(f)][at(k)];
            // The corners are converted while the page is still in yards; after use_pixels the
            // yard values would be taken for pixels. A corner holds x at index 1 and y at index 2.
            pennants[at(f)][at(k - 1)] = page.to_pixels(corner[1], corner[2]);
        }
    }
    page.use_pixels();
    page.set_fill_style(ui::fill_style::solid);
    page.set_draw_width(1);
    for (int f = 1; f <= 4; ++f) {
        const long colour = palette.flag_colours[at(f)];
        page.set_fill_colour(colour);
        page.polygon(pennants[at(f)], colour);
    }
    // The staffs are given in yards, so the lawn scale has to be back before they are drawn. Each
    // runs from point 0 to point 1, which is also the pennant's first corner.
    page.set_scale(lawn_scale);
    for (int f = 1; f <= 4; ++f) {
        const auto& staff = palette.flag_shape[at(f)];
        page.line(staff[0][1], staff[0][2], staff[1][1], staff[1][2], black);
    }
}

}  // namespace tavelin
