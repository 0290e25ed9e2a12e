#pragma once
// Points and clips as the laws change them, shown at once on the main window's score board.

namespace tavelin {

// Ball b's clip goes to the point; its clip panel shows the point's name.
void set_next_point(int b, int point);

// One point more for the side; its points panel shows the new total.
void add_point(int side);

// pegged_out_count: the balls whose clips have gone beyond the peg.
void count_pegged_out_balls();

}  // namespace tavelin
