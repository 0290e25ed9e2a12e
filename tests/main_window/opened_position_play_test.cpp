// A position saved at any point of a turn, opened in a program just started, shows the controls
// its next stroke needs, and the turn can be played on from it by a person and by the computer.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ball_parking.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "laws/position_reload.h"
#include "main_window/ball_placement.h"
#include "main_window/computer_driver.h"
#include "main_window/program_state.h"
#include "main_window/record_stepping.h"
#include "main_window/saved_game_fixture.h"
#include "main_window/startup.h"
#include "main_window/stroke_controls.h"
#include "record/record_position.h"
#include "support/choice_script.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

enum class next_player { person, computer };

// How the saved position comes back: its own file opened, a game file stepped to it, or the
// game's record put back to it as the laws put it back after a fault.
enum class way_back { position_file, game_stepped, put_back_by_laws };

struct saved_at_case {
    const char* name;
    std::function<void()> reach;
    int state;
    // The game's record ends at the position, which the game file then holds.
    bool recorded;
    // The state the position opens in, where it is not the state saved: a ball off the lawn is
    // put down before it is struck.
    std::optional<int> opens_at = std::nullopt;
};

class opened_position_play : public testing::saved_game_test {
  protected:
    // A new game whose handicaps a saved file can hold.
    void start_game(int laws, int type) {
        new_game(laws, type);
        for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
    }

    // The first actions of the game: Blue chosen, put down on the baulk line and confirmed.
    void begin_the_game(int steps) {
        start_game(association_laws, four_point);
        const std::function<void()> actions[] = {
            [] { choose(1); },
            [] { click(7, 3); },
            [] { click(0, 0, ui::right_button); },
        };
        for (int i = 0; i < steps; ++i) actions[i]();
    }

    // Later in the game Blue is chosen, roquets Red, which lies in front of it, is put against
    // it and its placing confirmed: the first `steps` actions of that.
    void croquet_red(int steps) {
        start_game(association_laws, four_point);
        lay_out_game_under_way({{7, 3}, {7, 5}, {20, 30}, {25, 10}});
        const std::function<void()> actions[] = {
            [] { choose(1); },
            [] { hit(7, 20, 6); },
            [] { click(7, 4); },
            [] { click(0, 0, ui::right_button); },
        };
        for (int i = 0; i < steps; ++i) actions[i]();
    }

    // Blue, chosen, touches Red, which touches Yellow and, in a cannon of four, Black; the
    // players deem Red roqueted, and Blue is put against it and its placing confirmed: the first
    // `steps` actions after the choice.
    void cannon_of(int size, int steps) {
        croquet_red(0);
        const double C = gs.equipment_dimensions.ball_contact_radius;
        testing::place_ball(1, 7, 5 - 2 * C);
        testing::place_ball(4, 7 + 2 * C, 5);
        set_contact(1, 2, 1);
        set_contact(2, 4, 1);
        if (size == 4) {
            testing::place_ball(3, 7 - 2 * C, 5);
            set_contact(2, 3, 1);
        }
        choose(1);
        const std::function<void()> actions[] = {
            [] { click(7, 4); },
            [] { click(0, 0, ui::right_button); },
        };
        for (int i = 0; i < steps; ++i) actions[i]();
    }

    // Yellow waits in hand, Red pegged out, when its side's turn comes: as in the mid-game
    // position of the reader's fuzzing corpus, after Blue has played its continuation stroke.
    void yellow_in_hand() {
        croquet_red(0);
        auto& balls = gs.ball_state;
        balls.ball_status[2] = pegged_out;
        balls.next_point[2] = gs.game_options.points_per_ball + 1;
        park_ball(2);
        balls.ball_status[4] = in_hand;
        take_ball_in_hand(4);
        for (int b = 1; b <= 4; ++b) tvln_f1.Ball[static_cast<std::size_t>(b)].enabled = b == 4;
        auto& turn = gs.turn_state;
        turn.previous_striker = 1;
        turn.next_shot_state = awaiting_ball;
        turn.end_of_go = 1;
        tvln_f1.Label7.caption = "End of Blue's go";
        record_position(1);
    }

    // Yellow, in hand, chosen and to be struck from there, as earlier builds left it.
    void yellow_to_strike_from_hand() {
        yellow_in_hand();
        auto& turn = gs.turn_state;
        turn.striker = 4;
        turn.next_shot_state = single_ball_stroke;
        tvln_f1.Label7.caption = "Yellow to play";
        record_position(1);
    }

    // Under the American laws Blue roquets Red, a rover, onto the stake, and waits to be put
    // down beside it.
    void stake_out_red() {
        start_game(usca_laws, standard_26);
        gs.ball_state.next_point = {0, 13, 13, 1, 1};
        testing::place_ball(1, 14, 14.5);
        testing::place_ball(2, 14, 15.5);
        testing::place_ball(3, 3, 3);
        testing::place_ball(4, 25, 3);
        choose(1);
        hit(14, 20, 6);
    }

