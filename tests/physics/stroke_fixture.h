#pragma once
// The fixture of the stroke tests: start-up done, the lawn laid out, every ball off the lawn.

#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "physics/simulate_stroke.h"
#include "physics/stroke_log.h"
#include "support/game_fixture.h"
#include "support/stroke_records.h"
#include "support/stroke_setup.h"
#include "support/test_lawns.h"

namespace tavelin::testing {

class stroke_test : public game_test {
  protected:
    void SetUp() override {
        start_program({});
        lay_out_test_lawn();
        clear_lawn();
        fake.messages.clear();
    }

    // The lawn and course of a game under the laws (with their own words for hoop and peg), then
    // an empty lawn with ball 1 to play.
    static void play_game(int laws, int game_type, int handicap_format = level_play,
                          int players = 2) {
        auto& options = gs.game_options;
        options.laws = laws;
        options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        options.game_type = game_type;
        options.handicap_format = handicap_format;
        options.number_of_players = players;
        apply_game_options();
        clear_lawn();
        gs.stroke_context = stroke_context{};
        tvln_f1.Label7.caption.clear();
    }

    // Ball b's first record with the given motion text, or -1.
    static int record_with_text(int b, const std::string& wanted) {
        for (int k = 0; k <= last(b); ++k) {
            if (text(b, k) == wanted) return k;
        }
        return -1;
    }

    // The log line of an event of ball b that begins its record k.
    static std::string event_line(int b, int k, const std::string& words) {
        std::string time;
        format_event_time_text(record(b, k).time, time);
        return words + time;
    }

    static std::size_t count_in_log(const std::string& words) {
        std::size_t n = 0;
        const auto& log = tvln_f1.Text2.text;
        for (auto at = log.find(words); at != std::string::npos; at = log.find(words, at + 1)) ++n;
        return n;
    }

    static motion_record& record(int b, int k) {
        return gs.motion_record_store.motion_records[b][k];
    }
    static int last(int b) { return gs.motion_record_store.last_motion_record[b]; }
    static const std::string& text(int b, int k) {
        return gs.motion_record_store.motion_texts[b][k];
    }
    static double R() { return gs.equipment_dimensions.ball_radius; }
    static double g() { return gs.physics_constants.gravity; }
    static double mu_s() { return gs.lawn_friction.mu_sliding; }
    static double mu_r() { return gs.lawn_friction.mu_rolling; }

    // A lawn so large that a ball runs 94 yards along y = 5 and meets nothing.
    static void use_open_lawn() {
        gs.lawn_geometry.lawn_width = 100;
        gs.lawn_geometry.lawn_length = 100;
        for (int u = 1; u <= 12; ++u) gs.course.upright_y[u] = 80;
    }

    // Ball b's position at time t, from its records.
    static std::array<double, 3> position_at(int b, double t) { return recorded_position(b, t); }

    static std::string first_unsound_record() { return testing::first_unsound_record(); }

    // What is wrong with the stroke just simulated: a box, records that are not sound, or more
    // records for a ball than `most_records`.
    std::string stroke_fault(int most_records) const {
        if (!fake.messages.empty()) return "box: " + fake.messages[0].text;
        if (const auto fault = first_unsound_record(); !fault.empty()) return fault;
        for (int b = 1; b <= 4; ++b) {
            if (last(b) > most_records) {
                return "ball " + std::to_string(b) + " has " + std::to_string(last(b)) + " records";
            }
        }
        return {};
    }

    // Ball b starts in the state of record r (its position is taken from the ball state).
    static void start_ball(int b, motion_record r) {
        r.x = gs.ball_state.ball_x[b];
        r.y = gs.ball_state.ball_y[b];
        record(b, 0) = r;
    }

    // Ball b starts rolling northward at `speed` yd/s with natural roll.
    static void start_rolling_north(int b, double speed) {
        motion_record r;
        r.vy = speed;
        r.speed = speed;
        r.wx = -speed / R();
        r.ay = -mu_r() * g();
        r.status = rolling;
        start_ball(b, r);
    }
};

}  // namespace tavelin::testing
