#pragma once
// Which balls may score their next point in their own turn: every ball for a hoop, and a ball for
// the peg that may peg itself out.

namespace tavelin {

// Whether ball b may peg itself out: always in level play; in handicap and full-bisque play only
// once its partner is for the peg too, or pegged out.
bool may_peg_itself_out(int b);

// Whether ball b, for the peg, plays for it: its partner is pegged out or for the peg too, so
// that the peg is what is left for the side.
bool plays_for_the_peg(int b);

// Whether ball b, in play, can score its next point when it is played: not a rover that may not
// peg itself out, which can only wait for its partner.
bool can_score_when_played(int b);

}  // namespace tavelin
