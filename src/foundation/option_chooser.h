#pragma once
// What a law's question puts into the choice window and what comes back from it.

#include <array>

namespace tavelin {

// The replacement lines, as the choice window's place on the screen names them.
enum replacement_line_code : int {
    no_line = 0,
    north_line = 1,
    east_line = 2,
    south_line = 3,
    west_line = 4
};

struct option_chooser {
    std::array<int, 5> chooser_items{};  // options 1..4: the caller's code behind each
    int chooser_option_count = 0;
    // The lines nearest and second nearest to a ball being replaced; they place the window.
    int nearest_line = no_line;
    int second_nearest_line = no_line;
    int chooser_choice = 0;  // the option chosen, 1-based; 0 while none is
};

}  // namespace tavelin
