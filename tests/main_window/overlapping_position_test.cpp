// Positions with a ball written inside another ball, the peg or an upright, as a hand or a
// writer's rounding may leave one: opened every way a position is opened, each is refused with
// its line named, or set touching and played from with none of the simulation's boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "main_window/program_state.h"
#include "main_window/saved_game_fixture.h"
#include "main_window/startup.h"
#include "record/record_slots.h"
#include "record/saved_file.h"
#include "record/text_layouts.h"
#include "support/program_faults.h"
#include "support/stroke_setup.h"

namespace tavelin {
namespace {

enum class body_kind { ball, peg, upright };

// A body as Blue meets it: its centre and the distance of centres at which Blue touches it.
struct body_spot {
    double x, y, contact;
};

// The most a ball set touching may still lie inside: the rounding of a contact, and a little for
// the rounding of the distance found here.
constexpr double touching_rounding = 1.01e-13;

class overlapping_position : public testing::saved_game_test {
  protected:
    // Blue to play a single-ball stroke under the laws, the game under way, Red near hoop 1.
    void lay_out(int laws, int type) {
        new_game(laws, type);
        for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
        testing::lay_out_test_lawn();
        lay_out_game_under_way({{7, 1}, {4, 3}, {20, 30}, {25, 3}});
        choose(1);
    }

    static body_spot spot_of(body_kind kind, int upright = 1) {
        const auto& sizes = gs.equipment_dimensions;
        const double R = sizes.ball_radius;
        switch (kind) {
            case body_kind::ball:
                return {x_of(2), y_of(2), 2 * R};
            case body_kind::peg:
                return {gs.lawn_geometry.lawn_width / 2, gs.lawn_geometry.lawn_length / 2,
                        R + sizes.peg_radius};
            case body_kind::upright:
                break;
        }
        const auto u = static_cast<std::size_t>(upright);
        return {gs.course.upright_x[u], gs.course.upright_y[u], R + sizes.upright_radius};
    }

    // Blue `depth` inside the body, on a line of centres that runs south-west from it (out of a
    // hoop, away from the way across it), recorded as the position shown.
    static void put_blue_inside(const body_spot& body, double depth) {
        const double d = body.contact - depth;
        testing::place_ball(1, body.x - d * std::sin(0.4), body.y - d * std::cos(0.4));
        record_position(1);
    }

    static double distance_from(const body_spot& body) {
        return std::hypot(x_of(1) - body.x, y_of(1) - body.y);
    }

    // Blue struck through the centre of the body it touches.
    static void strike_into(const body_spot& body) {
        hit(body.x + 2 * (body.x - x_of(1)), body.y + 2 * (body.y - y_of(1)), 2);
    }

    void expect_no_simulation_box() const {
        for (const auto& text : fake.message_texts())
            EXPECT_FALSE(testing::is_simulation_box(text)) << text;
    }

    // Opens the position file, and expects it refused with one message that holds each of the
    // pieces, or opened with Blue touching the body and played into it with no box of the
    // simulation's.  True when it opened.
    bool open_and_play(const std::string& path, body_kind kind,
                       const std::vector<std::string>& pieces) {
        fake.messages.clear();
        open_position(path);
        if (!fake.messages.empty()) {
            EXPECT_EQ(fake.messages.size(), 1u);
            for (const auto& piece : pieces) {
                EXPECT_NE(fake.messages[0].text.find(piece), std::string::npos)
                    << fake.messages[0].text;
            }
            return false;
        }
        // Red, read after Blue, is the ball set touching it.
        const body_spot body = spot_of(kind);
        EXPECT_GE(distance_from(body), body.contact - touching_rounding);
        strike_into(body);
        EXPECT_TRUE(logged("Blue hits ") || logged("Blue roquets ")) << log();
        expect_no_simulation_box();
        return true;
    }

    // The texts that a refusal of Blue inside the body holds: the line, the balls and the body.
    static std::vector<std::string> refusal_pieces(body_kind kind) {
        switch (kind) {
            case body_kind::ball:
                return {"Line 11 of the position (state of Red): Red at (4, 3) overlaps Blue at ("};
            case body_kind::peg:
                return {"Line 10 of the position (state of Blue): Blue at (", "overlaps Peg."};
            case body_kind::upright:
                break;
        }
        return {"Line 10 of the position (state of Blue): Blue at (",
                "overlaps Hoop 1 (West upright)."};
    }

