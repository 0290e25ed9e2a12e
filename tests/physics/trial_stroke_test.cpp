#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bench/stroke_corpus.h"
#include "foundation/course_table.h"
#include "foundation/trial_context.h"
#include "physics/stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;

// What the main window shows that a stroke's laws write: the log, the instruction, the clips and
// points, and the deadness board's markers.
struct shown_window {
    std::string log, instruction;
    std::array<std::string, 5> clips;
    std::array<std::string, 3> points;
    std::array<double, 13> markers{};

    static shown_window now() {
        shown_window w;
        w.log = tvln_f1.Text2.text;
        w.instruction = tvln_f1.Label7.caption;
        for (int b = 1; b <= 4; ++b) w.clips[b] = tvln_f1.Panel3D6[b].caption;
        for (int side = 1; side <= 2; ++side) w.points[side] = tvln_f1.Panel3D4[side].caption;
        for (std::size_t k = 0; k < w.markers.size(); ++k) w.markers[k] = tvln_f1.Shape4[k].left;
        return w;
    }
    bool operator==(const shown_window&) const = default;
};

// The log without the simulation's commentary of the events, whose every line ends with the
// event's time: what is left for a trial's log, which nobody is shown.
std::string without_event_lines(const std::string& log) {
    std::string kept;
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t line_end = log.find("\r\n", at);
        const std::size_t end = line_end == std::string::npos ? log.size() : line_end + 2;
        const auto line = std::string_view(log).substr(at, end - at);
        if (!line.ends_with(" secs)\r\n")) kept.append(line);
        at = end;
    }
    return kept;
}

class trial_stroke : public testing::stroke_test {
  protected:
    struct outcome {
        std::uint64_t signature = testing::signature_seed;
        std::string log;
        per_ball<int> next_points{};
        long messages = 0;
    };

    // The stroke set up by `set_up`, played as a trial; the window and the platform must not have
    // seen it.
    outcome played_as_trial(const std::function<void()>& set_up) {
        set_up();
        const auto before = shown_window::now();
        fake.messages.clear();
        fake.refreshed_windows.clear();
        fake.sounds.clear();
        outcome trial;
        {
            const trial_context silent;
            simulate_stroke();
            trial.log = silent.log();
            trial.messages = silent.messages();
        }
        EXPECT_TRUE(shown_window::now() == before);
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_TRUE(fake.refreshed_windows.empty());
        EXPECT_TRUE(fake.sounds.empty());
        EXPECT_EQ(&view(), &main_window_view());
        EXPECT_EQ(&platform::platform(), &fake);
        testing::add_to_signature(trial.signature);
        trial.next_points = gs.ball_state.next_point;
        return trial;
    }

    outcome played_for_real(const std::function<void()>& set_up) {
        set_up();
        fake.messages.clear();
        simulate_stroke();
        outcome real;
        testing::add_to_signature(real.signature);
        real.log = tvln_f1.Text2.text;
        real.next_points = gs.ball_state.next_point;
        real.messages = static_cast<long>(fake.messages.size());
        return real;
    }

    void expect_same(const outcome& trial, const outcome& real) {
        EXPECT_EQ(trial.signature, real.signature);
        EXPECT_EQ(trial.log, without_event_lines(real.log));
        EXPECT_EQ(trial.next_points, real.next_points);
        EXPECT_EQ(trial.messages, real.messages);
    }
};

// Roquets, peg hits, hoop runs and peels of the corpus under the American laws, whose deadness
// board slides a marker at every roquet: the trial ends exactly as the real stroke does, and
// writes the laws' lines of the log without the commentary of the events.
TEST_F(trial_stroke, ends_as_the_real_stroke_and_leaves_the_window_as_it_was) {
    for (const auto& stroke : testing::stroke_corpus()) {
        if (stroke.kind == "single" || stroke.kind == "jump") continue;
        const auto set_up = [&] {
            play_game(usca_laws, standard_26);
            testing::set_up_stroke(stroke);
        };
        const auto trial = played_as_trial(set_up);
        expect_same(trial, played_for_real(set_up));
        if (HasFailure()) FAIL() << stroke.name;
    }
}

// Under the American laws a roqueted ball sent off the lawn ends the turn with a line of the laws,
// which the trial's log keeps.
TEST_F(trial_stroke, keeps_the_lines_of_the_laws_in_its_log) {
    const auto set_up = [this] {
        play_game(usca_laws, standard_26);
        gs.ball_state.next_point[1] = gs.ball_state.next_point[2] = 2;
        place_ball(1, 10, 32);
        place_ball(2, 10, 33);
        write_resting_records();
        strike_ball(1, 20, 0);
    };
    const auto trial = played_as_trial(set_up);
    const auto real = played_for_real(set_up);
    EXPECT_NE(trial.log.find("End of Blue's go (Law 35)"), std::string::npos) << trial.log;
    expect_same(trial, real);
}

// The American last ball of the round stakes out: the real stroke shows a box, the trial only
// counts it, and both peg the ball out.
TEST_F(trial_stroke, counts_the_boxes_it_does_not_show) {
    const auto set_up = [this] {
        play_game(usca_laws, standard_26);
        gs.turn_state.time_called = last_ball_mark(1);
        gs.ball_state.next_point[1] = 13;
        gs.ball_state.next_point[2] = 13;
        gs.turn_state.striker = 2;
        place_ball(2, 14, 14.5);
        place_ball(1, 14, 15.5);
        write_resting_records();
        strike_ball(2, 6, 0);
    };
    const auto trial = played_as_trial(set_up);
    const auto real = played_for_real(set_up);
    EXPECT_EQ(trial.messages, 1);
    EXPECT_EQ(trial.next_points[1], 14);
    expect_same(trial, real);
}

}  // namespace
}  // namespace tavelin
