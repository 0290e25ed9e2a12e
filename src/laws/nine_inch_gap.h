#pragma once
// The nine inches that the American laws leave between a replaced ball and the ball or peg it is
// put down near.  A magnified lawn magnifies them with the balls, as it shows both, so that the
// room between the balls keeps its size beside them.

#include <string>

namespace tavelin {

// The gap in yards at the magnification in force.
double nine_inch_gap();

// The gap as the instruction line and the log name it: "9 inches", "45 inches" at x5.
std::string nine_inch_gap_text();

// While a replaced ball waits to be put down, the instruction line asks for it with the gap:
// "Place Yellow up to 45 inches from Blue" on the line, "Place Blue within 45 inches of peg" or
// "... of Red" for a striker.  Nothing changes in any other state.
void ask_for_replaced_ball();

}  // namespace tavelin
