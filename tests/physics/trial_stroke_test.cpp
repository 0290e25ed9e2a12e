#include <gtest/gtest.h>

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
        EXPECT_EQ(trial.log, real.log);
        EXPECT_EQ(trial.next_points, real.next_points);
        EXPECT_EQ(trial.messages, real.messages);
    }
};

// Roquets, peg hits, hoop runs and peels of the corpus under the American laws, whose deadness
// board slides a marker at every roquet: the trial ends exactly as the real stroke does.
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
