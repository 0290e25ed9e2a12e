/*
 * Changes clips and points in the game state and their captions together, so that the score board
 * never lags behind a change made here.
 */
#include "laws/points_and_clips.h"

#include <string>

#include "foundation/game_state.h"
#include "foundation/game_view.h"

namespace tavelin {

void set_next_point(int b, int point) {
    gs.ball_state.next_point[b] = point;
    view().clip(b).caption = gs.course.point_names[point];
}

void add_point(int side) {
    auto& points = gs.turn_state.points[side];
    ++points;
    view().points(side).caption = std::to_string(points);
}

}  // namespace tavelin
