// Times one whole drawing of the perspective view of a new game's position, at the default
// rotation, tilt and centre, into a kept image as the program's window keeps it.

#include <benchmark/benchmark.h>

#include <QSize>

#include "foundation/view_records.h"
#include "main_window/lawn_setup.h"
#include "main_window/new_game.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "platform/qt/image_canvas.h"
#include "support/unattended_platform.h"
#include "views3d/perspective_view.h"

namespace {

using namespace tavelin;

testing::unattended_platform perspective_services;

void perspective_frame(benchmark::State& state) {
    testing::prepare_unattended_run(perspective_services);
    reset_program_state();
    start_program({});
    apply_game_options();
    start_new_game();

    // A lawn area of a common window, 55 yards across at the same scale both ways.
    constexpr int width = 1200, height = 700;
    qt::image_canvas picture;
    picture.resize(QSize(width, height), 1);
    picture.set_back_colour(rgb(0, 128, 0));
    const double yards_high = 55.0 * height / width;
    picture.set_user_scale(-27.5, yards_high / 2, 55, -yards_high);
    for (auto _ : state) {
        exp3d2(picture);
        benchmark::DoNotOptimize(picture.picture().constBits());
    }
}

BENCHMARK(perspective_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
