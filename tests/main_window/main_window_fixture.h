#pragma once
// The main window as it stands after the program started and showed it with a new game.

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin::testing {

class shown_main_window : public game_test {
  protected:
    shown_main_window() {
        start_program({});
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
    }
};

}  // namespace tavelin::testing
