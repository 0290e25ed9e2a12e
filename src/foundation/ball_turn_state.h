#pragma once
// The live state of the game: where each ball is and how far round the course it has gone, and
// whose turn it is and what the next click on the lawn does.

#include <array>
#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

enum ball_status_code : int {
    not_started = 0,
    in_play = 1,
    pegged_out = 2,
    in_hand = 3,
    lifted_block = 4,
    lifted_striker = 5,
    temporarily_removed = 6,
};

enum next_shot_code : int {
    awaiting_ball = 0,
    single_ball_stroke = 1,
    place_for_croquet = 2,
    croquet_stroke = 3,
    new_ball_placed = 4,
    lift_placement = 5,
    place_group_2 = 12,
    place_group_3 = 13,
    place_group_4 = 14,
    replace_on_line = 15,
    replace_near_peg = 16,
    replace_near_ball = 17,
    game_over = 100,
};

enum time_called_code : int {
    not_called = 0,
    called = 1,
    final_turn = 2,
    over_on_time = 3,
    // 5 + b: the USCA last ball b of the final round is marked
    last_ball_marked = 6,
};

// The USCA time_called value that marks ball b as the last to play in the final round.
constexpr int last_ball_mark(int b) {
    return last_ball_marked - 1 + b;
}

// How far a ball has gone through its hoop.
enum hoop_run_code : int {
    not_running = 0,
    wrong_way = 1,  // going through from the far side, or placed beyond the near plane
    in_jaws = 2,    // golf: left in the jaws by its own side, scores only in the other's stroke
    rover_running_south = 4,
    rover_running_north = 6,
};

enum lift_entitlement_code : int { no_lift = 0, lift = 1, lift_or_contact = 2 };

enum half_bisque_code : int { no_restriction = 0, half_bisque_turn = 1, wcf_bisque = 2 };

struct ball_state {
    per_ball<double> ball_x{};
    per_ball<double> ball_y{};
    per_ball<int> ball_status{};
    per_ball<int> next_point{};
    per_ball<int> next_point_at_turn_start{};
    per_ball<int> hoop_run_state{};
    per_ball<int> ball_corner{};
    per_ball<int> responsible_side{};
    per_ball<int> roqueted_this_turn{};
    per_ball<int> partner_peels{};
    per_ball<int> moved_this_stroke{};
    // deadness[b][c]: columns 1..4, ball b is dead on ball c; column 0 the out-of-bounds flag
    per_ball<std::array<int, 5>> deadness{};
    per_ball<int> last_roqueted{};
    per_ball<int> removed_balls{};  // element 0 is the count
    per_ball<per_ball<int>> contact_matrix{};
    per_ball<int> contact_group{};
    per_ball<int> ball_side{};
    per_ball<int> ball_player{};
    per_ball<long> ball_colours{};
    per_ball<std::string> ball_colour_names{};

    bool operator==(const ball_state&) const = default;
};

struct turn_state {
    int striker = 0;
    int previous_striker = 0;
    int next_shot_state = new_ball_placed;
    int croqueted_ball = 0;
    int roqueted_ball = 0;
    int hoop_scored = 0;
    int end_of_go = 0;
    int continuation_bisque = 0;
    int half_bisque = no_restriction;
    int lift_entitlement = no_lift;
    int number_in_group = 0;
    int placed = 0;
    int bs = 0, bs1 = 0, bs2 = 0, bm = 0, b3 = 0;
    // The next-shot state a stroke left when the replacement after it stopped for the user to
    // place a ball (replace_on_line, replace_near_ball); play goes on from it once the ball is
    // placed.
    int state_before_replacement = awaiting_ball;
    long number_of_turns = 0;
    int time_called = not_called;
    per_side<int> points{};
    per_side<int> tpo_peel_count{};
    per_side<int> side_pegged_out{};
    int pegged_out_count = 0;
    // American faults found in the stroke: the ball hit in a fault (negated for a croqueted ball
    // that stays where it ended), and a moving ball hit in a croquet stroke that also stays.
    int usca_fault_ball = 0;
    int usca_unreplaced_ball = 0;

    bool operator==(const turn_state&) const = default;
};

// The partner of ball b (1 and 3, 2 and 4).
constexpr int partner_of(int b) {
    return b > 2 ? b - 2 : b + 2;
}

}  // namespace tavelin
