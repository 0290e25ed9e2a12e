#include "computer_player/golf_search.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "computer_player/game_state_snapshot.h"
#include "computer_player/golf_score.h"
#include "foundation/game_state.h"
#include "foundation/game_view.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "physics/distance_to_speed.h"
#include "physics/simulate_stroke.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr double degrees_to_radians = std::numbers::pi / 180;

int bearing_degrees(int bearing_index) {
    return bearing_index * golf_bearing_step;
}

// The trial strengths as the strength box would read them back, so that each trial is played
// with the very strength its text names.
std::array<double, golf_strengths> strength_grid() {
    std::array<double, golf_strengths> grid{};
    for (int i = 0; i < golf_strengths; ++i)
        grid[static_cast<std::size_t>(i)] = numeric_value(golf_strength_text(i));
    return grid;
}

// The first records of a trial: every ball at rest where it lies, off the lawn or not, and ball
// b struck centrally along the bearing, sliding, with no error and no jump.
void write_trial_start(int b, double bearing, double strength) {
    auto& records = gs.motion_record_store.motion_records;
    const auto& balls = gs.ball_state;
    for (int ball = 1; ball <= 4; ++ball) {
        auto& first = records[ball][0];
        first.x = balls.ball_x[ball];
        first.y = balls.ball_y[ball];
    }
    const double v = distance_to_speed(strength);
    const double deceleration = gs.lawn_friction.mu_sliding * gs.physics_constants.gravity;
    auto& struck = records[b][0];
    struck.speed = v;
    struck.vx = v * std::sin(bearing);
    struck.vy = v * std::cos(bearing);
    struck.ax = -deceleration * std::sin(bearing);
    struck.ay = -deceleration * std::cos(bearing);
    struck.status = sliding;
}

// The search's reasoning on the plan view: where each trial left the ball, ringed by its score,
// and the last trial in the log.  Drawn once per bearing, so the window is refreshed 90 times
// rather than 1440.
class thinking_display {
  public:
    explicit thinking_display(int b)
        : canvas_(gs.display_settings.show_thinking != 0 ? view().plan_view_canvas() : nullptr),
          b_(b),
          colour_(gs.ball_state.ball_colours[b]) {
        if (canvas_ != nullptr) canvas_->set_fill_colour(colour_);
    }

    void add(double score) {
        if (canvas_ != nullptr)
            shown_.push_back({gs.ball_state.ball_x[b_], gs.ball_state.ball_y[b_], score});
    }

    void show_bearing(int degrees, const std::string& strength) {
        if (canvas_ == nullptr || shown_.empty()) return;
        for (const auto& trial : shown_) {
            canvas_->point(trial.x, trial.y, colour_);
            if (trial.score > 0)
                canvas_->circle(trial.x, trial.y, (trial.score - std::floor(trial.score)) / 4,
                                colour_);
        }
        view().log() = " " + std::to_string(degrees) + "  " + strength + crlf +
                       "Score=" + plain_number_text(shown_.back().score);
        view().refresh();
        shown_.clear();
    }

  private:
    struct shown_trial {
        double x, y, score;
    };
    ui::canvas* canvas_;
    int b_;
    long colour_;
    std::vector<shown_trial> shown_;
};

}  // namespace

std::string golf_strength_text(int i) {
    return fixed_text(std::pow(10.0, i / 10.0), 2);
}

golf_trial best_golf_trial(const golf_score_table& scores, int strengths) {
    golf_trial best;
    double best_score = -1000;
    for (int d = 0; d < golf_bearings; ++d) {
        for (int i = 0; i < strengths; ++i) {
            const double score = scores[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)];
            if (score > best_score) {
                best_score = score;
                best = {d, i};
            }
        }
    }
    return best;
}

std::optional<golf_stroke> search_single_ball_stroke(int b, const lawn_checks& checks,
                                                     trial_simulator simulate) {
    if (simulate == nullptr) simulate = &simulate_trial_stroke;
    const int score_margin = golf_points_margin(b);
    const double x = gs.ball_state.ball_x[b];
    const double y = gs.ball_state.ball_y[b];
    const auto strengths = strength_grid();
    // A stroke stronger than the lawn allows is refused when it is played, and the computer would
    // then search and choose it again and again: on a slow lawn the strongest trials are left out.
    const auto allowed =
        std::upper_bound(strengths.begin(), strengths.end(), gs.lawn_friction.max_hit_distance);
    const int tried = static_cast<int>(allowed - strengths.begin());
    golf_score_table scores{};
    thinking_display thinking(b);
    for (int d = 0; d < golf_bearings; ++d) {
        // Window events see the game as it stands, never a trial's blank records.
        platform::platform().pump_events();
        if (gs.run_control.stop_requested != 0) return std::nullopt;
        const double bearing = bearing_degrees(d) * degrees_to_radians;
        std::string impediment;
        if (!checks.mallet_is_clear(b, x, y, bearing, impediment)) continue;
        auto& row = scores[static_cast<std::size_t>(d)];
        {
            game_state_snapshot snapshot;
            for (int i = 0; i < tried; ++i) {
                write_trial_start(b, bearing, strengths[static_cast<std::size_t>(i)]);
                simulate();
                const double score = score_golf_position(b, score_margin);
                row[static_cast<std::size_t>(i)] = score;
                thinking.add(score);
                snapshot.load();
            }
        }
        thinking.show_bearing(bearing_degrees(d), golf_strength_text(tried - 1));
    }
    const golf_trial best = best_golf_trial(scores, tried);
    const int degrees = bearing_degrees(best.bearing_index);
    const double chosen = degrees * degrees_to_radians;
    return golf_stroke{degrees, golf_strength_text(best.strength_index),
                       x + 0.01 * std::sin(chosen), y + 0.01 * std::cos(chosen),
                       scores[static_cast<std::size_t>(best.bearing_index)]
                             [static_cast<std::size_t>(best.strength_index)]};
}

}  // namespace tavelin
