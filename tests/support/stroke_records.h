#pragma once
// What the stroke tests and the strokes played again from saved games check of the records a
// stroke leaves: numbers only, in order of time, each following from the one before (but where a
// ball goes off, or settles on balls beneath it within the settling reach), every ball at rest on
// the lawn at the end, and no ball in play inside another, the peg or an upright at any event.

#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "foundation/game_state.h"
#include "physics/ball_supports.h"
#include "physics/touching.h"

namespace tavelin::testing {

namespace stroke_records_detail {

inline motion_record& record(int b, int k) {
    return gs.motion_record_store.motion_records[b][k];
}
inline int last(int b) {
    return gs.motion_record_store.last_motion_record[b];
}
inline const std::string& text(int b, int k) {
    return gs.motion_record_store.motion_texts[b][k];
}
inline double R() {
    return gs.equipment_dimensions.ball_radius;
}

}  // namespace stroke_records_detail

// Ball b's position at time t, from its records.
inline std::array<double, 3> recorded_position(int b, double t) {
    using namespace stroke_records_detail;
    int k = 0;
    while (k < last(b) && record(b, k + 1).time <= t) ++k;
    const auto& r = record(b, k);
    const double d = r.moving() ? t - r.time : 0;
    return {r.x + r.vx * d + r.ax * d * d / 2, r.y + r.vy * d + r.ay * d * d / 2,
            r.z + r.vz * d + r.az * d * d / 2};
}

// What is wrong with the records of the stroke just simulated, or nothing.
inline std::string first_unsound_record() {
    using namespace stroke_records_detail;
    std::ostringstream fault;
    for (int b = 1; b <= 4; ++b) {
        for (int k = 0; k <= last(b); ++k) {
            for (int field = 1; field <= 15; ++field) {
                if (!std::isfinite(record(b, k).field(field))) {
                    fault << "ball " << b << " record " << k << " field " << field;
                    return fault.str();
                }
            }
        }
        for (int k = 1; k <= last(b); ++k) {
            const auto& before = record(b, k - 1);
            const auto& r = record(b, k);
            // A ball that goes off the lawn is set down clear of it; one that comes down on
            // balls beneath it settles on them or beside them, within the settling reach.
            const double d = before.moving() ? r.time - before.time : 0;
            const bool goes_off = text(b, k).rfind("Goes off ", 0) == 0;
            const bool settles = text(b, k).rfind("Comes to rest on ", 0) == 0 ||
                                 text(b, k).rfind("Rolls off ", 0) == 0;
            const double moved =
                std::hypot(r.x - (before.x + before.vx * d + before.ax * d * d / 2),
                           r.y - (before.y + before.vy * d + before.ay * d * d / 2),
                           r.z - (before.z + before.vz * d + before.az * d * d / 2));
            if (r.time < before.time ||
                (!goes_off && !(moved <= (settles ? settling_reach() : 1e-9)))) {
                fault << "ball " << b << " record " << k << " (" << text(b, k)
                      << ") does not follow the one before: it moves " << moved << " yd";
                return fault.str();
            }
        }
        if (record(b, last(b)).motion_status() != at_rest) {
            fault << "ball " << b << " does not end at rest";
            return fault.str();
        }
        if (record(b, last(b)).z != 0) {
            fault << "ball " << b << " ends above the lawn";
            return fault.str();
        }
    }
    const auto& sizes = gs.equipment_dimensions;
    for (int b = 1; b <= 4; ++b) {
        for (int k = 0; k <= last(b); ++k) {
            const double t = record(b, k).time;
            for (int i = 1; i <= 4; ++i) {
                if (gs.ball_state.ball_status[i] != in_play) continue;
                const auto p = recorded_position(i, t);
                for (int j = i + 1; j <= 4; ++j) {
                    if (gs.ball_state.ball_status[j] != in_play) continue;
                    const auto q = recorded_position(j, t);
                    if (lies_inside(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 2 * R())) {
                        fault << "balls " << i << " and " << j << " overlap at " << t;
                        return fault.str();
                    }
                }
                const auto& lawn = gs.lawn_geometry;
                if (lies_inside(std::hypot(p[0] - lawn.lawn_width / 2, p[1] - lawn.lawn_length / 2),
                                R() + sizes.peg_radius)) {
                    fault << "ball " << i << " overlaps the peg at " << t;
                    return fault.str();
                }
                for (int u = 1; u <= 12; ++u) {
                    if (lies_inside(std::hypot(p[0] - gs.course.upright_x[u],
                                               p[1] - gs.course.upright_y[u]),
                                    R() + sizes.upright_radius)) {
                        fault << "ball " << i << " overlaps upright " << u << " at " << t;
                        return fault.str();
                    }
                }
            }
        }
    }
    return {};
}

}  // namespace tavelin::testing
