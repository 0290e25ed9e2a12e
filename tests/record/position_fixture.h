#pragma once
// A new game for the tests of the position text, with helpers that read a text through the
// temporary record file and that capture what a read may change.

#include <string>
#include <vector>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/new_game.h"
#include "main_window/startup.h"
#include "record/position_text.h"
#include "record/saved_file.h"
#include "support/game_fixture.h"

namespace tavelin::testing {

class position_test : public game_test {
  protected:
    position_test() {
        fake.tick_step = 0;
        fake.clock_ms = 1'000'000;
        set_up_game();
    }

    // A new game of the default options, as the main window starts it.
    static void set_up_game() {
        start_program({});
        apply_game_options();
        start_new_game();
    }

    // Reads a text as the temporary record file holds it.
    bool read_text(const std::string& text) {
        write_file("tavelin.tmp", text + "\r\n");
        return read_saved_file(temp_record_path());
    }

    // The state that a read may change, as text: the position block and the controls it names.
    static std::vector<std::string> shown_state() {
        const auto& w = tvln_f1;
        std::vector<std::string> shown{position_block_text(), w.Label1.caption,
                                       w.Label2.caption,      w.Label3.caption,
                                       w.Label4.caption,      w.Text2.text,
                                       w.Text1[0].text,       w.Text1[1].text,
                                       w.Text3.text,          std::to_string(w.Combo4.list_index)};
        for (int i = 1; i <= 4; ++i) {
            shown.push_back(w.Ball[i].caption + std::to_string(w.Ball[i].enabled) +
                            w.optSetup[i].caption + w.Panel3D6[i].caption);
        }
        for (int i = 1; i <= 2; ++i) {
            shown.push_back(w.Panel3D1[i].caption + "|" + w.Panel3D5[i].caption + "|" +
                            w.Panel3D4[i].caption);
        }
        for (int i = 1; i <= 5; ++i)
            shown.push_back(std::to_string(w.menu_options_magnification[i].checked));
        shown.push_back(std::to_string(gs.turn_state.pegged_out_count) +
                        std::to_string(gs.display_settings.magnification) +
                        std::to_string(gs.run_control.game_start_ticks));
        return shown;
    }
};

}  // namespace tavelin::testing
