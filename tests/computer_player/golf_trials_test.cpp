// Whole searches with the real stroke simulation and laws: the trials leave no trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "computer_player/golf_search.h"
#include "foundation/course_table.h"
#include "foundation/trial_context.h"
#include "golf_fixture.h"
#include "laws/choice_window.h"
#include "laws/offside_window.h"
#include "main_window/main_window.h"
#include "physics/simulate_stroke.h"

namespace tavelin {
namespace {

// What the user sees of the windows a stroke's laws could reach.
std::string window_fingerprint() {
    std::ostringstream out;
    const auto control = [&out](const ui::control& c, const std::string& words) {
        out << c.name << ' ' << c.visible << c.enabled << " [" << words << "]\n";
    };
    const auto& w = tvln_f1;
    out << w.visible << w.mouse_pointer << tvln_f8.visible << tvln_f11.visible << '\n';
    control(w.Text2, w.Text2.text);
    for (const ui::label* l : {&w.Label7, &w.Label3, &w.Label4, &w.Label1, &w.Label2})
        control(*l, l->caption);
    control(w.Panel3D3, w.Panel3D3.caption);
    for (int i = 1; i <= 4; ++i) {
        control(w.Panel3D6[i], w.Panel3D6[i].caption);
        control(w.Ball[i], w.Ball[i].caption);
        control(w.optSetup[i], std::to_string(w.optSetup[i].value));
    }
    for (int s = 1; s <= 2; ++s) {
        for (const ui::panel* p : {&w.Panel3D5[s], &w.Panel3D4[s], &w.Panel3D1[s]})
            control(*p, p->caption);
    }
    for (const ui::text_box* t : {&w.Text1[0], &w.Text1[1], &w.Text3}) control(*t, t->text);
    for (const auto& g : w.Gauge1) control(g, std::to_string(g.value));
    for (const ui::command_button* b : {&w.Command3D1, &w.Command3D2, &w.Command3D5, &w.Command3D6})
        control(*b, b->caption);
    for (const auto& b : w.Command3D3) control(b, b.caption);
    for (const auto& l : w.List1) control(l, std::to_string(l.list_count()));
    control(w.Combo4, std::to_string(w.Combo4.list_index));
    control(w.Frame5, "");
    return out.str();
}

// The records of the game's shared state that differ, by name.
std::string differences(const shared_state& a, const shared_state& b) {
    std::string names;
#define TAVELIN_COMPARE(member) \
    if (!(a.member == b.member)) names += #member " ";
    TAVELIN_COMPARE(game_options)
    TAVELIN_COMPARE(player_entry)
    TAVELIN_COMPARE(display_settings)
    TAVELIN_COMPARE(lawn_friction)
    TAVELIN_COMPARE(run_control)
    TAVELIN_COMPARE(ball_state)
    TAVELIN_COMPARE(turn_state)
    TAVELIN_COMPARE(game_record)
    TAVELIN_COMPARE(game_report)
    TAVELIN_COMPARE(view_state)
    TAVELIN_COMPARE(motion_record_store)
    TAVELIN_COMPARE(stroke_context)
    TAVELIN_COMPARE(special_relief_counters)
    TAVELIN_COMPARE(trajectory_sample)
    TAVELIN_COMPARE(user_movements)
#undef TAVELIN_COMPARE
    return names;
}

// The real trial stroke, watched: what each trial did before the search put the game back.
struct trial_outcomes {
    int trials = 0, points_scored = 0, off_the_lawn = 0, faults = 0;
    long messages = 0;
};
trial_outcomes outcomes;

void watched_trial_stroke() {
    const per_side<int> points = gs.turn_state.points;
    const trial_context silent;
    simulate_stroke();
    ++outcomes.trials;
    if (gs.turn_state.points != points) ++outcomes.points_scored;
    const auto& lawn = gs.lawn_geometry;
    for (int b = 1; b <= 4; ++b) {
        const double x = gs.ball_state.ball_x[b], y = gs.ball_state.ball_y[b];
        if (gs.ball_state.ball_status[b] == in_play &&
            !(x > 0 && x < lawn.lawn_width && y > 0 && y < lawn.lawn_length)) {
            ++outcomes.off_the_lawn;
            break;
        }
    }
    if (silent.log().find("Fault under USCA Law 32") != std::string::npos) ++outcomes.faults;
    outcomes.messages += silent.messages();
}

class golf_trials : public testing::golf_test {
  protected:
    void SetUp() override {
        golf_test::SetUp();
        outcomes = {};
    }

