#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/game_clock.h"
#include "foundation/line_reader.h"
#include "main_window/comment_editor.h"
#include "main_window/game_timer.h"
#include "main_window/lawn_setup.h"
#include "main_window/print_menu.h"
#include "main_window/program_state.h"
#include "main_window/saved_game_fixture.h"
#include "main_window/startup.h"
#include "main_window/stroke_controls.h"
#include "platform/paths.h"
#include "record/position_labels.h"

namespace tavelin {
namespace {

using platform::dialog_outcome;
using testing::saved_game_test;

class saved_files : public saved_game_test {};

std::vector<std::string> lines_of(const std::string& text) {
    return split_lines(text);
}

TEST_F(saved_files, a_game_saves_and_opens_back_byte_identical) {
    play_a_few_positions();
    const int last = gs.game_record.last_position;
    ASSERT_GE(last, 4);
    // Typed without its extension: the dialog adds it.
    save_game_as(path_of("Final Game"));
    const std::string path = path_of("Final Game.gam");
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    const std::string saved = read_bytes(path);
    EXPECT_EQ(saved, game_file_text());
    EXPECT_EQ(tvln_f1.caption, program_title + "  -  {" + path + "}");
    EXPECT_FALSE(tvln_f1.menu_file_save_position.enabled);
    EXPECT_TRUE(tvln_f1.menu_file_save_game.enabled);

    const auto lines = lines_of(saved);
    EXPECT_EQ(lines[0], "TAVELIN Version 2.1.7 - Copyright (C) the TAVELIN developers");
    EXPECT_EQ(lines[1], "File:    " + path);
    EXPECT_EQ(lines[2], "Created: 15.12.2026 at 12:47");
    EXPECT_EQ(lines[5], "Full Game Handicap");
    EXPECT_EQ(lines[7], "Full bisque base:   6    0    ");
    EXPECT_EQ(lines[15], "Perfect shooting:       1");
    EXPECT_EQ(lines[25], "Blue   and Black  Ann             2    1    ");
    EXPECT_EQ(lines[26], "   versus");
    EXPECT_EQ(lines[27], "Red    and Yellow Bob             4    2    ");
    EXPECT_EQ(lines[32], "==========");

    const auto recorded =
        std::vector<std::string>(record_slots().begin() + 1, record_slots().begin() + last + 1);
    const std::string header = gs.game_record.header_text;
    gs.game_record.unsaved_changes = 0;
    tvln_f1.Text2.set_text("Red to play\r\nPosition  9 recorded");
    open_game(path);
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.game_record.last_position, last);
    EXPECT_EQ(gs.game_record.position_number, last);
    EXPECT_EQ(
        std::vector<std::string>(record_slots().begin() + 1, record_slots().begin() + last + 1),
        recorded);
    EXPECT_EQ(gs.game_record.header_text, header);
    // Framing the position shown empties the log: nothing of the game before stays.
    EXPECT_EQ(tvln_f1.Text2.text, "");
    EXPECT_EQ(tvln_f1.caption, program_title + "  -  {" + path + "}");
    // The position shown writes the block it was read from.
    EXPECT_EQ(position_block_text(), std::string(trimmed_blanks(recorded.back())));
    tvln_f1.menu_file_save_game.click();
    EXPECT_EQ(without_created_line(read_bytes(path)), without_created_line(saved));
}

TEST_F(saved_files, a_game_of_twelve_positions_opens_at_its_last) {
    record_positions(11);
    gs.game_record.file_name = path_of("twelve.GAM");
    ASSERT_TRUE(save_entire_game());
    gs.game_record.unsaved_changes = 0;
    record_positions(2);  // a longer game, dropped by the opening
    gs.game_record.unsaved_changes = 0;
    open_game(path_of("twelve.GAM"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.game_record.position_number, 12);
    EXPECT_EQ(gs.game_record.last_position, 12);
    EXPECT_EQ(tvln_f1.Label7.caption, "Step 11");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(tvln_f1.Command3D3[i].visible, i < 3) << i;
    EXPECT_TRUE(tvln_f1.menu_file_save_game.enabled);
    EXPECT_FALSE(tvln_f1.menu_file_save_position.enabled);
    // The temporary record holds the header and the position shown, in the private folder.
    struct stat status {};
    ASSERT_EQ(::lstat((folder / "private").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    const std::string temporary = read_bytes(temp_record_path());
    EXPECT_EQ(temporary, gs.game_record.header_text + "\r\n" + record_slots()[12] + "\r\n");
}

TEST_F(saved_files, a_position_opens_as_position_one_of_a_new_record) {
    play_a_few_positions();
    save_position_as(path_of("Corner.pos"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    const std::string saved = read_bytes(path_of("Corner.pos"));
    EXPECT_EQ(saved, gs.game_record.header_text + "\r\n" + gs.game_record.position_text + "\r\n");
    EXPECT_TRUE(tvln_f1.menu_file_save_position.enabled);
    EXPECT_FALSE(tvln_f1.menu_file_save_game.enabled);
    tvln_f1.Text2.set_text("Red to play\r\nPosition  9 recorded");
    open_position(path_of("Corner.pos"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.game_record.position_number, 1);
    EXPECT_EQ(gs.game_record.last_position, 1);
    EXPECT_EQ(tvln_f1.Text2.text, "Position  1 recorded");
    EXPECT_EQ(tvln_f1.caption, program_title + "  -  {" + path_of("Corner.pos") + "}");
    for (const auto& button : tvln_f1.Command3D3) EXPECT_FALSE(button.visible);
    tvln_f1.menu_file_save_position.click();
    const std::string again = read_bytes(path_of("Corner.pos"));
    // Only the position's number, now 1, and the creation time differ.
    const auto before = lines_of(without_created_line(saved));
    const auto after = lines_of(without_created_line(again));
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].rfind("Position ", 0) == 0) continue;
        EXPECT_EQ(before[i], after[i]) << i;
    }
}

// The time a text's last position was recorded at.
double time_recorded(const std::string& text) {
    const std::string label = "Time elapsed (seconds): ";
    const std::size_t at = text.rfind(label);
    EXPECT_NE(at, std::string::npos);
    return std::stod(text.substr(at + label.size(), text.find('\r', at) - at - label.size()));
}

// Once the game is over its clock stands at the time of its end: in what the window shows, in
// the files saved however long after, and in the game opened from them.
TEST_F(saved_files, a_finished_game_keeps_the_time_of_its_end) {
    play_a_few_positions();
    // Eleven minutes into the game, Red's first stroke decides it: the game ends in its 12th.
    gs.run_control.game_start_ticks = static_cast<long>(fake.clock_ms) - 660'000;
    gs.turn_state.points[2] = gs.game_options.winning_points;
    fake.tick_step = 1;
    choose(2);
    place_at(20, 1);
    hit(20, 5, 3);
    fake.tick_step = 0;
    ASSERT_EQ(state(), game_over);
    ASSERT_EQ(fake.message_texts().back().rfind("Bob wins", 0), 0u);
    fake.messages.clear();
    const int last = gs.game_record.last_position;
    const double end = time_recorded(record_slots()[static_cast<std::size_t>(last)]);
    ASSERT_GE(end, 660);
    ASSERT_LT(end, 720);
    const std::string clock = clock_text(end);
    EXPECT_EQ(tvln_f1.Label2.caption, clock);

    const auto let_time_pass = [this] {
        fake.clock_ms += 500'000;
        Timer1_Timer();
    };
    let_time_pass();
    EXPECT_EQ(tvln_f1.Label2.caption, clock);
    EXPECT_EQ(shown_displays().elapsed_time, clock);
    record_position(0);
    EXPECT_EQ(time_recorded(record_slots()[static_cast<std::size_t>(last)]), end);
    save_game_as(path_of("won.gam"));
    save_position_as(path_of("won.pos"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(time_recorded(read_bytes(path_of("won.gam"))), end);
    EXPECT_EQ(time_recorded(read_bytes(path_of("won.pos"))), end);

    // Opened again, the game ended then and its clock stands there still.
    for (const char* name : {"won.gam", "won.pos"}) {
        SCOPED_TRACE(name);
        let_time_pass();
        if (name == std::string("won.gam"))
            open_game(path_of(name));
        else
            open_position(path_of(name));
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(tvln_f1.Label2.caption, clock);
        let_time_pass();
        EXPECT_EQ(tvln_f1.Label2.caption, clock);
        EXPECT_EQ(shown_displays().elapsed_time, clock);
        save_position_as(path_of("again.pos"));
        EXPECT_EQ(time_recorded(read_bytes(path_of("again.pos"))), end);
    }
}

// The files that are refused, each leaving the game, the record, the options window and the main
// window as they were, with a message that names the line.
TEST_F(saved_files, faulty_files_are_refused_and_change_nothing) {
    play_a_few_positions();
    gs.game_record.file_name = path_of("good.gam");
    ASSERT_TRUE(save_entire_game());
    const std::string good = read_bytes(path_of("good.gam"));
    const auto lines = lines_of(good);
    const std::size_t header_lines = 33;
    const auto joined = [](const std::vector<std::string>& parts, std::size_t end) {
        std::string text;
        for (std::size_t i = 0; i < end; ++i) text += parts[i] + "\r\n";
        return text;
    };
    const std::string header = joined(lines, header_lines);
    const std::string block_1 =
        joined(std::vector<std::string>(lines.begin() + header_lines, lines.end()),
               lines_of(record_slots()[1]).size());
    std::string bad_middle = good;
    // Position 2's ball status of Blue: 7 is no status.
    const std::size_t second = good.find("Position 2\r\n");
    const std::size_t blue_state = good.find("\r\nBlue   ", good.find("\r\nBlue   ", second) + 2);
    bad_middle.replace(bad_middle.find(" 0 0 ", blue_state + 20), 3, " 7 ");
    std::string many = header;
    for (int n = 0; n < 501; ++n) many += block_1;
    std::string long_block = header + block_1;
    long_block.insert(long_block.find("Last instruction:       ", header.size()) + 24,
                      std::string(max_char, 'x'));
    std::string cut_header = header;
    cut_header.resize(cut_header.find("==========\r\n"));
    const std::string long_line = header + std::string(70000, 'x') + "\r\n" + block_1;
    const auto replaced = [&good](std::size_t at, std::size_t count, const std::string& by) {
        return std::string(good).replace(at, count, by);
    };
    const std::size_t second_number = second + std::string("Position ").size();
    // Numbers wider than their columns, which would read as their first digits.
    const std::size_t bisques = good.find("Bisques:                ", second) + 24;
    const std::size_t base = good.find("Full bisque base:   ") + 20;

    struct refused_file {
        const char* name;
        std::string text;
        std::string message_part;
    };
    const std::vector<refused_file> cases{
        {"cut inside a block", good.substr(0, good.rfind("Next go:")),
         "The file ends inside position"},
        {"a bad value in a middle block", bad_middle, "Line 10 of the position (state of Blue)"},
        {"header only", header, "The file holds no position."},
        {"501 blocks", many, "more than 499 positions"},
        {"a block over its characters", long_block,
         "longer than " + std::to_string(max_char) + " characters"},
        {"no header end marker", cut_header, "The header ends before its report or end marker"},
        {"a line over 64 KiB", long_line, "longer than 64 KiB"},
        {"empty", "", "File not opened."},
        {"a position out of its place", replaced(second_number, 1, "5"),
         "Line 1 of the position (Position): the position number 5 is not 2, its place in the "
         "file."},
        {"a position without its number", replaced(second_number, 1, "two"),
         "\"two\" is not a whole number (the position number)"},
        {"a 400-digit bisque count", replaced(bisques, 1, "1" + std::string(399, '0')),
         "Line 19 of the position (Bisques): the value of bisque count 1 runs on past column 28."},
        {"a 400-digit bisque base", replaced(base, 1, "1" + std::string(399, '0')),
         "The header's full bisque base line: the value of the full game's base runs on past "
         "column 24."},
    };
    gs.game_record.unsaved_changes = 0;
    const auto before = game_as_shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        write_file("bad.gam", c.text);
        open_game(path_of("bad.gam"));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_NE(fake.messages[0].text.find(c.message_part), std::string::npos)
            << fake.messages[0].text;
        if (!c.text.empty()) {
            EXPECT_NE(fake.messages[0].text.find(" (line "), std::string::npos);
        }
        EXPECT_EQ(game_as_shown(), before);
    }
    // Line 2 of the middle block's ball states is named.
    fake.messages.clear();
    write_file("bad.gam", bad_middle);
    open_game(path_of("bad.gam"));
    const std::size_t bad_line =
        static_cast<std::size_t>(
            std::count(bad_middle.begin(), bad_middle.begin() + bad_middle.find(" 7 "), '\n')) +
        1;
    EXPECT_NE(fake.messages[0].text.find(" (line " + std::to_string(bad_line) + ")"),
              std::string::npos)
        << fake.messages[0].text;
}

// Every refusal of a file at opening names the file as it was chosen, from the File menu or the
// command line: a fault of its version line, its extension, its header or one of its positions.
TEST_F(saved_files, a_refused_file_is_named_in_its_message) {
    play_a_few_positions();
    gs.game_record.file_name = path_of("good.gam");
    ASSERT_TRUE(save_entire_game());
    const std::string good = read_bytes(path_of("good.gam"));
    std::string bad_version = good;
    bad_version.replace(good.find("2.1.7"), 5, "2.1.x");
    struct {
        const char* name;
        std::string file;
        std::string text;
    } const cases[] = {
        {"a position cut short", "Cut Short.GAM", good.substr(0, good.rfind("Next go:"))},
        {"a header cut short", "Cut Header.pos", good.substr(0, good.find("=========="))},
        {"a malformed version", "Bad Version.gam", bad_version},
        {"another extension", "Notes.txt", good},
    };
    gs.game_record.unsaved_changes = 0;
    for (const bool command_line : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (command_line ? " on the command line" : ""));
            const std::string path = write_file(c.file, c.text);
            fake.messages.clear();
            if (command_line) {
                reset_program_state();
                start_program({path});
            } else {
                open_game(path);
            }
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_NE(fake.messages[0].text.find(path), std::string::npos) << fake.messages[0].text;
        }
    }
}

// A file refused after a game was opened leaves nothing of itself: the record, the name that
// Save writes to and the caption are those of the game, whether the file came through the File
// menu or the command line.
TEST_F(saved_files, a_refused_file_leaves_no_name_for_save_to_write_over) {
    play_a_few_positions();
    gs.game_record.file_name = path_of("good.gam");
    ASSERT_TRUE(save_entire_game());
    const std::string good = read_bytes(path_of("good.gam"));
    const std::string bad = good.substr(0, good.rfind("Next go:"));
    write_file("bad.gam", bad);
    write_file("bad.pos", bad);
    open_game(path_of("good.gam"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    const auto before = game_as_shown();
    for (const char* name : {"bad.gam", "bad.pos"}) {
        SCOPED_TRACE(name);
        fake.messages.clear();
        if (name == std::string("bad.gam"))
            open_game(path_of(name));
        else
            open_position(path_of(name));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(game_as_shown(), before);
        tvln_f1.menu_file_save_game.click();
        EXPECT_EQ(read_bytes(path_of(name)), bad);
    }

    // At start-up the game before is a new one, with no file.
    for (const char* name : {"bad.gam", "bad.pos"}) {
        SCOPED_TRACE(name);
        reset_program_state();
        fake.messages.clear();
        start_program({path_of(name)});
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_TRUE(tvln_f4.visible);
        EXPECT_EQ(gs.game_record.file_name, "");
        EXPECT_EQ(file_header_text().find(name), std::string::npos);
        EXPECT_EQ(tvln_f1.caption, program_title + "  -  {Untitled}");
        EXPECT_EQ(gs.game_record.last_position, 0);
        EXPECT_FALSE(tvln_f1.menu_file_save_game.enabled);
        EXPECT_FALSE(tvln_f1.menu_file_save_position.enabled);
    }
}

// The movements of the striker's stroke, defined by hand: every waypoint of every ball, each with
// the longest text an event gives it, and every event the editor takes.
void define_longest_movements() {
    auto& store = gs.motion_record_store;
    auto& movements = gs.user_movements;
    movements.user_movements_exist = -1;
    for (int b = 1; b <= 4; ++b) {
        store.last_motion_record[b] = max_waypoint;
        for (int w = 0; w <= max_waypoint; ++w) {
            store.motion_records[b][w] = {12.345, 12.345, 12.345, 1.5, 12.345};
            store.motion_event_numbers[b][w] = max_movement_events;
            store.motion_texts[b][w] = "Collided into by Yellow";
        }
    }
    movements.event_count = max_movement_events;
    for (int r = 1; r <= max_movement_events; ++r)
        movements.event_list[r] = {0, 4, 9, 3, 9, movement_event_kinds::collision};
}

// The characters a comment may have on the live position, which has none.
std::size_t room_left_for_a_comment() {
    return max_char - position_room() - std::string("Comment: \r\n").size();
}

// A text without its first line.
std::string without_first_line(const std::string& text) {
    return text.substr(text.find("\r\n") + 2);
}

// Whatever is saved opens again: a position with just the room to be recorded again is saved and
// read back whole; one that has not, which only a comment put in past the editor can make, is
// refused with nothing written, and a file saved before under its name stays as it was.
TEST_F(saved_files, a_position_too_long_to_open_again_is_not_saved) {
    play_a_few_positions();
    choose(2);
    define_longest_movements();
    gs.game_record.comment.clear();
    const std::size_t comment_room = room_left_for_a_comment();
    // What the editors let a person make fits: the longest movements and the longest comment.
    ASSERT_GT(comment_room, 200u);
    struct {
        const char* name;
        std::size_t comment_length;
        bool saved;
    } const cases[] = {
        {"with just the room", comment_room, true},
        {"one character longer", comment_room + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& record = gs.game_record;
        record.comment = std::string(c.comment_length, 'c');
        record.comment_edit_in_progress = -1;
        record_position(0);
        record.comment_edit_in_progress = 0;
        const std::string block = position_block_text();
        const std::size_t room = position_room();
        ASSERT_EQ(room, max_char - comment_room + c.comment_length);
        const std::string game = path_of("long.gam");
        const std::string position = path_of("long.pos");
        write_file("long.gam", "saved before");
        write_file("long.pos", "saved before");
        const std::string name_before = record.file_name;
        fake.messages.clear();
        save_game_as(game);
        save_position_as(position);
        if (!c.saved) {
            EXPECT_EQ(read_bytes(game), "saved before");
            EXPECT_EQ(read_bytes(position), "saved before");
            EXPECT_EQ(record.file_name, name_before);
            const std::string refusal =
                " would take up to " + std::to_string(room) +
                " characters to record, more than the " + std::to_string(max_char) +
                " that a position holds; a shorter comment would let it be saved.\r\n\r\nThe "
                "file has not been saved.";
            EXPECT_EQ(fake.message_texts(),
                      (std::vector<std::string>{
                          "Position " + std::to_string(record.last_position) + refusal,
                          "The position" + refusal}));
            continue;
        }
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        open_game(game);
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(position_block_text(), block);
        open_position(position);
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(without_first_line(position_block_text()), without_first_line(block));
    }
}

// The comment editor takes a comment only when the position has the room for it, as it is and as
// its record slot holds it; a longer one is refused with the editor left open on it, and the
// comment and the record stay as they were.
TEST_F(saved_files, the_comment_editor_refuses_a_comment_the_record_has_no_room_for) {
    play_a_few_positions();
    choose(2);
    define_longest_movements();
    record_position(0);
    const std::size_t comment_room = room_left_for_a_comment();
    ASSERT_GT(comment_room, 200u);
    // Longer comments than a person types come from files.
    struct {
        const char* name;
        std::size_t comment_length;
        bool taken;
    } const cases[] = {
        {"the longest a person types", 200, true},
        {"with just the room", comment_room, true},
        {"one character longer", comment_room + 1, false},
    };
    const std::string& slot =
        record_slots()[static_cast<std::size_t>(gs.game_record.position_number)];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string typed(c.comment_length, 'c');
        const std::string comment_before = gs.game_record.comment;
        const std::string slot_before = slot;
        fake.messages.clear();
        fake.modal_scripts["tvln_f14"] = [&typed, &c](ui::window_model&) {
            tvln_f14.Text1.set_text(typed);
            tvln_f14.SSCommand1.click();
            EXPECT_EQ(tvln_f14.visible, !c.taken);
            if (tvln_f14.visible) tvln_f14.SSCommand2.click();
        };
        tvln_f1.SSCommand6.click();
        if (c.taken) {
            ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
            EXPECT_EQ(gs.game_record.comment, typed);
            EXPECT_NE(slot.find("\r\nComment: " + typed + "\r\n===================="),
                      std::string::npos);
            EXPECT_EQ(position_room(), max_char - comment_room + c.comment_length);
            continue;
        }
        EXPECT_EQ(fake.message_texts(),
                  std::vector<std::string>{
                      "With this comment the position would take up to " +
                      std::to_string(max_char - comment_room + c.comment_length) +
                      " characters to record, more than the " + std::to_string(max_char) +
                      " that a position holds.\r\n\r\nPlease shorten the comment."});
        EXPECT_EQ(gs.game_record.comment, comment_before);
        EXPECT_EQ(slot, slot_before);
    }
}

// Where the position of a position file starts, and its characters.
std::pair<std::size_t, std::size_t> position_of(const std::string& file) {
    const std::size_t start = file.find("==========\r\n") + 12;
    return {start, file.rfind(position_labels::end_marker) + 20 - start};
}

// The text of the position file with its position made `characters` long by a comment.
std::string position_file_of_length(const std::string& file, std::size_t characters) {
    const auto [start, length] = position_of(file);
    const std::string comment = "Comment: " + std::string(characters - length - 11, 'c') + "\r\n";
    return std::string(file).insert(start + length - 20, comment);
}

// Every position of a file's 5000 characters opens, is played on, saved and opened again, and so
// does a longer one whose room to be recorded again a slot holds: a saved position recorded again
// as the clock ran on can be such.  A position without that room is refused at opening.  The box
// that tells of a record too long never shows.
TEST_F(saved_files, a_position_at_the_limit_opens_is_played_on_and_saved) {
    play_a_few_positions();
    gs.run_control.game_start_ticks = static_cast<long>(fake.clock_ms) - 3'725'500;
    save_position_as(path_of("base.pos"));
    const std::string base = read_bytes(path_of("base.pos"));
    ASSERT_NE(base.find("Time elapsed (seconds): 3725.5\r\n"), std::string::npos);
    open_position(path_of("base.pos"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    const std::size_t longest = position_of(base).second + max_char - position_room();
    ASSERT_GT(longest, 5000u);
    struct {
        const char* name;
        std::size_t characters;
        bool opens;
    } const cases[] = {
        {"4999 characters", 4999, true},
        {"5000 characters", 5000, true},
        {"the longest with room", longest, true},
        {"one character longer", longest + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("limit.pos", position_file_of_length(base, c.characters));
        fake.messages.clear();
        fake.tick_step = 1;
        open_position(path_of("limit.pos"));
        if (!c.opens) {
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_NE(fake.messages[0].text.find(
                          "Position 1 would take up to " + std::to_string(max_char + 1) +
                          " characters to record, more than the " + std::to_string(max_char) +
                          " that a position holds."),
                      std::string::npos)
                << fake.messages[0].text;
            EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
            continue;
        }
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        choose(2);
        place_at(20, 1);
        hit(20, 5, 3);
        save_position_as(path_of("again.pos"));
        save_game_as(path_of("again.gam"));
        open_position(path_of("again.pos"));
        open_game(path_of("again.gam"));
        EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(gs.game_record.last_position, 3);
    }
}

// A file's blocks are judged by its own lawn and colours, not by those of the game on show: a
// ball far out on a full lawn opens over a game on a quarter lawn, and a ball off the file's lawn
// is refused under the file's name for it.
TEST_F(saved_files, blocks_are_read_against_the_lawn_and_colours_of_their_file) {
    play_a_few_positions();
    gs.ball_state.ball_x[2] = 27;
    gs.ball_state.ball_y[2] = 34;
    record_position(1);
    gs.game_record.file_name = path_of("far.gam");
    ASSERT_TRUE(save_entire_game());
    std::string off_lawn = read_bytes(path_of("far.gam"));
    const std::size_t red = off_lawn.find("\r\nRed ", off_lawn.rfind("\r\nPosition "));
    const std::size_t x = off_lawn.find("27.", red);
    off_lawn.replace(x, 3, "29.");
    write_file("off.gam", off_lawn);

    const auto show_quarter_lawn_in_secondary_colours = [] {
        gs.game_options.lawn_size = quarter_size;
        gs.game_options.ball_colour_set = secondary_colours;
        apply_game_options();
    };
    show_quarter_lawn_in_secondary_colours();
    fake.messages.clear();
    open_game(path_of("off.gam"));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("Red lies at (29, 34)"), std::string::npos)
        << fake.messages[0].text;
    EXPECT_EQ(gs.lawn_geometry.lawn_width, 7);

    fake.messages.clear();
    open_game(path_of("far.gam"));
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.lawn_geometry.lawn_width, 28);
    EXPECT_EQ(gs.ball_state.ball_x[2], 27);
    EXPECT_EQ(gs.ball_state.ball_colour_names[2], "Red");
}

// Eight-fold balls and hoops do not fit the quarter-size lawn: a file that has them there is
// refused naming its line, and a quarter-lawn game opened from a larger one offers no x8.
TEST_F(saved_files, the_quarter_lawn_is_offered_no_eight_fold_magnification) {
    gs.game_options.lawn_size = quarter_size;
    new_game(association_laws, four_point);
    for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
    gs.game_record.file_name = path_of("quarter.gam");
    ASSERT_TRUE(save_entire_game());
    std::string at_x8 = read_bytes(path_of("quarter.gam"));
    at_x8.replace(at_x8.find("x5 Magnification", at_x8.find("\r\nPosition 1")), 2, "x8");
    write_file("x8.gam", at_x8);

    gs.game_options.lawn_size = full_size;
    new_game(association_laws, four_point);
    ASSERT_TRUE(tvln_f1.menu_options_magnification[5].enabled);
    const auto before = game_as_shown();
    open_game(path_of("x8.gam"));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("Line 3 of the position (Magnification): \"x8 "
                                         "Magnification\" is not offered on the 1/4 size lawn "
                                         "(8.75 x 7 yards)."),
              std::string::npos)
        << fake.messages[0].text;
    EXPECT_EQ(game_as_shown(), before);

    fake.messages.clear();
    open_game(path_of("quarter.gam"));
    EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_FALSE(tvln_f1.menu_options_magnification[5].enabled);
}

TEST_F(saved_files, a_refused_file_leaves_a_game_played_on_past_a_full_record_as_it_was) {
    record_positions(3);
    gs.game_record.file_name = path_of("three.gam");
    ASSERT_TRUE(save_entire_game());
    record_positions(record_slot_count);
    gs.game_record.unsaved_changes = 0;
    ASSERT_GT(gs.game_record.last_position, record_slot_count);
    write_file("cut.gam", read_bytes(path_of("three.gam")).substr(0, 2000));
    const auto before = game_as_shown();
    open_game(path_of("cut.gam"));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(game_as_shown(), before);
}

TEST_F(saved_files, what_is_not_a_regular_file_is_refused_unread) {
    std::filesystem::create_directory(folder / "folder.gam");
    ASSERT_EQ(::mkfifo((folder / "pipe.gam").c_str(), 0600), 0);
    write_file("huge.gam", std::string(max_file_bytes + 1, ' '));
    const auto before = game_as_shown();
    std::vector<std::string> menu_messages;
    for (const char* name : {"folder.gam", "pipe.gam", "huge.gam", "missing.gam"}) {
        SCOPED_TRACE(name);
        fake.messages.clear();
        open_game(path_of(name));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text.rfind("Error whilst opening file: " + path_of(name), 0), 0u)
            << fake.messages[0].text;
        EXPECT_EQ(game_as_shown(), before);
        menu_messages.push_back(fake.messages[0].text);
    }
    EXPECT_NE(menu_messages[0].find("It is not a regular file."), std::string::npos);
    // The command line says what is wrong as the File menu does.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(menu_messages[i]);
        fake.messages.clear();
        reset_program_state();
        start_program({path_of(i == 0 ? "folder.gam" : "pipe.gam")});
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{menu_messages[i]});
    }
}

TEST_F(saved_files, windows_files_with_accents_a_byte_order_mark_or_bare_line_feeds_open) {
    play_a_few_positions();
    gs.player_entry.player_names[1] = "Jos\xC3\xA9";  // José
    tvln_f4.Text1[1].text = "Jos\xC3\xA9";
    gs.game_record.file_name = path_of("accents.gam");
    ASSERT_TRUE(save_entire_game());
    const std::string utf8 = read_bytes(path_of("accents.gam"));
    EXPECT_NE(utf8.find("Blue   and Black  Jos\xC3\xA9            2    1    "), std::string::npos);
    std::string windows = utf8;
    windows.replace(windows.find("Jos\xC3\xA9"), 5, "Jos\xE9");
    std::string bare = utf8;
    for (std::size_t at; (at = bare.find("\r\n")) != std::string::npos;) bare.erase(at, 1);
    const std::vector<std::pair<const char*, std::string>> cases{
        {"CP1252", windows}, {"byte-order mark", "\xEF\xBB\xBF" + utf8}, {"line feeds", bare}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        gs.player_entry.player_names[1] = "Ann";
        gs.game_record.unsaved_changes = 0;
        fake.messages.clear();
        write_file("other.gam", text);
        open_game(path_of("other.gam"));
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(gs.player_entry.player_names[1], "Jos\xC3\xA9");
        EXPECT_EQ(tvln_f4.Text1[1].text, "Jos\xC3\xA9");
        EXPECT_EQ(gs.player_entry.handicaps[1][1], 2);
        // Saved back as UTF-8 with CR LF and no mark.
        gs.game_record.file_name = path_of("accents.gam");
        ASSERT_TRUE(save_entire_game());
        EXPECT_EQ(without_created_line(read_bytes(path_of("accents.gam"))),
                  without_created_line(utf8));
    }
}

TEST_F(saved_files, the_lift_due_and_the_pegged_out_sides_travel_with_the_position) {
    gs.turn_state.lift_entitlement = lift_or_contact;
    gs.turn_state.side_pegged_out[2] = 1;
    record_positions(1);
    EXPECT_NE(gs.game_record.position_text.find("\r\nLift entitlement:       2 0 1\r\n"),
              std::string::npos);
    gs.game_record.file_name = path_of("lift.gam");
    ASSERT_TRUE(save_entire_game());
    gs.turn_state.lift_entitlement = no_lift;
    gs.turn_state.side_pegged_out = {};
    gs.game_record.unsaved_changes = 0;
    open_game(path_of("lift.gam"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.turn_state.lift_entitlement, lift_or_contact);
    EXPECT_EQ(gs.turn_state.side_pegged_out[2], 1);
    // A block of an earlier version, without the line, has no lift due.
    std::string text = read_bytes(path_of("lift.gam"));
    text.erase(text.rfind("Lift entitlement:"), 31);
    write_file("old.gam", text);
    gs.game_record.unsaved_changes = 0;
    open_game(path_of("old.gam"));
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_EQ(gs.turn_state.lift_entitlement, no_lift);
    EXPECT_EQ(gs.turn_state.side_pegged_out[2], 0);
}

TEST_F(saved_files, a_failed_save_keeps_the_old_file_and_leaves_nothing_behind) {
    play_a_few_positions();
    const std::string old_text = "the old file\r\n";
    std::filesystem::create_directory(folder / "games");
    const std::string path = (folder / "games" / "kept.gam").string();
    std::ofstream(path, std::ios::binary) << old_text;
    // The user made it read-only: a rename over it would replace it all the same.
    ::chmod(path.c_str(), 0444);
    std::filesystem::create_directory(folder / "games" / "in the way.gam");
    struct failing_save {
        const char* name;
        std::string path;
        std::string message;
    };
    const std::vector<failing_save> cases{
        {"a directory in the way", (folder / "games" / "in the way.gam").string(),
         "Unexpected error # 75 occurred: Path/File access error"},
        {"a missing folder", (folder / "none" / "x.gam").string(),
         "This drive or path does not exist: " + (folder / "none" / "x.gam").string()},
        {"a file made read-only", path, "Unexpected error # 70 occurred: Permission denied"},
    };
    const std::string caption = tvln_f1.caption;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        save_game_as(c.path);
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(read_bytes(path), old_text);
        EXPECT_EQ(tvln_f1.caption, caption);
        EXPECT_TRUE(gs.game_record.file_name.empty());
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "games"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"in the way.gam", "kept.gam"}));
    }
}

