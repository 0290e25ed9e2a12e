/*
 * Drives the split shot window tvln_f6 through its boxes, buttons, diagrams and menu, and checks
 * the captions, recorded drawings and game state that follow. Boxes 0 to 2 (hardness, split angle,
 * ratio) yield panels 0 to 2 (striker's distance, croqueted ball's distance, striker's angle).
 * Boxes 3 to 5 take those three quantities as wanted and yield panels 3 to 5, the stroke that
 * brings them about. A change to a box is worked out at once, so the order of typing matters. The
 * window is a global that outlives each test, so tests that need a clean one assign a new
 * split_shot_window.
 */
#include "tools/split_shot_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/view_records.h"
#include "main_window/main_window.h"
#include "main_window/recording_canvas.h"
#include "main_window/startup.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::drawn_shape;
using testing::recording_canvas;

class split_shot_window_test : public testing::game_test {
  protected:
    split_shot_window_test() {
        start_program({});
        // The margins of the diagrams depend on the ball radius, so the dimensions are scaled
        // before anything is shown.
        scale_object_dimensions();
        tvln_f6.attach_diagram(0, &left);
        tvln_f6.attach_diagram(1, &right);
    }
    // The canvases are members of this fixture and die with it while the window lives on, so it
    // has to let go of them here or it would keep pointers to destroyed objects.
    ~split_shot_window_test() override {
        tvln_f6.attach_diagram(0, nullptr);
        tvln_f6.attach_diagram(1, nullptr);
    }

    static void show() { ui::show_form(tvln_f6); }

    // Setting the text counts as an edit: the window has recalculated, or beeped at a bad value,
    // by the time this returns.
    static void type_into(std::size_t box, const std::string& text) {
        tvln_f6.Text1[box].set_text(text);
    }

    static std::vector<std::string> results() {
        std::vector<std::string> shown;
        for (const auto& panel : tvln_f6.Panel3D2) shown.push_back(panel.caption);
        return shown;
    }

    // What a diagram shows: the shapes drawn since it was last cleared.
    static recording_canvas shown(const recording_canvas& c) {
        recording_canvas last;
        for (const auto& shape : c.shapes) {
            // Drops what came before but keeps the clear itself, so a picture that has been
            // cleared starts with that shape.
            if (shape.kind == drawn_shape::clear) last.shapes.clear();
            last.shapes.push_back(shape);
        }
        return last;
    }

    // Collects all the text in the picture and not just the mark, so an unexpected caption would
    // fail the comparisons too.
    static std::vector<std::string> impossible_texts(const recording_canvas& c) {
        std::vector<std::string> texts;
        for (const auto& shape : shown(c).shapes)
            if (shape.kind == drawn_shape::text) texts.push_back(shape.words);
        return texts;
    }

    recording_canvas left, right;
};

TEST_F(split_shot_window_test, opens_with_a_four_to_one_roll_worked_out_both_ways) {
    show();
    const auto& w = tvln_f6;
    EXPECT_EQ(w.caption, "TAVELIN Version 2.1.7  -  Split Shots");
    EXPECT_EQ(w.width, 9150);
    EXPECT_EQ(w.height, 8500);
    const std::vector<std::string> boxes = {"20", "0", "4", "4", "16", "0"};
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(w.Text1[i].text, boxes[i]);
    // A ratio of 4 shares out 20 as 20 / 5 = 4 and 16. The right side starts from those distances
    // and finds 4 + 16 = 20 and 16 / 4 = 4 again.
    EXPECT_EQ(results(),
              (std::vector<std::string>{"4.000", "16.000", "0.000", "20.000", "0.000", "4.0000"}));
    EXPECT_FALSE(w.Combo1.visible);
    EXPECT_EQ(w.Combo1.items, (std::vector<std::string>{"Split angle", "Aim at midpoint (1)",
                                                        "Aim at midpoint (2)"}));
    EXPECT_EQ(w.Combo1.list_index, 0);
    EXPECT_TRUE(impossible_texts(left).empty());
    EXPECT_TRUE(impossible_texts(right).empty());
}

