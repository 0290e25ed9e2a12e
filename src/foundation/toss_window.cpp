/*
 * Runs the toss that settles which side plays which balls and which goes first. Activating the
 * window calls toss_afresh, which clears the last result, draws a winner and fits the buttons to
 * the mode that current_toss_mode derives from the laws and game type. A click goes to choose,
 * which either finishes the toss or, with two choices, leaves the remaining pair of buttons to the
 * loser. The state is shared through gs.toss_result, where sides are 1 and 2 and 0 means
 * undecided, so the old result must be cleared before set_up_buttons will write the panel.
 */
#include "foundation/toss_window.h"

#include "foundation/game_view.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/options_window.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

toss_window tvln_f5;

namespace {

constexpr double window_width = 5400;
constexpr double button_top = 1300;
constexpr double button_spacing = 500;
constexpr double button_height = 400;

std::string first_pair_caption() {
    return gs.game_options.ball_colour_set == primary_colours ? "Blue and Black"
                                                              : "Green and Brown";
}

std::string second_pair_caption() {
    return gs.game_options.ball_colour_set == primary_colours ? "Red and Yellow" : "Pink and White";
}

// Sides count from 1, so one decided field is enough: a winner on side 2 who goes first gives 0 +
// 2 > 0.
bool choice_made() {
    return gs.toss_result.red_yellow_side + gs.toss_result.first_side > 0;
}

// The players of a side: the side's player in singles, both of them joined in doubles.
std::string side_names(int side) {
    const auto& names = gs.player_entry.player_names;
    // Side 1 is players 1 and 3 in doubles, side 2 is players 2 and 4.
    if (gs.game_options.number_of_players == 2) return names[side];
    return names[side] + " and " + names[side + 2];
}

void lay_out_buttons(toss_mode mode) {
    auto& window = tvln_f5;
    const int shown = mode == toss_mode::single_choice     ? 1
                      : mode == toss_mode::order_by_colour ? 2
                                                           : 4;
    const double width = mode == toss_mode::order_by_colour ? 4000 : 2000;
    double lowest_top = 0;
    for (int i = 1; i <= 4; ++i) {
        auto& button = window.ch[i];
        button.visible = i <= shown;
        // Undoes the disabling that ask_the_loser left from an earlier toss.
        button.enabled = true;
        button.width = width;
        button.height = button_height;
        button.left = (window_width - width) / 2;
        button.top = button_top + (i - 1) * button_spacing;
        if (button.visible) lowest_top = button.top;
    }
    // The height follows the last visible button: one button ends at 1300 + 1000 = 2300, two at
    // 2800, four at 3800.
    window.height = lowest_top + 1000;
}

void set_captions(toss_mode mode) {
    auto& ch = tvln_f5.ch;
    ch[1].caption = first_pair_caption();
    ch[2].caption = second_pair_caption();
    ch[3].caption = "Going First";
    ch[4].caption = "Going Second";
    if (mode == toss_mode::single_choice) {
        ch[1].caption = "OK";
    } else if (mode == toss_mode::order_by_colour) {
        ch[1].caption += " (Going First and Third)";
        ch[2].caption += " (Going Second and Fourth)";
    }
}

// The time of day in milliseconds: a fresh seed at every showing.
std::uint32_t clock_seed() {
    auto& services = platform::platform();
    const auto now = services.now();
    // At most 86399 seconds, so the seed stays below 86,400,000 and fits 32 bits.
    const auto seconds = static_cast<std::uint32_t>(now.hour * 3600 + now.minute * 60 + now.second);
    return seconds * 1000 + services.ticks() % 1000;
}

void toss_afresh() {
    const toss_mode mode = current_toss_mode();
    auto& options = gs.game_options;
    options.is_golf_game = options.game_type > 7 ? -1 : 0;
    set_captions(mode);
    lay_out_buttons(mode);
    auto& toss = gs.toss_result;
    toss.red_yellow_side = 0;
    toss.first_side = 0;
    toss.toss_choices = {};
    auto& services = platform::platform();
    services.seed_random(clock_seed());
    // A draw of 0.3 gives floor(1.6) = 1 and a draw of 0.7 gives floor(2.4) = 2.
    toss.toss_winner = static_cast<int>(std::floor(2 * services.random() + 1));
    set_up_buttons();
}

// Refused once a choice stands, because choices are stored as side numbers and would not follow
// the swap.
void reverse_result() {
    if (choice_made()) return;
    auto& toss = gs.toss_result;
    std::swap(toss.toss_winner, toss.toss_loser);
    set_up_buttons();
}

// Writes the panel itself, since set_up_buttons does nothing after a choice. The pair already
// decided is disabled, so the loser can settle only the other question.
void ask_the_loser(int decided_pair) {
    auto& window = tvln_f5;
    const auto& toss = gs.toss_result;
    window.Panel3D1.caption =
        gs.game_options.number_of_players == 2
            ? side_names(toss.toss_loser) + " loses the toss and has the choice of:"
            : side_names(toss.toss_loser) + " lose the toss and have the choice of:";
    const int first = decided_pair == 1 ? 1 : 3;
    window.ch[first].enabled = false;
    window.ch[first + 1].enabled = false;
}

// The outcome fixes who plays which ball; the main window then lays out the new game.
void finish_toss() {
    ui::hide_form(tvln_f5);
    const int players = gs.game_options.number_of_players;
    for (int p = 1; p <= players; ++p) gs.player_entry.player_names[p] = tvln_f4.Text1[p].text;
    give_out_colours(gs.toss_result.red_yellow_side, players);
    gs.game_record.new_game_pending = -1;
    ui::hide_form(tvln_f4);
    view().show();
    tvln_f5.mouse_pointer = ui::default_pointer;
}

// In the two-choice mode this runs twice, and choice_made tells the clicks apart. If side 2 wins
// and clicks 3, first_side becomes 2 and the window stays open; side 1 then clicks 2,
// red_yellow_side becomes 1 and the toss is finished.
void choose(int i) {
    auto& window = tvln_f5;
    auto& toss = gs.toss_result;
    const int winner = toss.toss_winner;
    const int loser = toss.toss_loser;
    window.mouse_pointer = ui::hourglass_pointer;
    // The tooltip offers the reversal, which is refused from here on.
    window.Panel3D1.tooltip.clear();
    const toss_mode mode = current_toss_mode();
    if (mode == toss_mode::single_choice) {
        toss.first_side = winner;
        toss.red_yellow_side = loser;
    } else if (!choice_made()) {
        toss.toss_choices[1] = i;
        if (i == 1) toss.red_yellow_side = loser;
        if (i == 2) toss.red_yellow_side = winner;
        if (i == 3) toss.first_side = winner;
        if (i == 4) toss.first_side = loser;
        if (mode == toss_mode::two_choices) {
            ask_the_loser(i <= 2 ? 1 : 2);
            window.mouse_pointer = ui::default_pointer;
            return;
        }
        // Reached only when colour fixes the order: button 1 takes the first pair and the first
        // turn together.
        toss.first_side = i == 1 ? winner : loser;
    } else {
        // The loser is choosing now, so the sides are mirrored: button 1 gives the loser the first
        // pair and hence the winner the second.
        toss.toss_choices[2] = i;
        if (i == 1) toss.red_yellow_side = winner;
        if (i == 2) toss.red_yellow_side = loser;
        if (i == 3) toss.first_side = loser;
        if (i == 4) toss.first_side = winner;
    }
    finish_toss();
}

}  // namespace