    // The program as it is just started, no game played in it yet.
    void restart_program() {
        reset_program_state();
        start_program({});
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
        fake.messages.clear();
    }

    void save(const std::string& path, way_back way) {
        way == way_back::position_file ? save_position_as(path) : save_game_as(path);
    }

    void bring_back(const std::string& path, way_back way) {
        if (way == way_back::position_file) {
            open_position(path);
            return;
        }
        open_game(path);
        const int last = gs.game_record.last_position;
        Command3D3_Click(step_first);
        if (way == way_back::game_stepped)
            Command3D3_Click(step_last);
        else
            reload_position_for_laws(last);
    }

    static bool shown(const ui::control& control) { return control.visible; }

    static void expect_controls_for(int next_shot) {
        const auto& w = tvln_f1;
        const bool croquet = next_shot == croquet_stroke;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(shown(w.Option2[k]), croquet) << "kind " << k;
        EXPECT_EQ(shown(w.Panel3D7), croquet);
        EXPECT_EQ(shown(w.Text3), croquet);
        if (croquet) {
            EXPECT_GE(ratio_in_box(), 1);
            EXPECT_LE(ratio_in_box(), 10);
        }
        const bool jump = next_shot == single_ball_stroke || next_shot == lift_placement;
        EXPECT_EQ(shown(w.Text1[1]), jump);
        EXPECT_EQ(shown(w.Spin1[1]), jump);
        EXPECT_TRUE(shown(w.Text1[0]));
    }

    // A person types only into a box that is shown.
    static void type_into(ui::text_box& box, const std::string& text) {
        ASSERT_TRUE(box.visible);
        box.set_text(text);
    }

    // Where the ball to be put down goes: on the baulk line, beside the stake, or against the
    // ball it is placed next to, the striker south of it and the further balls of a group east
    // (Yellow) and west.
    static std::pair<double, double> placing_point() {
        const auto& turn = gs.turn_state;
        const int state = turn.next_shot_state;
        if (state == awaiting_ball || state == lift_placement) return {5, 3};
        if (state == replace_near_peg) {
            const auto& lawn = gs.lawn_geometry;
            return {lawn.lawn_width / 2, lawn.lawn_length / 2 - 3};
        }
        const int croqueted = turn.croqueted_ball;
        if (striker_placed_against_croqueted_ball()) return {x_of(croqueted), y_of(croqueted) - 1};
        return {x_of(turn.bs) + (turn.bm == 4 ? 1 : -1), y_of(turn.bs)};
    }

    // One action of a person, as the window asks for it: a ball chosen, a ball put down, its
    // placing confirmed, or a stroke struck with the boxes as they stand but for the strength.
    static void person_acts() {
        auto& w = tvln_f1;
        const auto& turn = gs.turn_state;
        const int striker = turn.striker;
        if (striker == 0) {
            choose(enabled_balls().front());
            return;
        }
        switch (turn.next_shot_state) {
            case single_ball_stroke:
                type_into(w.Text1[0], "3");
                click(x_of(striker), y_of(striker) + 3);
                return;
            case croquet_stroke: {
                type_into(w.Text1[0], "3");
                const int croqueted = turn.croqueted_ball;
                click(3 * x_of(croqueted) - 2 * x_of(striker),
                      3 * y_of(croqueted) - 2 * y_of(striker));
                return;
            }
            default:
                if (turn.placed == 1) {
                    click(0, 0, ui::right_button);
                } else {
                    const auto [x, y] = placing_point();
                    click(x, y);
                }
        }
    }

    // Whether every ball the last stroke set moving started from the lawn.
    static bool stroke_started_on_the_lawn() {
        const auto& lawn = gs.lawn_geometry;
        for (int b = 1; b <= 4; ++b) {
            if (gs.ball_state.moved_this_stroke[b] != 1) continue;
            const auto& start = gs.motion_record_store.motion_records[b][0];
            if (start.x < 0 || start.x > lawn.lawn_width || start.y < 0 ||
                start.y > lawn.lawn_length)
                return false;
        }
        return true;
    }

