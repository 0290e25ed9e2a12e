/*
 * Gives the movement editor one lasting host object through which it reaches the main window's
 * frame, strength box and redraw.
 */
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "tools/movement_editor_frame.h"

namespace tavelin {

namespace {

class main_window_host final : public movement_editor_host {
  public:
    movement_editor_frame& editor_frame() override { return tvln_f1; }
    void show_striker_distance(const std::string& yards) override {
        tvln_f1.Text1[0].set_text(yards);
    }
    // The full qualification is needed: a bare redraw_lawn() would find this member and call
    // itself without end.
    void redraw_lawn() override { ::tavelin::redraw_lawn(); }
};

}  // namespace

movement_editor_host& movement_editor_window() {
    static main_window_host host;
    return host;
}

}  // namespace tavelin
