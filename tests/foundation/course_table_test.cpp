/*
 * Checks the sequence of points that a ball has to make, for the combinations of game type and
 * laws. The options are written into the shared game state, apply_game_options rebuilds the course
 * from them, and course_text turns the result into one line to compare. A second test ties the end
 * of the course to points_per_ball, which other code can use to find the peg.
 */
#include "foundation/course_table.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/startup.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class course_table : public testing::game_test {
  protected:
    void SetUp() override { ASSERT_TRUE(start_program({})); }
};

// Every point as its name with [hoop and direction] when it has them; trailing empty points are
// left out, empty points inside the course show as empty names.
std::string course_text() {
    const auto& course = gs.course;
    std::string text;
    // The longest courses, those of type 10, fill points 1 to 20, with "Finished" as the
    // twentieth. The search runs back from there and stops at 0, so a wholly empty course gives an
    // empty text.
    int last = 20;
    while (last > 0 && course.point_names[last].empty() && course.point_hoop[last] == 0 &&
           course.point_direction[last] == 0)
        --last;
    for (int point = 1; point <= last; ++point) {
        if (point > 1) text += " | ";
        text += course.point_names[point];
        const int direction = course.point_direction[point];
        // Either value alone is enough to bring out the brackets, so a half-filled point shows as
        // well: a hoop without a direction ends in "0". Hoop 3 with a negative direction reads
        // "Hoop 3[3-]", while a peg with neither is just its name.
        if (course.point_hoop[point] != 0 || direction != 0) {
            text += "[" + std::to_string(course.point_hoop[point]) +
                    (direction > 0   ? "+"
                     : direction < 0 ? "-"
                                     : "0") +
                    "]";
        }
    }
    return text;
}

// These strings are built from one another, so they must stay in this order: objects at namespace
// scope in one source file are initialised from top to bottom.
const std::string first_six =
    "Hoop 1[1+] | Hoop 2[2+] | Hoop 3[3-] | Hoop 4[4-] | Hoop 5[5+] | Hoop 6[6+]";
const std::string backs =
    "1-back[2-] | 2-back[1-] | 3-back[4+] | 4-back[3+] | Penult[6-] | Rover[5-]";
const std::string standard = first_six + " | " + backs;
const std::string usca_first_six =
    "Wicket 1[1+] | Wicket 2[2+] | Wicket 3[3-] | Wicket 4[4-] | Wicket 5[5+] | Wicket 6[6+]";
// Apart from the name of the peg and the hoops, the USCA course differs here in the Rover, which
// is run in the positive direction instead of the negative.
const std::string usca_backs =
    "1-back[2-] | 2-back[1-] | 3-back[4+] | 4-back[3+] | Penult[6-] | Rover[5+]";
const std::string usca_standard = usca_first_six + " | " + usca_backs;

