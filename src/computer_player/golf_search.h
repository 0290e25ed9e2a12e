#pragma once
// The golf stroke of the computer's ball found by trying strokes: 90 bearings by 16 strengths,
// each played through the real stroke simulation and the laws of its end, silently and from the
// same position, and the best resulting position chosen.

#include <array>
#include <optional>
#include <string>

#include "computer_player/lawn_checks.h"
#include "computer_player/planner_state.h"

namespace tavelin {

inline constexpr int golf_bearings = 90;   // every 4 degrees from north, clockwise
inline constexpr int golf_strengths = 16;  // 10^(i/10) yards, i = 0..15
inline constexpr int golf_bearing_step = 4;

// The trial strength i as the strength box shows it: 10^(i/10) yards to two decimals.
std::string golf_strength_text(int i);

// The scores of the trials by bearing index (bearing / 4) and strength index; a bearing on which
// the mallet cannot swing keeps its scores of 0.
using golf_score_table = std::array<std::array<double, golf_strengths>, golf_bearings>;

struct golf_trial {
    int bearing_index = 0;
    int strength_index = 0;
};

// The best trial of the first `strengths` strengths: the highest score, the smaller bearing and
// then the weaker strength of equals.
golf_trial best_golf_trial(const golf_score_table& scores, int strengths = golf_strengths);

// The stroke chosen: played along `bearing_degrees` towards the aim point, 0.01 yard from the
// ball, with the strength box's text `strength`.
struct golf_stroke {
    int bearing_degrees = 0;
    std::string strength;  // "0.00"
    double aim_x = 0;
    double aim_y = 0;
    double score = 0;
};

// How a trial stroke is played once the first motion records are written: the stroke
// simulation with its laws in a silent trial context, unless a test puts another in its place.
using trial_simulator = void (*)();

// Searches the single-ball stroke of striker b, letting window events through once per bearing;
// nothing when the stop button was pressed.  Only the strengths that the lawn's longest stroke
// allows are tried; the weakest, a yard, is within that of every lawn.  With show thinking on and
// the plan view shown, each trial's resting place and score are drawn and the last trial of each
// bearing is shown in the log.  The game state is as it was when the search returns.
std::optional<golf_stroke> search_single_ball_stroke(int b, const lawn_checks& checks,
                                                     trial_simulator simulate = nullptr);

}  // namespace tavelin