TEST_F(saved_files, save_as_refuses_another_extension_and_survives_a_failed_dialog) {
    play_a_few_positions();
    save_game_as(path_of("notes.txt"));
    save_position_as(path_of("notes.GAM"));
    fake.dialog_replies.push_back({dialog_outcome::failed, {}, "No display"});
    tvln_f1.menu_file_save_position_as.click();
    fake.dialog_replies.push_back({dialog_outcome::cancelled, {}, {}});
    tvln_f1.menu_file_save_game_as.click();
    EXPECT_EQ(fake.message_texts(),
              (std::vector<std::string>{
                  "The filename specified did not have a .GAM extension.\r\n\r\nThe file has "
                  "not been saved.",
                  "The filename specified did not have a .POS extension.\r\n\r\nThe file has "
                  "not been saved.",
                  "Unexpected error # 32751 occurred: No display"}));
    EXPECT_EQ(fake.messages[2].shown_icon, platform::icon::critical);
    EXPECT_FALSE(fake.program_ended);
    EXPECT_FALSE(std::filesystem::exists(path_of("notes.txt")));
    EXPECT_FALSE(std::filesystem::exists(path_of("notes.GAM")));
    // A name typed in capitals is kept as typed, and the caption shows it so.
    save_position_as(path_of("Final.POS"));
    EXPECT_EQ(tvln_f1.caption, program_title + "  -  {" + path_of("Final.POS") + "}");
    EXPECT_NE(read_bytes(path_of("Final.POS")).find("File:    " + path_of("Final.POS")),
              std::string::npos);
}

