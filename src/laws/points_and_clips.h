#pragma once
// Points and clips as the laws change them, shown at once on the score board.

#include "foundation/pegged_out_count.h"

namespace tavelin {

// Ball b's clip goes to the point; its clip panel shows the point's name.
void set_next_point(int b, int point);

// One point more for the side; its points panel shows the new total.
void add_point(int side);

}  // namespace tavelin