toss_window::toss_window() {
    name = "tvln_f5";
    caption = "Toss of the Coin";
    Panel3D1.name = "Panel3D1";
    Panel3D1.tooltip = "Double click to reverse result";
    Panel3D1.font_bold = true;
    for (int i = 1; i <= 4; ++i) {
        ch[i].name = "ch(" + std::to_string(i) + ")";
        ch[i].font_bold = true;
        // The index is captured by value, as the loop variable is gone by the time of a click.
        ch[i].on_click = [i] { choose(i); };
    }
    Panel3D1.on_double_click = reverse_result;
    on_load = [] {
        auto& window = tvln_f5;
        window.width = window_width;
        window.Panel3D1.width = window_width - 600;
        window.Panel3D1.left = (window_width - window.Panel3D1.width) / 2;
        window.Panel3D1.top = 200;
        window.Panel3D1.height = 900;
    };
    on_activate = toss_afresh;
    on_query_unload = [](int& cancel) { confirm_exit(cancel); };
}

toss_mode current_toss_mode() {
    const auto& options = gs.game_options;
    // Tested before the game type, which would otherwise turn a game type above 7 under these laws
    // into order_by_colour.
    if (options.laws == wcf_golf_laws) return toss_mode::single_choice;
    if (options.game_type > 7 || options.laws == usca_laws) return toss_mode::order_by_colour;
    return toss_mode::two_choices;
}

// Odd balls go to one side and even balls to the other. With red_yellow_side 1 and four players,
// balls 1 to 4 go to players 2, 1, 4 and 3; with two players, to 2, 1, 2 and 1.
void give_out_colours(int red_yellow_side, int players) {
    auto& toss = gs.toss_result;
    toss.red_yellow_side = red_yellow_side;
    toss.blue_black_side = red_yellow_side == 1 ? 2 : 1;
    const int partner = players == 4 ? 2 : 0;
    auto& balls = gs.ball_state;
    for (int b = 1; b <= 4; ++b) {
        const int side = b % 2 == 1 ? toss.blue_black_side : toss.red_yellow_side;
        balls.ball_side[b] = side;
        balls.ball_player[b] = b <= 2 ? side : side + partner;
    }
}

void set_up_buttons() {
    if (choice_made()) return;
    auto& toss = gs.toss_result;
    toss.toss_loser = toss.toss_winner == 1 ? 2 : 1;
    std::string text = gs.game_options.number_of_players == 2
                           ? side_names(toss.toss_winner) + " wins the toss and has the choice of:"
                           : side_names(toss.toss_winner) + " win the toss and have the choice of:";
    if (current_toss_mode() == toss_mode::single_choice)
        text = text.substr(0, text.size() - 15) + " to play with " + first_pair_caption();
    tvln_f5.Panel3D1.caption = text;
}

}  // namespace tavelin