TEST_F(saved_files, the_dialogs_start_where_a_file_was_saved_or_opened_never_where_refused) {
    play_a_few_positions();
    const auto& w = tvln_f1;
    const auto starts_in = [&w](const std::string& wanted) {
        EXPECT_EQ(w.CMDialog1.initial_folder, wanted);
        EXPECT_EQ(w.CMDialog2.initial_folder, wanted);
    };
    std::filesystem::create_directory(folder / "kept");
    std::filesystem::create_directory(folder / "other");
    std::ofstream(folder / "other" / "junk.gam") << "not a saved game\r\n";
    // Refused saves: a missing folder, the process file system, another extension.
    save_game_as((folder / "missing" / "x.gam").string());
    save_game_as("/proc/x.gam");
    save_game_as((folder / "other" / "x.txt").string());
    EXPECT_EQ(fake.messages.size(), 3u);
    starts_in("");

    save_game_as((folder / "kept" / "game.gam").string());
    starts_in((folder / "kept").string());
    gs.game_record.unsaved_changes = 0;
    save_game_as("/proc/x.gam");
    open_game((folder / "other" / "junk.gam").string());
    starts_in((folder / "kept").string());

    std::filesystem::copy_file(folder / "kept" / "game.gam", folder / "other" / "game.gam");
    open_game((folder / "other" / "game.gam").string());
    starts_in((folder / "other").string());

    // A run started on a file: its dialogs start in that file's folder, never a refused one's.
    reset_program_state();
    start_program({(folder / "other" / "junk.gam").string()});
    starts_in("");
    reset_program_state();
    start_program({(folder / "kept" / "game.gam").string()});
    starts_in((folder / "kept").string());
}