TEST_F(split_shot_window_test, both_sides_follow_the_chosen_model) {
    struct stroke_case {
        int model;
        const char *hardness, *angle, *ratio;
        std::vector<std::string> played;
        const char *striker, *croqueted, *striker_angle;
        std::vector<std::string> wanted;
    };
    // Played distances add up to the hardness. In models 0 and 1 the croqueted ball goes hardness
    // * cos(angle) * ratio / (1 + ratio), so 20 * 0.8660 * 0.8 = 13.856; model 2 squares the
    // cosine, so 20 * 0.75 * 0.8 = 12.000. Model 0 doubles the split angle for the striker, 30 to
    // 60, and halves it on the way back, 30 to 15; the other two models give different angles.
    const stroke_case cases[] = {
        {0,
         "20",
         "30",
         "4",
         {"6.144", "13.856", "60.000"},
         "4",
         "16",
         "30",
         {"20.000", "15.000", "4.8214"}},
        {0,
         "15",
         "10",
         "2",
         {"5.152", "9.848", "20.000"},
         "10",
         "5",
         "45",
         {"15.000", "22.500", "0.5644"}},
        {1,
         "20",
         "30",
         "4",
         {"6.144", "13.856", "81.252"},
         "4",
         "16",
         "30",
         {"20.000", "5.720", "4.1021"}},
        {1,
         "20",
         "60",
         "4",
         {"12.000", "8.000", "82.833"},
         "2",
         "30",
         "60",
         {"32.000", "3.147", "15.3709"}},
        {2,
         "20",
         "30",
         "4",
         {"8.000", "12.000", "80.073"},
         "4",
         "16",
         "30",
         {"20.000", "5.855", "4.2195"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hardness) + " " + c.angle + " " + c.ratio);
        show();
        tvln_f6.Combo1.set_list_index(c.model);
        EXPECT_EQ(gs.split_methodology, c.model);
        // The boxes change one at a time, so each step mixes new values with those of the case
        // before. These mixtures have to be defined as well, or the count of beeps below would not
        // be 0.
        type_into(0, c.hardness);
        type_into(1, c.angle);
        type_into(2, c.ratio);
        type_into(3, c.striker);
        type_into(4, c.croqueted);
        type_into(5, c.striker_angle);
        std::vector<std::string> expected = c.played;
        expected.insert(expected.end(), c.wanted.begin(), c.wanted.end());
        EXPECT_EQ(results(), expected);
        EXPECT_EQ(fake.beeps, 0);
    }
}

TEST_F(split_shot_window_test, a_copied_stop_shot_comes_back_as_the_stroke_it_was) {
    show();
    // The striker's ball goes 20 / 11 = 1.818 and the croqueted ball the remaining 18.182. A ratio
    // of 10 is the highest that can be played, which leaves no room for a rounding error.
    type_into(2, "10");
    EXPECT_EQ(results()[0], "1.818");
    EXPECT_EQ(results()[1], "18.182");
    // Button 0 copies the left results into the right boxes; button 1, used in the next test,
    // copies the right results into the left boxes.
    tvln_f6.SSCommand1[0].click();
    // The boxes show the rounded results, and stand for the unrounded ones.
    EXPECT_EQ(tvln_f6.Text1[3].text, "1.818");
    EXPECT_EQ(tvln_f6.Text1[4].text, "18.182");
    EXPECT_EQ(tvln_f6.Text1[5].text, "0.000");
    EXPECT_EQ(results()[3], "20.000");
    EXPECT_EQ(results()[5], "10.0000");
    EXPECT_TRUE(impossible_texts(right).empty());

    // Retyped, the boxes are only what they show: the ratio comes out above 10.
    type_into(3, "1.81");
    type_into(3, "1.818");
    type_into(4, "18.18");
    type_into(4, "18.182");
    EXPECT_EQ(results()[5], "10.0011");
    EXPECT_EQ(impossible_texts(right), (std::vector<std::string>{"Impossible shot to execute"}));
}

