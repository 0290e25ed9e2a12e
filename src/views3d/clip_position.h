#pragma once
// Where a ball's clip sits, by the point of the course the ball is for next: the peg, the crown
// of a hoop of the first circuit, or an upright of a back hoop.  The 3D views draw the clip there
// each in their own way.

namespace tavelin {

enum class clip_place_code { not_shown, on_peg, on_crown, on_upright };

struct clip_place {
    clip_place_code code = clip_place_code::not_shown;
    int hoop = 0;  // the hoop of a clip on a crown or an upright, else 0
};

// The place of ball b's clip.  A pegged-out ball, or one that has finished the course, shows
// none; a ball for a point that names no hoop (the peg, the stake) has its clip on the peg; one
// for a hoop has it on that hoop, on the crown while the point is named as a hoop of the first
// circuit ("Hoop 3", "Wicket 3"), else on the upright (the back hoops, "Penult", "Rover").  The
// point's own hoop and name decide, not its number: a game that starts at a later hoop runs its
// back hoops at lower point numbers.
clip_place clip_position(int b);

}  // namespace tavelin
