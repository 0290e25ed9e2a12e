#include "main_window/developer_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "computer_player/course_points.h"
#include "computer_player/target_spots.h"
#include "main_window/lifecycle.h"
#include "main_window/program_state.h"
#include "main_window/recording_canvas.h"
#include "main_window/views.h"
#include "main_window/whole_game_fixture.h"
#include "tools/split_shot_window.h"

namespace tavelin {
namespace {

class developer_display : public testing::whole_game_test {
  protected:
    void SetUp() override {
        new_game(association_laws, 1);
        gs.display_settings.owner_name = "Ann";
    }
    static void switch_on() { gs.display_settings.developer_name = "Ann"; }

    // Where the lists stand when placed at this top, in yards.
    static double top_at(double yards) {
        ui::list_box placed;
        place_in_user_scale(placed, 7.5, yards, 26, 7);
        return placed.top;
    }
};

TEST_F(developer_display, switched_off_the_clip_panels_do_nothing) {
    const std::string log_before = log();
    for (int i = 1; i <= 4; ++i) tvln_f1.Panel3D6[static_cast<std::size_t>(i)].click();
    EXPECT_EQ(log(), log_before);
    EXPECT_EQ(tvln_f1.strokes_played, 0);
    for (const auto& list : tvln_f1.List1) EXPECT_FALSE(list.visible);
    EXPECT_EQ(fake.pumps, 0);
}

// The third step shows the sorted hoop list: its header first, then its lines in ascending
// order; a double click goes on to the next list.
TEST_F(developer_display, the_third_step_shows_the_sorted_hoop_list) {
    switch_on();
    tvln_f1.Panel3D6[3].click();
    const auto& sorted = tvln_f1.List1[1];
    ASSERT_TRUE(sorted.visible);
    ASSERT_GE(sorted.list_count(), 1);
    EXPECT_EQ(sorted.items[0].rfind(" Hoop Success Sorted List - ", 0), 0u) << sorted.items[0];
    EXPECT_TRUE(std::is_sorted(sorted.items.begin() + 1, sorted.items.end()));
    EXPECT_EQ(tvln_f1.mouse_pointer, ui::default_pointer);
    tvln_f1.List1[1].on_double_click();
    EXPECT_FALSE(tvln_f1.List1[1].visible);
    EXPECT_TRUE(tvln_f1.List1[2].visible);
    tvln_f1.List1[3].on_double_click();
    EXPECT_TRUE(tvln_f1.List1[1].visible);
}

// The fourth plays the computer's next action for the side to play, whoever controls it.
TEST_F(developer_display, the_fourth_step_plays_the_next_stroke) {
    switch_on();
    tvln_f1.Panel3D6[4].click();
    EXPECT_EQ(tvln_f1.strokes_played, 1);
}

// The shapes drawn over the lawn when a line holding this route and these letters in the list's
// columns is selected, each as its kind, colours, radius and points.
std::vector<std::string> drawing_of(const std::string& route, const std::string& letters) {
    testing::recording_canvas canvas;
    tvln_f1.attach_canvas(&canvas);
    redraw_lawn();
    const std::size_t lawn = canvas.shapes.size();
    canvas.shapes.clear();
    auto& list = tvln_f1.List1[1];
    char line[40];
    std::snprintf(line, sizeof line, "0.000 %-10s %-7s", route.c_str(), letters.c_str());
    list.items = {" header", line};
    list.set_list_index(1);
    tvln_f1.attach_canvas(nullptr);
    std::vector<std::string> shapes;
    for (std::size_t i = lawn; i < canvas.shapes.size(); ++i) {
        const auto& shape = canvas.shapes[i];
        std::string text = std::to_string(shape.kind) + " " + std::to_string(shape.colour) + " " +
                           std::to_string(shape.fill) + " " + std::to_string(shape.radius);
        for (const auto& at : shape.points)
            text += " " + std::to_string(at.x) + "," + std::to_string(at.y);
        shapes.push_back(text);
    }
    return shapes;
}

// A stroke that finds nowhere to go, a croquet stroke without a placement or a single-ball
// stroke without a target, is drawn and ends the drawing: the line draws what the line cut short
// after that stroke draws.  The planner's own routes end with their only hoop or leave stroke, so
// a line of two such strokes stands for a single-ball stroke with strokes after it.
TEST_F(developer_display, a_stroke_that_finds_nowhere_to_go_is_the_last_drawn) {
    switch_on();
    gs.turn_state.number_of_turns = 2;
    struct nowhere_case {
        const char* what;
        std::string route, letters, cut_letters;
        std::function<void()> position;
    };
    const nowhere_case cases[] = {
        {"the hoop run finds no target beyond its hoop, then a leave to corner 4", "1 156", "hn",
         "h",
         [] {
             const hoop_ahead h = next_hoop_of(1);
             const spot beyond_it = hoop_centre(h.hoop) + spot{0, 3.0 * h.direction};
             gs.ball_state.ball_x[1] = beyond_it.x;
             gs.ball_state.ball_y[1] = beyond_it.y;
         }},
        {"the croquet to the hoop finds no placement, the striker's next point being the peg",
         "1 13-56", "aHhn", "aH",
         [] {
             gs.ball_state.next_point[1] = 13;
             gs.ball_state.ball_x[1] = 10;
             gs.ball_state.ball_y[1] = 10;
             gs.ball_state.ball_x[3] = 12;
             gs.ball_state.ball_y[3] = 10;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.position();
        const auto cut = drawing_of(c.route, c.cut_letters);
        EXPECT_EQ(drawing_of(c.route, c.letters), cut);
        EXPECT_FALSE(cut.empty());
    }
}

// "u" raises the lists a yard at a time up to two yards beyond the lawn's length, "d" lowers
// them down to a yard.
TEST_F(developer_display, the_lists_move_up_and_down_within_the_lawn) {
    switch_on();
    tvln_f1.Panel3D6[1].click();
    int up = 'u';
    int down = 'd';
    tvln_f1.List1[0].on_key_press(up);
    EXPECT_DOUBLE_EQ(tvln_f1.List1[2].top, top_at(37));
    tvln_f1.List1[0].on_key_press(up);
    EXPECT_DOUBLE_EQ(tvln_f1.List1[2].top, top_at(37));
    for (int i = 0; i < 40; ++i) tvln_f1.List1[0].on_key_press(down);
    EXPECT_DOUBLE_EQ(tvln_f1.List1[3].top, top_at(1));
}

// The developer writes both names into the settings file: the clip panels step through the plan,
// the split-shot calculator offers its models, and the planner says so when it finds the
// striker's ball overlapping an upright's clearance.
TEST_F(developer_display, the_settings_file_switches_it_on) {
    reset_program_state();
    write_file("tavelin.ini", "[TAVELIN]\r\nOwner name=Ann\r\nDeveloper name=Ann\r\n");
    start_program({});
    ui::hide_form(tvln_f4);
    new_game(association_laws, 1);

    tvln_f1.Panel3D6[3].click();
    EXPECT_TRUE(tvln_f1.List1[1].visible);

    bool models_offered = false;
    fake.modal_scripts["tvln_f6"] = [&](ui::window_model&) {
        models_offered = tvln_f6.Combo1.visible;
        tvln_f6.Command3D1.click();
    };
    tvln_f1.menu_details_split_shots.click();
    EXPECT_TRUE(models_offered);

    const spot U = upright_centre(1);
    planner_state plan;
    plan.plan_striker = 1;
    plan.work_x[1] = U.x - 0.01;
    plan.work_y[1] = U.y - gs.equipment_dimensions.ball_radius;
    double x = 0;
    double y = 0;
    int status = 0;
    fake.messages.clear();
    a_find_target_spot(plan, 'h', 0, x, y, status);
    ASSERT_EQ(fake.message_texts(),
              std::vector<std::string>{"This should not happen - but it does sometimes"});
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::none);
}

}  // namespace
}  // namespace tavelin
