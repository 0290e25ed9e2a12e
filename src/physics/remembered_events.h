#pragma once
// The events of a ball that follow from its last record alone, kept from one search of a stroke to
// the next.  In a stroke of several balls most events change the records of one or two of them:
// the others' next phase ends and contacts with the peg and uprights stay what they were.

#include "foundation/game_state.h"
#include "physics/event_candidate.h"

namespace tavelin {

struct remembered_events {
    int record = -1;           // the record they were found from, -1 before the first search
    double until = 0;          // how far ahead they were looked for
    event_candidate earliest;  // the earliest of them before `until`, if any

    // Offers the events that `find` offers from the ball's last record `last`, looking as far
    // ahead as `horizon` (no sooner than the best time found so far).  They are found again only
    // from a new record or, when none was found, when this search must look further ahead than
    // the one that looked.  An event found before stays the earliest however far a search looks:
    // the solvers take the same steps towards it, and any event that a search with less time
    // left rules out would come later still.
    template <class Find>
    void offer(int last, double horizon, event_candidate& best, Find find) {
        if (last != record || (earliest.event_type == no_event && best.time > until)) {
            record = last;
            until = horizon;
            earliest = event_candidate{};
            earliest.time = horizon;
            find(earliest);
        }
        if (earliest.event_type == no_event) return;
        best.offer(earliest.time, earliest.event_type, earliest.ball, earliest.other_ball,
                   earliest.rover_hoop);
    }
};

}  // namespace tavelin