TEST_F(saved_files, new_and_open_ask_before_dropping_an_unsaved_game) {
    play_a_few_positions();
    ASSERT_NE(gs.game_record.unsaved_changes, 0);
    const auto before = game_as_shown();
    fake.answers = {platform::answer::no, platform::answer::no};
    tvln_f1.menu_file_new.click();
    tvln_f1.menu_file_open_game.click();
    EXPECT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].shown_buttons, platform::buttons::yes_no);
    EXPECT_TRUE(fake.dialog_titles.empty());
    EXPECT_EQ(game_as_shown(), before);
    EXPECT_TRUE(tvln_f1.visible);

    gs.game_record.file_name = path_of("saved.gam");
    tvln_f1.menu_file_save_game.enabled = true;
    tvln_f1.menu_file_save_game.click();
    fake.messages.clear();
    tvln_f1.menu_file_open_position.click();  // cancelled
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.dialog_titles, std::vector<std::string>{"Open Tavelin Position File"});
    tvln_f1.menu_file_new.click();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(tvln_f1.visible);
    EXPECT_TRUE(tvln_f4.visible);
}

TEST_F(saved_files, the_options_window_and_the_command_line_open_files) {
    record_positions(3);
    gs.game_record.file_name = path_of("three.gam");
    ASSERT_TRUE(save_entire_game());
    gs.game_record.unsaved_changes = 0;

    // Load Game asks for the file, and a cancelled dialog goes back to the options window.
    ui::hide_form(tvln_f1);
    ui::show_form(tvln_f4);
    tvln_f4.SSCommand1[1].click();
    EXPECT_EQ(fake.dialog_titles, std::vector<std::string>{"Open Tavelin Entire Game File"});
    EXPECT_TRUE(tvln_f4.visible);
    EXPECT_FALSE(tvln_f1.visible);
    fake.dialog_replies.push_back({dialog_outcome::accepted, path_of("three.gam"), {}});
    tvln_f1.Text2.set_text("Position  4 recorded");
    tvln_f4.SSCommand1[1].click();
    EXPECT_TRUE(tvln_f1.visible);
    EXPECT_EQ(gs.game_record.position_number, 4);
    EXPECT_EQ(gs.game_record.file_loaded, -1);
    EXPECT_EQ(tvln_f1.Text2.text, "");

    // The command line, with a path relative to the folder the program started in.
    reset_program_state();
    const auto started_in = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    start_program({"three.gam"});
    std::filesystem::current_path(started_in);
    ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    EXPECT_TRUE(tvln_f1.visible);
    EXPECT_EQ(gs.game_record.position_number, 4);
    EXPECT_EQ(tvln_f1.caption, program_title + "  -  {" + path_of("three.gam") + "}");
    EXPECT_EQ(tvln_f1.Text2.text, "");
}

