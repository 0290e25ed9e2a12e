#pragma once
// The count of balls pegged out, kept in the turn state.

namespace tavelin {

// pegged_out_count: the balls whose clips have gone beyond the peg.
void count_pegged_out_balls();

}  // namespace tavelin
