#include "main_window/position_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/equipment_sizes.h"
#include "foundation/game_clock.h"
#include "foundation/texts.h"
#include "laws/turn_start.h"
#include "main_window/game_timer.h"
#include "main_window/lawn_setup.h"
#include "main_window/mouse_play_fixture.h"
#include "main_window/whole_game_fixture.h"
#include "record/record_position.h"

namespace tavelin {
namespace {

constexpr double true_radius = 3.625 / 72;

void open_frame() {
    tvln_f1.menu_options_setup.click();
}

// Types the text into a coordinate box as a person does: the box takes the focus, the text
// changes and the key is released.
void type(ui::text_box& box, const std::string& text) {
    tvln_f1.set_focus(box);
    box.set_text(text);
    int key = 0;
    box.on_key_up(key, 0);
}

void choose_clip(int b, int entry) {
    tvln_f1.Combo1[static_cast<std::size_t>(b)].set_list_index(entry);
}

class position_setup : public testing::mouse_play_test {
  protected:
    // Blue's single-ball stroke is due in the three balls' layout.
    position_setup() {
        lay_out_three_balls(1);
        gs.ball_state.next_point = {0, 2, 1, 3, 1};
    }

    // Blue at (5, 3), Red at (20, 15) and Black at (25, 30) in play; Yellow not started; ball
    // `striker` to play (0 for none).
    static void lay_out_three_balls(int striker) {
        testing::clear_lawn(striker);
        testing::place_ball(1, 5, 3);
        testing::place_ball(2, 20, 15);
        testing::place_ball(3, 25, 30);
    }

    // The same layout, no ball to play yet, in a game of the laws and type given.
    static void lay_out_three_balls_under(int laws, int game_type) {
        gs.game_options.laws = laws;
        gs.game_options.game_type = game_type;
        apply_game_options();
        lay_out_three_balls(0);
    }

    static int points_of_ball(int b) {
        return gs.turn_state.points[static_cast<std::size_t>(gs.ball_state.ball_side[b])];
    }

