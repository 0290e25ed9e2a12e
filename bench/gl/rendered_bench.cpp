// Times the rendered view's frames at 800 x 600 with OpenGL: a full frame, the scene built,
// drawn and read back, and a balls-only frame of a stroke's animation with trails.  Needs a
// display; under Xvfb Mesa's software renderer draws.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/new_game.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "support/unattended_platform.h"
#include "views3d/camera_control.h"
#include "views3d/qt/gl_device.h"
#include "views3d/rendered_scene.h"
#include "views3d/rendered_view.h"
#include "views3d/scene_build.h"

namespace {

using namespace tavelin;

testing::unattended_platform services;

// A new game with the balls on the lawn, the view set up on an 800 x 600 picture.
bool set_up_view(qt::gl_device& device) {
    testing::prepare_unattended_run(services);
    reset_program_state();
    start_program({});
    apply_game_options();
    start_new_game();
    for (int b = 1; b <= 4; ++b) {
        gs.ball_state.ball_x[b] = 4.0 * b;
        gs.ball_state.ball_y[b] = 3.0 + b;
        gs.ball_state.next_point[b] = 1;
    }
    install_render_device(&device);
    reset_rendered_camera();
    if (!DXInitializeDirect3D(800, 600)) return false;
    DXSetLights();
    DXSetCamera();
    DXBuildScene();
    DXRenderScene();
    return true;
}

void rendered_full_frame(benchmark::State& state) {
    qt::gl_device device;
    if (!set_up_view(device)) return state.SkipWithError("no OpenGL device");
    for (auto _ : state) {
        DXBuildScene();
        DXSetCamera();
        DXRenderScene();
    }
    install_render_device(nullptr);
}
BENCHMARK(rendered_full_frame)->Unit(benchmark::kMillisecond);

void rendered_trail_frame(benchmark::State& state) {
    qt::gl_device device;
    if (!set_up_view(device)) return state.SkipWithError("no OpenGL device");
    gs.ball_state.moved_this_stroke[1] = 1;
    double x = 4;
    for (auto _ : state) {
        x = x > 20 ? 4 : x + 0.05;
        dx_scene.ball_position[1] = {0, x, 4, 0};
        DXRefreshBallVertices();
        DXRenderBallsOnly();
    }
    install_render_device(nullptr);
}
BENCHMARK(rendered_trail_frame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
