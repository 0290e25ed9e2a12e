#pragma once
// Showing and hiding windows from the game.  A window is loaded the first time it is shown; its
// activation runs at every showing.

#include "platform/controls.h"

namespace tavelin::ui {

// Shows a window modelessly and returns.
void show_form(window_model& window);
// Shows a window modally: returns when the window has been hidden again.
void show_form_modal(window_model& window);
void hide_form(window_model& window);

// A window shown modally is open, or is still being activated for its showing.  Handlers that
// run by themselves (the timer) must not act under one.
bool modal_window_open();

}  // namespace tavelin::ui