TEST_F(split_shot_window_test, a_stroke_worked_out_and_copied_back_gives_the_wanted_result) {
    for (const int model : {0, 1}) {
        SCOPED_TRACE(model);
        show();
        tvln_f6.Combo1.set_list_index(model);
        type_into(3, "3");
        type_into(4, "11");
        type_into(5, "35");
        // The stroke found on the right becomes the input on the left, which then has to return
        // the 3, 11 and 35 typed above.
        tvln_f6.SSCommand1[1].click();
        // A result can be empty, so all three are checked before they are read. A copy of the
        // rounded captions would miss the tolerance of 1e-9; the unrounded values meet it.
        ASSERT_TRUE(tvln_f6.results[0] && tvln_f6.results[1] && tvln_f6.results[2]);
        EXPECT_NEAR(*tvln_f6.results[0], 3, 1e-9);
        EXPECT_NEAR(*tvln_f6.results[1], 11, 1e-9);
        EXPECT_NEAR(*tvln_f6.results[2], 35, 1e-9);
    }
}

TEST_F(split_shot_window_test, shots_that_cannot_be_played_are_worked_out_drawn_and_marked) {
    struct shot_case {
        std::vector<std::pair<std::size_t, const char*>> typed;
        bool left_impossible, right_impossible;
        const char* wanted_ratio;
    };
    // The order inside a case matters. In the last one the angle goes to 90 before the distance
    // goes to 0, because a croqueted distance of 0 at the opening angle of 0 is refused with a
    // beep.
    const shot_case cases[] = {
        {{{2, "0.5"}}, true, false, "4.0000"},  // a ratio below 1
        {{{2, "11"}}, true, false, "4.0000"},   // a ratio above 10
        {{{5, "85"}}, false, true, "-2.1199"},  // a split that needs a negative ratio
        // Straight out at a right angle with the croqueted ball still: accepted, ratio 0.
        {{{5, "90"}, {4, "0"}}, false, true, "0.0000"},
    };
    for (const auto& c : cases) {
        // A new window brings back the opening boxes but has no canvases, so both are attached
        // again before it is shown.
        tvln_f6 = split_shot_window();
        tvln_f6.attach_diagram(0, &left);
        tvln_f6.attach_diagram(1, &right);
        show();
        for (const auto& [box, text] : c.typed) type_into(box, text);
        SCOPED_TRACE(c.wanted_ratio);
        EXPECT_EQ(fake.beeps, 0);
        EXPECT_EQ(results()[5], c.wanted_ratio);
        // An impossible shot is not an undefined one: its numbers still appear, there is no beep,
        // and the mark in the diagram is the sign of it.
        for (const auto& shown : results()) EXPECT_NE(shown, " -");
        const std::vector<std::string> marked = {"Impossible shot to execute"};
        EXPECT_EQ(impossible_texts(left), c.left_impossible ? marked : std::vector<std::string>{});
        EXPECT_EQ(impossible_texts(right),
                  c.right_impossible ? marked : std::vector<std::string>{});
    }
}