    // Acts until a stroke has been struck from the position, which starts on the lawn; the game
    // recorded then opens again.
    void play_on(next_player by) {
        const long strokes = tvln_f1.strokes_played;
        for (int action = 0; action < 8 && tvln_f1.strokes_played == strokes; ++action) {
            if (by == next_player::person) {
                person_acts();
            } else {
                bool acted = false;
                play_computer_stroke(acted);
                EXPECT_TRUE(acted) << log();
            }
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(tvln_f1.strokes_played, strokes) << log();
        EXPECT_TRUE(stroke_started_on_the_lawn()) << log();
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
        const std::string path = path_of("played_on.gam");
        save_game_as(path);
        open_game(path);
        EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
    }
};

TEST_F(opened_position_play, every_next_shot_opens_ready_for_a_person_and_the_computer) {
    const testing::scripted_choices choices(fake);
    const saved_at_case cases[] = {
        {"a ball to choose", [this] { begin_the_game(0); }, new_ball_placed, true},
        {"a new ball to put down", [this] { begin_the_game(1); }, awaiting_ball, false},
        {"a new ball put down", [this] { begin_the_game(2); }, new_ball_placed, false},
        {"a first stroke", [this] { begin_the_game(3); }, single_ball_stroke, true},
        {"a stroke", [this] { croquet_red(1); }, single_ball_stroke, false},
        {"the striker to place for croquet", [this] { croquet_red(2); }, place_for_croquet, true},
        {"the striker placed for croquet", [this] { croquet_red(3); }, place_for_croquet, false},
        {"a croquet stroke", [this] { croquet_red(4); }, croquet_stroke, true},
        // As files saved at the placement for croquet by earlier builds hold it.
        {"a croquet stroke recorded without its ratio",
         [this] {
             croquet_red(4);
             gs.recorded_operation.croquet_ratio = 0;
             record_position(0);
         },
         croquet_stroke, true},
        {"a lift shot's ball to put down",
         [this] {
             croquet_red(1);
             gs.turn_state.next_shot_state = lift_placement;
         },
         lift_placement, false},
        {"a cannon's striker to place", [this] { cannon_of(3, 0); }, place_group_3, false},
        {"a cannon's last ball to place", [this] { cannon_of(3, 2); }, place_group_3, true},
        {"a cannon of four's striker to place", [this] { cannon_of(4, 0); }, place_group_4, false},
        {"the striker to place beside the stake", [this] { stake_out_red(); }, replace_near_peg,
         true},
        {"a ball in hand to choose", [this] { yellow_in_hand(); }, awaiting_ball, true},
        {"a ball in hand to strike", [this] { yellow_to_strike_from_hand(); }, single_ball_stroke,
         true, lift_placement},
        // Its status says in hand, where the stroke would pass through the balls in play and
        // leave it unreplaced.
        {"a ball in hand on the lawn to strike",
         [this] {
             croquet_red(1);
             gs.ball_state.ball_status[1] = in_hand;
         },
         single_ball_stroke, false, lift_placement},
        {"a croquet stroke from off the lawn",
         [this] {
             croquet_red(4);
             take_ball_in_hand(1);
         },
         croquet_stroke, false, place_for_croquet},
        {"a new ball put down but off the lawn",
         [this] {
             begin_the_game(2);
             park_ball(1);
         },
         new_ball_placed, false, awaiting_ball},
    };
    const std::pair<way_back, const char*> ways[] = {
        {way_back::position_file, "its position file"},
        {way_back::game_stepped, "its game file stepped to it"},
        {way_back::put_back_by_laws, "the laws putting it back"},
    };
    for (const auto& c : cases) {
        for (const auto& [way, way_name] : ways) {
            if (way != way_back::position_file && !c.recorded) continue;
            for (const next_player by : {next_player::person, next_player::computer}) {
                SCOPED_TRACE(std::string(c.name) + " through " + way_name +
                             (by == next_player::person ? ", a person" : ", the computer"));
                restart_program();
                c.reach();
                ASSERT_EQ(state(), c.state) << log();
                const std::string path =
                    path_of(way == way_back::position_file ? "saved.pos" : "saved.gam");
                save(path, way);
                ASSERT_EQ(fake.message_texts(), std::vector<std::string>{});
                restart_program();
                bring_back(path, way);
                ASSERT_EQ(fake.message_texts(), std::vector<std::string>{});
                const int opens_at = c.opens_at.value_or(c.state);
                ASSERT_EQ(state(), opens_at) << instruction();
                if (c.opens_at) {
                    EXPECT_EQ(instruction().rfind("Place ", 0), 0u) << instruction();
                }
                expect_controls_for(opens_at);
                play_on(by);
            }
        }
    }
}

// The position reached by the placement for croquet holds the ratio its box then shows, the
// drive's, whatever ratio the turn's last croquet stroke was played with.
TEST_F(opened_position_play, the_placement_for_croquet_records_the_ratio_its_box_shows) {
    croquet_red(4);
    croquet(x_of(2), y_of(2) + 5, 4, 10);
    ASSERT_EQ(gs.croquet_ratios[0], 10);
    testing::place_ball(3, x_of(1), y_of(1) + 2);
    hit(x_of(3), y_of(3), 3);
    ASSERT_EQ(state(), place_for_croquet) << log();
    place_at(x_of(3), y_of(3) - 1);
    ASSERT_EQ(state(), croquet_stroke) << log();
    EXPECT_EQ(tvln_f1.Text3.text, "4");
    EXPECT_EQ(operation_of(gs.game_record.last_position).croquet_ratio, 4);
}

}  // namespace
}  // namespace tavelin
