#pragma once
// Where a ball's clip sits on the lawn's equipment, for every view that shows clips: on the
// crown of the hoop its next point names while that point is in the first circuit, on an
// upright of that hoop in the second, on the peg for the peg point, nowhere once finished.

namespace tavelin {

enum class clip_seat { none, peg, crown, upright };

struct clip_placement {
    clip_seat seat = clip_seat::none;
    int hoop = 0;     // the hoop of a crown or upright seat
    int upright = 0;  // 2h - 1 (west) for balls 1 and 3, 2h (east) for balls 2 and 4
};

// True when `point` of the course runs its hoop for the second time round the circuit.  The
// course names each point's hoop and direction: the second running of a hoop goes the other
// way from its first, except a rover run the first circuit's way (the American laws), which
// repeats a point already in the course.
bool is_second_circuit_point(int point);

// Where the clip of ball b sits while its next point is `next_point`.  In the golf games the
// last point is a hoop, and the clip sits on that hoop like every other.
clip_placement place_clip(int b, int next_point);

}  // namespace tavelin
