#include "main_window/computer_driver.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "computer_player/best_stroke.h"
#include "computer_player/course_points.h"
#include "computer_player/entry_spots.h"
#include "computer_player/golf_search.h"
#include "computer_player/hoop_shot_plan.h"
#include "computer_player/lawn_checks.h"
#include "computer_player/peg_out_rule.h"
#include "computer_player/routes.h"
#include "computer_player/second_turn_opening.h"
#include "computer_player/spot.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/interaction.h"
#include "foundation/message_log.h"
#include "foundation/number_text.h"
#include "laws/turn_start.h"
#include "main_window/american_deadness.h"
#include "main_window/computer_fallbacks.h"
#include "main_window/computer_presses.h"
#include "main_window/game_timer.h"
#include "main_window/main_window.h"
#include "main_window/mouse_play.h"
#include "main_window/planner_display.h"
#include "main_window/stroke_controls.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;

int striker() {
    return gs.turn_state.striker;
}

int state() {
    return gs.turn_state.next_shot_state;
}

bool striker_not_in_play() {
    return striker() != 0 && gs.ball_state.ball_status[striker()] == not_started;
}

// What a press of the computer must change, or it did nothing and must not be repeated.
struct progress_mark {
    int state = 0;
    int placed = 0;
    int striker = 0;
    long strokes = 0;
    long turns = 0;
    per_ball<double> ball_x{};
    per_ball<double> ball_y{};
    bool operator==(const progress_mark&) const = default;
};

progress_mark progress_now() {
    const auto& turn = gs.turn_state;
    return {turn.next_shot_state, turn.placed,          turn.striker,        tvln_f1.strokes_played,
            turn.number_of_turns, gs.ball_state.ball_x, gs.ball_state.ball_y};
}

// The computer's presses pass where the pointer forbids a person's, for as long as it acts.
class computer_at_play_scope {
  public:
    computer_at_play_scope() { tvln_f1.computer_at_play = -1; }
    ~computer_at_play_scope() { tvln_f1.computer_at_play = 0; }
    computer_at_play_scope(const computer_at_play_scope&) = delete;
    computer_at_play_scope& operator=(const computer_at_play_scope&) = delete;
};

bool enabled(int b) {
    return tvln_f1.Ball[static_cast<std::size_t>(b)].enabled;
}

int first_enabled_ball() {
    for (int b = 1; b <= 4; ++b) {
        if (enabled(b)) return b;
    }
    return 0;
}

// The balls the side to play may choose that can score when played, or all it may choose when
// none can.
per_ball<bool> balls_to_play_for_points() {
    per_ball<bool> balls{};
    bool any = false;
    for (int b = 1; b <= 4; ++b) {
        balls[b] = enabled(b) && can_score_when_played(b);
        any = any || balls[b];
    }
    if (!any) {
        for (int b = 1; b <= 4; ++b) balls[b] = enabled(b);
    }
    return balls;
}

int first_ball_to_play_for_points() {
    const per_ball<bool> balls = balls_to_play_for_points();
    for (int b = 1; b <= 4; ++b) {
        if (balls[b]) return b;
    }
    return 0;
}

// In a stalemate, one of the balls the side may choose, drawn at random: with perfect shooting
// the planner's choice can take the same turns for ever, and a ball that cannot score (a rover
// that may not peg itself out, say) may lie in the jaws of the very hoop the others need.
int ball_to_try_in_stalemate() {
    std::vector<int> balls;
    for (int b = 1; b <= 4; ++b) {
        if (enabled(b)) balls.push_back(b);
    }
    if (balls.empty()) return 0;
    const auto n = static_cast<int>(balls.size());
    const int k = std::clamp(static_cast<int>(platform::platform().random() * n), 0, n - 1);
    return balls[static_cast<std::size_t>(k)];
}

// The bearing from a point to the striker's next hoop, where it would rather be; north for the
// peg.
double towards_next_hoop(spot from) {
    const hoop_ahead h = next_hoop_of(striker());
    if (h.hoop == 0) return 0;
    const spot c = hoop_centre(h.hoop);
    return bearing_angle(from.x, from.y, c.x, c.y);
}

// The baulk-line spot nearest a ball the striker may roquet, then every other spot of the two
// lines, for the window to take the first it allows.
std::vector<spot> baulk_presses() {
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    std::vector<spot> presses;
    if (const auto opening = find_opening_spot(play_lawn_checks())) presses.push_back(opening->at);
    for (double x = 1; x <= W - 1; x += 1) presses.push_back({x, x <= W / 2 ? 1 : L - 1});
    return presses;
}