    int P() const { return gs.game_options.points_per_ball; }
};

TEST_F(position_setup, opening_shows_every_balls_place_and_clip_in_place_of_the_log) {
    auto& w = tvln_f1;
    open_frame();
    EXPECT_TRUE(w.Frame6.visible);
    EXPECT_FALSE(w.Frame1.visible);
    EXPECT_FALSE(w.Frame3.enabled);
    EXPECT_EQ(w.setupx[1].text, "5.000");
    EXPECT_EQ(w.Setupy[3].text, "30.000");
    EXPECT_EQ(w.setupx[4].text, "-1.000");
    EXPECT_TRUE(w.setupx[1].visible && w.Setupy[1].visible);
    EXPECT_FALSE(w.setupx[4].visible || w.Setupy[4].visible);
    // Not started, the twelve points of the course, and the pegged-out point after them.
    const auto& clips = w.Combo1[1].items;
    ASSERT_EQ(static_cast<int>(clips.size()), P() + 2);
    EXPECT_EQ(clips[0], "Not started");
    EXPECT_EQ(clips[1], gs.course.point_names[1]);
    EXPECT_EQ(clips.back(), gs.course.point_names[static_cast<std::size_t>(P() + 1)]);
    EXPECT_EQ(w.Combo1[1].list_index, 2);
    EXPECT_EQ(w.Combo1[3].list_index, 3);
    EXPECT_EQ(w.Combo1[4].list_index, 0);
    EXPECT_TRUE(w.Combo3.enabled);
    EXPECT_EQ(w.Combo3.list_index, 0);
    EXPECT_TRUE(w.optSetup[1].value);
    EXPECT_EQ(w.setup_ball, 1);
    EXPECT_EQ(gs.turn_state.striker, 1);
}

TEST_F(position_setup, the_ball_set_up_first_is_the_striker_else_the_previous_one_else_blue) {
    auto& turn = gs.turn_state;
    struct opening {
        int striker, previous, state, marked;
        bool striker_choosable;
    };
    for (const opening o :
         {opening{2, 1, single_ball_stroke, 2, true}, opening{0, 3, awaiting_ball, 3, true},
          opening{0, 0, new_ball_placed, 1, false}, opening{4, 0, croquet_stroke, 4, false}}) {
        turn.striker = o.striker;
        turn.previous_striker = o.previous;
        turn.next_shot_state = o.state;
        open_frame();
        EXPECT_EQ(tvln_f1.setup_ball, o.marked) << o.striker << " " << o.previous;
        EXPECT_TRUE(tvln_f1.optSetup[static_cast<std::size_t>(o.marked)].value);
        EXPECT_EQ(tvln_f1.Combo3.enabled, o.striker_choosable) << o.state;
        EXPECT_EQ(tvln_f1.Combo3.list_index, o.striker - 1);
        EXPECT_EQ(turn.striker, o.striker);
        tvln_f1.SSCommand1[1].click();
    }
}

TEST_F(position_setup, typed_coordinates_keep_the_ball_on_the_lawn_by_the_true_radius) {
    // The true radius, not the eight-fold one, keeps a ball from the boundary.
    gs.display_settings.magnification = 8;
    scale_object_dimensions();
    auto& w = tvln_f1;
    open_frame();
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    struct typing {
        bool east_west;
        const char* text;
        double x, y;  // where Red then lies
        int beeps;
    };
    const typing cases[] = {
        {true, "0.05", 20, 15, 1},       // under 3.625/72 of a yard
        {true, "0.06", 0.06, 15, 1},     // a true radius and a little from the west boundary
        {true, "27.95", 0.06, 15, 2},    // beyond W - r
        {true, "27.94", 27.94, 15, 2},   //
        {false, "34.95", 27.94, 15, 3},  // beyond L - r
        {false, "34.9", 27.94, 34.9, 3},
        {false, ".", 27.94, 34.9, 3},  // no number yet: nothing happens
        {false, "", 27.94, 34.9, 3},
    };
    ASSERT_NEAR(W - true_radius, 27.9497, 1e-4);
    ASSERT_NEAR(L - true_radius, 34.9497, 1e-4);
    for (const typing& t : cases) {
        type(t.east_west ? w.setupx[2] : w.Setupy[2], t.text);
        EXPECT_EQ(w.setup_ball, 2) << t.text;
        EXPECT_DOUBLE_EQ(x_of(2), t.x) << t.text;
        EXPECT_DOUBLE_EQ(y_of(2), t.y) << t.text;
        EXPECT_EQ(fake.beeps, t.beeps) << t.text;
    }
}

TEST_F(position_setup, a_typed_coordinate_onto_a_taken_spot_changes_nothing_without_a_beep) {
    auto& w = tvln_f1;
    open_frame();
    type(w.setupx[2], "5");
    ASSERT_DOUBLE_EQ(x_of(2), 5);
    // Red would lie on Blue, then on the peg.
    type(w.Setupy[2], "3.1");
    EXPECT_DOUBLE_EQ(y_of(2), 15);
    EXPECT_EQ(w.Setupy[2].text, "3.1");
    type(w.setupx[2], "14");
    type(w.Setupy[2], "17.5");
    EXPECT_DOUBLE_EQ(x_of(2), 14);
    EXPECT_DOUBLE_EQ(y_of(2), 15);
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(position_setup, the_coordinate_boxes_take_only_decimal_keys) {
    auto& box = tvln_f1.Setupy[1];
    for (const char typed : {'7', '.', '-', 'a'}) {
        int key = typed;
        box.on_key_press(key);
        EXPECT_EQ(key, typed == '7' || typed == '.' ? typed : 0) << typed;
    }
    EXPECT_EQ(fake.beeps, 2);
}

TEST_F(position_setup, lawn_clicks_at_and_beyond_the_bounds_place_the_set_up_ball) {
    auto& w = tvln_f1;
    open_frame();
    ui::select_option(w.optSetup, 2);
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    struct lawn_click {
        double x, y;
        int button;
        double placed_x, placed_y;
        int beeps;
    };
    const lawn_click cases[] = {
        {0.01, 20, ui::left_button, 20, 15, 1},  // on the lawn but within a radius of the edge
        // A true radius from the edge, taken to three decimals, is 0.05: still within it.
        {true_radius, 20, ui::left_button, 20, 15, 2},
        {0.051, 20, ui::left_button, 0.051, 20, 2},
        {W - 0.05, 20, ui::left_button, 0.051, 20, 3},
        {W - 0.051, 20, ui::right_button, W - 0.051, 20, 3},
        {10, L - 0.0504, ui::left_button, W - 0.051, 20, 4},
        {10, 0.0514, ui::left_button, 10, 0.051, 4},
        {-1.5, 20, ui::left_button, 10, 0.051, 5},      // beyond the area of the lawn's clicks
        {W + 1.01, 20, ui::left_button, 10, 0.051, 6},  //
        {14, 17.5, ui::left_button, 10, 0.051, 6},      // the peg's spot: silently refused
        {5.1, 3, ui::left_button, 10, 0.051, 6},        // Blue's spot
        {12.3456, 20.0004, ui::left_button, 12.346, 20, 6},
    };
    for (const lawn_click& c : cases) {
        click(c.x, c.y, c.button);
        EXPECT_NEAR(x_of(2), c.placed_x, 1e-12) << c.x << ", " << c.y;
        EXPECT_NEAR(y_of(2), c.placed_y, 1e-12) << c.x << ", " << c.y;
        EXPECT_EQ(fake.beeps, c.beeps) << c.x << ", " << c.y;
    }
    EXPECT_EQ(w.setupx[2].text, "12.346");
    EXPECT_EQ(w.Setupy[2].text, "20");
    // The redraws after the moves leave the log hidden and the play controls disabled.
    EXPECT_FALSE(w.Frame1.visible);
    EXPECT_FALSE(w.Frame3.enabled);
    EXPECT_EQ(gs.turn_state.next_shot_state, single_ball_stroke);
}

TEST_F(position_setup, a_ball_off_the_lawn_is_not_moved_by_a_click_and_no_striker_beeps) {
    auto& w = tvln_f1;
    open_frame();
    ui::select_option(w.optSetup, 4);
    click(10, 10);
    EXPECT_DOUBLE_EQ(x_of(4), -1);
    EXPECT_EQ(fake.beeps, 0);
    ui::select_option(w.optSetup, 1);
    w.Combo3.set_list_index(-1);
    click(10, 10);
    EXPECT_DOUBLE_EQ(x_of(1), 5);
    EXPECT_EQ(fake.beeps, 1);
}

TEST_F(position_setup, ok_with_a_ball_in_play_not_yet_on_the_lawn_is_refused) {
    auto& w = tvln_f1;
    const int position = gs.game_record.position_number;
    open_frame();
    choose_clip(4, 1);
    EXPECT_EQ(gs.ball_state.ball_status[4], in_play);
    EXPECT_TRUE(w.setupx[4].visible);
    w.SSCommand1[0].click();
    EXPECT_TRUE(w.Frame6.visible);
    EXPECT_EQ(w.focus, &w.setupx[4]);
    EXPECT_EQ(w.setup_ball, 4);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(gs.game_record.position_number, position);
}

TEST_F(position_setup, ok_with_a_pegged_out_striker_is_refused_with_its_message) {
    auto& w = tvln_f1;
    open_frame();
    choose_clip(1, P() + 1);
    EXPECT_EQ(gs.ball_state.ball_status[1], pegged_out);
    EXPECT_EQ(gs.ball_state.next_point[1], P() + 1);
    EXPECT_DOUBLE_EQ(x_of(1), -1);
    EXPECT_FALSE(w.setupx[1].visible);
    w.SSCommand1[0].click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "You cannot define the striker's ball as pegged out.");
    EXPECT_EQ(fake.messages[0].caption, program_title);
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_TRUE(w.Frame6.visible);
}

TEST_F(position_setup, ok_makes_the_arranged_position_the_current_one_of_the_record) {
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    turn.striker = 0;
    turn.previous_striker = 1;
    turn.next_shot_state = awaiting_ball;
    turn.points = {0, 9, 9};
    const int position = gs.game_record.position_number;
    gs.recorded_operation.strength = 7;
    open_frame();
    w.Combo3.set_list_index(1);  // Red plays next
    click(12, 12);               // Blue, the previous striker, is set up
    choose_clip(1, 4);
    choose_clip(3, 2);
    w.SSCommand1[0].click();

    EXPECT_FALSE(w.Frame6.visible);
    EXPECT_TRUE(w.Frame1.visible);
    EXPECT_TRUE(w.Frame3.enabled);
    EXPECT_EQ(turn.striker, 2);
    EXPECT_EQ(turn.next_shot_state, single_ball_stroke);
    // Red was in play already: it plays on as choosing its ball makes it play.
    EXPECT_EQ(w.Label7.caption, "Red to play");
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(w.Ball[static_cast<std::size_t>(b)].enabled) << b;
    // Blue and Black have passed 3 and 1 points, Red and Yellow none.
    EXPECT_EQ(points_of_ball(1), 4);
    EXPECT_EQ(points_of_ball(2), 0);
    const auto& sides = gs.ball_state.ball_side;
    EXPECT_EQ(w.Panel3D4[static_cast<std::size_t>(sides[1])].caption, "4");
    EXPECT_EQ(w.Panel3D4[static_cast<std::size_t>(sides[2])].caption, "0");
    // The position replaced the current one.
    EXPECT_EQ(gs.game_record.position_number, position);
    EXPECT_EQ(w.Text2.text, "Position  " + std::to_string(position) + " recorded");
    const auto state = recorded_state(position);
    EXPECT_DOUBLE_EQ(state->ball_state.ball_x[1], 12);
    EXPECT_EQ(state->ball_state.next_point[1], 4);
    EXPECT_EQ(state->turn_state.striker, 2);
    EXPECT_EQ(state->recorded_operation.strength, 0);
    EXPECT_EQ(fake.beeps, 0);
}

// Black's turn has ended and its stroke's lines end the log; Yellow, the next ball, is not in the
// game yet.  Set up in play, it plays as a confirmed placement starts it, whichever code of laws
// the game follows, and a jump stroke may be its first.
TEST_F(position_setup, ok_bringing_the_striker_into_play_starts_its_first_stroke) {
    struct first_stroke {
        int laws, type;
        bool placed_before;  // Yellow was put on its starting line, not yet confirmed
        bool removal_allowed;
    };
    const first_stroke cases[] = {
        {association_laws, 0, false, false},
        {usca_laws, 0, false, true},
        {wcf_golf_laws, golf_13, false, true},
        {wcf_golf_laws, golf_13, true, true},
    };
    auto& w = tvln_f1;
    for (const first_stroke& c : cases) {
        SCOPED_TRACE(std::to_string(c.laws) + (c.placed_before ? " placed" : ""));
        lay_out_three_balls_under(c.laws, c.type);
        auto& turn = gs.turn_state;
        turn.previous_striker = 3;
        turn.next_shot_state = awaiting_ball;
        w.Text2.set_text("Black stops rolling and comes to rest (2.9277 secs)");
        record_position(1);
        const int position = gs.game_record.position_number;
        w.Command3D5.enabled = false;
        if (c.placed_before) {
            start_turn(4);
            click(20, 5);
            ASSERT_EQ(turn.next_shot_state, new_ball_placed);
        }
        open_frame();
        w.Combo3.set_list_index(3);
        choose_clip(4, 1);
        if (!c.placed_before) {
            ui::select_option(w.optSetup, 4);
            click(20, 5);
        }
        w.SSCommand1[0].click();

        EXPECT_EQ(w.Text2.text, "Position  " + std::to_string(position) + " recorded");
        EXPECT_EQ(w.Label7.caption, "Yellow to play first shot");
        EXPECT_EQ(turn.next_shot_state, single_ball_stroke);
        EXPECT_EQ(w.Command3D5.enabled, c.removal_allowed);
        EXPECT_TRUE(w.Gauge1[1].visible && w.Text1[1].visible && w.Spin1[1].visible);
        // A person types only into a box that shows.
        if (w.Text1[1].visible) w.Text1[1].set_text("20");
        w.Text1[0].set_text("10");
        const auto [x, y] = from_ball(4, 0, 10);
        click(x, y);
        EXPECT_EQ(gs.motion_record_store.motion_records[4][0].motion_status(), airborne);
        EXPECT_EQ(operation_of(position).jump_angle, 20);
    }
}

// A striker is set, its turn under way; another ball chosen to play next starts its own turn, as
// choosing its ball starts one, whichever code of laws the game follows.
TEST_F(position_setup, ok_with_another_ball_to_play_names_it_and_tells_it_to_play) {
    struct chosen_striker {
        int laws, type;
        int striker;
        bool continuation;  // the striker has the continuation stroke of its croquet to play
        int chosen;
        const char *name, *instruction;
        int state;
    };
    const chosen_striker cases[] = {
        {association_laws, standard_26, 3, true, 2, "Red", "Red to play", single_ball_stroke},
        {association_laws, standard_26, 3, true, 3, "Black", "Black to play continuation shot",
         single_ball_stroke},
        {association_laws, standard_26, 3, true, 4, "Yellow", "Place Yellow on A or B baulk line",
         awaiting_ball},
        {usca_laws, standard_26, 3, true, 2, "Red", "Red to play", single_ball_stroke},
        {wcf_golf_laws, golf_13, 2, false, 3, "Black", "Black to play", single_ball_stroke},
    };
    auto& w = tvln_f1;
    auto& turn = gs.turn_state;
    for (const chosen_striker& c : cases) {
        SCOPED_TRACE(std::to_string(c.laws) + ": " + c.instruction);
        lay_out_three_balls_under(c.laws, c.type);
        Ball_Click(c.striker);
        if (c.continuation) {
            turn.continuation_bisque = 1;
            w.Label7.caption = "Black to play continuation shot";
        }
        record_position(1);
        const int position = gs.game_record.position_number;
        open_frame();
        w.Combo3.set_list_index(c.chosen - 1);
        w.SSCommand1[0].click();

        const int player = gs.ball_state.ball_player[c.chosen];
        const std::string& player_name =
            gs.player_entry.player_names[static_cast<std::size_t>(player)];
        EXPECT_EQ(w.Label7.caption, c.instruction);
        EXPECT_EQ(w.Label3.caption, c.name);
        EXPECT_EQ(w.Label4.caption.rfind(player_name + " (", 0), 0u) << w.Label4.caption;
        EXPECT_EQ(turn.next_shot_state, c.state);
        const bool continues = c.continuation && c.chosen == c.striker;
        EXPECT_EQ(turn.continuation_bisque, continues ? 1 : 0);
        position_controls shown;
        const auto recorded = recorded_state(position, &shown);
        EXPECT_EQ(shown.instruction, c.instruction);
        EXPECT_EQ(recorded->turn_state.striker, c.chosen);
        EXPECT_EQ(recorded->turn_state.continuation_bisque, turn.continuation_bisque);
    }
}

TEST_F(position_setup, ok_without_a_striker_disables_only_the_buttons_of_pegged_out_balls) {
    auto& w = tvln_f1;
    gs.turn_state.striker = 0;
    gs.turn_state.next_shot_state = awaiting_ball;
    for (auto& button : w.Ball) button.enabled = true;
    open_frame();
    choose_clip(3, P() + 1);
    w.SSCommand1[0].click();
    EXPECT_FALSE(w.Frame6.visible);
    EXPECT_FALSE(w.Ball[3].enabled);
    EXPECT_TRUE(w.Ball[1].enabled && w.Ball[2].enabled && w.Ball[4].enabled);
    EXPECT_EQ(gs.turn_state.next_shot_state, awaiting_ball);
    EXPECT_EQ(points_of_ball(3), 1 + P());  // Blue is for hoop 2
}

TEST_F(position_setup, cancel_puts_back_every_ball_and_the_striker) {
    auto& w = tvln_f1;
    const int position = gs.game_record.position_number;
    const auto before = gs.ball_state;
    open_frame();
    ui::select_option(w.optSetup, 3);
    click(9, 9);
    choose_clip(3, P() + 1);
    choose_clip(4, 5);
    w.Combo3.set_list_index(3);
    type(w.setupx[1], "6");
    w.SSCommand1[1].click();
    EXPECT_FALSE(w.Frame6.visible);
    EXPECT_TRUE(w.Frame1.visible);
    EXPECT_TRUE(w.Frame3.enabled);
    EXPECT_EQ(gs.turn_state.striker, 1);
    EXPECT_EQ(gs.ball_state.ball_x, before.ball_x);
    EXPECT_EQ(gs.ball_state.ball_y, before.ball_y);
    EXPECT_EQ(gs.ball_state.next_point, before.next_point);
    EXPECT_EQ(gs.ball_state.ball_status, before.ball_status);
    EXPECT_EQ(gs.game_record.position_number, position);
}

TEST_F(position_setup, clip_choices_are_ignored_while_the_frame_is_closed) {
    choose_clip(1, 0);
    EXPECT_EQ(gs.ball_state.ball_status[1], in_play);
    EXPECT_DOUBLE_EQ(x_of(1), 5);
}

class golf_position_setup : public position_setup {
  protected:
    // A golf game of the given type, every ball in play for hoop 1.
    void golf_game(int type) {
        gs.game_options.laws = wcf_golf_laws;
        gs.game_options.game_type = type;
        apply_game_options();
        testing::place_ball(4, 10, 25);
        gs.ball_state.next_point = {0, 1, 1, 1, 1};
        open_frame();
    }

