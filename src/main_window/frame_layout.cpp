#include "main_window/frame_layout.h"

#include <algorithm>
#include <cmath>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "main_window/main_window.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// The log starts this far below the top of its frame and ends 150 above its bottom.
constexpr double log_allowance = 1050;
constexpr double smallest_side_log_frame = 1500;

double screen_height_twips() {
    return platform::platform().screen_size_pixels().height * ui::twips_per_pixel;
}

// The set-up and movement frames stand over the log frame; one taller than the room below the
// log frame's top rises until its bottom is in sight, as the frames of the row along the bottom.
void place_overlays_on_frame1(double frame7_drop) {
    auto& w = tvln_f1;
    const auto place_over = [&w](ui::frame& overlay, double top) {
        overlay.left = w.Frame1.left;
        overlay.top = std::max(std::min(top, 0.99 * w.client_height - overlay.height), 0.0);
    };
    place_over(w.Frame6, w.Frame1.top);
    place_over(w.Frame7, w.Frame1.top + frame7_drop);
}

}  // namespace

void side_layout() {
    auto& w = tvln_f1;
    const double Sw = w.client_width;
    const double Sh = w.client_height;

    // The log frame takes what the screen leaves, less the room of the deadness board where
    // the board is shown.
    const bool board_shown = gs.game_options.laws == usca_laws && gs.game_options.is_golf_game == 0;
    double h1 = static_cast<double>(
        round_half_even(screen_height_twips() - w.Frame2.height - w.Frame3.height - 1200));
    if (board_shown) h1 = static_cast<double>(round_half_even(h1 - w.Frame5.height - 50));
    // A window smaller than the screen (a desktop's panels, the title bar) still shows every
    // frame whole.
    const double gap = 0.005 * Sh;
    double room = Sh - w.Frame2.height - w.Frame3.height - 5 * gap;
    if (board_shown) room -= w.Frame5.height + gap;
    h1 = std::max(std::min(h1, std::floor(room)), smallest_side_log_frame);
    w.Text2.height = h1 - log_allowance;
    w.Frame1.height = h1;

    const double left = 0.99 * Sw - w.Frame1.width;
    double top = gap;
    for (auto* frame : {&w.Frame1, &w.Frame2, &w.Frame3, &w.Frame5}) {
        frame->left = left;
        frame->top = top;
        top += frame->height + gap;
    }
    place_overlays_on_frame1(850);
}

void bottom_layout() {
    auto& w = tvln_f1;
    const double Sw = w.client_width;
    const double Sh = w.client_height;
    const bool perspective = w.menu_view_3D.checked;

    w.Frame1.height = 2500;
    w.Text2.height = w.Frame1.height - 1100;

    const double gap = 0.002 * Sw;
    w.Frame3.left = Sw - w.Frame3.width - gap;
    w.Frame2.left = w.Frame3.left - gap - w.Frame2.width;
    w.Frame1.left = w.Frame2.left - gap - w.Frame1.width;
    w.Frame5.left = w.Frame2.left;
    for (auto* frame : {&w.Frame1, &w.Frame2, &w.Frame3}) frame->top = 0.99 * Sh - frame->height;

    const double rise = perspective ? 0.001 * Sh : 0.002 * Sh;
    w.Frame5.top = w.Frame2.top - w.Frame5.height - rise;
    if (perspective) {
        w.Frame4.left = w.Frame3.left;
        w.Frame4.top = w.Frame3.top - w.Frame4.height - 0.001 * Sh;
    }
    place_overlays_on_frame1(0);
}

}  // namespace tavelin
