/*
 * Draws a grid with a row for each ball and three columns for the others, and moves markers over
 * its squares. Column d of row b stands for the ball d places after b in the cycle, and that
 * cell's square and marker share the index (b - 1) * 3 + d. The board has to be created before it
 * is updated or animated. An update sets each marker's place outright from the deadness table,
 * while the slides move markers relative to where they stand.
 */
#include "main_window/deadness_board.h"

#include "foundation/game_state.h"
#include "laws/deadness.h"
#include "main_window/main_window.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr int marker_slide = 240;  // twips, the width of a square
constexpr double row_spacing = 350;
constexpr double square_spacing = 510;

// The d-th ball (1..3) after ball b in the cyclic order 1, 2, 3, 4.
int ball_after(int b, int d) {
    // Counting from b - 1 keeps the wrapped result within 1..4: ball 3 with d = 2 gives (2 + 2) %
    // 4 + 1 = 1.
    return (b - 1 + d) % 4 + 1;
}

ui::shape& marker(int k) {
    return tvln_f1.Shape4[static_cast<std::size_t>(k)];
}

// This equals the square's own left edge, so an alive marker covers it: d = 2 gives 1080 + 510 +
// 240 = 1830, and a dead one stands at 1590.
double alive_marker_left(int d) {
    return 1080 + square_spacing * (d - 1) + marker_slide;
}

// Every step of a sliding marker is shown at once, at the speed of drawing.
void show_step() {
    platform::platform().refresh_window(tvln_f1);
}

}  // namespace

void create_deadness_board() {
    auto& w = tvln_f1;
    for (int b = 1; b <= 4; ++b) {
        const double row_top = row_spacing * (b - 1);
        auto& row = w.Panel3D11[static_cast<std::size_t>(b)];
        row.left = 120;
        row.top = row_spacing * b - 110;
        row.width = 735;
        row.height = 300;
        auto& track = w.Shape3[static_cast<std::size_t>(b)];
        track.left = 1050;
        track.top = 240 + row_top;
        track.width = 1560;
        track.height = 300;
        for (int d = 1; d <= 3; ++d) {
            const int k = (b - 1) * 3 + d;
            auto& square = w.Shape2[static_cast<std::size_t>(k)];
            // The copy overwrites the whole shape, so the name, visibility and place must be set
            // after it.
            square = w.Shape2[0];
            square.name = "Shape2(" + std::to_string(k) + ")";
            square.visible = true;
            square.left = 1320 + square_spacing * (d - 1);
            square.top = 270 + row_top;
            square.width = marker_slide;
            square.height = marker_slide;
            auto& shown = marker(k);
            shown = w.Shape4[0];
            shown.name = "Shape4(" + std::to_string(k) + ")";
            shown.visible = true;
            shown.left = alive_marker_left(d);
            shown.top = square.top;
            shown.width = marker_slide;
            shown.height = marker_slide;
        }
    }
}

void update_deadness_board() {
    const auto& options = gs.game_options;
    if (options.is_golf_game != 0 || options.laws == association_laws) return;
    auto& w = tvln_f1;
    const auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        auto& row = w.Panel3D11[static_cast<std::size_t>(b)];
        row.back_colour = balls.ball_colours[b];
        row.caption = balls.ball_colour_names[b];
        row.fore_colour = contrasting_text_colour(balls.ball_colours[b]);
        for (int d = 1; d <= 3; ++d) {
            const int o = ball_after(b, d);
            const int k = (b - 1) * 3 + d;
            w.Shape2[static_cast<std::size_t>(k)].fill_colour = balls.ball_colours[o];
            marker(k).left = alive_marker_left(d) - (balls.deadness[b][o] == 0 ? 0 : marker_slide);
        }
    }
}

// Starting from the alive place, the 240 single steps end exactly where an update puts a dead
// marker.
void slide_dead_on(int a, int b) {
    auto& slid = marker(deadness_marker_index(a, b));
    for (int step = 0; step < marker_slide; ++step) {
        slid.left -= 1;
        show_step();
    }
}

void slide_alive_again(int a) {
    const auto& balls = gs.ball_state;
    for (int step = 0; step < marker_slide; ++step) {
        bool moved = false;
        for (int j = 1; j <= 4; ++j) {
            const int k = deadness_marker_index(a, j);
            // The row's entries must still be 1 throughout the slide, so the table may be cleared
            // only afterwards. Index 0 is the template, not a marker on the board.
            if (balls.deadness[a][j] != 1 || k == 0) continue;
            marker(k).left += 1;
            moved = true;
        }
        if (!moved) break;
        show_step();
    }
}

}  // namespace tavelin
