/*
 * Plays one straight stroke over each of the four boundaries under three codes of laws and checks
 * where and how the ball goes off. Each pass sets up the game, places ball 1, writes its resting
 * records, strikes it and simulates, in that order. The result is then read from the ball's motion
 * records, the log text and the shared ball state in gs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/course_table.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;
using testing::stroke_test;

class off_lawn : public stroke_test {};

// Each code's off-line: a ball is off one unmagnified radius inside the boundary under the
// Association laws, on it under the American laws, and just beyond it under the WCF rules.
TEST_F(off_lawn, a_ball_goes_off_each_boundary_at_the_codes_off_line) {
    using std::numbers::pi;
    // A positive margin moves the off-line inside the lawn and a negative one moves it outside:
    // 0.000001 beyond the edge for the last row.
    struct {
        int laws, game_type;
        double margin;
    } const codes[] = {
        {association_laws, standard_26, 3.625 / 72},
        {usca_laws, standard_26, 0},
        {wcf_golf_laws, golf_13, -0.000001},
    };
    // Bearings run clockwise from north in radians. The arrays indexed by side below rely on this
    // order of rows.
    struct {
        const char* name;
        double x, y, bearing;
    } const sides[] = {
        {"North", 20, 33, 0},
        {"East", 26, 10, pi / 2},
        {"South", 20, 2, pi},
        {"West", 2, 10, 3 * pi / 2},
    };
    for (const auto& code : codes) {
        for (int side = 0; side < 4; ++side) {
            const auto& s = sides[side];
            play_game(code.laws, code.game_type);
            EXPECT_DOUBLE_EQ(gs.lawn_geometry.off_margin, code.margin);
            // Emptied so that a line logged by an earlier pass cannot satisfy the search below.
            tvln_f1.Text2.text.clear();
            place_ball(1, s.x, s.y);
            write_resting_records();
            strike_ball(1, 8, s.bearing);
            simulate_stroke();
            const std::string words = std::string("Goes off ") + s.name + " boundary";
            const int off = record_with_text(1, words);
            ASSERT_EQ(off, last(1)) << words << " " << code.laws;
            EXPECT_NE(tvln_f1.Text2.text.find(
                          event_line(1, off, std::string("Blue goes off ") + s.name + " boundary")),
                      std::string::npos)
                << tvln_f1.Text2.text;
            // Where the centre crossed the line, from the record before.
            const auto& before = record(1, off - 1);
            // The ball is moved once it is off, so its crossing point is worked out from the
            // preceding record, at constant acceleration over the time between the two.
            const double d = record(1, off).time - before.time;
            const double x = before.x + before.vx * d + before.ax * d * d / 2;
            const double y = before.y + before.vy * d + before.ay * d * d / 2;
            const double W = gs.lawn_geometry.lawn_width, L = gs.lawn_geometry.lawn_length;
            const double crossed[] = {y, x, y, x};
            const double line[] = {L - code.margin, W - code.margin, code.margin, code.margin};
            EXPECT_NEAR(crossed[side], line[side], 1e-9) << words << " " << code.laws;
            // It lies at rest 2.1 radii beyond the line it crossed.
            const double parked[] = {L + 2.1 * R(), W + 2.1 * R(), -2.1 * R(), -2.1 * R()};
            // Measured from the lawn's edge without the margin, so the code does not shift it.
            const double at[] = {gs.ball_state.ball_y[1], gs.ball_state.ball_x[1],
                                 gs.ball_state.ball_y[1], gs.ball_state.ball_x[1]};
            EXPECT_DOUBLE_EQ(at[side], parked[side]) << words;
            EXPECT_EQ(record(1, off).status, at_rest);
            EXPECT_EQ(record(1, off).speed, 0);
        }
    }
}

}  // namespace
}  // namespace tavelin
