#pragma once
// What the stroke tests and the strokes played again from saved games check of the records a
// stroke leaves: numbers only, in order of time, each following from the one before (but where a
// ball goes off, or settles on balls beneath it within the settling reach), every ball at rest on
// the lawn at the end, and no ball in play inside another, the peg or an upright at any event.
// Beside them, a check of its own: no event at which the balls' energy grows, but for what pressing
// takes back before they meet again.  Runs that look at nothing else after a stroke check every
// ball at rest on the lawn with first_ball_not_at_rest(), which the computer's games count too.

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/balls_at_rest.h"
#include "foundation/game_state.h"
#include "physics/ball_supports.h"
#include "physics/free_motion.h"
#include "physics/pressing.h"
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
inline const std::string& name(int b) {
    return gs.ball_state.ball_colour_names[b];
}

}  // namespace stroke_records_detail

// A ball's energy per unit mass in the state of record r: its motion, its spin and its height.
inline double energy_per_unit_mass(const motion_record& r) {
    using namespace stroke_records_detail;
    const double spin = r.wx * r.wx + r.wy * r.wy + r.wz * r.wz;
    return (r.vx * r.vx + r.vy * r.vy + r.vz * r.vz) / 2 + R() * R() * spin / 5 +
           gs.physics_constants.gravity * r.z;
}

// How far, relative to one plus the energy before, the balls' energy may grow at an event by
// rounding alone.
inline constexpr double energy_rounding = 1e-9;

// The balls' energy per unit mass just before an event and just after it.  An event is an instant
// at which balls have records: each ball's first record at that instant is its state just before
// the event (the simulation keeps it as the record before the event's own), its last the state
// the event leaves it in.
struct event_energy {
    double time = 0;
    double before = 0, after = 0;
    // The energy of the event's balls at `until`, when one of them next meets a body or the
    // parting time ends, whichever comes first, just before anything happens then.
    double until = 0, later = 0;
    // Each ball's first and last record at the instant; {-1, -1} for a ball with none.
    per_ball<std::array<int, 2>> records{};

    // The growth relative to one plus the energy before.
    double gain() const { return (after - before) / (1 + before); }
    bool gains_energy() const { return gain() > energy_rounding; }
    // A gain counts only as far as the balls still have it at `until`: pressed bodies parted at a
    // floor speed gain energy that their pressing takes back before they meet again.
    double kept_gain() const { return std::min(gain(), (later - before) / (1 + before)); }
    bool keeps_a_gain() const { return kept_gain() > energy_rounding; }
    bool meets(int b) const { return records[b][0] >= 0 && records[b][1] > records[b][0]; }
};

// Ball b's energy just before time t: at its first record then, or as its last record before
// carries it there.
inline double energy_just_before(int b, double t) {
    using namespace stroke_records_detail;
    int k = 0;
    while (k < last(b) && record(b, k + 1).time < t) ++k;
    if (k < last(b) && record(b, k + 1).time == t) return energy_per_unit_mass(record(b, k + 1));
    const auto& r = record(b, k);
    return energy_per_unit_mass(r.moving() ? state_at(r, t) : r);
}

// Each event's `later`: its balls' energy when the first of them next meets a body, or at the end
// of the parting time.
inline void weigh_what_is_taken_back(std::vector<event_energy>& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto& e = events[i];
        double until = e.time + parting_time;
        for (std::size_t j = i + 1; j < events.size() && events[j].time < until; ++j) {
            bool met = false;
            for (int b = 1; b <= 4; ++b) met = met || (e.records[b][0] >= 0 && events[j].meets(b));
            if (met) {
                until = events[j].time;
                break;
            }
        }
        e.until = until;
        e.later = 0;
        for (int b = 1; b <= 4; ++b) {
            if (e.records[b][0] >= 0) e.later += energy_just_before(b, until);
        }
    }
}

