#pragma once
// The tests of where a ball may stand and of the mallet's swing, as the golf search and the
// entry spots ask them: the laws' own, unless a test hands in others.

#include <string>

#include "foundation/ball_turn_state.h"
#include "laws/placement_checks.h"

namespace tavelin {

struct lawn_checks {
    bool (*position_is_free)(int excluded1, int excluded2, int excluded3, double x, double y,
                             const per_ball<double>& xs,
                             const per_ball<double>& ys) = &::tavelin::position_is_free;
    bool (*mallet_is_clear)(int ball, double x, double y, double bearing,
                            std::string& text) = &::tavelin::mallet_is_clear;
};

// The checks of play.
inline lawn_checks play_lawn_checks() {
    return {};
}

}  // namespace tavelin