    std::string prompt(int lowest, int highest) const {
        return "Please specify points scored by " +
               tvln_f1.Panel3D5[static_cast<std::size_t>(gs.ball_state.ball_side[1])].caption +
               " - must be between " + std::to_string(lowest) + " and " + std::to_string(highest);
    }
};

TEST_F(golf_position_setup, a_clip_puts_every_ball_on_the_point_and_asks_how_the_points_fell) {
    struct sharing {
        int type, point;
        std::vector<std::string> answers;
        int lowest, highest;  // of the prompt; equal when there is none
        int asked, first_side;
    };
    const sharing cases[] = {
        {9, 3, {"2"}, 0, 2, 1, 2},            // 13 points: two played, either side may have both
        {9, 3, {"5", "x", "1"}, 0, 2, 3, 1},  // answers out of bounds are asked again
        {9, 3, {}, 0, 2, 1, 1},               // a cancelled prompt takes the even share offered
        {8, 6, {"2"}, 2, 3, 1, 2},            // 7 points: neither side may hold 4 of the 5
        {9, 1, {}, 0, 0, 0, 0},               // nothing played, nothing asked
        {8, 7, {}, 3, 3, 0, 3},               // 6 played in a 7-point game: 3 each
    };
    for (const sharing& s : cases) {
        golf_game(s.type);
        fake.input_prompts.clear();
        fake.beeps = 0;
        fake.input_texts.assign(s.answers.begin(), s.answers.end());
        choose_clip(2, s.point);
        ASSERT_EQ(static_cast<int>(fake.input_prompts.size()), s.asked) << s.type << s.point;
        if (s.asked > 0) {
            EXPECT_EQ(fake.input_prompts[0], prompt(s.lowest, s.highest));
        }
        EXPECT_EQ(fake.beeps, s.asked - 1 > 0 ? s.asked - 1 : 0);
        EXPECT_EQ(points_of_ball(1), s.first_side) << s.type << " " << s.point;
        EXPECT_EQ(points_of_ball(2), s.point - 1 - s.first_side);
        for (int b = 1; b <= 4; ++b) {
            const auto i = static_cast<std::size_t>(b);
            EXPECT_EQ(gs.ball_state.next_point[i], s.point);
            EXPECT_EQ(gs.ball_state.next_point_at_turn_start[i], s.point);
            EXPECT_EQ(tvln_f1.Combo1[i].list_index, s.point);
            EXPECT_TRUE(tvln_f1.setupx[i].visible);
        }
        tvln_f1.SSCommand1[1].click();
    }
}

TEST_F(golf_position_setup, a_ball_not_started_takes_the_later_balls_with_it_and_the_points) {
    auto& w = tvln_f1;
    golf_game(9);
    fake.input_texts = {"1"};
    choose_clip(2, 3);
    ASSERT_EQ(points_of_ball(1), 1);
    // No pegged-out entry in golf.
    EXPECT_EQ(static_cast<int>(w.Combo1[1].items.size()), P() + 1);
    choose_clip(3, 0);
    const auto& balls = gs.ball_state;
    for (int b : {3, 4}) {
        EXPECT_EQ(balls.ball_status[b], not_started) << b;
        EXPECT_EQ(balls.next_point[b], 1);
        EXPECT_DOUBLE_EQ(balls.ball_x[b], -1);
        EXPECT_EQ(w.Combo1[static_cast<std::size_t>(b)].list_index, 0);
        EXPECT_FALSE(w.setupx[static_cast<std::size_t>(b)].visible);
    }
    for (int b : {1, 2}) {
        EXPECT_EQ(balls.ball_status[b], in_play) << b;
        EXPECT_EQ(balls.next_point[b], 1);
        EXPECT_EQ(w.Combo1[static_cast<std::size_t>(b)].list_index, 1);
    }
    EXPECT_EQ(points_of_ball(1), 0);
    EXPECT_EQ(points_of_ball(2), 0);
}

TEST_F(golf_position_setup, cancel_puts_back_the_points_a_clip_shared_out) {
    golf_game(9);
    tvln_f1.SSCommand1[1].click();
    gs.turn_state.points = {0, 1, 2};
    open_frame();
    const auto turn_start = gs.ball_state.next_point_at_turn_start;
    fake.input_texts = {"0"};
    choose_clip(1, 5);
    tvln_f1.SSCommand1[1].click();
    EXPECT_EQ(gs.turn_state.points, (per_side<int>{0, 1, 2}));
    EXPECT_EQ(gs.ball_state.next_point_at_turn_start, turn_start);
    EXPECT_EQ(gs.ball_state.next_point, (per_ball<int>{0, 1, 1, 1, 1}));
}

// Games whose balls were all put in play by hand, then played on with a stroke every 20 s.
class set_up_game : public testing::whole_game_test {
  protected:
    // In the open frame, ball b's place is typed into its boxes.
    static void set_up_ball_at(int b, double x, double y) {
        const auto i = static_cast<std::size_t>(b);
        type(tvln_f1.setupx[i], plain_number_text(x));
        type(tvln_f1.Setupy[i], plain_number_text(y));
    }

