#pragma once
// The earliest event found so far by the search of one step of a stroke.

#include "foundation/motion_record.h"
#include "physics/contact_solvers.h"

namespace tavelin {

struct event_candidate {
    double time = no_event_time;
    int event_type = no_event;
    int ball = 0;
    int other_ball = 0;
    int rover_hoop = 0;

    // On equal times the candidate examined first stays the best.
    bool offer(double t, int type, int b, int other = 0, int rover = 0) {
        if (!(t < time)) return false;
        time = t;
        event_type = type;
        ball = b;
        other_ball = other;
        rover_hoop = rover;
        return true;
    }
};

}  // namespace tavelin
