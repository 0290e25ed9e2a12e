#include "laws/end_of_turn.h"

#include "foundation/game_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "laws/deadness_relief.h"
#include "laws/golf_offside.h"
#include "physics/event_records.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr int no_lift_point = 99;

struct lift_points {
    int lift;         // scoring it earns the opponents a lift (semi-advanced and advanced)
    int second_lift;  // the same under the advanced rules only
};

constexpr std::array<lift_points, 11> lift_points_by_game_type{{
    {no_lift_point, no_lift_point},
    {7, 10},
    {5, 8},
    {3, 6},
    {4, 6},
    {4, 8},
    {7, 10},
    {4, no_lift_point},
    {no_lift_point, no_lift_point},
    {no_lift_point, no_lift_point},
    {no_lift_point, no_lift_point},
}};

void earn_lift_or_contact() {
    const auto& options = gs.game_options;
    auto& turn = gs.turn_state;
    if (options.rules <= ordinary_rules || options.game_type < 0 ||
        options.game_type >= static_cast<int>(lift_points_by_game_type.size())) {
        return;
    }
    const auto& balls = gs.ball_state;
    const int striker = turn.striker;
    const int start = balls.next_point_at_turn_start[striker];
    const int now = balls.next_point[striker];
    const int partner = balls.next_point[partner_of(striker)];
    const auto [f, s] = lift_points_by_game_type[static_cast<std::size_t>(options.game_type)];
    if (start <= f && f < now) turn.lift_entitlement = lift;
    if (start <= s && s < now && options.rules == advanced) turn.lift_entitlement = lift;
    if (start <= f && now > s && partner <= f && options.game_type == standard_26)
        turn.lift_entitlement = lift_or_contact;
}

bool pegged(int b) {
    return gs.ball_state.ball_status[b] == pegged_out;
}

// Golf and the American laws play the balls in turn, 1, 2, 3, 4, passing over pegged-out balls.
void enable_next_ball_in_order() {
    const int striker = gs.turn_state.striker;
    if (pegged(1) && pegged(2) && pegged(3) && pegged(4)) return;
    int next = striker;
    do {
        next = next % 4 + 1;
    } while (pegged(next));
    view().ball_button(striker).enabled = false;
    view().ball_button(next).enabled = true;
}

// Association play alternates the sides; a side with a ball still to come into the game must
// play that ball.
void enable_other_side() {
    const auto& status = gs.ball_state.ball_status;
    const int striker = gs.turn_state.striker;
    const int first = striker % 2 == 1 ? 2 : 1;  // the other side's lower ball
    const int second = first + 2;
    view().ball_button(striker).enabled = false;
    view().ball_button(partner_of(striker)).enabled = false;
    view().ball_button(first).enabled = true;
    view().ball_button(second).enabled = true;
    if (striker % 2 == 1) {
        if (status[4] == not_started && status[2] == in_play) view().ball_button(2).enabled = false;
        if (status[4] == in_play && status[2] == not_started) view().ball_button(4).enabled = false;
    } else {
        if (status[3] == not_started && status[1] == in_play) view().ball_button(1).enabled = false;
        if (status[3] == in_play && status[1] == not_started) view().ball_button(3).enabled = false;
    }
}

void enable_next_balls() {
    const auto& options = gs.game_options;
    if (options.is_golf_game != 0 || options.laws == usca_laws) {
        enable_next_ball_in_order();
    } else {
        enable_other_side();
    }
    for (int b = 1; b <= 4; ++b) {
        if (pegged(b)) view().ball_button(b).enabled = false;
    }
}

void set_bisque_button() {
    const auto& options = gs.game_options;
    const auto& turn = gs.turn_state;
    const int striker = turn.striker;
    const bool time_allows = turn.time_called == not_called || turn.time_called == over_on_time ||
                             options.laws == usca_laws;
    view().bisque_button().enabled = bisques_left_to(striker) > 0 && time_allows &&
                                     !pegged(striker) && options.handicap_format > level_play;
}

void close_turn() {
    auto& turn = gs.turn_state;
    const auto& options = gs.game_options;
    if (options.laws == wcf_golf_laws && gs.stroke_context.golf_hoop_scored != 0)
        playing_for_next_hoop();
    if (options.laws == association_laws && turn.time_called == final_turn)
        turn.time_called = over_on_time;
    // The turn of the American final round's last ball has ended: the game is decided on points
    // as under the Association laws, and a tie plays on until a point is scored.
    if (options.laws == usca_laws && turn.time_called == last_ball_mark(turn.striker))
        turn.time_called = over_on_time;
    turn.lift_entitlement = no_lift;
    turn.next_shot_state = awaiting_ball;
    earn_lift_or_contact();
    view().instruction_line().caption = "End of " + ball_name(turn.striker) + "'s go";
    turn.half_bisque = no_restriction;
    ++turn.number_of_turns;
    view().turn_count().caption = std::to_string(turn.number_of_turns);
    view().striker_colour().caption.clear();
    view().striker_player().caption.clear();
    enable_next_balls();
    gs.ball_state.roqueted_this_turn.fill(0);
    // A turn that ended on its continuation stroke keeps the mark until the next turn starts:
    // the American continuation bisque is offered only after such a turn.
    if (turn.continuation_bisque != 2) turn.continuation_bisque = 0;
    set_bisque_button();
    turn.previous_striker = turn.striker;
    turn.striker = 0;
    // 0 means a ball has been chosen since, so a real count of 0 is kept as 1.
    gs.run_control.turn_end_ticks = std::max<long>(1, platform::platform().ticks());
}

// Under the American laws a bisque may be taken during the turn, to replay the last stroke.
void turn_goes_on() {
    if (gs.game_options.laws != usca_laws) return;
    const int striker = gs.turn_state.striker;
    auto& due = gs.special_relief_counters.law34b_relief_due[gs.ball_state.ball_side[striker]];
    while (due > 0) {
        --due;
        special_relief_from_deadness("b");
    }
    auto& bisque_button = view().bisque_button();
    if (bisques_left_to(striker) > 0 && gs.game_options.handicap_format > level_play)
        bisque_button.enabled = true;
    if (pegged(striker)) bisque_button.enabled = false;
}

}  // namespace

int bisque_holder(int b) {
    if (b < 1 || b > 4) return 0;
    const auto& options = gs.game_options;
    const bool by_player = options.laws == wcf_golf_laws && options.number_of_players == 4;
    const int index = by_player ? gs.ball_state.ball_player[b] : gs.ball_state.ball_side[b];
    return index >= 1 && index <= 4 ? index : 0;
}

double bisques_left_to(int b) {
    const int index = bisque_holder(b);
    return index == 0 ? 0 : gs.player_entry.bisques[static_cast<std::size_t>(index)];
}

void process_end_of_go() {
    const auto& turn = gs.turn_state;
    if (turn.next_shot_state == game_over || turn.striker < 1 || turn.striker > 4) return;
    if (turn.end_of_go == 1) {
        close_turn();
    } else {
        turn_goes_on();
    }
}

}  // namespace tavelin
