#pragma once
// Balls pressed together, and against the peg or an upright: a slow contact resolved at once with
// every contact that it presses.

#include <array>

#include "physics/ball_supports.h"

namespace tavelin {

// A contact resolved together with the event's own: ball `ball` with ball `other_ball`, or, when
// other_ball is 0, with the object of event type `object_event` (the peg or an upright).
struct pressed_contact {
    int ball;
    int other_ball;
    int object_event;
};

// The contacts resolved besides the event's own, and the balls they brought in (bit b for ball
// b), each of which has had the records of the event begun.  Nearly every contact has none, so
// the list is left unwritten beyond its count.
struct pressed_contacts {
    static constexpr int capacity = 24;
    pressed_contacts() {}
    std::array<pressed_contact, capacity> contacts;
    int count = 0;
    int brought_in = 0;
    // A ball of the event that came down on bodies lying still and rests on them or rolled off.
    supported_ball settled;
};

// Resolves the contact of the event being handled: ball b with ball `other`, or with the object of
// `event_type` when other is 0, each on its event record (the state just before it kept as the
// record before).  A blow, and a push that leaves every other contact about it clear for the
// parting time, is the impact of the two alone.  A ball in the air that comes down on balls lying
// still, or on them and the peg or an upright, and would meet them again within the parting time
// rests on them or rolls off them.  Otherwise the push is resolved together with every contact it
// presses, the impulses of all of them at once, so that none of them is struck again within the
// parting time.
pressed_contacts resolve_contact(int b, int other, int event_type);

}  // namespace tavelin