    // At "Select a ball to play": every ball in play for the first point, Blue 0.6 yd short of
    // it and the others clear of the first two points and of the centre.
    static void set_up_every_ball_for_the_first_point() {
        open_frame();
        const double spots[4][2] = {{7, 6.4}, {10, 12}, {4, 20}, {10, 24}};
        for (int b = 1; b <= 4; ++b) {
            choose_clip(b, 1);
            set_up_ball_at(b, spots[b - 1][0], spots[b - 1][1]);
        }
        tvln_f1.SSCommand1[0].click();
    }

    // The next stroke, 20 s after the last: the first ball that may play is chosen when none
    // is, and taps a yard east.
    void tap_after_a_pause() {
        fake.clock_ms += pause_ms;
        ++pauses;
        if (gs.turn_state.striker == 0) choose(enabled_balls().front());
        const int s = gs.turn_state.striker;
        hit(x_of(s) + 5, y_of(s), 1);
    }

    // The clock shows at least the pauses since the first stroke, however the strokes went.
    void expect_clock_to_hold_the_pauses() const {
        Timer1_Timer();
        EXPECT_GE(tvln_f1.Label2.caption, clock_text(pauses * pause_ms / 1000.0)) << log();
    }

    // Every position of the record holds at least the time of the one before it.
    static void expect_recorded_times_to_go_forward() {
        double before = 0;
        for (int n = 1; n <= gs.game_record.last_position; ++n) {
            position_controls shown;
            recorded_state(n, &shown);
            EXPECT_GE(shown.elapsed_seconds, before) << "position " << n;
            before = shown.elapsed_seconds;
        }
    }

