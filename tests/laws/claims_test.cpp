/*
 * Lays out balls, starts Blue's turn and clicks the claim button, then checks whether the claim is
 * granted, what the player is told and what the turn becomes. lay_out begins a new game, so each
 * case adds its contacts, deadness, responsibility or entitlement after it and before
 * blue_to_play, which opens the turn from that state. claim then presses the button and the
 * message, the focus and gs are compared. The association laws speak of a lift and the American
 * laws of a wire, and a claim accepted leads to a different placement under each.
 */
#include "laws/claims.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/texts.h"
#include "main_window/whole_game_fixture.h"

namespace tavelin {
namespace {

using platform::answer;

// Where a ball stands; a ball at x < 0 is not in the game.
struct spot {
    double x = -1, y = -1;
};

// A ball left as {} keeps its negative x and so stays out of the game, which lets a case name only
// the balls it needs.
struct layout {
    spot blue, red, black, yellow;
};

class claims : public testing::whole_game_test {
  protected:
    // A game in which the balls stand where given, nobody is responsible for any of them, none
    // touches another and none is dead on another.
    void lay_out(int laws, const layout& where, int players = 2, int type = standard_26,
                 int rules = ordinary_rules) {
        // This comes first because it sets up the game that the positions below are written into;
        // anything a test changes in gs for its case has to follow lay_out.
        new_game(laws, type, players, rules);
        auto& balls = gs.ball_state;
        // Entry 0 is a filler, since balls are numbered from 1.
        const per_ball<spot> at{spot{}, where.blue, where.red, where.black, where.yellow};
        for (int b = 1; b <= 4; ++b) {
            if (at[b].x < 0) continue;
            balls.ball_x[b] = at[b].x;
            balls.ball_y[b] = at[b].y;
            balls.ball_status[b] = in_play;
        }
    }

