#pragma once
// The end of a turn.

namespace tavelin {

// When the stroke has ended the turn (end_of_go), ends it: lifts, contacts, the instruction line
// and the turn counter.
void process_end_of_go();

}  // namespace tavelin
