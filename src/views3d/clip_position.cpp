#include "views3d/clip_position.h"

#include <string>

#include "foundation/game_state.h"

namespace tavelin {

namespace {

// The points of the first circuit are named by the hoop word of either terminology and the
// hoop's number; the back hoops have names of their own.
bool named_as_first_circuit_hoop(const std::string& point_name) {
    const auto& hoop_words = gs.word_tables.hoop_word;
    for (int terminology : {hoop_and_peg, wicket_and_stake}) {
        const std::string& word = hoop_words[static_cast<std::size_t>(terminology)];
        if (!word.empty() && point_name.starts_with(word)) return true;
    }
    return false;
}

}  // namespace

clip_place clip_position(int b) {
    const int n = gs.ball_state.next_point[b];
    if (gs.ball_state.ball_status[b] == pegged_out || n < 1 || n > gs.game_options.points_per_ball)
        return {};
    const auto point = static_cast<std::size_t>(n);
    const int h = gs.course.point_hoop[point];
    // Outside golf the last point is the peg, also where a short game renames a hoop's point.
    const bool last_of_game =
        n == gs.game_options.points_per_ball && gs.game_options.is_golf_game == 0;
    if (h == 0 || last_of_game) return {clip_place_code::on_peg, 0};
    if (named_as_first_circuit_hoop(gs.course.point_names[point]))
        return {clip_place_code::on_crown, h};
    return {clip_place_code::on_upright, h};
}

}  // namespace tavelin
