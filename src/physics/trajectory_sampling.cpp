#include "physics/trajectory_sampling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/game_state.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

int steps_within(double duration, double step) {
    if (!(step > 0) || !(duration > 0)) return 0;
    const double steps = std::floor(duration / step);
    return steps >= last_sample_step ? last_sample_step : static_cast<int>(steps);
}

double latest_last_record_time() {
    const auto& store = gs.motion_record_store;
    double latest = 0;
    for (int b = 1; b <= 4; ++b)
        latest = std::max(latest, store.motion_records[b][store.last_motion_record[b]].time);
    return latest;
}

// A ball that is hit later than the start stands still until then, so it counts as moving
// only from its first record in motion.
double start_of_motion(const ball_history& records, int last) {
    for (int k = 0; k <= last; ++k) {
        if (records[k].moving()) return records[k].time;
    }
    return records[last].time;
}

void sample_ball(int b, int steps, double step) {
    const auto& store = gs.motion_record_store;
    const auto& records = store.motion_records[b];
    const int last = store.last_motion_record[b];
    const motion_record& opening = records[0];
    const motion_record& closing = records[last];
    const double moving_from = start_of_motion(records, last);
    auto& table = gs.trajectory_sample.sampled_trajectory;

    int k = 0;  // the governing record, found once per stroke by walking forward
    for (int j = 0; j <= steps; ++j) {
        const double t = j * step;
        ball_sample& sample = table[j][b];
        if (t >= closing.time) {
            sample = {0, closing.x, closing.y, 0};
        } else if (t <= opening.time) {
            sample = {0, opening.x, opening.y, 0};
        } else {
            while (k < last && records[k + 1].time < t) ++k;
            const motion_record& r = records[k];
            const double d = t - r.time;
            sample.moving = t > moving_from ? 1 : 0;
            sample.x = r.x + r.vx * d + r.ax * d * d / 2;
            sample.y = r.y + r.vy * d + r.ay * d * d / 2;
            sample.z = r.z + r.vz * d + r.az * d * d / 2;
        }
    }
}

// Every 0.05 s above magnification x2, else every 0.02 s; a stroke too long for the table at
// that step (a very slow lawn makes strokes of minutes) is sampled at the least whole multiple of
// it that fits, so the whole stroke is kept.
double sampling_step(double duration) {
    const double base = gs.display_settings.magnification > 2 ? 0.05 : 0.02;
    const double multiple = std::ceil(duration / (base * last_sample_step));
    return multiple > 1 ? base * multiple : base;
}

}  // namespace

void clear_sampled_trajectory() {
    for (auto& step : gs.trajectory_sample.sampled_trajectory) step.fill(ball_sample{});
}

int last_sampled_step() {
    const auto& sampled = gs.trajectory_sample;
    return steps_within(sampled.stroke_duration, sampled.trace_time_step);
}

void forget_last_stroke() {
    auto& store = gs.motion_record_store;
    for (auto& records : store.motion_records) records.fill(motion_record{});
    for (auto& texts : store.motion_texts) texts.clear();
    for (auto& numbers : store.motion_event_numbers) numbers.fill(0);
    store.last_motion_record.fill(0);
    gs.trajectory_sample.trace_time_step = 0;
}

void createpb() {
    auto& sampled = gs.trajectory_sample;
    sampled.ball_radius = gs.equipment_dimensions.ball_radius;
    clear_sampled_trajectory();
    sampled.stroke_duration = latest_last_record_time();
    const double step = sampling_step(sampled.stroke_duration);
    sampled.trace_time_step = step;

    if (sampled.stroke_duration == 0) {
        show_stroke_message("There must have been a foul shot.", platform::icon::exclamation);
        return;
    }
    const int steps = last_sampled_step();
    for (int b = 1; b <= 4; ++b) sample_ball(b, steps, step);
}

}  // namespace tavelin