// States 12 to 14: the striker against the croqueted ball on the side of the peg, each further
// ball of the group beside the croqueted ball at right angles to that, on the first side free.
bool place_group() {
    auto& turn = gs.turn_state;
    const spot C = lawn_position(turn.croqueted_ball);
    const spot peg = peg_centre();
    const double theta = bearing_angle(C.x, C.y, peg.x, peg.y);
    const double R = gs.equipment_dimensions.ball_radius;
    for (int placements = 0; placements < 4 && state() >= place_group_2 && state() <= place_group_4;
         ++placements) {
        const progress_mark before = progress_now();
        const int left_in_group = turn.number_in_group;
        const bool striker_first =
            placements == 0 && turn.placed == 0 && gs.ball_state.ball_status[striker()] != in_play;
        std::vector<spot> presses;
        if (striker_first) presses.push_back(peg);
        for (const double side : {pi / 2, -pi / 2, pi, pi / 4, -pi / 4})
            presses.push_back(at_bearing(C, theta + side, R));
        if (!place_as_planned_or_nearby(presses)) return false;
        if (progress_now() == before && turn.number_in_group == left_in_group) return false;
    }
    return true;
}

// States 15 to 17: beside the peg, or beside the ball the laws name, on the side of the hoop.
bool place_replaced_ball() {
    const spot centre =
        state() == replace_near_peg ? peg_centre() : lawn_position(gs.turn_state.bs);
    return place_as_planned_or_nearby(presses_around(centre, towards_next_hoop(centre)));
}

// The states in which the laws wait for a ball to be put down; true when the computer put it
// down and confirmed it.
bool place_waiting_ball() {
    switch (state()) {
        case new_ball_placed:
            if (gs.turn_state.placed != 1) return false;
            press_to_confirm();
            return true;
        case lift_placement:
            return place_at_first_taken(baulk_presses());
        case place_group_2:
        case place_group_3:
        case place_group_4:
            return place_group();
        case replace_on_line:
        case replace_near_peg:
        case replace_near_ball:
            return place_replaced_ball();
        default:
            return false;
    }
}

// The planner's plan from the lawn as it stands, shown in the log and the reasoning lists.  The
// ball to play is chosen among those that can score, as a player would choose it: a rover that
// may not peg itself out leaves the turn to its partner's hoops, or no game of handicap play
// between computers need ever end.
stroke_plan plan_now(bool scoring_strokes_first = false) {
    const american_deadness_shown deadness;
    plan_snapshot snapshot = planner_snapshot();
    snapshot.scoring_strokes_first = scoring_strokes_first;
    if (striker() == 0) snapshot.ball_enabled = balls_to_play_for_points();
    stroke_plan plan = a_find_best_stroke(snapshot);
    show_plan(plan);
    return plan;
}

int planned_striker(const best_stroke& best) {
    planner_state roles;
    int type = 0;
    a_find_stroke_type(roles, best.route, 1, type);
    return roles.plan_striker;
}

// The hoop run or the peg hit with no ball roqueted first.
bool scores_in_one_stroke(const best_stroke& best) {
    return !best.route.empty() && best.route.back() - '0' == route_hoop && best.letters.size() == 1;
}

// States 0 and 1: the planner's single-ball stroke, choosing its ball first when none is chosen.
// With no plan from the third turn on the ball goes towards its hoop instead, and so does one of
// the side's balls in a stalemate unless the planned ball can score in one stroke: the leaves
// and breaks that the planner rated best have scored nothing for many turns, on a lawn whose
// croquet strokes it may not hold.
bool play_planned_single_ball_stroke() {
    const bool stalemate = in_stalemate();
    const stroke_plan plan = plan_now(stalemate);
    const best_stroke& best = plan.best;
    if (!best.found) {
        return gs.turn_state.number_of_turns > 2 &&
               play_towards_next_hoop(first_ball_to_play_for_points());
    }
    if (stalemate && !scores_in_one_stroke(best))
        return play_towards_next_hoop(ball_to_try_in_stalemate());
    if (striker() == 0) {
        Ball_Click(planned_striker(best));
        // A ball that must first be placed waits for the next action, and an American ball's
        // stroke is planned again once its deadness is known.
        if (state() != single_ball_stroke || gs.game_options.laws == usca_laws) return true;
    }
    strike_towards({best.aim_x, best.aim_y}, best.strength);
    if (state() >= place_group_2 && state() <= place_group_4) place_group();
    return true;
}