TEST_F(split_shot_window_test, boxes_that_leave_a_side_undefined_are_refused_with_the_focus) {
    struct refusal {
        std::size_t box;
        const char* text;
        // A bad box on the left blanks all six panels, the right side's included, while a bad box
        // on the right leaves panels 0 to 2 standing.
        std::size_t first_blank;  // panels from this one on show " -"
    };
    // An angle of exactly 90 is accepted elsewhere, so 90.5 and 91 test just beyond the limit. The
    // croqueted distance of 0 is refused here because the striker's angle is still 0.
    const refusal cases[] = {
        {0, "", 0},  {0, "0", 0},  {0, ".", 0}, {1, "90.5", 0},
        {3, "0", 3}, {5, "91", 3}, {4, "0", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " '" + c.text + "'");
        tvln_f6 = split_shot_window();
        tvln_f6.attach_diagram(0, &left);
        tvln_f6.attach_diagram(1, &right);
        show();
        // Both are reset after the showing, which draws as well, so that what is checked below
        // comes from the typed text alone.
        fake.beeps = 0;
        right.shapes.clear();
        type_into(c.box, c.text);
        EXPECT_EQ(fake.beeps, 1);
        EXPECT_EQ(tvln_f6.focus, &tvln_f6.Text1[c.box]);
        const auto shown = results();
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i] == " -", i >= c.first_blank) << i;
        // The refused side's diagram stays as it was.
        EXPECT_TRUE(right.shapes.empty());
    }
    // Beeps follow the Sound option.
    gs.display_settings.sound = 0;
    fake.beeps = 0;
    type_into(0, "");
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(split_shot_window_test, the_diagrams_draw_both_balls_paths_and_the_line_of_the_strike) {
    show();
    // Both angles have to differ from 0, or the striker's ball would run straight up as well and
    // not end to the right of its start.
    type_into(1, "20");
    type_into(5, "30");
    // Blue: the striker's ball where it lies and where it stops; light red: the croqueted ball.
    const long blue = palette_colour(1), light_red = palette_colour(12), grey = palette_colour(8);
    for (const recording_canvas& drawn : {left, right}) {
        const recording_canvas picture = shown(drawn);
        const recording_canvas* c = &picture;
        EXPECT_EQ(c->shapes.front().kind, drawn_shape::clear);
        const auto striker = c->of(drawn_shape::circle, blue);
        const auto croqueted = c->of(drawn_shape::circle, light_red);
        ASSERT_EQ(striker.size(), 2u);
        ASSERT_EQ(croqueted.size(), 2u);
        EXPECT_EQ(c->of(drawn_shape::line, blue).size(), 1u);
        EXPECT_EQ(c->of(drawn_shape::line, light_red).size(), 1u);
        const auto strike = c->of(drawn_shape::line, grey);
        ASSERT_EQ(strike.size(), 1u);
        EXPECT_EQ(strike[0].style, ui::draw_style::dot);
        // Both balls start together at the bottom left; the croqueted ball goes straight up.
        EXPECT_EQ(croqueted[0].points[0].x, striker[0].points[0].x);
        // Recorded y grows downward, so the smaller value is the higher one: the croqueted ball
        // lies ahead of the striker's ball.
        EXPECT_LT(croqueted[0].points[0].y, striker[0].points[0].y);
        EXPECT_EQ(croqueted[1].points[0].x, croqueted[0].points[0].x);
        EXPECT_LT(croqueted[1].points[0].y, croqueted[0].points[0].y);
        EXPECT_GT(striker[1].points[0].x, striker[0].points[0].x);
    }
    // The left diagram's scale: a margin of a tenth of the hardness and three ball radii.
    const double m = 0.1 * 20 + 3 * gs.equipment_dimensions.ball_radius;
    const auto& scale = tvln_f6.diagram(0).scale();
    EXPECT_DOUBLE_EQ(scale.left, -m / 2);
    EXPECT_DOUBLE_EQ(scale.top, 20 + m);
    EXPECT_DOUBLE_EQ(scale.width, 20 + 1.5 * m);
    EXPECT_DOUBLE_EQ(scale.height, -(20 + 1.5 * m));
}

TEST_F(split_shot_window_test, the_pointer_on_a_diagram_sets_its_angle_within_a_right_angle) {
    struct point_case {
        double x, y;
        const char* angle;
    };
    // The angle is measured from straight up as atan(x / y): (3, 0.5) gives atan(6) = 80.538.
    // Above the origin a point to the left is held at 0. Level with the origin or below it the
    // angle is 90 on either side, so (-2, 0) gives 90 and not 0.
    const point_case cases[] = {
        {1, 1, "45.000"},   {3, 0.5, "80.538"}, {0, 5, "0.000"},
        {-1, 5, "0.000"},   {-3, 1, "0.000"},   {-2, 0, "90.000"},
        {-3, -1, "90.000"}, {1, -1, "90.000"},  {2, 0, "90.000"},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // The left diagram is tried with a press and the right one with a drag; they set boxes 1
        // and 5.
        tvln_f6.Picture1.on_mouse_down(ui::left_button, 0, c.x, c.y);
        EXPECT_EQ(tvln_f6.Text1[1].text, c.angle);
        tvln_f6.Picture2.on_mouse_move(ui::left_button, 0, c.x, c.y);
        EXPECT_EQ(tvln_f6.Text1[5].text, c.angle);
    }
    EXPECT_EQ(results()[2], "90.000");
    // Without the left button nothing changes.
    tvln_f6.Picture1.on_mouse_move(0, 0, 1, 1);
    tvln_f6.Picture1.on_mouse_down(ui::right_button, 0, 1, 1);
    EXPECT_EQ(tvln_f6.Text1[1].text, "90.000");
}

