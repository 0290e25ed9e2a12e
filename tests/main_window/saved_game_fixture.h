#pragma once
// Games played a few strokes and saved, for the tests of saving, opening and stepping through the
// record.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/texts.h"
#include "main_window/file_menu.h"
#include "main_window/saved_file_opening.h"
#include "main_window/whole_game_fixture.h"
#include "record/file_header.h"
#include "record/position_text.h"
#include "record/record_position.h"
#include "record/record_slots.h"
#include "record/saved_file.h"
#include "record/saved_file_layout.h"
#include "record/text_layouts.h"

namespace tavelin::testing {

class saved_game_test : public whole_game_test {
  protected:
    // Singles under the Association laws: Blue placed and played through hoop 1 and on, then
    // the turn passes: positions 1 to 5.
    void play_a_few_positions() {
        new_game(association_laws, four_point);
        for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
        choose(1);
        place_at(7, 1);
        hit(7, 20, 8);
        hit(0, 0.5, 13);
        fake.messages.clear();
        // The clock stands still from here on, so that the time a position shows stays.
        fake.tick_step = 0;
    }

    // Positions recorded one after another, each with its own instruction line.
    void record_positions(int count) {
        fake.tick_step = 0;
        for (int n = 1; n <= count; ++n) {
            tvln_f1.Label7.caption = "Step " + std::to_string(n);
            record_position(1);
        }
    }

    std::string path_of(const std::string& name) const { return (folder / name).string(); }

    static std::string read_bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs the File menu's item, whose dialog is answered with the path.
    void choose_in_dialog(ui::menu_item& item, const std::string& path) {
        fake.dialog_replies.push_back({platform::dialog_outcome::accepted, path, {}});
        item.click();
    }
    void save_game_as(const std::string& path) {
        choose_in_dialog(tvln_f1.menu_file_save_game_as, path);
    }
    void save_position_as(const std::string& path) {
        choose_in_dialog(tvln_f1.menu_file_save_position_as, path);
    }
    void open_game(const std::string& path) { choose_in_dialog(tvln_f1.menu_file_open_game, path); }
    void open_position(const std::string& path) {
        choose_in_dialog(tvln_f1.menu_file_open_position, path);
    }

    // The text without its "Created:" line, which tells when it was written.
    static std::string without_created_line(std::string text) {
        const auto start = text.find("\r\nCreated: ");
        if (start == std::string::npos) return text;
        return text.erase(start, text.find("\r\n", start + 2) - start);
    }

    // What an opening may change, as text.
    static std::vector<std::string> game_as_shown() {
        const auto& w = tvln_f1;
        const auto& record = gs.game_record;
        std::vector<std::string> shown{
            position_block_text(),
            without_created_line(file_header_text()),
            w.caption,
            w.Text2.text,
            record.file_name,
            std::to_string(record.position_number) + "/" + std::to_string(record.last_position),
            std::to_string(w.menu_file_save_position.enabled) +
                std::to_string(w.menu_file_save_game.enabled)};
        // Positions beyond the full record are not kept in its slots.
        for (int n = 1; n <= std::min(record.last_position, record_slot_count); ++n)
            shown.push_back(record_slots()[static_cast<std::size_t>(n)]);
        std::string buttons;
        for (const auto& button : w.Command3D3) buttons += button.visible ? '1' : '0';
        shown.push_back(buttons);
        for (const auto& item : tvln_f4.Game) shown.push_back(std::to_string(item.value));
        for (const auto& item : tvln_f4.laws) shown.push_back(std::to_string(item.value));
        for (const auto& box : tvln_f4.Text1) shown.push_back(box.text);
        return shown;
    }
};

}  // namespace tavelin::testing
