/*
 * Tests the printed lawn diagram and the File menu's print commands without a printer. A test
 * changes the shared game state gs, prints, and then reads what a recording page kept: shapes,
 * words and font size. Expected places are worked out here from the lawn's measurements, so the
 * framing is checked independently of the drawing code. The menu tests install a scripted printer,
 * whose outcome and page error must be set before the menu handler runs. They then read its
 * titles, lines and counts, and the messages held by fake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "laws/game_over.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/new_game.h"
#include "main_window/print_menu.h"
#include "main_window/recording_canvas.h"
#include "main_window/startup.h"
#include "platform/printing.h"
#include "record/file_header.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::drawn_shape;

constexpr long black = 0;
constexpr long white = 0xFFFFFF;

// A recording canvas that also keeps the words of its texts.
class text_recording_canvas : public testing::recording_canvas {
  public:
    // Kept in drawing order, which the tests rely on when they compare whole sequences or ask for
    // the last text.
    std::vector<std::string> words;

  protected:
    void draw_text(ui::pixel_point at, const std::string& text, long colour) override {
        recording_canvas::draw_text(at, text, colour);
        words.push_back(text);
    }
};

// An A4 page with 1 cm margins; a text is 0.1 cm wide a character.
class recorded_page : public platform::print_page {
  public:
    text_recording_canvas canvas;
    double font_size = 0;
    // What error_number() reports; 0 means the page is in order.
    int failure = 0;

    ui::canvas& surface() override { return canvas; }
    const ui::canvas& surface() const override { return canvas; }
    double printable_width_cm() const override { return 19.0; }
    double printable_height_cm() const override { return 27.7; }
    void set_font_size(double points) override { font_size = points; }
    // Answers in the canvas's current units, so the scale must be set before measuring. Twenty
    // characters are 2 cm: about 84 pixels on a pixel scale 800 wide, or 2/19 of the width on a
    // scale in yards. The absolute value keeps the width positive if the scale runs backwards.
    double text_width(const std::string& words) const override {
        const double cm = 0.1 * double(words.size());
        const auto& scale = canvas.scale();
        return scale.pixels ? cm * 800 / 19.0 : cm * std::abs(scale.width) / 19.0;
    }
    int error_number() const override { return failure; }

    std::vector<std::string> texts() const { return canvas.words; }
};

class lawn_diagram : public testing::game_test {
  protected:
    lawn_diagram() {
        start_program({});
        apply_game_options();
        start_new_game();
    }

    // Draws on a fresh page each time, so shapes from an earlier print are never counted again. It
    // expects no printer error; a test of a failing page has to call create_printer_output1
    // itself.
    recorded_page print(const lawn_diagram_displays& shown = {}) {
        recorded_page page;
        int error_number = 0;
        create_printer_output1(page, shown, error_number);
        EXPECT_EQ(error_number, 0);
        return page;
    }
};

// The pixel a lawn point prints at, from the framing the diagram must use: at zoom 1 the lawn
// with a yard all round it fills the top 83% of the page's height, centred across.
ui::pixel_point expected_pixel(double x, double y) {
    const double L = gs.lawn_geometry.lawn_length;
    const double W = gs.lawn_geometry.lawn_width;
    // The lawn's length and a yard beyond each end. For a lawn 35 by 28 yards t is 37, v about
    // 30.58, left about -1.29, top 36 and height about 44.58, so the corner (0, 0) falls on pixel
    // (34, 485).
    const double t = L + 2;
    // The yards that fit across the page at the scale used up it: t yards take 0.83 * 27.7 cm, and
    // the page is 19 cm wide.
    const double v = 19.0 / (0.83 * 27.7) * t;
    const double left = -(v - W) / 2;
    const double top = L + 1;
    const double height = t / 0.83;
    // The 800 by 600 pixels are stretched over a tall page, so each axis has its own scale. Pixel
    // y grows downwards, hence top - y.
    return {std::lround(800 * (x - left) / v), std::lround(600 * (top - y) / height)};
}

TEST_F(lawn_diagram, the_lawn_fills_the_top_of_the_page_centred_and_round_at_zoom_one) {
    const auto page = print();
    const auto boxes = page.canvas.of(drawn_shape::box, black);
    // Stops the test here if no black box was drawn, as boxes[0] is read below. The lawn's
    // boundary has to be the first one.
    ASSERT_GE(boxes.size(), 1u);
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const auto south_west = expected_pixel(0, 0);
    const auto north_east = expected_pixel(W, L);
    // One pixel of tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(boxes[0].points[0].x, south_west.x, 1);
    EXPECT_NEAR(boxes[0].points[0].y, south_west.y, 1);
    EXPECT_NEAR(boxes[0].points[1].x, north_east.x, 1);
    EXPECT_NEAR(boxes[0].points[1].y, north_east.y, 1);
    // A yard is as long across the page as up it: circles print round.
    const double across_cm = double(north_east.x - south_west.x) / W * 19.0 / 800;
    // Pixels are not square on this page, so both lengths are turned into centimetres per yard
    // before they are compared.
    const double up_cm = double(south_west.y - north_east.y) / L * 27.7 / 600;
    EXPECT_NEAR(across_cm, up_cm, 0.01 * across_cm);
    EXPECT_EQ(page.font_size, 7);
}

TEST_F(lawn_diagram, a_white_ball_is_outlined_black_and_white_uprights_print_black) {
    gs.ball_state.ball_colours[4] = white;
    // The uprights are made white as well, so that the count of white circles below would exceed
    // one if any upright kept its colour.
    for (auto& colour : gs.drawing_palette.upright_colours) colour = white;
    const auto page = print();
    const auto outlines = page.canvas.of(drawn_shape::circle, black);
    const auto ball_four = expected_pixel(gs.ball_state.ball_x[4], gs.ball_state.ball_y[4]);
    const bool outlined = std::any_of(outlines.begin(), outlines.end(), [&](const auto& c) {
        // The default fill tells the ball's outline from the uprights, which are black circles
        // with a fill of their own.
        return c.fill == ui::default_colour && std::abs(c.points[0].x - ball_four.x) <= 1 &&
               std::abs(c.points[0].y - ball_four.y) <= 1;
    });
    EXPECT_TRUE(outlined);
    EXPECT_TRUE(page.canvas.of(drawn_shape::circle, white).size() == 1);  // the ball itself
}

TEST_F(lawn_diagram, prints_twelve_uprights_or_eight_without_the_centre_hoops) {
    // Prints anew at each call, so the count follows the settings of the moment. Circles without a
    // fill are left out because they are ball outlines.
    const auto uprights = [&] {
        const auto page = print();
        const auto circles = page.canvas.of(drawn_shape::circle, black);
        return std::count_if(circles.begin(), circles.end(),
                             [](const auto& c) { return c.fill != ui::default_colour; });
    };
    for (auto& colour : gs.drawing_palette.upright_colours) colour = black;
    // No ball may be black here, or its filled circle would be counted as an upright.
    for (auto& colour : gs.ball_state.ball_colours) colour = 0x00FF00;
    // Six hoops with two uprights each, and the peg, which is also a filled black circle.
    EXPECT_EQ(uprights(), 12 + 1);  // and the peg
    gs.game_options.game_type = 5;
    EXPECT_EQ(uprights(), 8 + 1);
}

TEST_F(lawn_diagram, a_lifted_striker_prints_beside_the_lawn_until_placed) {
    const double L = gs.lawn_geometry.lawn_length;
    const double R = gs.equipment_dimensions.ball_radius;
    gs.ball_state.ball_status[2] = lifted_striker;
    gs.ball_state.ball_x[2] = 10;
    gs.ball_state.ball_y[2] = 10;
    const long colour = gs.ball_state.ball_colours[2];
    // Finds the ball by its colour, taking the first circle drawn in it. If there is none, at()
    // throws and the test fails instead of reading past the end.
    const auto where = [&] {
        return print().canvas.of(drawn_shape::circle, colour).at(0).points[0];
    };
    gs.turn_state.placed = 0;
    // One yard west of the lawn and five ball radii north of its middle. That is still on the
    // page, whose left edge lies about 1.29 yards out for a lawn 35 by 28 yards.
    const auto aside = expected_pixel(-1, L / 2 + 2.5 * R * 2);
    EXPECT_NEAR(where().x, aside.x, 1);
    EXPECT_NEAR(where().y, aside.y, 1);
    // Only this flag changes: the ball keeps its lifted status, yet now prints at its own
    // coordinates.
    gs.turn_state.placed = 1;
    EXPECT_NEAR(where().x, expected_pixel(10, 10).x, 1);
}

TEST_F(lawn_diagram, golf_marks_halfway_and_the_eighths_other_laws_the_yard_line_corners) {
    const double W = gs.lawn_geometry.lawn_width;
    // Counts the black lines whose first end lies within a pixel of p. A line drawn towards p from
    // elsewhere does not count, so the direction of drawing matters.
    const auto starts_at = [](const recorded_page& page, ui::pixel_point p) {
        const auto lines = page.canvas.of(drawn_shape::line, black);
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return std::abs(l.points[0].x - p.x) <= 1 && std::abs(l.points[0].y - p.y) <= 1;
        });
    };
    // Markers and grid are turned off so that their lines cannot be mistaken for the marks counted
    // here.
    gs.display_settings.show_yardage_markers = 0;
    gs.display_settings.show_yardage_grid = 0;
    const double c = gs.lawn_geometry.yard_line_distance;
    auto page = print();
    EXPECT_EQ(starts_at(page, expected_pixel(c, 0)), 1);
    // On a lawn 28 yards wide, three eighths is 10.5 yards along the south boundary; nothing may
    // start there until the laws are golf's.
    EXPECT_EQ(starts_at(page, expected_pixel(3 * W / 8, 0)), 0);
    gs.game_options.laws = wcf_golf_laws;
    page = print();
    EXPECT_EQ(starts_at(page, expected_pixel(3 * W / 8, 0)), 1);
    EXPECT_EQ(starts_at(page, expected_pixel(5 * W / 8, gs.lawn_geometry.lawn_length)), 1);
}

TEST_F(lawn_diagram, without_details_only_the_clip_table_is_printed) {
    lawn_diagram_displays shown;
    // Balls are numbered from 1, so slot 0 stays empty.
    for (int b = 1; b <= 4; ++b) shown.clips[b] = "Hoop " + std::to_string(b);
    shown.instruction = "Choose ball";
    gs.display_settings.print_details = 0;
    auto texts = print(shown).texts();
    // Comparing the whole list checks the order, each ball's name before its clip, and also that
    // the instruction set above is not printed.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Clip position", gs.ball_state.ball_colour_names[1],
                                        "Hoop 1", gs.ball_state.ball_colour_names[2], "Hoop 2",
                                        gs.ball_state.ball_colour_names[3], "Hoop 3",
                                        gs.ball_state.ball_colour_names[4], "Hoop 4"}));

    gs.display_settings.print_details = 1;
    texts = print(shown).texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Choose ball"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Striker's ball is -"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "versus"), texts.end());
    // The notice has to be the last text drawn.
    EXPECT_EQ(texts.back(), program_title + " - " + ownership_notice);
    // No bisques outside handicap play.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Bisques"), texts.end());
}

TEST_F(lawn_diagram, a_settings_line_too_long_for_the_page_is_cut_short) {
    gs.display_settings.print_details = 1;
    // At 0.1 cm a character this is 20 cm, wider than the whole page even before the "Venue: "
    // label.
    gs.game_report.report_venue = std::string(200, 'V');
    const auto texts = print().texts();
    const auto venue = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        return t.rfind("Venue: ", 0) == 0;
    });
    ASSERT_NE(venue, texts.end());
    // 8 cm of the page are left right of the settings column.
    EXPECT_LE(venue->size() * 0.1, 8.0);
    // The dots count towards the 8 cm, so at most 80 characters are left, the last three being
    // dots.
    EXPECT_EQ(venue->substr(venue->size() - 3), "...");
}

TEST_F(lawn_diagram, the_singles_players_lines_name_each_players_two_balls) {
    gs.display_settings.print_details = 1;
    gs.player_entry.player_names[1] = "Ann";
    gs.player_entry.player_names[2] = "Bob";
    // Handicaps go by player and then by basis. One has a fraction and one is a negative whole
    // number, to check that they print as 2.5 and -1, without padding.
    gs.player_entry.handicaps[1][full_game_basis] = 2.5;
    gs.player_entry.handicaps[2][full_game_basis] = -1;
    // Ann plays red and yellow.
    gs.ball_state.ball_player = {0, 2, 1, 2, 1};
    const auto texts = print().texts();
    const auto& names = gs.ball_state.ball_colour_names;
    // The ball numbers in ball_player decide the pairs: entries 2 and 4 hold player 1, so colour
    // names 2 and 4 share Ann's line.
    EXPECT_NE(std::find(texts.begin(), texts.end(), names[2] + " & " + names[4] + " - Ann (2.5)"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), names[1] + " & " + names[3] + " - Bob (-1)"),
              texts.end());
}

TEST_F(lawn_diagram, a_printer_error_stops_the_drawing_and_is_passed_back) {
    recorded_page page;
    // The error is there before drawing begins, so not one text may reach the page.
    page.failure = 482;
    int error_number = 0;
    create_printer_output1(page, {}, error_number);
    EXPECT_EQ(error_number, 482);
    const auto texts = page.texts();
    EXPECT_TRUE(texts.empty());
}

// A printer whose dialog and job act as the test says.
class scripted_printer : public platform::printing {
  public:
    platform::dialog_outcome outcome = platform::dialog_outcome::cancelled;
    // Copied into the page when a job is made; a later change affects only the next job.
    int page_failure = 0;
    bool end_fails = false;
    std::vector<std::string> titles;
    // Lines and counts are kept in the printer, not in the job, so that a test can still read them
    // once the job is gone. They add up or stay from one command to the next.
    std::vector<std::string> printed_lines;
    int ended = 0, aborted = 0;

    class job : public platform::print_job {
      public:
        // The job keeps a reference to the printer, which must therefore outlive it.
        explicit job(scripted_printer& printer) : owner(printer) {
            sheet.failure = owner.page_failure;
        }
        platform::print_page& page() override { return sheet; }
        void print_lines(const std::vector<std::string>& lines) override {
            owner.printed_lines = lines;
        }
        bool end_document() override {
            ++owner.ended;
            if (owner.end_fails) sheet.failure = 482;
            return !owner.end_fails;
        }
        void abort() override { ++owner.aborted; }

      private:
        scripted_printer& owner;
        recorded_page sheet;
    };

    // The title is noted whatever the outcome. The error number is 5 even for a cancelled dialog,
    // so a caller has to go by the outcome first. Only an accepted dialog gets a job; otherwise
    // the pointer stays null.
    platform::print_start start_printing(const std::string& title) override {
        titles.push_back(title);
        platform::print_start start;
        start.outcome = outcome;
        start.error_number = 5;
        if (outcome == platform::dialog_outcome::accepted) start.job = std::make_unique<job>(*this);
        return start;
    }
    platform::dialog_outcome print_setup(const std::string& title, int& error_number) override {
        titles.push_back(title);
        error_number = 5;
        return outcome;
    }
};

class print_menu : public lawn_diagram {
  protected:
    // The base class has already started a game, and the printer member is built before this body
    // runs, so it is ready to be installed.
    print_menu() { platform::install_printer(printer); }
    ~print_menu() override { platform::install_printer(none); }

    scripted_printer printer;
    scripted_printer none;
};

TEST_F(print_menu, cancelling_any_print_dialog_is_silent) {
    menu_file_print_lawn_diagram_Click();
    menu_file_print_Click();
    menu_file_print_setup_Click();
    EXPECT_EQ(printer.titles,
              (std::vector<std::string>{"Print Lawn Diagram", "Print Tavelin Position File",
                                        "Print Setup"}));
    EXPECT_TRUE(fake.messages.empty());
    // Both counts start at 0 and only rise, so a sum of 0 means that no job was ended or aborted.
    EXPECT_EQ(printer.ended + printer.aborted, 0);
}

TEST_F(print_menu, a_lawn_diagram_printer_error_is_reported_and_the_job_dropped) {
    printer.outcome = platform::dialog_outcome::accepted;
    printer.page_failure = 482;
    menu_file_print_lawn_diagram_Click();
    // Stops the test if there is no message, as messages[0] is read next.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "Error whilst trying to print lawn diagram\r\n\r\n"
              "Unexpected error # 482 occurred: Printer error");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::critical);
    EXPECT_EQ(printer.ended, 0);
    // A job whose page failed is aborted and not ended, so no half-drawn diagram is sent.
    EXPECT_EQ(printer.aborted, 1);

    // A diagram drawn whole is sent to the printer.
    fake.messages.clear();
    printer.page_failure = 0;
    menu_file_print_lawn_diagram_Click();
    EXPECT_TRUE(fake.messages.empty());
    // The counts run over both jobs: the failed one added nothing here, so this 1 belongs to the
    // second.
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(print_menu, dialog_failures_show_the_unexpected_error) {
    printer.outcome = platform::dialog_outcome::failed;
    menu_file_print_Click();
    menu_file_print_setup_Click();
    // One message from each of the two commands, both carrying the 5 that the scripted printer
    // gives.
    ASSERT_EQ(fake.messages.size(), 2u);
    for (const auto& message : fake.messages) {
        EXPECT_EQ(message.text,
                  "Unexpected error # 5 occurred: Invalid procedure call or argument");
        EXPECT_EQ(message.shown_icon, platform::icon::critical);
    }
}

TEST_F(print_menu, position_data_prints_the_header_and_block_rebuilt_from_the_game) {
    printer.outcome = platform::dialog_outcome::accepted;
    // Both texts are emptied first, so the printed lines can only be right if the command builds
    // them again from the game.
    gs.game_record.header_text.clear();
    gs.game_record.position_text.clear();
    menu_file_print_Click();
    // Must come after the command, which fills position_text again; taken earlier, the block would
    // be empty.
    auto expected = split_lines(file_header_text());
    for (const auto& line : split_lines(gs.game_record.position_text)) expected.push_back(line);
    // Guards against two nearly empty lists passing as equal.
    EXPECT_GT(expected.size(), 60u);
    EXPECT_EQ(printer.printed_lines, expected);
    EXPECT_EQ(printer.ended, 1);
}

// Long after the end of the game, both prints give the time at which it ended.
TEST_F(print_menu, after_the_end_of_the_game_the_prints_give_the_time_of_its_end) {
    printer.outcome = platform::dialog_outcome::accepted;
    gs.display_settings.print_details = 1;
    // Stops the clock from moving by itself, so that the elapsed seconds come out exact.
    fake.tick_step = 0;
    // Deliberately a second behind the true time, to show that the prints do not simply repeat an
    // old caption.
    tvln_f1.Label2.caption = "00:10:59";
    // The clock counts milliseconds, so the game began 660 seconds, or 11 minutes, ago.
    gs.run_control.game_start_ticks = static_cast<long>(fake.clock_ms) - 660'000;
    // Reaching the winning points is what lets check_game_over end the game.
    gs.turn_state.points[1] = gs.game_options.winning_points;
    check_game_over();
    ASSERT_EQ(gs.turn_state.next_shot_state, game_over);
    // A print that read the clock now would give 1160 seconds, or 00:19:20, instead of 660.
    fake.clock_ms += 500'000;
    menu_file_print_Click();
    EXPECT_NE(std::find(printer.printed_lines.begin(), printer.printed_lines.end(),
                        "Time elapsed (seconds): 660"),
              printer.printed_lines.end());
    const auto texts = print(shown_displays()).texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Time elapsed is 00:11:00"), texts.end());
}

}  // namespace
}  // namespace tavelin
