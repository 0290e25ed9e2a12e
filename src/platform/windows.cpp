#include "platform/windows.h"

#include "platform/platform.h"

namespace tavelin::ui {

namespace {

int open_modal_windows = 0;

void load_and_activate(window_model& window, bool modal) {
    if (!window.loaded) {
        window.loaded = true;
        if (window.on_load) window.on_load();
    }
    window.visible = true;
    window.modal = modal;
    if (window.on_activate) window.on_activate();
}

}  // namespace

void show_form(window_model& window) {
    load_and_activate(window, false);
    // An activation may hide its own window again and hand over to another.
    if (window.visible) platform::platform().show_window(window, false);
}

void show_form_modal(window_model& window) {
    // Counted from the activation on: a computer's choice made there lets events through too.
    struct open_window {
        open_window() { ++open_modal_windows; }
        ~open_window() { --open_modal_windows; }
    } const counted;
    load_and_activate(window, true);
    if (window.visible) platform::platform().show_window(window, true);
}

void hide_form(window_model& window) {
    window.visible = false;
    platform::platform().hide_window(window);
}

bool modal_window_open() {
    return open_modal_windows > 0;
}

}  // namespace tavelin::ui
