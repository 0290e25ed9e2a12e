#pragma once
// The greatest distance a ball can be struck on the current lawn.

namespace tavelin {

// Sets lawn_friction.max_hit_distance, in whole yards, to the distance a ball struck at 15 yards
// per second travels sliding and then rolling, and makes it the full scale of the strength gauge.
void update_max_distance_gauge();

}  // namespace tavelin
