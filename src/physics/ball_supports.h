#pragma once
// A ball that comes down from the air on balls lying still on the lawn, or on them and the peg or
// an upright, too slowly to bounce off: it rests on them where their pushes carry its weight and
// the lawn holds them, and rolls off them on to the lawn where they do not carry it.  Without a
// state of its own such a ball meets its supports again at every parting, until its records run
// out.

#include <array>
#include <string>

#include "foundation/motion_record.h"

namespace tavelin {

// A body a ball rests on: ball `ball`, or, when that is 0, the object of event type
// `object_event` (the peg or an upright).
struct supporting_body {
    int ball = 0;
    int object_event = 0;
};

struct supported_ball {
    enum class outcome { none, rests, rolls_off };
    outcome kind = outcome::none;
    int ball = 0;
    motion_record state;  // the ball's state once it rests or has rolled off, at the event
    std::array<supporting_body, 6> supports{};
    int support_count = 0;
    // The off-line (event type) beyond which it is set down, when it is: it has gone off.
    int goes_off = 0;
};

// yd: the farthest a ball moves, in no time, as it settles on balls beneath it or rolls off them:
// from on top of a ball to the lawn beside it, and as far again as its own motion over them takes
// it while the pushes would have parted it from them.
double settling_reach();

// Whether ball a, in the air and touching the bodies about it at the event of time t without
// bouncing off them, rests on them or rolls off them: only a ball that has come down on a ball
// lying still beneath it does, and only within the settling reach.  Ball `other` is the other ball
// of the event, or 0; the event's balls hold their states just before it in their event records,
// every other ball its last record.
supported_ball settle_on_supports(int a, int other, double t);

// "Green, Pink and Brown", "Green and Hoop 1 (West upright)".
std::string support_names(const supported_ball& settled);

// The ball that has settled, its state written as its event record, says so in its record's text
// and the log: it comes to rest on its supports or rolls off them, and goes off the lawn when it
// is set down beyond an off-line.
void report_settled(const supported_ball& settled);

// After the event of time t: a ball resting above the lawn on a ball that the event set moving
// falls from it.
void drop_balls_whose_supports_move(double t);

// At the end of the stroke a ball still resting above the lawn rolls off what holds it up, on to
// the nearest spot of the lawn beside it that no ball, the peg or an upright takes: a position
// holds every ball on the lawn.
void roll_resting_balls_off();

}  // namespace tavelin
