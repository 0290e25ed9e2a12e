#include "main_window/game_timer.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "foundation/game_clock.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/texts.h"
#include "laws/turn_start.h"
#include "main_window/automatic_play.h"
#include "main_window/main_window.h"
#include "main_window/view_scale.h"
#include "physics/event_records.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

namespace {

constexpr double pan_step = 0.1;  // view units (yards in the plan view) per step

bool timer_running = false;

// The view centre moved by one step for the first arrow key held, in the order left, right, up,
// down; false when none is held.
bool step_for_arrow_keys(double& x, double& y) {
    auto& services = platform::platform();
    using platform::key;
    if (services.key_down(key::left)) {
        x -= pan_step;
    } else if (services.key_down(key::right)) {
        x += pan_step;
    } else if (services.key_down(key::up)) {
        y += pan_step;
    } else if (services.key_down(key::down)) {
        y -= pan_step;
    } else {
        return false;
    }
    return true;
}

void pan_while_arrow_keys_held() {
    auto& w = tvln_f1;
    const auto& v = gs.view_state;
    while (true) {
        double x = (v.view_x_min + v.view_x_max) / 2;
        double y = (v.view_y_min + v.view_y_max) / 2;
        if (!step_for_arrow_keys(x, y)) return;
        w.plan_view.centre_x = x;
        w.plan_view.centre_y = y;
        // Framing the view empties the log, which panning must not.
        const std::string log = view().log();
        set_view_scale();
        view().log() = log;
        platform::platform().pump_events();
        w.plan_view.pointer_x = x;
        w.plan_view.pointer_y = y;
    }
}

void call_time() {
    const auto& options = gs.game_options;
    auto& turn = gs.turn_state;
    turn.time_called = called;
    tvln_f1.Command3D1.enabled = false;
    auto& services = platform::platform();
    if (gs.display_settings.sound == 1) services.play_sound(platform::program_file("timecall.wav"));
    const std::string time = options.laws == usca_laws ? "Match time" : "Time";
    const std::string text =
        turn.striker != 0
            ? time + " is called during " + ball_name(turn.striker) + "'s go."
            : time + " is called after the end of " + ball_name(turn.previous_striker) + "'s go.";
    services.message_box(text, program_title, platform::icon::information, platform::buttons::ok);
}

void choose_computer_ball() {
    const auto& run = gs.run_control;
    if (run.turn_end_ticks <= 0 || gs.game_options.is_golf_game == 0 || run.replay_mode != 0 ||
        run.sequence_running != 0 || computer_waits_for_bisque()) {
        return;
    }
    // Read across the wrap of the 32-bit counter.
    const std::uint32_t since =
        platform::platform().ticks() - static_cast<std::uint32_t>(run.turn_end_ticks);
    if (since / 1000.0 <= pause_before_computer_choice()) return;
    const int b = first_computer_ball();
    if (b != 0) Ball_Click(b);
}

}  // namespace

double pause_before_computer_choice() {
    const int m = gs.display_settings.speedup_factor;
    return m == as_fast_as_possible ? 0 : 3 / std::pow(2.0, m - 1);
}

int first_computer_ball() {
    const auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        const int player = balls.ball_player[b];
        if (tvln_f1.Ball[static_cast<std::size_t>(b)].enabled && player >= 1 && player <= 4 &&
            gs.player_entry.player_auto[static_cast<std::size_t>(player)] != 0) {
            return b;
        }
    }
    return 0;
}

namespace {

void tick_once() {
    if (timer_running || ui::modal_window_open() || tvln_f1.lawn_click_running != 0) return;
    struct running_tick {
        running_tick() { timer_running = true; }
        ~running_tick() { timer_running = false; }
    } const tick;

    pan_while_arrow_keys_held();
    const auto& turn = gs.turn_state;
    if (turn.next_shot_state == game_over) return;
    show_game_clock();
    if (gs.run_control.game_start_ticks == -1) return;
    call_time_when_due();
    choose_computer_ball();
}

}  // namespace

void call_time_when_due() {
    if (gs.run_control.game_start_ticks == -1) return;
    const long limit = gs.game_options.time_limit_seconds;
    if (limit > 0 && elapsed_game_seconds() > static_cast<double>(limit) &&
        gs.turn_state.time_called == not_called) {
        call_time();
    }
}

void Timer1_Timer() {
    // Automatic play runs for as long as the computer plays; the ticks that come meanwhile keep
    // the clock going.  It starts a tick after the golf ball is chosen, so the choice shows.
    const bool was_idle = gs.run_control.sequence_running == 0;
    const bool striker_before = gs.turn_state.striker != 0;
    tick_once();
    if (was_idle && striker_before == (gs.turn_state.striker != 0)) start_automatic_play_when_due();
}

}  // namespace tavelin