// States 2 and 3: the striker placed anew for the planner's croquet stroke, and the stroke.
bool play_planned_croquet_stroke() {
    auto& turn = gs.turn_state;
    turn.next_shot_state = place_for_croquet;
    const stroke_plan plan = plan_now();
    const best_stroke& best = plan.best;
    if (!best.found) return play_unplanned_croquet_stroke();
    const spot C = lawn_position(turn.croqueted_ball);
    const double placement = bearing_angle(C.x, C.y, best.place_x, best.place_y);
    std::vector<spot> presses;
    for (const double turn_by : {0.0, 0.05, -0.05, 0.1, -0.1, 0.2, -0.2})
        presses.push_back(croquet_placement_press(C, placement + turn_by));
    // A planned placement that the window refuses gives way to the nearest one it allows.
    for (const double b : bearings_either_side(placement, pi / 8, 8))
        presses.push_back(croquet_placement_press(C, b));
    if (!place_as_planned_or_nearby(presses)) return true;
    if (state() != croquet_stroke) return true;
    write_stroke_boxes(best.strength);
    write_exact_ratio(best.ratio);
    // A take-off is aimed almost square to the line of centres, and an error of aim may carry
    // it past, where the window refuses the stroke: it is aimed again a little nearer the line, as
    // it is when the ball had to be placed elsewhere than planned.
    const spot S = lawn_position(striker());
    const double line = bearing_angle(S.x, S.y, C.x, C.y);
    double aim = bearing_angle(S.x, S.y, best.aim_x, best.aim_y);
    const long strokes = tvln_f1.strokes_played;
    for (int tries = 0; tries < 8 && tvln_f1.strokes_played == strokes; ++tries) {
        if (tries > 0) aim = line + 0.8 * angle_difference(line, aim);
        press_on_lawn(ui::left_button, at_bearing(S, aim, 1));
    }
    return true;
}

// The first turn: the ball placed and shot as the planner's opening says.
bool play_first_turn() {
    auto& turn = gs.turn_state;
    gs.ball_state.ball_status[striker()] = not_started;
    turn.placed = 0;
    turn.next_shot_state = new_ball_placed;
    gs.game_record.position_number = 0;
    const stroke_plan plan = plan_now();
    const best_stroke& best = plan.best;
    if (!best.found) return false;
    press_on_lawn(ui::left_button, {best.place_x, best.place_y});
    press_to_confirm();
    if (state() != single_ball_stroke) return true;
    strike_towards({best.aim_x, best.aim_y}, best.strength);
    return true;
}

// A ball coming into play after the first turn: the second turn's opening, else the baulk-line
// spot nearest a ball it may roquet, shooting at that ball or towards the peg.
bool enter_ball() {
    spot place;
    spot aim;
    double strength = 0;
    if (gs.turn_state.number_of_turns == 2) {
        const auto opening = second_turn_opening(striker());
        if (!opening) return false;
        place = opening->place;
        aim = opening->aim;
        strength = opening->strength;
    } else {
        const auto opening = find_opening_spot(play_lawn_checks());
        if (!opening) return false;
        place = opening->at;
        aim = opening->target != 0 ? lawn_position(opening->target) : peg_centre();
        strength = opening->target != 0 ? 2 * opening->distance : distance(place, aim);
    }
    // Where the spot is taken (or, under the American laws, lies outside the starting area, to
    // which the window brings it), the ball goes in at the first place the window allows.
    std::vector<spot> presses{place};
    const double W = gs.lawn_geometry.lawn_width;
    for (int k = 0; k <= 40; ++k) presses.push_back({W / 4 + (k % 2 == 0 ? 0.05 : -0.05) * k, 1});
    for (const spot p : baulk_presses()) presses.push_back(p);
    if (!place_at_first_taken(presses)) return false;
    if (state() != single_ball_stroke) return true;
    strike_towards(aim, std::min(strength, gs.lawn_friction.max_hit_distance));
    return true;
}