TEST_F(split_shot_window_test,
       ok_leaves_the_game_on_the_midpoint_model_and_the_close_box_on_split_angle) {
    // The script runs inside the menu click, while the window is modal, so it has to be stored
    // first. Each later assignment replaces the script before it.
    fake.modal_scripts["tvln_f6"] = [](ui::window_model&) { tvln_f6.Command3D1.click(); };
    tvln_f1.menu_details_split_shots.click();
    EXPECT_EQ(gs.split_methodology, 1);
    EXPECT_FALSE(tvln_f6.visible);

    // Hidden, the window keeps its boxes.
    fake.modal_scripts["tvln_f6"] = [](ui::window_model&) {
        // At the untouched ratio of 4 this gives the croqueted ball 12 * 4 / 5 = 9.600, which the
        // next showing has to find again.
        tvln_f6.Text1[0].set_text("12");
        tvln_f6.Command3D1.click();
    };
    tvln_f1.menu_details_split_shots.click();
    fake.modal_scripts["tvln_f6"] = [](ui::window_model&) {
        EXPECT_EQ(tvln_f6.Text1[0].text, "12");
        EXPECT_EQ(tvln_f6.Panel3D2[1].caption, "9.600");
        int cancel = 0;
        // The close box is played by hand: first the handler that is asked before closing, then
        // the hiding. Unlike OK, this path sets the model back to 0 and gives up the typed boxes.
        tvln_f6.on_query_unload(cancel);
        ui::hide_form(tvln_f6);
    };
    tvln_f1.menu_details_split_shots.click();
    EXPECT_EQ(gs.split_methodology, 0);

    // Closed, it opens again as new.
    fake.modal_scripts["tvln_f6"] = [](ui::window_model&) {
        EXPECT_EQ(tvln_f6.Text1[0].text, "20");
        EXPECT_EQ(tvln_f6.Panel3D2[1].caption, "16.000");
        tvln_f6.Command3D1.click();
    };
    tvln_f1.menu_details_split_shots.click();
}

TEST_F(split_shot_window_test, the_developer_alone_sees_the_choice_of_model) {
    struct names {
        const char *owner, *developer;
        bool shown;
    };
    // The names have to agree in upper and lower case too, and two empty names do not count as a
    // match.
    for (const names n : {names{"", "", false}, names{"Ann", "", false}, names{"Ann", "ann", false},
                          names{"Ann", "Ann", true}}) {
        SCOPED_TRACE(std::string(n.owner) + "/" + n.developer);
        gs.display_settings.owner_name = n.owner;
        gs.display_settings.developer_name = n.developer;
        // A fresh window for each pair keeps the visibility of the case before from carrying over.
        // It gets no canvases, since no drawing is checked here.
        tvln_f6 = split_shot_window();
        show();
        EXPECT_EQ(tvln_f6.Combo1.visible, n.shown);
        EXPECT_EQ(tvln_f6.Label3.visible, n.shown);
    }
}

TEST_F(split_shot_window_test, the_boxes_take_only_decimal_numbers) {
    show();
    auto& box = tvln_f6.Text1[0];
    for (const int refused : {'-', 'a', ' '}) {
        int key = refused;
        // The handler takes the key by reference and swallows it by setting it to 0; an accepted
        // key comes back unchanged. With '-' refused, no negative number can be typed.
        box.on_key_press(key);
        EXPECT_EQ(key, 0);
    }
    for (const int accepted : {'7', '.'}) {
        int key = accepted;
        box.on_key_press(key);
        EXPECT_EQ(key, accepted);
    }
    // Six characters are enough for a copied result such as 18.182.
    EXPECT_EQ(box.max_length, 6);
}

}  // namespace
}  // namespace tavelin
