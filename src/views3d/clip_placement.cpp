/*
 * Decides from the course tables whether a ball's clip belongs on the peg, a crown, an upright or
 * nowhere. place_clip first rules out points beyond the game or the table, then settles the peg,
 * and only then asks is_second_circuit_point to choose between crown and upright. It reads the
 * shared game state and changes nothing.
 */
#include "views3d/clip_placement.h"

#include "foundation/game_state.h"

namespace tavelin {

namespace {

// The direction each hoop is run in on the first circuit: 1 and 2 northward, 3 and 4
// southward, 5 and 6 northward.
constexpr int first_circuit_direction[7] = {0, 1, 1, -1, -1, 1, 1};

bool named_earlier(int point) {
    const auto& course = gs.course;
    const auto p = static_cast<std::size_t>(point);
    for (std::size_t earlier = 1; earlier < p; ++earlier) {
        if (course.point_hoop[earlier] == course.point_hoop[p] &&
            course.point_direction[earlier] == course.point_direction[p])
            return true;
    }
    return false;
}

}  // namespace

bool is_second_circuit_point(int point) {
    if (point < 1 || point >= static_cast<int>(gs.course.point_hoop.size())) return false;
    const auto p = static_cast<std::size_t>(point);
    const int hoop = gs.course.point_hoop[p];
    if (hoop < 1 || hoop > 6) return false;
    // Hoop 3 run northward differs from its -1 in the table, so it is second circuit at once; hoop
    // 6 run northward is so only if an earlier point names the same run.
    return gs.course.point_direction[p] != first_circuit_direction[hoop] || named_earlier(point);
}

clip_placement place_clip(int b, int next_point) {
    const int last = gs.game_options.points_per_ball;
    if (next_point < 1 || next_point > last ||
        next_point >= static_cast<int>(gs.course.point_hoop.size()))
        return {};
    const int hoop = gs.course.point_hoop[static_cast<std::size_t>(next_point)];
    const bool golf = gs.game_options.is_golf_game != 0;
    // This comes before the circuit test because a short game's last point may still name a hoop.
    if (hoop < 1 || hoop > 6 || (next_point == last && !golf)) return {clip_seat::peg, 0, 0};
    if (!is_second_circuit_point(next_point)) return {clip_seat::crown, hoop, 0};
    return {clip_seat::upright, hoop, b % 2 == 1 ? 2 * hoop - 1 : 2 * hoop};
}

}  // namespace tavelin
