#include "main_window/stroke_animation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/game_clock.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "main_window/main_window.h"
#include "main_window/rendered_view_window.h"
#include "main_window/three_quarter_view.h"
#include "main_window/views.h"
#include "physics/trajectory_sampling.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "views3d/perspective_projection.h"
#include "views3d/perspective_scene.h"
#include "views3d/perspective_view.h"

namespace tavelin {

namespace {

const ball_sample& sample_of(int s, int b) {
    return gs.trajectory_sample.sampled_trajectory[static_cast<std::size_t>(s)][b];
}

bool never_drawn(int b) {
    return gs.ball_state.ball_status[b] == lifted_block;
}

// Where each ball is drawn at each sample in the view shown, and how big.  The perspective view
// projects every sample before the first frame, so that a frame costs no trigonometry.
class animated_view {
  public:
    animated_view(view_mode shown, int last_step) : view(shown) {
        if (view != view_mode::perspective) return;
        const auto& v = gs.view_state;
        const view_rotation rotation = rotation_of(v.view_direction, v.view_tilt);
        const perspective_projection projection(rotation, gs.view3d.centre_x, gs.view3d.centre_y);
        sin_tilt = rotation.sin_b;
        projected.resize(static_cast<std::size_t>(last_step + 1));
        for (int s = 0; s <= last_step; ++s) {
            for (int b = 1; b <= 4; ++b) {
                const ball_sample& sample = sample_of(s, b);
                const bool aside = set_aside(b);
                projected[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)] =
                    projection.project(aside ? -1 : sample.x, aside ? set_aside_y(b) : sample.y,
                                       sample.z);
            }
        }
    }

    view_mode shown() const { return view; }
    // The rendered view draws its own frames.
    bool draws_balls() const { return view != view_mode::rendered; }

    // Ball b as it stands at sample s, in the colour, filled as the surface's fill style says.
    void draw_ball(ui::canvas& c, int s, int b, long colour) const {
        if (view == view_mode::perspective) {
            const auto& at = projected[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)];
            draw_perspective_ball(c, at, sin_tilt, colour);
            return;
        }
        // The three-quarter view does not show the height.
        const ball_sample& sample = sample_of(s, b);
        const double R = gs.equipment_dimensions.ball_radius;
        const plane_point centre = view == view_mode::three_quarter
                                       ? lawn_to_three_quarter(sample.x, sample.y, R)
                                       : plane_point{sample.x, sample.y};
        c.set_fill_colour(colour);
        c.circle(centre.x, centre.y, R, colour);
    }

  private:
    view_mode view;
    double sin_tilt = 0;
    std::vector<std::array<projected_point, 5>> projected;  // by sample, balls 1..4
};

// Holds sample s back until s frame intervals after the start on the platform's clock, so the
// stroke plays in its own time; drawing that has fallen behind makes the wait negative, and it is
// skipped.  The game clock goes on with the frames, as no tick of the timer comes meanwhile.
class frame_pacing {
  public:
    explicit frame_pacing(int factor) : speedup(factor) {
        if (speedup <= 0) return;
        speed = std::pow(2.0, speedup - 1);
        interval = gs.trajectory_sample.trace_time_step / speed;
        start = platform::platform().ticks();
    }
    void wait_for(int s) const {
        if (speedup <= 0) return;
        const auto elapsed_ms = static_cast<std::uint32_t>(platform::platform().ticks() - start);
        wait_seconds(s * interval - elapsed_ms / 1000.0);
        show_game_clock();
    }
    void final_pause() const {
        if (speedup > 0) wait_seconds(0.5 / speed);
    }

  private:
    int speedup;
    double speed = 1;
    double interval = 0;
    std::uint32_t start = 0;
};

// The balls lowest first, so that a ball in the air is drawn over one on the lawn.
std::array<int, 5> lowest_first(int s) {
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    for (int a = 1; a <= 3; ++a) {
        for (int c = a + 1; c <= 4; ++c) {
            if (sample_of(s, order[a]).z > sample_of(s, order[c]).z) std::swap(order[a], order[c]);
        }
    }
    return order;
}

// Each ball erased at its last place and drawn at this sample's.
void draw_moving_frame(ui::canvas& c, const animated_view& view, int s) {
    if (view.shown() == view_mode::rendered) return draw_rendered_animation_frame(s, false);
    if (!view.draws_balls()) return;
    const long lawn_colour = gs.drawing_palette.lawn_colour;
    const auto order = lowest_first(s);
    for (int a = 1; a <= 4; ++a) {
        const int b = order[a];
        if (never_drawn(b)) continue;
        if (s > 0) view.draw_ball(c, s - 1, b, lawn_colour);
        view.draw_ball(c, s, b, gs.ball_state.ball_colours[b]);
    }
}

// Every ball outlined at this sample's place, nothing erased; in the plan view a ball in the
// air has a double line.
void draw_trail_frame(ui::canvas& c, const animated_view& view, int s) {
    if (view.shown() == view_mode::rendered) return draw_rendered_animation_frame(s, true);
    if (!view.draws_balls()) return;
    for (int b = 1; b <= 4; ++b) {
        if (never_drawn(b)) continue;
        if (view.shown() == view_mode::plan) c.set_draw_width(sample_of(s, b).z > 0 ? 2 : 1);
        view.draw_ball(c, s, b, gs.ball_state.ball_colours[b]);
    }
    c.set_draw_width(1);
}

}  // namespace

void animate_stroke() {
    auto& w = tvln_f1;
    auto& c = w.canvas();
    auto& services = platform::platform();
    const auto& display = gs.display_settings;
    const view_mode view = current_view();
    const bool trails = display.show_trails != 0;
    // A stroke in which nothing moved leaves no samples to show.
    const bool sampled = gs.trajectory_sample.stroke_duration > 0;
    const int n = last_sampled_step();

    w.mouse_pointer = ui::hourglass_pointer;
    if (display.sound == 1) services.play_sound(platform::program_file("ballclic.wav"));
    const animated_view drawn(view, sampled ? n : -1);
    c.set_fill_style(trails ? ui::fill_style::transparent : ui::fill_style::solid);

    const frame_pacing pacing(display.speedup_factor);
    for (int s = trails ? 1 : 0; sampled && s <= n; ++s) {
        pacing.wait_for(s);
        if (trails)
            draw_trail_frame(c, drawn, s);
        else
            draw_moving_frame(c, drawn, s);
        services.refresh_window(w);
    }
    pacing.final_pause();
    w.mouse_pointer = ui::default_pointer;
}

}  // namespace tavelin
