#pragma once
// When a moving ball will next touch the peg, an upright or another ball.

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "physics/event_candidate.h"

namespace tavelin {

// The peg or an upright, as a moving ball meets it.
struct round_object {
    double x, y, radius;
    int event_type;
    bool upright;
};

// The objects on the lawn: the peg, then uprights 1 to 12 (1 to 8 where the centre hoops are
// absent); object k is the peg for k = 0, else upright k.  Of the live state, or of a state being
// read.
inline int contact_object_count(const shared_state& state = gs) {
    return 2 * hoops_on_lawn(state.game_options.game_type) + 1;
}

inline round_object contact_object(int k, const shared_state& state = gs) {
    const auto& sizes = state.equipment_dimensions;
    if (k == 0) {
        return {state.lawn_geometry.lawn_width / 2, state.lawn_geometry.lawn_length / 2,
                sizes.peg_radius, peg_contact, false};
    }
    return {state.course.upright_x[k], state.course.upright_y[k], sizes.upright_radius,
            peg_contact + k, true};
}

// Offers the peg, then uprights 1 to 12 (1 to 8 where the centre hoops are absent), for moving
// ball b.
void object_contact_candidates(int b, event_candidate& best);

// How far ahead ball b's contacts with the objects must be looked for to be known for good, with
// the best time found so far: a ball on a straight path meets what its line meets, however little
// time is left; a sliding ball's curve is followed only through the time left.
double object_search_horizon(int b, const event_candidate& best);

// Offers the contact of each pair of balls in play of which one is moving (`moving`, by ball), in
// a fixed order of pairs so that equal times always resolve the same way; the striker, else the
// faster ball, is a contact's event ball.
void ball_contact_candidates(const per_ball<bool>& moving, event_candidate& best);

// Balls i and j, their states at their contact just written as their next records, are set
// exactly touching.  The contact's time comes from an expanded polynomial of the motions, whose
// rounding grows with the time since they began: after some seconds it can leave the balls a
// trillionth of a yard inside each other, an overlap every later search would report.
void set_touching(int i, int j);

// Ball b, its state at its contact with the peg or the upright of event_type just written as its
// next record, is set exactly touching it, for the same reason: a ball sliding the length of the
// lawn in one record on the fastest lawn is found at the upright more than a trillionth of a yard
// inside it.
void set_touching_object(int b, int event_type);

}  // namespace tavelin
