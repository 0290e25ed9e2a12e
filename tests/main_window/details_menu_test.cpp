/*
 * Checks what the Details menu shows: a text about balls in contact, built from the game state,
 * and two windows about the last stroke. The first test sets laws, stroke state and contacts in
 * gs, compares the text, then clicks the menu item. The second follows the stroke windows from no
 * stroke, through a played one, to a forgotten one.
 */
#include "main_window/details_menu.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "foundation/texts.h"
#include "tools/stroke_details_fixture.h"
#include "tools/time_step_window.h"

namespace tavelin {
namespace {

class details_menu : public testing::stroke_details {
  protected:
    // Sets both halves of the matrix, so a contact is found whichever ball is looked up first.
    static void contact(int a, int b) {
        gs.ball_state.contact_matrix[a][b] = gs.ball_state.contact_matrix[b][a] = 1;
    }
};

TEST_F(details_menu, the_contact_summary_follows_the_laws_and_the_stroke_due) {
    struct summary_case {
        int laws;
        int state;
        bool contacts;
        std::string text;
    };
    const summary_case cases[] = {
        {association_laws, single_ball_stroke, false, "No balls in contact."},
        {association_laws, single_ball_stroke, true,
         "Blue in contact with Red" + crlf + "Black in contact with Yellow" + crlf},
        {association_laws, croquet_stroke, true,
         "Blue in contact with Red" + crlf + "Black in contact with Yellow" + crlf +
             "Blue about to croquet Red" + crlf},
        {association_laws, place_for_croquet, false, "Blue to be positioned next to Red" + crlf},
        {association_laws, place_group_2, false, "No balls in contact."},
        {association_laws, place_group_3, false, "Blue about to play a three ball group."},
        {association_laws, place_group_4, false, "Blue about to play a four ball group."},
        {usca_laws, croquet_stroke, true,
         "Last deadness summary" + crlf + "2 Blue" + crlf + "0 Red" + crlf + "0 Black" + crlf +
             "1 Yellow" + crlf},
        {wcf_golf_laws, single_ball_stroke, true,
         "Balls are never in contact under the WCF Golf Rules."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gs.game_options.laws = c.laws;
        // Contacts are cleared for each case, or those of an earlier case would show up in one
        // that expects none.
        gs.ball_state.contact_matrix = {};
        if (c.contacts) {
            contact(1, 2);
            contact(3, 4);
        }
        // Blue has last roqueted two balls and Yellow one. These counts are set for every case,
        // but only the American text shows them, and it leaves out the contacts even though the
        // matrix holds two.
        gs.ball_state.last_roqueted = {0, 2, 0, 0, 1};
        gs.turn_state.striker = 1;
        gs.turn_state.croqueted_ball = 2;
        gs.turn_state.next_shot_state = c.state;
        EXPECT_EQ(contact_summary(), c.text);
    }

    // The last case left golf laws set, under which the text ignores contacts. Back under
    // association laws, the contacts it left give two lines for the box to show.
    gs.game_options.laws = association_laws;
    tvln_f1.menu_details_balls_in_contact.click();
    // Exactly one message also proves that building the text in the loop opened no box.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, contact_summary());
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::information);
    EXPECT_EQ(fake.messages[0].caption, program_title);
}

TEST_F(details_menu, the_stroke_windows_need_a_sampled_stroke) {
    // Nothing has been played since the program started.
    tvln_f1.menu_details_ball_movements.click();
    tvln_f1.menu_details_ball_positions.click();
    EXPECT_EQ(fake.message_texts(),
              (std::vector<std::string>{
                  "No details available on the ball movements during the last shot.",
                  "No details available on the ball positions at each time step during the last "
                  "shot."}));
    for (const auto& message : fake.messages)
        EXPECT_EQ(message.shown_icon, platform::icon::information);

    play_single_ball_stroke(5, 0);
    int shown = 0;
    for (const char* window : {"tvln_f2", "tvln_f3"}) {
        // Each script runs when its window opens, so the count shows that both opened instead of
        // giving a message.
        fake.modal_scripts[window] = [&shown](ui::window_model& w) {
            ++shown;
            w.on_double_click();
        };
    }
    tvln_f1.menu_details_ball_movements.click();
    tvln_f1.menu_details_ball_positions.click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(tvln_f3.Grid1.cells[0][3], "5.00000");

    // Opening the movement editor forgets the stroke: the details are gone with it.
    forget_last_stroke();
    // Drops the two earlier messages, so the count below belongs to this click alone; shown
    // staying at 2 means no window opened.
    fake.messages.clear();
    tvln_f1.menu_details_ball_positions.click();
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace tavelin
