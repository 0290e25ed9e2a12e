// Strokes from whole games in which balls pressed together are parted at the least parting speed
// while another ball goes by beside them on its own way.

#include <gtest/gtest.h>

#include <cmath>

#include "stroke_fixture.h"
#include "support/test_lawns.h"

namespace tavelin {
namespace {

using testing::clear_lawn;
using testing::place_ball;

class parting_beside_a_passing_ball : public testing::stroke_test {};

// Each stroke as a random game on the quarter lawn at x5 played it: the striker from its place
// with the motion given, the other balls lying still.  The parting was allowed the energy that
// friction takes back before the balls parted meet a body again, foretold from the bodies about
// them alone; but the ball going by met another body sooner, and its contact took in the balls
// parted, which still had more energy than they brought.
TEST_F(parting_beside_a_passing_ball, leaves_the_balls_no_energy_they_did_not_bring) {
    const struct {
        const char* name;
        int laws, game_type, players, lawn, striker;
        double balls[4][2];
        double v[3], a[3], w[3];
        int status;
    } cases[] = {
        {"on the fastest lawn, Red hops into Black, which knocks Blue slowly into Hoop 6's east "
         "upright and goes by Blue into Yellow",
         association_laws,
         9,
         4,
         2,
         2,
         {{3.5858498142636543, 5.9210446435029045},
          {3.8373430955246404, 5.1167970156318674},
          {3.4314522363540227, 5.4388621291052814},
          {3.0093941618402704, 5.1468115968470567}},
         {-0.16859552140293735, 0.2040094962689212, 0.070915133997019819},
         {0, 0, -10.728346456692915},
         {-0.3039038013385309, -0.251149190503686, 0},
         airborne},
        {"on the fastest lawn of ratio 100, Blue sends Red into Black and Yellow and goes by Red "
         "into an upright",
         wcf_golf_laws,
         10,
         2,
         4,
         1,
         {{4.8441458263899877, 1.4703712087450642},
          {4.9018849473125528, 0.9690921444409708},
          {5.3791620106460059, 1.1306265110481646},
          {4.6592296893082432, 0.52357541174453748}},
         {0.4502815450499586, -0.11226779834444781, 0},
         {-10.409668716937365, 2.5954219114531267, 0},
         {0, 0, 0},
         sliding},
        {"on the fastest lawn of ratio 100, Blue drives Black into Yellow and presses on it as "
         "Yellow goes on into Red",
         wcf_golf_laws,
         8,
         2,
         4,
         1,
         {{5.3986307948950625, 6.35540427511887},
          {5.2943236398529514, 7.849819851162664},
          {5.2925381496318087, 6.8476002818781696},
          {5.2447203510726661, 7.3487965874215559}},
         {-0.085667451621537008, 0.71735701961967857, 0},
         {1.2721500663863046, -10.652654688077932, 0},
         {0, 0, 0},
         sliding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gs.game_options.lawn_size = quarter_size;
        gs.game_options.hoop_clearance = 4;
        auto& display = gs.display_settings;
        display.magnification_index = 4;
        display.magnification = display.magnification_factors[4];
        play_game(c.laws, c.game_type, level_play, c.players);
        gs.lawn_friction = testing::friction_of(testing::test_lawns[c.lawn]);
        clear_lawn(c.striker);
        for (int b = 1; b <= 4; ++b) place_ball(b, c.balls[b - 1][0], c.balls[b - 1][1]);
        write_resting_records();
        motion_record r;
        r.vx = c.v[0];
        r.vy = c.v[1];
        r.vz = c.v[2];
        r.speed = std::hypot(c.v[0], c.v[1], c.v[2]);
        r.ax = c.a[0];
        r.ay = c.a[1];
        r.az = c.a[2];
        r.wx = c.w[0];
        r.wy = c.w[1];
        r.wz = c.w[2];
        r.status = c.status;
        start_ball(c.striker, r);
        fake.messages.clear();
        simulate_stroke();
        EXPECT_EQ(stroke_fault(40), "");
    }
}

}  // namespace
}  // namespace tavelin
