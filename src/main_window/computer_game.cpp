#include "main_window/computer_game.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "foundation/balls_at_rest.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "foundation/toss_window.h"
#include "main_window/computer_driver.h"
#include "main_window/game_timer.h"
#include "main_window/main_window.h"
#include "physics/off_lawn.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

namespace {

void set_up_game(const computer_game_setup& setup) {
    auto& options = gs.game_options;
    options.laws = setup.laws;
    options.game_type = setup.game_type;
    options.number_of_players = setup.players;
    options.rules = setup.rules;
    options.handicap_format = setup.handicap_format;
    options.handicap_basis = setup.handicap_basis;
    options.full_bisque_base[static_cast<std::size_t>(setup.handicap_basis)] =
        setup.full_bisque_base;
    options.lawn_size = setup.lawn_size;
    options.hoop_clearance = setup.hoop_clearance;
    options.time_limit_mode = setup.time_limit_seconds > 0 ? time_limit : no_time_limit;
    options.time_limit_seconds = setup.time_limit_seconds > 0 ? setup.time_limit_seconds : -1;
    options.terminology = setup.laws == usca_laws ? wicket_and_stake : hoop_and_peg;
    auto& players = gs.player_entry;
    players.player_names = {"", "Computer A", "Computer B", "Computer C", "Computer D"};
    for (int p = 1; p <= 4; ++p) {
        players.player_auto[static_cast<std::size_t>(p)] = -1;
        // On the full game's basis the golf handicap, which the game never reads, is one of the
        // golf list, as the record that keeps it must hold.
        const double h = setup.handicaps[static_cast<std::size_t>(p)];
        players.handicaps[static_cast<std::size_t>(p)] = {
            0, h, setup.handicap_basis == golf_basis ? h : 0};
    }
    give_out_colours(setup.first_side == 1 ? 2 : 1, setup.players);
    gs.toss_result.first_side = setup.first_side;
    auto& display = gs.display_settings;
    display.speedup_factor = as_fast_as_possible;
    display.sound = 0;
    display.perfect_shooting = setup.perfect_shooting ? 1 : 0;
    display.show_thinking = 0;
    // Taken up when the main window shows the new game, as a magnification chosen before it is.
    display.magnification_index = setup.magnification;
    gs.game_record.new_game_pending = -1;
    // The end of the game before requested a stop, as every end does.
    gs.run_control.stop_requested = 0;
    platform::platform().seed_random(setup.seed);
    ui::show_form(tvln_f1);
}

// FNV-1a over the bytes of the values.
class signature {
  public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return hash; }

  private:
    std::uint64_t hash = 14695981039346656037ull;
};

// Every ball's resting place to a millionth of a yard, and the state the laws left.
void add_position(signature& s) {
    const auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        s.add(std::llround(balls.ball_x[b] * 1e6));
        s.add(std::llround(balls.ball_y[b] * 1e6));
        s.add(balls.ball_status[b]);
        s.add(balls.next_point[b]);
    }
    s.add(gs.turn_state.next_shot_state);
}

// Balls that went off wait beyond the boundary, where the laws leave them until they are
// replaced, and may lie there on one another.
int overlapping_pairs() {
    const auto& balls = gs.ball_state;
    const double two_r = 2 * gs.equipment_dimensions.ball_radius;
    const auto on_lawn = [&](int b) {
        return balls.ball_status[b] == in_play && !lies_off_lawn(balls.ball_x[b], balls.ball_y[b]);
    };
    int pairs = 0;
    for (int a = 1; a <= 4; ++a) {
        for (int b = a + 1; b <= 4; ++b) {
            if (!on_lawn(a) || !on_lawn(b)) continue;
            const double d =
                std::hypot(balls.ball_x[a] - balls.ball_x[b], balls.ball_y[a] - balls.ball_y[b]);
            if (d < two_r - 1e-6) ++pairs;
        }
    }
    return pairs;
}

void note_balls_not_at_rest(computer_game_result& result) {
    const std::string fault = first_ball_not_at_rest();
    if (fault.empty()) return;
    if (result.strokes_not_at_rest++ == 0) result.first_not_at_rest = fault;
}

int points_scored() {
    return gs.turn_state.points[1] + gs.turn_state.points[2];
}

}  // namespace

computer_game_result play_computer_game(const computer_game_setup& setup) {
    const auto start = std::chrono::steady_clock::now();
    set_up_game(setup);
    computer_game_result result;
    signature sign;
    const long first_strokes = tvln_f1.strokes_played;
    auto& turn = gs.turn_state;
    long turn_number = turn.number_of_turns;
    int points_at_turn_start = points_scored();
    const auto turn_limit = static_cast<long>(setup.turn_limit * strokes_to_cross_lawn());
    while (turn.next_shot_state != game_over) {
        if (turn.number_of_turns > turn_limit) {
            result.stalled = true;
            break;
        }
        // Nobody's timer ticks here: the time is called between the computer's actions.
        call_time_when_due();
        bool acted = false;
        const long strokes_before = tvln_f1.strokes_played;
        play_computer_stroke(acted);
        if (tvln_f1.strokes_played != strokes_before) note_balls_not_at_rest(result);
        if (!acted) {
            result.stalled = turn.next_shot_state != game_over;
            break;
        }
        // The first action may have played the whole first turn, leaving no ball chosen.
        const int played = turn.striker != 0 ? turn.striker : turn.previous_striker;
        if (result.opening_side == 0 && played != 0)
            result.opening_side = gs.ball_state.ball_side[played];
        add_position(sign);
        result.overlaps += overlapping_pairs();
        if (turn.number_of_turns != turn_number || turn.next_shot_state == game_over) {
            const int scored = points_scored() - points_at_turn_start;
            if (scored > result.longest_break) result.longest_break = scored;
            points_at_turn_start = points_scored();
            turn_number = turn.number_of_turns;
        }
    }
    result.finished = turn.next_shot_state == game_over;
    result.points = turn.points;
    if (result.finished) result.winner = turn.points[1] > turn.points[2] ? 1 : 2;
    result.turns = turn.number_of_turns - 1;
    result.strokes = tvln_f1.strokes_played - first_strokes;
    result.hoops = points_scored();
    result.signature = sign.value();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace tavelin
