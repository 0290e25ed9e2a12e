#pragma once
// The printed lawn diagram: the lawn in plan in the top of the page, framed as the plan view is,
// and below it the clip of every ball and, with details on, the turn, the players and the game's
// settings.

#include <array>
#include <string>

#include "platform/printing.h"

namespace tavelin {

// What the main window shows that the page repeats.
struct lawn_diagram_displays {
    double centre_x = 0, centre_y = 0;  // the plan view's centre
    std::string instruction;            // the instruction line
    std::string striker_colour;         // empty with no striker
    std::string striker_player;
    std::string elapsed_time;
    std::array<std::string, 5> clips;  // the clip panels of balls 1..4
    // The bisque panels of sides 1..2, shown only in handicap and full-bisque play.
    std::array<bool, 3> bisques_shown{};
    std::array<std::string, 3> bisques;
};

// The share of the page's height the diagram takes.
inline constexpr double diagram_share = 0.83;

// Draws the whole page; at the first printer error it stops and stores that error's number in
// error_number, which it otherwise leaves as passed.
void create_printer_output1(platform::print_page& sheet, const lawn_diagram_displays& shown,
                            int& error_number);

// The four corner flags, drawn while the page is in lawn yards.
void draw_flags_printer(platform::print_page& sheet);

}  // namespace tavelin