    static std::string place_of_blue() {
        return coordinate_text(x_of(1)) + " " + coordinate_text(y_of(1));
    }
};

// Blue at each depth inside Red, the peg and an upright: within the rounding of a position's
// text it opens touching and is played into the body; further inside it is refused.
TEST_F(overlapping_position, a_ball_a_rounding_error_inside_a_body_is_set_touching_else_refused) {
    using depth_in = double (*)(const body_spot&);
    struct {
        const char* name;
        depth_in depth;
        bool opens;
    } const depths[] = {
        {"touching", [](const body_spot&) { return 0.0; }, true},
        {"1e-13 yd inside", [](const body_spot&) { return 1e-13; }, true},
        {"5e-13 yd inside", [](const body_spot&) { return 5e-13; }, true},
        {"1e-9 yd inside", [](const body_spot&) { return 1e-9; }, false},
        {"1e-7 yd inside", [](const body_spot&) { return 1e-7; }, false},
        {"1e-3 yd inside", [](const body_spot&) { return 1e-3; }, false},
        {"half a radius inside", [](const body_spot&) { return R() / 2; }, false},
        {"on its centre", [](const body_spot& body) { return body.contact; }, false},
    };
    const std::pair<body_kind, const char*> kinds[] = {
        {body_kind::ball, "Red"}, {body_kind::peg, "the peg"}, {body_kind::upright, "an upright"}};
    for (const auto& [kind, kind_name] : kinds) {
        for (const auto& c : depths) {
            SCOPED_TRACE(std::string(c.name) + " " + kind_name);
            lay_out(association_laws, four_point);
            const body_spot body = spot_of(kind);
            put_blue_inside(body, c.depth(body));
            const std::string path = path_of("inside.pos");
            save_position_as(path);
            EXPECT_EQ(open_and_play(path, kind, refusal_pieces(kind)), c.opens);
        }
    }
}

// The peg and the uprights on the lawn are those of the game, and a refusal names them in the
// game's words, whichever game is shown when it is opened: four hoops where the centre hoops are
// absent, six elsewhere, the American course's and golf's among them.
TEST_F(overlapping_position, a_ball_inside_the_peg_or_any_upright_is_refused_in_the_games_words) {
    struct {
        int laws, type;
        std::string peg, hoop;
    } const games[] = {{association_laws, four_point, "Peg", "Hoop"},
                       {association_laws, no_centre_hoops_18, "Peg", "Hoop"},
                       {usca_laws, standard_26, "Stake", "Wicket"},
                       {wcf_golf_laws, golf_13, "Peg", "Hoop"}};
    for (const auto& game : games) {
        for (int k = 0; k <= 12; ++k) {
            SCOPED_TRACE("game type " + std::to_string(game.type) + ", object " +
                         std::to_string(k));
            new_game(game.laws, game.type);
            for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
            testing::lay_out_test_lawn();
            const body_spot body =
                k == 0 ? spot_of(body_kind::peg) : spot_of(body_kind::upright, k);
            put_blue_inside(body, R() / 2);
            const std::string path = path_of("inside_object.pos");
            save_position_as(path);
            new_game(game.laws == usca_laws ? association_laws : usca_laws, standard_26);
            fake.messages.clear();
            open_position(path);
            if (k > 2 * hoops_on_lawn(game.type)) {
                EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
                continue;
            }
            ASSERT_EQ(fake.messages.size(), 1u);
            const std::string name = k == 0
                                         ? game.peg
                                         : game.hoop + " " + std::to_string((k + 1) / 2) +
                                               (k % 2 == 1 ? " (West upright)" : " (East upright)");
            EXPECT_NE(fake.messages[0].text.find("(state of Blue): Blue at ("), std::string::npos);
            EXPECT_NE(fake.messages[0].text.find(") overlaps " + name + "."), std::string::npos)
                << fake.messages[0].text;
        }
    }
}

// A ball in the jaws of a hoop lies between its uprights, against the east one here: it opens as
// the game wrote it, read against the file's own hoops, though the game shown before had a
// narrower clearance that would put the upright inside it.
TEST_F(overlapping_position, a_ball_in_the_jaws_of_a_hoop_opens_as_written) {
    lay_out(association_laws, four_point);
    gs.game_options.hoop_clearance = 6;
    scale_object_dimensions();
    const auto& sizes = gs.equipment_dimensions;
    testing::place_ball(1, gs.course.upright_x[2] - sizes.ball_radius - sizes.upright_radius,
                        gs.course.upright_y[2]);
    record_position(1);
    const std::string place = place_of_blue();
    const std::string path = path_of("jaws.gam");
    save_game_as(path);
    lay_out(association_laws, four_point);
    gs.game_options.hoop_clearance = 1;
    scale_object_dimensions();
    fake.messages.clear();
    open_game(path);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
    EXPECT_EQ(place_of_blue(), place);
}

// A game is read against its own lawn's hoops, not those of the lawn shown when it is opened:
// Blue, on the half-size lawn where the full-size lawn's hoop 1 has its west upright, opens as the
// game wrote it while a full-size game is shown.
TEST_F(overlapping_position, a_ball_clear_of_its_own_lawns_hoops_opens_as_written) {
    gs.game_options.lawn_size = half_size;
    lay_out(association_laws, four_point);
    testing::place_ball(3, 10, 10);
    testing::place_ball(4, 12, 2);
    const auto& sizes = gs.equipment_dimensions;
    const double full_size_upright_offset =
        sizes.true_ball_radius + sizes.hoop_clearance_width / 2 + sizes.true_upright_radius;
    testing::place_ball(1, 28.0 / 4 - full_size_upright_offset, 35.0 / 5);
    record_position(1);
    const std::string place = place_of_blue();
    const std::string path = path_of("half_size.gam");
    save_game_as(path);
    gs.game_options.lawn_size = full_size;
    lay_out(association_laws, four_point);
    fake.messages.clear();
    open_game(path);
    EXPECT_EQ(fake.message_texts(), std::vector<std::string>{});
    EXPECT_EQ(place_of_blue(), place);
}

// The game file, the position file, each named on the command line, and the record file read
// back on stepping read a position alike.
TEST_F(overlapping_position, every_opening_sets_touching_or_refuses_alike) {
    for (const double depth : {5e-13, 1e-7}) {
        SCOPED_TRACE(depth);
        reset_program_state();
        start_program({});
        lay_out(association_laws, four_point);
        const body_spot body = spot_of(body_kind::ball);
        put_blue_inside(body, depth);
        const std::string slot = *recorded_position_text(gs.game_record.position_number);
        const std::string game = path_of("inside.gam");
        const std::string position = path_of("inside.pos");
        save_game_as(game);
        save_position_as(position);
        std::vector<std::string> outcomes;
        for (int way = 0; way < 5; ++way) {
            fake.messages.clear();
            if (way == 0) open_game(game);
            if (way == 1) open_position(position);
            if (way == 2 || way == 3) {
                reset_program_state();
                start_program({way == 2 ? game : position});
            }
            if (way == 4) {
                file_error error;
                ASSERT_TRUE(write_temp_record_file({}, slot, error)) << error.description;
                read_saved_file(temp_record_path());
            }
            if (fake.messages.empty()) {
                const body_spot red = spot_of(body_kind::ball);
                EXPECT_GE(distance_from(red), red.contact - touching_rounding);
                outcomes.push_back(place_of_blue() + " " + coordinate_text(x_of(2)) + " " +
                                   coordinate_text(y_of(2)));
            } else {
                ASSERT_EQ(fake.messages.size(), 1u);
                EXPECT_NE(fake.messages[0].text.find(refusal_pieces(body_kind::ball)[0]),
                          std::string::npos)
                    << fake.messages[0].text;
                outcomes.push_back("refused");
            }
        }
        const bool within_rounding = depth < 1e-12;
        EXPECT_EQ(outcomes, std::vector<std::string>(5, within_rounding ? outcomes[0] : "refused"));
        if (within_rounding) {
            EXPECT_NE(outcomes[0], "refused");
        }
    }
}

}  // namespace
}  // namespace tavelin
