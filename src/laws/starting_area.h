#pragma once
// The American starting area south of the first wicket, where a ball not yet played into the game
// is placed.

namespace tavelin {

// Sizes the starting area (gs.starting_area_half_width, on either side of x = W/4) for the
// striker: it starts 4.5 inches either side of the ball and widens by 9 inches each side until
// the starting line has a spot that no other ball takes, each widening announced in the log.
void extend_starting_area();

// The x of the spot of the starting area nearest to x that no other ball takes (x itself when
// it is free or no spot is): a free spot between two balls may be too narrow to click on.
double nearest_free_starting_spot(double x);

// The starting line's y, one yard south of wicket 1 and its uprights.
double starting_line_y();

}  // namespace tavelin
