#pragma once
// Whether a ball standing at a point has a straight single-ball shot at running its next hoop,
// and if so where to aim and how hard to hit.

namespace tavelin {

// The answers other than a hoop shot found (result 0) or a path obstructed (its obstacle code).
inline constexpr int no_hoop_to_run = -1;
inline constexpr int hoop_too_far_off_line = -2;
inline constexpr int mallet_impeded = -3;

struct hoop_shot {
    double aim_x = 0;
    double aim_y = 0;
    double strength = 0;  // yards
    int result = no_hoop_to_run;
};

// The shot of ball b from (x, y) at its next hoop, tested against the balls' lawn positions.
// Only result 0 means a shot; otherwise the aim is 0 or the aim that was found obstructed.
hoop_shot plan_hoop_shot(int b, double x, double y);

}  // namespace tavelin