    static constexpr std::uint32_t pause_ms = 20'000;
    int pauses = 0;
};

// Set Up Position at the start and again in the middle of the game: under every code the clock
// runs from Blue's first stroke, through hoop 1, and never goes back, neither on the screen nor
// in the record, whether the first turn goes on with a continuation or ends with the point.
TEST_F(set_up_game, the_clock_runs_forward_after_set_up_at_the_start_and_in_the_middle) {
    struct code {
        int laws, type;
    };
    for (const code c : {code{association_laws, four_point}, code{usca_laws, four_point},
                         code{wcf_golf_laws, golf_7}}) {
        SCOPED_TRACE(c.laws);
        new_game(c.laws, c.type);
        pauses = 0;
        set_up_every_ball_for_the_first_point();
        choose(1);
        hit(7, 20, 3);
        ASSERT_TRUE(logged("Blue completes running of " + gs.course.point_names[1])) << log();
        for (int stroke = 0; stroke < 4; ++stroke) {
            tap_after_a_pause();
            expect_clock_to_hold_the_pauses();
        }
        ASSERT_GT(gs.turn_state.number_of_turns, 2);

        open_frame();
        set_up_ball_at(1, 8, 12);
        tvln_f1.SSCommand1[0].click();
        ASSERT_FALSE(tvln_f1.Frame6.visible);
        ASSERT_EQ(x_of(1), 8);
        ASSERT_EQ(y_of(1), 12);
        expect_clock_to_hold_the_pauses();
        for (int stroke = 0; stroke < 3; ++stroke) {
            tap_after_a_pause();
            expect_clock_to_hold_the_pauses();
        }
        expect_recorded_times_to_go_forward();
        EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
    }
}

}  // namespace
}  // namespace tavelin