    // Blue's turn begins; the focus is then taken from the strength box.
    void blue_to_play() {
        // The ball must be enabled for choose to pick it as striker.
        tvln_f1.Ball[1].enabled = true;
        choose(1);
        // With no focus set, a test can tell whether the claim itself moved it to the strength
        // box.
        tvln_f1.focus = nullptr;
        fake.messages.clear();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the checks
    // after it still run and may fail as well.
    static void claim() {
        ASSERT_TRUE(tvln_f1.Command3D2.enabled);
        tvln_f1.Command3D2.click();
    }

    // Contact is symmetric and kept twice, once in the row of each ball; both entries have to be
    // set together.
    static void touch(int a, int b) {
        gs.ball_state.contact_matrix[a][b] = 1;
        gs.ball_state.contact_matrix[b][a] = 1;
    }

    static double W() { return gs.lawn_geometry.lawn_width; }
    static double L() { return gs.lawn_geometry.lawn_length; }
    // The peg stands at the middle of the lawn, and y grows to the north. On a lawn of 28 by 35
    // yards the peg is at (14, 17.5), so peg_offset(0, -3.5) is (14, 14), south of it.
    static spot peg_offset(double dx, double dy) { return {W() / 2 + dx, L() / 2 + dy}; }
    static spot west_upright_of_hoop_1(double dx, double dy) {
        return {gs.course.upright_x[1] + dx, gs.course.upright_y[1] + dy};
    }
    // Like the helpers above, this is used while the tables of cases are built, before lay_out
    // starts the game of a case, so the positions come from the course already in gs at that
    // moment.
    static spot hoop_centre(int h, double dx = 0, double dy = 0) {
        return {gs.course.hoop_x[static_cast<std::size_t>(h)] + dx,
                gs.course.hoop_y[static_cast<std::size_t>(h)] + dy};
    }

    static std::string lift_granted() {
        return "Blue is entitled to a lift.\r\n\r\nDoes Ann wish to take the lift?.";
    }
    static std::string wire_granted() {
        return "Blue is entitled to a wire.\r\n\r\nDoes Ann wish to take the wire?.";
    }
    // The word is "lift" or "wire" according to the laws, except that the reason given for a
    // contact says "lift" under both.
    static std::string refused(const std::string& word, const std::string& reason) {
        return "Ann may not claim a " + word + " for Blue.\r\n\r\n" + reason;
    }
};

// The tests in their order, each deciding before the next: responsibility, contact, dead on all
// (American laws), the jaws of a hoop, and the lines of aim to each target in turn.  A declined
// claim leaves the turn as it was.
TEST_F(claims, each_test_grants_or_refuses_in_its_order) {
    const double R = gs.equipment_dimensions.ball_radius;
    // With Blue south of the peg and a target the same distance north of it, the peg stands
    // exactly on the centre line of aim. The spot called open has nothing between it and Blue.
    const spot open{4, 2}, south_of_peg = peg_offset(0, -3.5), behind_peg = peg_offset(0, 3.5);
    const spot in_jaws = hoop_centre(1), at_hoop_5 = hoop_centre(5, 0, R);
    const layout red_open{south_of_peg, open, {}, {}};
    const layout red_wired{south_of_peg, behind_peg, {}, {}};
    // Centres 2 R apart mean that Blue and Black just touch. Red stays wired behind the peg, so
    // without the responsibility and contact tests this layout would be granted.
    const layout black_beside{
        south_of_peg, behind_peg, {south_of_peg.x + 2 * R, south_of_peg.y}, {}};
    // Blue is both in the jaws and touching Black, so the result shows which of the two tests is
    // made first.
    const layout black_beside_in_jaws{in_jaws, open, {in_jaws.x, in_jaws.y + 2 * R}, {}};
    const layout red_in_jaws{in_jaws, open, {}, {}};
    // Blue could run the hoop to hit Red: only the jaws grant the claim.
    const layout through_the_hoop{hoop_centre(1, 0, -R / 5), hoop_centre(1, 0, 15), {}, {}};
    // The same two spots are used with and without centre hoops, so only the type of course can
    // change the result.
    const layout at_hoop_5_red_open{at_hoop_5, open, {}, {}};
    const layout yellow_open{south_of_peg, behind_peg, {}, {20, 14}};
    const layout red_and_yellow_open{south_of_peg, open, {}, {20, 14}};
    // Red is in the open and Yellow is behind the peg. With Blue dead on Red, only Yellow is left
    // as a target, and the claim is granted.
    const layout yellow_wired{south_of_peg, open, {}, behind_peg};
    // All three stand on the line y = 14, with Red at x = 8 between Blue at 5 and Yellow at 11.
    // Red is no target once Blue is dead on it, but it still blocks the way to Yellow.
    const layout red_before_yellow{{5, 14}, {8, 14}, {}, {11, 14}};
    // Blue aims north at Red, so the mallet swings to the south. Black's centre is R less than the
    // depth of the swing behind Blue, and so in its way. Being dead, Black is not itself a target
    // that could be hit.
    const double swing = 3 * R + gs.equipment_dimensions.mallet_length;
    const layout black_behind{{10, 14}, {10, 19}, {10, 14 - (swing - R)}, {}};
    const std::string hit = "Red can be hit.";
    struct {
        const char* name;
        int laws;
        layout at;
        int players, type;
        // 0 stands for nobody, 1 for Blue's own side and 2 for the opponents; only 1 refuses the
        // claim.
        int blue_responsible_side;
        bool blue_touches_black;
        int blue_dead_on;  // 0 for none
        std::string text;
    } const cases[] = {
        {"can be hit", association_laws, red_open, 2, standard_26, 0, false, 0,
         refused("lift", hit)},
        {"responsible though wired", association_laws, red_wired, 2, standard_26, 1, false, 0,
         refused("lift", "You are responsible for the position of Blue.")},
        {"responsible in doubles, before the contact", association_laws, black_beside, 4,
         standard_26, 1, true, 0,
         refused("lift", "Your team is responsible for the position of Blue.")},
        {"the opponents were responsible", association_laws, red_wired, 2, standard_26, 2, false, 0,
         lift_granted()},
        {"contact, before the jaws, named a lift under either laws", usca_laws,
         black_beside_in_jaws, 2, standard_26, 0, true, 0,
         refused("wire", "Striker's ball is already in contact with Black so no lift (Law 13a).")},
        {"dead on all, before the jaws", usca_laws, red_in_jaws, 2, standard_26, 0, false, 2,
         refused("wire", "Blue is dead on all balls [USCA Law 41].")},
        {"in the jaws of a hoop", association_laws, through_the_hoop, 2, standard_26, 0, false, 0,
         lift_granted()},
        {"no centre hoops: hoop 5's place is open lawn", association_laws, at_hoop_5_red_open, 2,
         no_centre_hoops_18, 0, false, 0, refused("lift", hit)},
        {"centre hoops standing: in the jaws of hoop 5", association_laws, at_hoop_5_red_open, 2,
         standard_26, 0, false, 0, lift_granted()},
        {"every target wired", association_laws, red_wired, 2, standard_26, 0, false, 0,
         lift_granted()},
        {"one open target among wired ones", association_laws, yellow_open, 2, standard_26, 0,
         false, 0, refused("lift", "Yellow can be hit.")},
        {"the first open target is named", association_laws, red_and_yellow_open, 2, standard_26, 0,
         false, 0, refused("lift", hit)},
        {"a dead ball is never a reason to refuse", usca_laws, yellow_wired, 2, standard_26, 0,
         false, 2, wire_granted()},
        {"a dead ball wires the targets behind it", usca_laws, red_before_yellow, 2, standard_26, 0,
         false, 2, wire_granted()},
        {"a dead ball in the swing of the mallet", usca_laws, black_behind, 2, standard_26, 0,
         false, 3, wire_granted()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lay_out(c.laws, c.at, c.players, c.type);
        auto& balls = gs.ball_state;
        balls.responsible_side[1] = c.blue_responsible_side;
        // The contact has to be there before the turn begins, because a striker that touches a
        // ball starts its turn by placing for croquet and not with an ordinary stroke.
        if (c.blue_touches_black) touch(1, 3);
        if (c.blue_dead_on != 0) balls.deadness[1][c.blue_dead_on] = 1;
        blue_to_play();
        // Kept to show that neither a refusal nor a declined grant changes the turn.
        const int state_before = state();
        const std::string instruction_before = instruction();
        // Switched on by hand so that the check below can tell whether the claim switched it off.
        tvln_f1.Command3D5.enabled = true;
        fake.answers = {answer::no};
        claim();
        ASSERT_EQ(fake.messages.size(), 1u);
        const auto& shown = fake.messages[0];
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.caption, program_title);
        // The expected text itself tells a grant from a refusal, so the table needs no separate
        // column for it.
        const bool granted = c.text == lift_granted() || c.text == wire_granted();
        if (granted) {
            EXPECT_EQ(shown.shown_icon, platform::icon::none);
            EXPECT_EQ(shown.shown_buttons, platform::buttons::yes_no);
            // A grant closes the removal of balls even when the player then declines it, and the
            // focus is left alone.
            EXPECT_FALSE(tvln_f1.Command3D5.enabled);
            EXPECT_EQ(tvln_f1.focus, nullptr);
        } else {
            EXPECT_EQ(shown.shown_icon, platform::icon::information);
            EXPECT_EQ(shown.shown_buttons, platform::buttons::ok);
            // After a refusal the turn simply goes on: balls may still be removed, and the focus
            // moves to the strength box for the stroke.
            EXPECT_TRUE(tvln_f1.Command3D5.enabled);
            EXPECT_EQ(tvln_f1.focus, &tvln_f1.Text1[0]);
        }
        // One claim uses up the button, whatever its outcome.
        EXPECT_FALSE(tvln_f1.Command3D2.enabled);
        EXPECT_EQ(state(), state_before);
        EXPECT_EQ(instruction(), instruction_before);
    }
}

// The lines of aim run to the centre of the target and to either side of it; the peg, an upright
// in front or the mallet's swing hitting an upright or the peg behind wires the striker.
TEST_F(claims, a_ball_wired_across_the_peg_or_an_upright) {
    const auto& sizes = gs.equipment_dimensions;
    const double R = sizes.ball_radius, r_u = sizes.upright_radius, r_p = sizes.peg_radius;
    // The swing cases below put the centre of the obstacle R inside this depth or R / 2 outside
    // it, so they pin the limit to within 1.5 R. Blue always aims directly away from the obstacle.
    const double swing = 3 * R + sizes.mallet_length;  // the depth of the swing behind the ball
    struct {
        const char* name;
        // In the side line cases both balls are moved west by the same amount, so the centre line
        // runs due north past the obstacle. A ball is R wide on either side of its path: at r_p +
        // 1.5 R from the peg it passes with R / 2 to spare, and at r_u + 1.2 R from the upright
        // with R / 5. Only a side line can then be blocked, and at 2.5 R all three are clear.
        spot blue, red;
        bool wired;
    } const cases[] = {
        {"peg on the centre line", peg_offset(0, -3.5), peg_offset(0, 3.5), true},
        {"peg on a side line only", peg_offset(-(r_p + 1.5 * R), -3.5),
         peg_offset(-(r_p + 1.5 * R), 3.5), true},
        {"peg clear of all three lines", peg_offset(-(r_p + 2.5 * R), -3.5),
         peg_offset(-(r_p + 2.5 * R), 3.5), false},
        {"target in front of the peg", peg_offset(0, -3.5), peg_offset(0, -1), false},
        {"upright on the centre line", west_upright_of_hoop_1(0, -1), west_upright_of_hoop_1(0, 2),
         true},
        {"upright on a side line only", west_upright_of_hoop_1(-(r_u + 1.2 * R), -1),
         west_upright_of_hoop_1(-(r_u + 1.2 * R), 2), true},
        {"upright clear of all three lines", west_upright_of_hoop_1(-(r_u + 2.5 * R), -1),
         west_upright_of_hoop_1(-(r_u + 2.5 * R), 2), false},
        {"upright in the swing", west_upright_of_hoop_1(0, swing - R),
         west_upright_of_hoop_1(0, swing + 4), true},
        {"upright beyond the swing", west_upright_of_hoop_1(0, swing + R / 2),
         west_upright_of_hoop_1(0, swing + 5), false},
        {"peg in the swing", peg_offset(swing - R, 0), peg_offset(swing + 5, 0), true},
        {"peg beyond the swing", peg_offset(swing + R / 2, 0), peg_offset(swing + 6, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Red is the only target, so it alone decides the claim.
        lay_out(association_laws, {c.blue, c.red, {}, {}});
        blue_to_play();
        fake.answers = {answer::no};
        claim();
        EXPECT_EQ(fake.message_texts(),
                  std::vector<std::string>{c.wired ? lift_granted()
                                                   : refused("lift", "Red can be hit.")});
    }
}

// Taking the lift puts the ball on a baulk line; the wire takes it in hand to take croquet from
// a ball it is alive on, which it is dead on from then.  A computer player is asked nothing.
TEST_F(claims, a_granted_claim_taken) {
    const spot south_of_peg = peg_offset(0, -3.5), behind_peg = peg_offset(0, 3.5);
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer);
        lay_out(association_laws, {south_of_peg, behind_peg, {}, {}});
        // Set after lay_out, like the rest of the case. The button is clicked in both rounds; a
        // computer player then accepts the grant without being shown the question.
        gs.player_entry.player_auto[1] = computer ? -1 : 0;
        blue_to_play();
        fake.answers = {answer::yes};
        claim();
        EXPECT_EQ(fake.message_texts(),
                  computer ? std::vector<std::string>{} : std::vector<std::string>{lift_granted()});
        // Accepting does not move Blue to a baulk line yet; the player still has to place it,
        // which place_at does below.
        EXPECT_EQ(state(), lift_placement);
        EXPECT_EQ(gs.turn_state.placed, 0);
        EXPECT_EQ(instruction(), "Place Blue on A or B baulk line.");
        EXPECT_EQ(tvln_f1.focus, &tvln_f1.Text1[0]);
        // The spot asked for is off the baulk line and is drawn to it: x stays 10 and y goes from
        // 3 to 1.
        place_at(10, 3);
        EXPECT_EQ(x_of(1), 10);
        EXPECT_EQ(y_of(1), 1);
        EXPECT_EQ(state(), single_ball_stroke);
    }

    const double R = gs.equipment_dimensions.ball_radius;
    for (const bool computer : {false, true}) {
        SCOPED_TRACE(computer);
        testing::scripted_choices choices(fake);
        // The person's second option and the computer's draw, 0.9 * 2 = 1.8 and so the second
        // share, both mean Yellow, which lets one set of checks serve both rounds.
        choices.answers = {2};
        fake.random_numbers = {0.9};  // the computer's choice: the second of two
        // Black is wired by the peg, Yellow by Red, on which Blue is dead.
        lay_out(usca_laws, {south_of_peg, peg_offset(3, -3.5), behind_peg, peg_offset(6, -3.5)});
        // Without this Red, three yards away in the open, would be a live target and the claim
        // would be refused. It also keeps Red out of the balls offered for croquet.
        gs.ball_state.deadness[1][2] = 1;
        gs.player_entry.player_auto[1] = computer ? -1 : 0;
        blue_to_play();
        fake.answers = {answer::yes};
        claim();
        if (computer) {
            EXPECT_TRUE(fake.messages.empty());
            EXPECT_TRUE(choices.asked.empty());
        } else {
            EXPECT_EQ(fake.message_texts(), std::vector<std::string>{wire_granted()});
            ASSERT_EQ(choices.asked.size(), 1u);
            EXPECT_EQ(choices.asked[0].caption, "Ball in Hand After Claiming a Wire");
            EXPECT_EQ(choices.asked[0].question, "Which ball would you like to take croquet from?");
            EXPECT_EQ(choices.asked[0].options, (std::vector<std::string>{" Black", " Yellow"}));
        }
        const auto& turn = gs.turn_state;
        const auto& balls = gs.ball_state;
        EXPECT_EQ(turn.croqueted_ball, 4);
        // Choosing the ball counts as having roqueted it, so Blue is dead on Yellow before the
        // croquet stroke is played.
        EXPECT_EQ(balls.roqueted_this_turn[4], 1);
        EXPECT_EQ(balls.deadness[1][4], 1);
        // A ball in hand waits off the lawn at x = -1, at a height that depends on its number; for
        // ball 1 that is 2.5 R north of the middle.
        EXPECT_EQ(x_of(1), -1);
        EXPECT_DOUBLE_EQ(y_of(1), L() / 2 + 2.5 * R);
        EXPECT_EQ(turn.end_of_go, 0);
        EXPECT_EQ(turn.placed, 0);
        EXPECT_EQ(instruction(), "Place Blue next to Yellow");
        EXPECT_EQ(state(), place_for_croquet);
        const spot yellow{x_of(4), y_of(4)};
        // The spot asked for is a yard north of Yellow; the placement brings Blue in until the two
        // touch, with their centres 2 R apart, and only then can croquet be taken.
        place_at(yellow.x, yellow.y + 1);
        EXPECT_NEAR(std::hypot(x_of(1) - yellow.x, y_of(1) - yellow.y), 2 * R, 1e-5);
        EXPECT_EQ(state(), croquet_stroke);
    }
}

// In an advanced game the claim button offers the lift, or the lift or the contact, that the
// opponents' last turn earned, instead of judging a claim; a side with a ball pegged out has the
// claim judged.
TEST_F(claims, lift_or_contact_in_an_advanced_game) {
    const double R = gs.equipment_dimensions.ball_radius;
    const std::vector<std::string> lift_options{" Play Blue from where it lies",
                                                " Take a lift with Blue"};
    std::vector<std::string> all_options = lift_options;
    // The contact is offered only for an entitlement of lift_or_contact; a plain lift gives the
    // first two options.
    all_options.push_back(" Take a contact with Blue");
    struct {
        const char* name;
        int entitlement;
        bool pegged_out;
        // One answer for each question expected: {3, 1} takes a contact and then picks the first
        // ball offered, Red.
        std::vector<int> answers;
        std::vector<std::string> options;
        int state;
        std::string instruction;
    } const cases[] = {
        {"play from where it lies",
         lift,
         false,
         {1},
         lift_options,
         place_for_croquet,
         "Place Blue next to Black"},
        {"take the lift",
         lift_or_contact,
         false,
         {2},
         all_options,
         lift_placement,
         "Place Blue on A or B baulk line"},
        {"take a contact from Red, touching Yellow",
         lift_or_contact,
         false,
         {3, 1},
         all_options,
         place_group_3,
         "Place Blue in contact with Red"},
        {"a side with a ball pegged out",
         lift,
         true,
         {},
         {},
         place_for_croquet,
         "Place Blue next to Black"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::scripted_choices choices(fake);
        choices.answers.assign(c.answers.begin(), c.answers.end());
        // Two touching pairs far apart: Blue with Black near (5, 5), and Red with Yellow near (20,
        // 20). Taking contact from Red therefore makes a group of three, while Black shows what
        // happens to the ball Blue leaves.
        lay_out(association_laws, {{5, 5}, {20, 20}, {5 + 2 * R, 5}, {20 + 2 * R, 20}}, 2,
                standard_26, advanced);
        touch(1, 3);
        touch(2, 4);
        auto& turn = gs.turn_state;
        turn.lift_entitlement = c.entitlement;
        // Index 1 is Blue's side. The entitlement is still set in that case, so the result shows
        // that the pegged out ball overrules it.
        turn.side_pegged_out[1] = c.pegged_out ? 1 : 0;
        blue_to_play();
        tvln_f1.Command3D5.enabled = true;
        claim();
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(instruction(), c.instruction);
        EXPECT_FALSE(tvln_f1.Command3D2.enabled);
        if (c.pegged_out) {
            EXPECT_TRUE(choices.asked.empty());
            // Judged as an ordinary claim, it fails on the contact with Black, which blue_to_play
            // had already turned into a placement for croquet.
            EXPECT_EQ(
                fake.message_texts(),
                std::vector<std::string>{refused(
                    "lift",
                    "Striker's ball is already in contact with Black so no lift (Law 13a).")});
            continue;
        }
        // The second question follows only when a contact is chosen, so the count of questions
        // equals the count of answers.
        ASSERT_EQ(choices.asked.size(), c.answers.size());
        EXPECT_EQ(choices.asked[0].caption, "Lift or Contact in Advanced Game");
        EXPECT_EQ(choices.asked[0].question, "What would you like to do?");
        EXPECT_EQ(choices.asked[0].options, c.options);
        EXPECT_TRUE(fake.messages.empty());
        const auto& balls = gs.ball_state;
        // Playing Blue from where it lies keeps its contact with Black and leaves the removal
        // button on. A lift or a contact takes Blue away, so its mark for Black has to be cleared,
        // or Blue would still count as touching it.
        EXPECT_EQ(tvln_f1.Command3D5.enabled, c.answers[0] == 1);
        EXPECT_EQ(balls.contact_matrix[1][3], c.answers[0] == 1 ? 1 : 0);
        if (c.answers[0] != 3) continue;
        EXPECT_EQ(choices.asked[1].caption, "Lift or Contact in Advanced Game");
        EXPECT_EQ(choices.asked[1].question, "Which ball would you like to take contact from?");
        // Black is offered too, although Blue was already touching it.
        EXPECT_EQ(choices.asked[1].options,
                  (std::vector<std::string>{" Red", " Black", " Yellow"}));
        EXPECT_EQ(turn.croqueted_ball, 2);
        EXPECT_EQ(turn.number_in_group, 3);
        EXPECT_EQ(turn.end_of_go, 0);
        EXPECT_EQ(turn.placed, 0);
        // By ball number: the croqueted Red has 2, Blue and Yellow, which are still to be placed,
        // have 1, and Black, outside the group, has 0.
        EXPECT_EQ(balls.contact_group, (per_ball<int>{0, 1, 2, 0, 1}));
        EXPECT_EQ(balls.roqueted_this_turn[2], 1);
        // Blue and the ball touching Red are taken in hand; Red and Black stay where they lie.
        for (const int b : {1, 4}) {
            EXPECT_EQ(balls.ball_status[b], in_hand) << b;
            EXPECT_EQ(x_of(b), -1) << b;
            // The ball's number spaces the waiting balls 2.5 R apart, more than the 2 R at which
            // they would touch.
            EXPECT_DOUBLE_EQ(y_of(b), L() / 2 + 2.5 * R * b) << b;
            EXPECT_EQ(balls.contact_matrix[b], (per_ball<int>{})) << b;
        }
        EXPECT_EQ(x_of(2), 20);
        EXPECT_EQ(x_of(3), 5 + 2 * R);
    }
}

}  // namespace
}  // namespace tavelin