TEST_F(course_table, builds_the_course_of_every_type_of_game_under_every_code) {
    struct course_case {
        int game_type, laws;
        std::string course;
    };
    // In the rows of type 0 the peg and the end take over the names of points 2 and 3, but these
    // points keep the hoop and direction of the full course, and the names after them stay too.
    // Shorter courses of the other types leave nothing behind the end.
    const course_case cases[] = {
        {0, 1,
         "Hoop 1[1+] | Peg[2+] | Pegged Out[3-] | Hoop 4[4-] | Hoop 5[5+] | Hoop 6[6+] | " + backs},
        {0, 2,
         "Wicket 1[1+] | Stake[2+] | Staked-Out[3-] | Wicket 4[4-] | Wicket 5[5+] | "
         "Wicket 6[6+] | " +
             usca_backs},
        {0, 3,
         "Hoop 1[1+] | Peg[2+] | Pegged Out[3-] | Hoop 4[4-] | Hoop 5[5+] | Hoop 6[6+] | " + backs},
        {1, 1, standard + " | Peg | Pegged Out"},
        {1, 2, usca_standard + " | Stake | Staked-Out"},
        {1, 3, standard + " | Peg | Pegged Out"},
        {2, 1,
         "Hoop 3[3-] | Hoop 4[4-] | Hoop 5[5+] | Hoop 6[6+] | " + backs + " | Peg | Pegged Out"},
        {2, 2,
         "Wicket 3[3-] | Wicket 4[4-] | Wicket 5[5+] | Wicket 6[6+] | " + usca_backs +
             " | Stake | Staked-Out"},
        {2, 3,
         "Hoop 3[3-] | Hoop 4[4-] | Hoop 5[5+] | Hoop 6[6+] | " + backs + " | Peg | Pegged Out"},
        {3, 1, "Hoop 5[5+] | Hoop 6[6+] | " + backs + " | Peg | Pegged Out"},
        {3, 2, "Wicket 5[5+] | Wicket 6[6+] | " + usca_backs + " | Stake | Staked-Out"},
        {3, 3, "Hoop 5[5+] | Hoop 6[6+] | " + backs + " | Peg | Pegged Out"},
        {4, 1, first_six + " | 1-back[2-] | 2-back[1-] | Peg | Pegged Out"},
        {4, 2, usca_first_six + " | 1-back[2-] | 2-back[1-] | Stake | Staked-Out"},
        {4, 3, first_six + " | 1-back[2-] | 2-back[1-] | Peg | Pegged Out"},
        {5, 1,
         "Hoop 1[1+] | Hoop 2[2+] | Hoop 3[3-] | Hoop 4[4-] | 1-back[2-] | 2-back[1-] | "
         "3-back[4+] | 4-back[3+] | Peg | Pegged Out"},
        {5, 2,
         "Wicket 1[1+] | Wicket 2[2+] | Wicket 3[3-] | Wicket 4[4-] | 1-back[2-] | 2-back[1-] | "
         "3-back[4+] | 4-back[3+] | Stake | Staked-Out"},
        {5, 3,
         "Hoop 1[1+] | Hoop 2[2+] | Hoop 3[3-] | Hoop 4[4-] | 1-back[2-] | 2-back[1-] | "
         "3-back[4+] | 4-back[3+] | Peg | Pegged Out"},
        {6, 1, standard + " | Peg | Pegged Out"},
        {6, 2, usca_standard + " | Stake | Staked-Out"},
        {6, 3, standard + " | Peg | Pegged Out"},
        {7, 1, first_six + " | Peg | Pegged Out"},
        {7, 2, usca_first_six + " | Stake | Staked-Out"},
        {7, 3, first_six + " | Peg | Pegged Out"},
        {8, 1, first_six + " | 1-back[2-] | Finished"},
        {8, 2, usca_first_six + " | Stake | Finished"},
        {8, 3, first_six + " | 1-back[2-] | Finished"},
        {9, 1, standard + " | Hoop 3[3-] | Finished"},
        {9, 2, usca_standard + " | Stake | Finished"},
        {9, 3, standard + " | Hoop 3[3-] | Finished"},
        {10, 1, standard + " | " + backs + " | Hoop 3[3-] | Finished"},
        {10, 2, usca_standard + " | " + usca_first_six + " | Stake | Finished"},
        {10, 3,
         standard +
             " | Hoop 3[3-] | Hoop 4[4-] | Hoop 1[1+] | Hoop 2[2+] | Penult[5-] | Rover[6+] | "
             "Hoop 3[3-] | Finished"},
    };
    // One case after another, so that a point left over from a longer course would show.
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.game_type) + ", laws " + std::to_string(c.laws));
        gs.game_options.game_type = c.game_type;
        gs.game_options.laws = c.laws;
        // The names come from the terminology and the order of hoops from the laws, so both have
        // to change together to match the rows with wickets and stakes.
        gs.game_options.terminology = c.laws == usca_laws ? wicket_and_stake : hoop_and_peg;
        // Rebuilds the course from the options just set; without it course_text would still read
        // the course of the case before.
        apply_game_options();
        EXPECT_EQ(course_text(), c.course);
    }
}

TEST_F(course_table, the_peg_and_the_end_follow_the_points_per_ball) {
    for (int type = 0; type <= 10; ++type) {
        SCOPED_TRACE(type);
        // Sets the type alone. The laws and the terminology stay as the program start left them,
        // and the names expected below are those of hoop and peg.
        gs.game_options.game_type = type;
        apply_game_options();
        const int peg = gs.game_options.points_per_ball;
        if (gs.game_options.is_golf_game != 0) {
            // In a golf game the last scoring point may be a hoop, so its name is not checked. In
            // type 8 under laws 1, for instance, 1-back is point 7 and "Finished" is point 8.
            EXPECT_EQ(gs.course.point_names[peg + 1], "Finished");
        } else {
            // Here the peg counts as the last point: type 1 has twelve hoops, the peg at 13 and
            // "Pegged Out" at 14.
            EXPECT_EQ(gs.course.point_names[peg], "Peg");
            EXPECT_EQ(gs.course.point_names[peg + 1], "Pegged Out");
        }
    }
}

}  // namespace
}  // namespace tavelin
