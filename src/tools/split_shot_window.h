#pragma once
// The split-shot calculator tvln_f6 ("Split Shots"): on the left, where both balls go when a
// croquet stroke is played with a hardness, an angle of strike and a ratio; on the right, how to
// play the stroke that sends both balls where they should go.  Each side draws its stroke in a
// small diagram, the striker's ball at the bottom left and the croqueted ball above it.

#include <array>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"

namespace tavelin {

struct split_shot_window : ui::window_model {
    split_shot_window();

    // The left side "What happens when a croquet stroke is played" takes Text1(0..2) and shows
    // Panel3D2(0..2); the right side "How to achieve a desired result" takes Text1(3..5) and
    // shows Panel3D2(3..5).  Label1 captions the boxes, Label2 the panels, by the same index.
    std::array<ui::frame, 2> Frame1;
    std::array<ui::label, 6> Label1;
    std::array<ui::text_box, 6> Text1;
    std::array<ui::label, 6> Label2;
    std::array<ui::panel, 6> Panel3D2;
    std::array<ui::command_button, 2> SSCommand1;  // copy the results to the other side
    ui::picture_box Picture1;                      // the left side's diagram
    ui::picture_box Picture2;                      // the right side's diagram
    ui::label Label3;                              // "Methodology ="
    ui::list_box Combo1;                           // the croquet-stroke model, for the developer
    ui::command_button Command3D1;                 // "&OK"

    // The surfaces of the two diagrams (0 Picture1, 1 Picture2); the widget attaches its own, a
    // window that no screen shows draws on none.
    ui::canvas& diagram(int side) {
        const auto i = static_cast<std::size_t>(side);
        return attached[i] != nullptr ? *attached[i] : unseen[i];
    }
    void attach_diagram(int side, ui::canvas* surface) {
        attached[static_cast<std::size_t>(side)] = surface;
    }

    // The results of the last calculation at full precision, by panel; empty where a panel
    // shows " -".
    std::array<std::optional<double>, 6> results;
    // A box filled by a copy stands for the unrounded result for as long as it shows the text the
    // copy gave it.
    struct copied_value {
        std::string text;
        double value = 0;
    };
    std::array<std::optional<copied_value>, 6> copied;

  private:
    std::array<ui::canvas*, 2> attached{};
    std::array<ui::null_canvas, 2> unseen;
};

extern split_shot_window tvln_f6;

// Fills both sides' panels and diagrams from the boxes; a box that makes a side impossible to
// work out is refused with the beep and the focus, and the sides after it are left blank.
void calculate_split_shots();

// A press or a drag with the left button at (x, y) in a diagram's scale: sets the angle of that
// side's box to the bearing of the point from the striker's ball, within 0 to 90 degrees.
void split_shot_diagram_mouse(int side, int button, double x, double y);

}  // namespace tavelin