    // The last stroke's records and log, which the search must keep.
    static void leave_a_last_stroke() {
        auto& store = gs.motion_record_store;
        store.motion_records[2][5].x = 3.5;
        store.motion_texts[1][0] = "Struck";
        store.last_motion_record = {0, 6, 5, 0, 0};
        tvln_f1.Text2.text = "Blue hits Red (1.2 secs)\r\n";
        tvln_f1.Label7.caption = "Blue to play";
    }

    // A whole search by ball 1 changes nothing: not the game state, not the windows, and it
    // beeps, sounds, asks and writes nothing.
    std::optional<golf_stroke> search_leaving_no_trace() {
        leave_a_last_stroke();
        gs.display_settings.show_thinking = 0;
        // Every bearing is tried, whatever stands behind the ball.
        checks.mallet_is_clear = [](int, double, double, double, std::string&) { return true; };
        const shared_state before = gs;
        const std::string windows = window_fingerprint();
        // The window events let through in the search see the game as it stands.
        int events_amid_trials = 0;
        fake.on_pump = [&] { events_amid_trials += !(gs == before); };
        const auto stroke = search_single_ball_stroke(1, checks, &watched_trial_stroke);
        EXPECT_EQ(fake.pumps, golf_bearings);
        EXPECT_EQ(events_amid_trials, 0);
        EXPECT_TRUE(gs == before) << differences(before, gs);
        EXPECT_EQ(window_fingerprint(), windows);
        EXPECT_EQ(outcomes.trials, 1440);
        EXPECT_EQ(outcomes.messages, 0);
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(fake.beeps, 0);
        EXPECT_TRUE(fake.sounds.empty());
        EXPECT_TRUE(fake.refreshed_windows.empty());
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        return stroke;
    }
};

// Golf around the first hoop: trials run the hoop for the striker's side, knock the opponent's
// ball through for the other side, and leave the lawn.  The best of them runs the hoop.
TEST_F(golf_trials, a_wcf_search_leaves_the_game_as_it_was) {
    play(wcf_golf_laws, golf_13);
    const spot hoop = hoop_centre(1);
    put(1, hoop.x, hoop.y - 3);
    put(2, hoop.x - 1.5, hoop.y - 1.5);
    put(3, hoop.x + 4, hoop.y + 3);
    put(4, 0.5, hoop.y - 3);
    const auto stroke = search_leaving_no_trace();
    EXPECT_GT(outcomes.points_scored, 0);
    EXPECT_GT(outcomes.off_the_lawn, 0);
    ASSERT_TRUE(stroke);
    EXPECT_GE(stroke->score, 1);
}

// Under the American laws a striker dead on the ball beside it commits a fault by hitting it,
// and the fault puts the balls back without the temporary record file.
TEST_F(golf_trials, an_american_search_with_faults_leaves_the_game_as_it_was) {
    play(usca_laws, standard_26);
    auto& balls = gs.ball_state;
    balls.next_point = {0, 3, 3, 1, 1};
    balls.deadness[1][2] = 1;
    put(1, 10, 10);
    put(2, 11, 10.5);
    put(3, 1, 20);
    search_leaving_no_trace();
    EXPECT_GT(outcomes.faults, 0);
    EXPECT_GT(outcomes.off_the_lawn, 0);
}

}  // namespace
}  // namespace tavelin
