#pragma once
// The last stroke sampled at equal time steps: where every ball was at each step, which the
// animation plays back and the tables of positions list.

#include <array>

#include "foundation/shared_records.h"

namespace tavelin {

// One ball at one step.  moving is 1 while the ball is in motion, else 0; z is 0 outside it.
struct ball_sample {
    double moving = 0;
    double x = 0, y = 0, z = 0;
};

inline constexpr int last_sample_step = 2000;

struct trajectory_sample {
    // The time between samples in seconds; 0 while no stroke has been sampled.
    double trace_time_step = 0;
    // The latest last-record time of the four balls, in seconds.
    double stroke_duration = 0;
    // The magnified ball radius the sampled stroke was simulated with, which its spins go with
    // whatever the magnification is now.
    double ball_radius = 0;
    // sampled_trajectory[step][ball]: step j stands for the time j x trace_time_step.
    std::array<per_ball<ball_sample>, last_sample_step + 1> sampled_trajectory{};
};

}  // namespace tavelin
