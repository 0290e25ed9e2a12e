#include "main_window/game_timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "laws/choice_window.h"
#include "main_window/main_window.h"
#include "main_window/main_window_fixture.h"
#include "main_window/view_scale.h"
#include "platform/paths.h"

namespace tavelin {
namespace {

constexpr long hour = 3600;

class game_timer : public testing::shown_main_window {
  protected:
    game_timer() {
        fake.tick_step = 0;
        fake.clock_ms = 10'000'000;
        fake.messages.clear();
    }

    // The clock has run for the seconds, and the game has a time limit of an hour.
    void clock_at(double seconds) {
        gs.game_options.time_limit_seconds = hour;
        gs.run_control.game_start_ticks =
            static_cast<long>(fake.clock_ms - static_cast<std::uint32_t>(seconds * 1000));
    }

    static const std::string& clock_shown() { return tvln_f1.Label2.caption; }
};

// The call comes at the first tick after the limit, names the striker or the ball that has just
// played, sounds once and is shown once; the bisque button goes.
TEST_F(game_timer, time_is_called_once_during_and_after_a_turn_under_each_code) {
    struct {
        int laws, striker, previous;
        const char* call;
    } const cases[] = {
        {association_laws, 1, 4, "Time is called during Blue's go."},
        {association_laws, 0, 2, "Time is called after the end of Red's go."},
        {usca_laws, 3, 2, "Match time is called during Black's go."},
        {usca_laws, 0, 4, "Match time is called after the end of Yellow's go."},
        {wcf_golf_laws, 2, 1, "Time is called during Red's go."},
        {wcf_golf_laws, 0, 1, "Time is called after the end of Blue's go."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        gs.game_options.laws = c.laws;
        auto& turn = gs.turn_state;
        turn.time_called = not_called;
        turn.striker = c.striker;
        turn.previous_striker = c.previous;
        tvln_f1.Command3D1.enabled = true;
        fake.messages.clear();
        fake.sounds.clear();
        clock_at(hour);
        Timer1_Timer();
        EXPECT_EQ(clock_shown(), "01:00:00");
        EXPECT_TRUE(fake.messages.empty());
        fake.clock_ms += 1000;
        Timer1_Timer();
        Timer1_Timer();
        EXPECT_EQ(clock_shown(), "01:00:01");
        ASSERT_EQ(fake.message_texts(), std::vector<std::string>{c.call});
        EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
        EXPECT_EQ(fake.sounds, std::vector<std::string>{platform::program_file("timecall.wav")});
        EXPECT_EQ(turn.time_called, called);
        EXPECT_FALSE(tvln_f1.Command3D1.enabled);
    }
}

TEST_F(game_timer, time_is_never_called_without_a_limit_and_stays_silent_without_sound) {
    for (const long limit : {-1L, 0L}) {
        clock_at(10 * hour);
        gs.game_options.time_limit_seconds = limit;
        Timer1_Timer();
        EXPECT_EQ(clock_shown(), "10:00:00");
        EXPECT_EQ(gs.turn_state.time_called, not_called);
    }
    EXPECT_TRUE(fake.messages.empty());
    gs.display_settings.sound = 0;
    clock_at(2 * hour);
    Timer1_Timer();
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.sounds.empty());
}

// Before the first stroke the clock stands at zero and nothing is called; after the end of the
// game it stands still.
TEST_F(game_timer, the_clock_stands_before_the_first_stroke_and_after_the_game) {
    gs.game_options.time_limit_seconds = 1;
    gs.run_control.game_start_ticks = -1;
    tvln_f1.Label2.caption = "x";
    Timer1_Timer();
    EXPECT_EQ(clock_shown(), "00:00:00");
    EXPECT_EQ(gs.turn_state.time_called, not_called);

    clock_at(1800);
    Timer1_Timer();
    EXPECT_EQ(clock_shown(), "00:30:00");
    gs.turn_state.next_shot_state = game_over;
    fake.clock_ms += 2 * hour * 1000;
    Timer1_Timer();
    EXPECT_EQ(clock_shown(), "00:30:00");
    EXPECT_TRUE(fake.messages.empty());
}

// The timer does not act inside a modal window nor while a click on the lawn is played out; the
// call waits for the next free tick.
TEST_F(game_timer, waits_while_a_window_is_modal_or_a_stroke_is_played) {
    clock_at(2 * hour);
    tvln_f1.Label2.caption = "x";
    tvln_f1.lawn_click_running = -1;
    Timer1_Timer();
    EXPECT_EQ(clock_shown(), "x");
    tvln_f1.lawn_click_running = 0;

    fake.modal_scripts["tvln_f8"] = [](ui::window_model&) {
        Timer1_Timer();
        tvln_f8.Panel3D1[1].click();
        tvln_f8.Command3D2.click();
    };
    gs.turn_state.striker = 1;
    ask_choice("Question", "Which?", {{" Red", 2}});
    EXPECT_EQ(gs.turn_state.time_called, not_called);
    EXPECT_TRUE(fake.messages.empty());
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.time_called, called);
}

// Holding the left arrow key moves the view west a tenth at each step, keeping the log, until the
// key is released; a tick arriving meanwhile does nothing, and the clock is shown afterwards.
TEST_F(game_timer, the_arrow_keys_pan_the_view_until_released) {
    auto& w = tvln_f1;
    gs.view_state.zoom_level = 4;
    w.plan_view.centre_x = 14;
    w.plan_view.centre_y = 17.5;
    set_view_scale();
    const auto& v = gs.view_state;
    const double start = (v.view_x_min + v.view_x_max) / 2;
    const double north = (v.view_y_min + v.view_y_max) / 2;
    w.Text2.set_text("Blue to play");
    clock_at(2 * hour);
    fake.keys_down = {platform::key::left};
    int steps = 0;
    fake.on_pump = [&] {
        Timer1_Timer();  // a tick let through by the panning's own yield
        EXPECT_EQ(gs.turn_state.time_called, not_called);
        if (++steps == 3) fake.keys_down.clear();
    };
    Timer1_Timer();
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR((v.view_x_min + v.view_x_max) / 2, start - 0.3, 1e-9);
    EXPECT_NEAR((v.view_y_min + v.view_y_max) / 2, north, 1e-9);
    EXPECT_NEAR(w.plan_view.pointer_x, start - 0.3, 1e-9);
    EXPECT_EQ(w.Text2.text, "Blue to play");
    EXPECT_EQ(fake.messages.size(), 1u);

    // The first key held wins: right over up.
    fake.keys_down = {platform::key::up, platform::key::right};
    fake.on_pump = [&] { fake.keys_down.clear(); };
    Timer1_Timer();
    EXPECT_NEAR((v.view_x_min + v.view_x_max) / 2, start - 0.2, 1e-9);
    EXPECT_NEAR((v.view_y_min + v.view_y_max) / 2, north, 1e-9);
}

// Golf: once the pause after the end of a turn has passed, the first enabled ball of a computer
// player is chosen, once.
TEST_F(game_timer, a_computer_players_ball_is_chosen_after_the_pause_in_golf) {
    gs.game_options.is_golf_game = 1;
    gs.game_options.laws = wcf_golf_laws;
    gs.game_options.time_limit_seconds = -1;
    gs.display_settings.speedup_factor = 3;  // 0.75 s
    gs.run_control.game_start_ticks = 1;
    gs.player_entry.player_auto = {0, 0, -1, 0, -1};
    auto& run = gs.run_control;
    auto& balls = tvln_f1.Ball;
    for (int b = 1; b <= 4; ++b) balls[static_cast<std::size_t>(b)].enabled = b == 2 || b == 3;
    gs.turn_state.striker = 0;
    gs.turn_state.previous_striker = 1;
    const auto end_of_turn_at = [&](std::uint32_t ticks) {
        run.turn_end_ticks = ticks;
        fake.clock_ms = ticks;
    };

    end_of_turn_at(5000);
    fake.clock_ms += 750;
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 0);
    // Play-back and automatic play choose their own balls.
    for (int* blocked : {&run.replay_mode, &run.sequence_running}) {
        *blocked = -1;
        fake.clock_ms += 1000;
        Timer1_Timer();
        EXPECT_EQ(gs.turn_state.striker, 0);
        *blocked = 0;
    }
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 2);
    EXPECT_EQ(run.turn_end_ticks, 0);

    // A person's ball is never chosen for them; the counter's wrap is read across.
    gs.turn_state.striker = 0;
    for (int b = 1; b <= 4; ++b) balls[static_cast<std::size_t>(b)].enabled = b == 1;
    end_of_turn_at(0xFFFFFF00u);
    fake.clock_ms = 2000;
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 0);
    balls[4].enabled = true;
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 4);

    // At realistic speed the pause is 3 s, as fast as possible none.
    gs.turn_state.striker = 0;
    gs.display_settings.speedup_factor = realistic_true_speed;
    balls[4].enabled = true;
    end_of_turn_at(1000);
    fake.clock_ms += 3000;
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 0);
    gs.display_settings.speedup_factor = as_fast_as_possible;
    Timer1_Timer();
    EXPECT_EQ(gs.turn_state.striker, 4);
}

}  // namespace
}  // namespace tavelin