// The golf stroke of a ball in play: at the stake at full strength, a straight hoop shot, or
// the stroke the trial search finds best.  False when the stop button ended the search.
bool play_golf_stroke() {
    const int s = striker();
    const auto& options = gs.game_options;
    if (options.laws == usca_laws && gs.ball_state.next_point[s] == options.points_per_ball) {
        strike_towards(peg_centre(), gs.lawn_friction.max_hit_distance);
        return true;
    }
    const spot at = lawn_position(s);
    const hoop_shot shot = plan_hoop_shot(s, at.x, at.y);
    if (shot.result == 0) {
        write_stroke_boxes(shot.strength);
        view().log() = "Going for hoop";
        press_on_lawn(ui::left_button, {shot.aim_x, shot.aim_y});
        return true;
    }
    const auto found = search_single_ball_stroke(s, play_lawn_checks());
    if (!found || gs.run_control.stop_requested != 0) return false;
    write_stroke_boxes(numeric_value(found->strength));
    press_on_lawn(ui::left_button, {found->aim_x, found->aim_y});
    return true;
}

// Every golf turn ends with no ball chosen: the computer's ball is chosen as the one-second
// timer would choose it, else, for a person's side, the ball free to play.  Automatic play
// waits the timer's pause first, so that the turn just ended is seen; a single action asked
// for acts at once.
bool choose_golf_ball() {
    const int computer_ball = first_computer_ball();
    const int b = computer_ball != 0 ? computer_ball : first_enabled_ball();
    if (b == 0) return false;
    if (gs.run_control.sequence_running != 0) wait_seconds(pause_before_computer_choice());
    platform::platform().pump_events();
    if (gs.run_control.stop_requested != 0) return false;
    Ball_Click(b);
    return true;
}

// The start spot found, then spots along the start line eastward from its middle: the window
// puts the ball on the line the laws draw, which under the American laws lies nearer the
// boundary than the spot found, and a ball resting there can stand in the way.
std::vector<spot> golf_start_presses(spot found) {
    std::vector<spot> presses{found};
    const double W = gs.lawn_geometry.lawn_width;
    for (int k = 0; W / 2 + k * 0.25 <= W; ++k) presses.push_back({W / 2 + k * 0.25, found.y});
    return presses;
}

bool play_golf() {
    if (striker() == 0 && !choose_golf_ball()) return false;
    if (striker_not_in_play()) {
        const auto start = find_golf_start_spot(play_lawn_checks());
        return start && place_at_first_taken(golf_start_presses(*start));
    }
    if (state() == single_ball_stroke) return play_golf_stroke();
    return place_waiting_ball();
}

bool act_by_state() {
    switch (state()) {
        case awaiting_ball:
        case single_ball_stroke:
            if (striker_not_in_play()) return enter_ball();
            return play_planned_single_ball_stroke();
        case place_for_croquet:
        case croquet_stroke:
            return play_planned_croquet_stroke();
        default:
            return place_waiting_ball();
    }
}

// The opening turns choose the first ball whose button is enabled; from the fifth turn on the
// planner chooses.
bool choose_opening_ball() {
    const auto& turn = gs.turn_state;
    if (turn.striker != 0 || turn.number_of_turns < 1 || turn.number_of_turns > 4) return false;
    const int b = first_enabled_ball();
    if (b == 0) return false;
    Ball_Click(b);
    platform::platform().pump_events();
    return true;
}

bool play_other_games() {
    bool chose = choose_opening_ball();
    bool acted = false;
    if (gs.turn_state.number_of_turns == 1 && striker_not_in_play())
        acted = play_first_turn();
    else
        acted = act_by_state();
    return chose || acted;
}

// Nothing could be done: during a turn the computer says it is lost; after one, the turn is
// over and no ball is chosen.
void end_checks() {
    auto& turn = gs.turn_state;
    tvln_f1.computer_at_play = 0;
    if (turn.end_of_go == 0) {
        show_warning("Not end of go yet but computer doesn't know what to do.");
    } else if (turn.next_shot_state == awaiting_ball) {
        turn.striker = 0;
    }
}

}  // namespace

person_input_held::person_input_held() {
    platform::platform().hold_person_input(&tvln_f1.Command3D6);
}

person_input_held::~person_input_held() {
    platform::platform().release_person_input();
}

void play_computer_stroke(bool& result) {
    result = false;
    if (state() == game_over) return;
    const person_input_held held;
    const computer_at_play_scope playing;
    const progress_mark before = progress_now();
    const bool golf = gs.game_options.is_golf_game != 0;
    const bool acted = golf ? play_golf() : play_other_games();
    if (!acted) {
        if (!golf) end_checks();
        return;
    }
    if (progress_now() == before) {
        log_on_new_line("The computer's stroke changed nothing; it stops here.");
        return;
    }
    result = true;
}

void menu_computer_play_next_stroke_Click() {
    bool result = false;
    play_computer_stroke(result);
}

}  // namespace tavelin
