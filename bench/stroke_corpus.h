#pragma once
// A fixed set of strokes that covers what the simulation meets in play: single-ball strokes of
// every strength in many directions, roquets at every cut, jumps, hits on the peg and the
// uprights, cannons, and hoop shots: runs, wrong-way passages, peels and hoop and roquet.  The
// tests check every stroke for sound records and pin the signature of their outcome; the benchmark
// times them and prints the signature.  Header only, for the benchmark's sake.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "physics/simulate_stroke.h"
#include "support/stroke_setup.h"

namespace tavelin::testing {

struct corpus_stroke {
    std::string kind;  // "single", "roquet", "jump", "object", "cannon", "hoop"
    std::string name;
    // Where each ball lies, 1..4; a negative x leaves the ball off the lawn, not in play.
    per_ball<std::array<double, 2>> balls{};
    double strength = 0;  // yards
    double bearing = 0;   // radians
    double jump = 0;      // degrees
};

namespace corpus_detail {

constexpr double pi = std::numbers::pi;
constexpr double off = -1;

inline double degrees(double d) {
    return d * pi / 180;
}

inline double radius() {
    return 5 * 3.625 / 72;
}

inline corpus_stroke stroke(std::string kind, std::string name, double x, double y, double strength,
                            double bearing, double jump = 0) {
    corpus_stroke s{std::move(kind), std::move(name), {}, strength, bearing, jump};
    for (auto& ball : s.balls) ball = {off, off};
    s.balls[1] = {x, y};
    return s;
}

// A point at distance d along the bearing from (x, y).
inline std::array<double, 2> along(double x, double y, double bearing, double d) {
    return {x + d * std::sin(bearing), y + d * std::cos(bearing)};
}

}  // namespace corpus_detail

inline std::vector<corpus_stroke> single_ball_strokes() {
    using namespace corpus_detail;
    std::vector<corpus_stroke> strokes;
    for (int direction = 0; direction < 16; ++direction) {
        for (int yards = 1; yards <= 94; ++yards) {
            strokes.push_back(stroke(
                "single",
                std::to_string(yards) + " yd at " + std::to_string(direction * 22.5) + " deg", 10,
                14, yards, degrees(direction * 22.5)));
        }
    }
    return strokes;
}

// Ball 1 struck from 6 yards at ball 2, off centre so that it meets it at the cut angle.
inline std::vector<corpus_stroke> roquet_strokes() {
    using namespace corpus_detail;
    std::vector<corpus_stroke> strokes;
    constexpr double distance = 6;
    for (double line : {0.0, 35.0, 90.0, 200.0}) {
        for (int cut = 0; cut <= 80; cut += 10) {
            for (double yards : {8.0, 15.0, 30.0}) {
                const double aim =
                    degrees(line) + std::asin(2 * radius() * std::sin(degrees(cut)) / distance);
                auto s = stroke("roquet",
                                "cut " + std::to_string(cut) + " on " + std::to_string(line) +
                                    " deg, " + std::to_string(yards) + " yd",
                                12, 12, yards, aim);
                s.balls[2] = along(12, 12, degrees(line), distance);
                strokes.push_back(s);
            }
        }
    }
    return strokes;
}

inline std::vector<corpus_stroke> jump_strokes() {
    using namespace corpus_detail;
    std::vector<corpus_stroke> strokes;
    for (double jump : {10.0, 20.0, 40.0}) {
        for (double direction : {0.0, 90.0, 180.0, 270.0, 45.0, 200.0}) {
            for (double yards : {5.0, 15.0, 30.0}) {
                strokes.push_back(stroke("jump",
                                         std::to_string(jump) + " deg jump at " +
                                             std::to_string(direction) + " deg, " +
                                             std::to_string(yards) + " yd",
                                         9, 13, yards, degrees(direction), jump));
            }
        }
        // Jumping at a ball close ahead: over it, onto it, or into it.
        for (double gap : {0.6, 1.2, 2.5}) {
            auto s = stroke(
                "jump",
                std::to_string(jump) + " deg jump at a ball " + std::to_string(gap) + " yd ahead",
                9, 13, 12, 0, jump);
            s.balls[2] = {9, 13 + gap};
            strokes.push_back(s);
        }
    }
    return strokes;
}

// Hits on the peg (at the centre of the lawn) and on the uprights of hoop 1.
inline std::vector<corpus_stroke> object_strokes() {
    using namespace corpus_detail;
    std::vector<corpus_stroke> strokes;
    const double peg_x = 14, peg_y = 17.5;
    for (double distance : {1.0, 4.0, 10.0}) {
        for (double offset : {0.0, 0.1, 0.25, 0.34}) {
            for (double yards : {3.0, 12.0, 40.0}) {
                strokes.push_back(stroke("object",
                                         "peg from " + std::to_string(distance) + " yd, offset " +
                                             std::to_string(offset) + ", " + std::to_string(yards) +
                                             " yd",
                                         peg_x + offset, peg_y - distance, yards, 0));
            }
        }
    }
    // Hoop 1 stands at (7, 7); its uprights are 0.3 yd either side of its centre.
    for (double x : {7.0, 6.8, 6.7, 6.62, 7.3, 7.45}) {
        for (double yards : {2.0, 8.0, 25.0}) {
            strokes.push_back(
                stroke("object",
                       "hoop 1 from x " + std::to_string(x) + ", " + std::to_string(yards) + " yd",
                       x, 4, yards, 0));
        }
    }
    for (double bearing : {80.0, 100.0, 260.0}) {
        strokes.push_back(stroke("object", "across hoop 1 at " + std::to_string(bearing) + " deg",
                                 bearing < 180 ? 4 : 10, 7, 10, degrees(bearing)));
    }
    return strokes;
}

// Ball 1 into ball 2, which touches (or nearly touches) ball 3.
inline std::vector<corpus_stroke> cannon_strokes() {
    using namespace corpus_detail;
    std::vector<corpus_stroke> strokes;
    const double R = radius();
    for (double angle : {0.0, 20.0, 45.0, 70.0}) {
        for (double gap : {0.0, 0.001, 0.05}) {
            for (double yards : {5.0, 10.0, 20.0, 40.0}) {
                auto s = stroke("cannon",
                                "into a pair at " + std::to_string(angle) + " deg, gap " +
                                    std::to_string(gap) + ", " + std::to_string(yards) + " yd",
                                10, 5, yards, 0);
                s.balls[2] = {10, 10};
                s.balls[3] = along(10, 10, degrees(angle), 2 * R + gap);
                strokes.push_back(s);
            }
        }
    }
    // A line of three balls touching, and a ball beside the pair.
    for (double yards : {8.0, 25.0}) {
        auto s = stroke("cannon", "into a line of three, " + std::to_string(yards) + " yd", 10, 5,
                        yards, 0);
        s.balls[2] = {10, 10};
        s.balls[3] = {10, 10 + 2 * R};
        s.balls[4] = {10, 10 + 4 * R};
        strokes.push_back(s);
        auto t = stroke("cannon", "past a touching ball, " + std::to_string(yards) + " yd", 10, 5,
                        yards, 0);
        t.balls[2] = {10, 10};
        t.balls[3] = {10 + 2 * R, 10};
        strokes.push_back(t);
    }
    return strokes;
}

// Ball 1 through hoop 1 at (7, 7), run northward: straight and off centre, from near and far,
// stopping in the jaws, at an angle, the wrong way, peeling a ball in front of the hoop, and
// hitting one just beyond it while in the jaws.
inline std::vector<corpus_stroke> hoop_strokes() {
    using namespace corpus_detail;
    std::vector<corpus_stroke> strokes;
    for (double x : {7.0, 6.995, 7.006, 6.99}) {
        for (double y : {4.0, 6.0}) {
            for (double yards : {1.5, 4.0, 10.0}) {
                strokes.push_back(stroke("hoop",
                                         "run from " + std::to_string(x) + ", " +
                                             std::to_string(y) + ", " + std::to_string(yards) +
                                             " yd",
                                         x, y, yards, 0));
            }
        }
    }
    for (double yards : {0.5, 0.6, 0.7}) {
        strokes.push_back(
            stroke("hoop", "into the jaws, " + std::to_string(yards) + " yd", 7, 6.5, yards, 0));
    }
    for (double bearing : {10.0, 20.0, 340.0}) {
        const auto start = along(7, 7, degrees(bearing + 180), 3);
        strokes.push_back(stroke("hoop", "run at " + std::to_string(bearing) + " deg", start[0],
                                 start[1], 6, degrees(bearing)));
    }
    for (double yards : {3.0, 8.0}) {
        strokes.push_back(
            stroke("hoop", "wrong way, " + std::to_string(yards) + " yd", 7, 9, yards, pi));
    }
    for (double yards : {10.0, 15.0}) {
        auto s = stroke("hoop", "peel, " + std::to_string(yards) + " yd", 7, 4.5, yards, 0);
        s.balls[3] = {7, 6};
        strokes.push_back(s);
    }
    for (double yards : {8.0, 12.0}) {
        auto s =
            stroke("hoop", "hoop and roquet, " + std::to_string(yards) + " yd", 7, 5.5, yards, 0);
        s.balls[2] = {7, 7.45};
        strokes.push_back(s);
    }
    return strokes;
}

inline std::vector<corpus_stroke> stroke_corpus() {
    std::vector<corpus_stroke> all;
    for (auto part : {single_ball_strokes(), roquet_strokes(), jump_strokes(), object_strokes(),
                      cannon_strokes(), hoop_strokes()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Lays the balls out and strikes ball 1; the lawn must have been laid out.
inline void set_up_stroke(const corpus_stroke& s) {
    clear_lawn(1);
    for (int b = 1; b <= 4; ++b) {
        if (s.balls[b][0] >= 0) place_ball(b, s.balls[b][0], s.balls[b][1]);
    }
    write_resting_records();
    strike_ball(1, s.strength, s.bearing, s.jump);
}

// Events in the stroke just simulated: records beyond record 0 of every ball.
inline int stroke_events() {
    int events = 0;
    for (int b = 1; b <= 4; ++b) events += gs.motion_record_store.last_motion_record[b];
    return events;
}

// Distinct events in the stroke just simulated: every record beyond record 0 is an event's own
// record, except the record of a ball's state just before an event that keeps one ("  Before
// ..."), and a contact of two balls gives each of them its own record.
inline int stroke_distinct_events() {
    const auto& store = gs.motion_record_store;
    int records = 0, before = 0, ball_contact_pairs = 0;
    for (int b = 1; b <= 4; ++b) {
        for (int k = 1; k <= store.last_motion_record[b]; ++k) {
            ++records;
            const auto& text = store.motion_texts[b][k];
            if (!text.starts_with("  Before")) continue;
            ++before;
            for (int o = 1; o <= 4; ++o) {
                if (o != b &&
                    text == "  Before collision with " + gs.ball_state.ball_colour_names[o])
                    ++ball_contact_pairs;
            }
        }
    }
    return records - before - ball_contact_pairs / 2;
}

// Folds the final positions and the record counts of the stroke just simulated into a hash.
inline void add_to_signature(std::uint64_t& hash) {
    const auto mix = [&hash](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xff;
            hash *= 0x100000001b3ull;
        }
    };
    for (int b = 1; b <= 4; ++b) {
        std::uint64_t bits;
        std::memcpy(&bits, &gs.ball_state.ball_x[b], sizeof bits);
        mix(bits);
        std::memcpy(&bits, &gs.ball_state.ball_y[b], sizeof bits);
        mix(bits);
        mix(static_cast<std::uint64_t>(gs.motion_record_store.last_motion_record[b]));
    }
}

inline constexpr std::uint64_t signature_seed = 0xcbf29ce484222325ull;

struct corpus_outcome {
    std::uint64_t signature = signature_seed;
    long events = 0;  // records beyond record 0
    long distinct_events = 0;
};

// Plays every stroke of the corpus in turn and folds each outcome into the signature.
inline corpus_outcome play_whole_corpus() {
    corpus_outcome outcome;
    for (const auto& stroke : stroke_corpus()) {
        set_up_stroke(stroke);
        simulate_stroke();
        outcome.events += stroke_events();
        outcome.distinct_events += stroke_distinct_events();
        add_to_signature(outcome.signature);
    }
    return outcome;
}

}  // namespace tavelin::testing
