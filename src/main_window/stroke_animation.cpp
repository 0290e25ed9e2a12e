#include "main_window/stroke_animation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "main_window/main_window.h"
#include "main_window/three_quarter_view.h"
#include "main_window/views.h"
#include "physics/trajectory_sampling.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

const ball_sample& sample_of(int s, int b) {
    return gs.trajectory_sample.sampled_trajectory[static_cast<std::size_t>(s)][b];
}

bool never_drawn(int b) {
    return gs.ball_state.ball_status[b] == lifted_block;
}

// Where the plan and three-quarter views draw the centre of a ball for its sample; the
// three-quarter view does not show its height.
plane_point drawn_centre(view_mode view, const ball_sample& sample) {
    if (view == view_mode::three_quarter)
        return lawn_to_three_quarter(sample.x, sample.y, gs.equipment_dimensions.ball_radius);
    return {sample.x, sample.y};
}

bool draws_flat(view_mode view) {
    return view == view_mode::plan || view == view_mode::three_quarter;
}

// Holds sample s back until s frame intervals after the start on the platform's clock, so the
// stroke plays in its own time; drawing that has fallen behind makes the wait negative, and it is
// skipped.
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
void draw_moving_frame(ui::canvas& c, view_mode view, int s) {
    if (!draws_flat(view)) {
        // Rendered view: dx_scene.ball_position from the samples, DXRefreshBallVertices,
        // DXRenderScene.  Perspective view: the balls at their projected_points (rotatezx), in
        // the order below.
        return;
    }
    const double R = gs.equipment_dimensions.ball_radius;
    const long lawn_colour = gs.drawing_palette.lawn_colour;
    const auto order = lowest_first(s);
    for (int a = 1; a <= 4; ++a) {
        const int b = order[a];
        if (never_drawn(b)) continue;
        if (s > 0) {
            const plane_point last = drawn_centre(view, sample_of(s - 1, b));
            c.set_fill_colour(lawn_colour);
            c.circle(last.x, last.y, R, lawn_colour);
        }
        const long colour = gs.ball_state.ball_colours[b];
        const plane_point now = drawn_centre(view, sample_of(s, b));
        c.set_fill_colour(colour);
        c.circle(now.x, now.y, R, colour);
    }
}

// Every ball outlined at this sample's place, nothing erased; in the plan view a ball in the
// air has a double line.
void draw_trail_frame(ui::canvas& c, view_mode view, int s) {
    if (!draws_flat(view)) {
        // Rendered view: dx_scene.ball_position from the samples, DXRefreshBallVertices,
        // DXRenderBallsOnly.  Perspective view: circles at the projected_points (rotatezx).
        return;
    }
    const double R = gs.equipment_dimensions.ball_radius;
    for (int b = 1; b <= 4; ++b) {
        if (never_drawn(b)) continue;
        const ball_sample& sample = sample_of(s, b);
        if (view == view_mode::plan) c.set_draw_width(sample.z > 0 ? 2 : 1);
        const plane_point now = drawn_centre(view, sample);
        c.circle(now.x, now.y, R, gs.ball_state.ball_colours[b]);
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
    // Perspective view: every sample projected before the first frame (scene_points and
    // projected_points through rotatezx), so that a frame costs no trigonometry.
    c.set_fill_style(trails ? ui::fill_style::transparent : ui::fill_style::solid);

    const frame_pacing pacing(display.speedup_factor);
    // Rendered view with trails: the ball meshes' constants from NUM_PHI.
    for (int s = trails ? 1 : 0; sampled && s <= n; ++s) {
        pacing.wait_for(s);
        if (trails)
            draw_trail_frame(c, view, s);
        else
            draw_moving_frame(c, view, s);
        services.refresh_window(w);
    }
    pacing.final_pause();
    w.mouse_pointer = ui::default_pointer;
}

}  // namespace tavelin
