#include "laws/points_and_clips.h"

#include <string>

#include "foundation/game_state.h"
#include "main_window/main_window.h"

namespace tavelin {

void set_next_point(int b, int point) {
    gs.ball_state.next_point[b] = point;
    tvln_f1.Panel3D6[b].caption = gs.course.point_names[point];
}

void add_point(int side) {
    auto& points = gs.turn_state.points[side];
    ++points;
    tvln_f1.Panel3D4[side].caption = std::to_string(points);
}

void count_pegged_out_balls() {
    auto& count = gs.turn_state.pegged_out_count;
    count = 0;
    for (int b = 1; b <= 4; ++b) {
        if (gs.ball_state.next_point[b] > gs.game_options.points_per_ball) ++count;
    }
}

}  // namespace tavelin