// A position read shows its stroke's strength and ratio in their boxes' own format, and a stroke
// played from it with the boxes as they stand takes them as recorded.
TEST_F(saved_files, a_position_read_shows_its_strokes_values_in_the_boxes_format) {
    play_a_few_positions();
    gs.recorded_operation.strength = 12.3456789;
    gs.recorded_operation.croquet_ratio = 3.14159;
    const std::string block = position_block_text();
    tvln_f1.Text1[0].set_text("15");
    tvln_f1.Text3.set_text("4");
    ASSERT_TRUE(read_position_text(block));
    EXPECT_EQ(tvln_f1.Text1[0].text, "12.3");
    EXPECT_EQ(tvln_f1.Text3.text, "3.14");
    EXPECT_DOUBLE_EQ(strength_in_box(), 12.3456789);
    EXPECT_DOUBLE_EQ(ratio_in_box(), 3.14159);
}

TEST_F(saved_files, a_temporary_record_folder_that_is_not_private_is_not_used) {
    record_positions(2);
    gs.game_record.file_name = path_of("two.gam");
    ASSERT_TRUE(save_entire_game());
    gs.game_record.unsaved_changes = 0;
    std::filesystem::create_directory(folder / "elsewhere");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "private");
    const auto before = game_as_shown();
    open_game(path_of("two.gam"));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("is not a private folder of this user."),
              std::string::npos);
    EXPECT_EQ(game_as_shown(), before);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "elsewhere"));
}

}  // namespace
}  // namespace tavelin