// The energy at every event of the stroke just simulated, in order of time, counting every ball
// the stroke moved, whatever the laws made of it afterwards (a striker that roquets is in hand
// when the stroke ends); a ball with no record but its first lay still throughout.
inline std::vector<event_energy> energy_at_events() {
    using namespace stroke_records_detail;
    std::vector<double> instants;
    for (int b = 1; b <= 4; ++b) {
        for (int k = 0; k <= last(b); ++k) instants.push_back(record(b, k).time);
    }
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    std::vector<event_energy> events;
    per_ball<int> next{};  // each ball's first record not yet taken
    for (const double t : instants) {
        event_energy e;
        e.time = t;
        for (int b = 1; b <= 4; ++b) {
            e.records[b] = {-1, -1};
            if (last(b) == 0) continue;
            int& k = next[b];
            while (k <= last(b) && record(b, k).time < t) ++k;
            if (k > last(b) || record(b, k).time != t) continue;
            const int first = k;
            while (k <= last(b) && record(b, k).time == t) ++k;
            e.records[b] = {first, k - 1};
            e.before += energy_per_unit_mass(record(b, first));
            e.after += energy_per_unit_mass(record(b, k - 1));
        }
        events.push_back(e);
    }
    weigh_what_is_taken_back(events);
    return events;
}

// "at 0.0499 s the balls' energy grows from 182.39 to 220.61 per unit mass ...; Blue 182.39 to
// 195.08 (record 7 "  Before collision with Red" to record 8 "Collides with Red"); ...".
inline std::string described(const event_energy& e) {
    using namespace stroke_records_detail;
    std::ostringstream text_of_event;
    text_of_event.precision(9);
    text_of_event << "at " << e.time << " s the balls' energy grows from " << e.before << " to "
                  << e.after << " per unit mass (by " << e.gain()
                  << " of one plus the energy before), still " << e.later << " at " << e.until
                  << " s";
    for (int b = 1; b <= 4; ++b) {
        const auto [first, final] = e.records[b];
        if (first < 0) continue;
        text_of_event << "; " << name(b) << " " << energy_per_unit_mass(record(b, first)) << " to "
                      << energy_per_unit_mass(record(b, final)) << " (record " << first << " \""
                      << text(b, first) << "\" to record " << final << " \"" << text(b, final)
                      << "\")";
    }
    return text_of_event.str();
}

// The first event of the stroke just simulated at which the balls come away with more energy
// than they brought, beyond the rounding, and keep it, described; or nothing.
inline std::string first_energy_gain() {
    for (const auto& e : energy_at_events()) {
        if (e.keeps_a_gain()) return described(e);
    }
    return {};
}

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

// How far inside the nearest off-line a ball centred at (x, y) lies; less than 0 beyond it.
inline double inside_the_off_lines(double x, double y) {
    const auto& lawn = gs.lawn_geometry;
    const double m = lawn.off_margin;
    return std::min({x - m, lawn.lawn_width - m - x, y - m, lawn.lawn_length - m - y});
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
            const double d = before.moving() ? r.time - before.time : 0;
            const std::array<double, 3> carried{before.x + before.vx * d + before.ax * d * d / 2,
                                                before.y + before.vy * d + before.ay * d * d / 2,
                                                before.z + before.vz * d + before.az * d * d / 2};
            if (r.time < before.time) {
                fault << "ball " << b << " record " << k << " (" << text(b, k)
                      << ") goes back in time";
                return fault.str();
            }
            // A ball that goes off the lawn crosses the off-line there, or rolls off balls it
            // came down on over it, within the settling reach; then it is set down clear of the
            // lawn.
            if (text(b, k).rfind("Goes off ", 0) == 0) {
                const double inside = inside_the_off_lines(carried[0], carried[1]);
                if (!(inside <= settling_reach())) {
                    fault << "ball " << b << " record " << k << " (" << text(b, k)
                          << ") does not follow the one before: it goes off from " << inside
                          << " yd inside the lawn";
                    return fault.str();
                }
                continue;
            }
            // One that comes down on balls beneath it settles on them or beside them, within
            // the settling reach.
            const bool settles = text(b, k).rfind("Comes to rest on ", 0) == 0 ||
                                 text(b, k).rfind("Rolls off ", 0) == 0;
            const double moved = std::hypot(r.x - carried[0], r.y - carried[1], r.z - carried[2]);
            if (!(moved <= (settles ? settling_reach() : 1e-9))) {
                fault << "ball " << b << " record " << k << " (" << text(b, k)
                      << ") does not follow the one before: it moves " << moved << " yd";
                return fault.str();
            }
        }
        if (auto not_at_rest = ball_not_at_rest_on_lawn(b); !not_at_rest.empty()) {
            return not_at_rest;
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
    return first_energy_gain();
}

}  // namespace tavelin::testing
