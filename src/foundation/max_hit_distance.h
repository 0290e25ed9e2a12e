#pragma once
// The greatest distance a ball can be struck on the current lawn.

namespace tavelin {

struct lawn_friction;

// The distance, in yards, that a ball struck at 15 yards per second travels on a lawn of that
// friction, sliding and then rolling.
double longest_stroke(const lawn_friction& friction);

// How many of the lawn's longest strokes the current lawn's length takes, but never fewer than
// one: a game on a lawn whose longest stroke falls short of its length takes that many times as
// many strokes to its end.
double strokes_to_cross_lawn();

// Sets lawn_friction.max_hit_distance to the current lawn's longest stroke in whole yards, and
// makes it the full scale of the strength gauge.
void update_max_distance_gauge();

}  // namespace tavelin
