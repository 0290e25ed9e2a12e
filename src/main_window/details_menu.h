#pragma once
// The main window's Details menu: which balls are in contact, and the windows that analyse the
// last stroke, split shots and the chance of hitting.

#include <string>

namespace tavelin {

struct main_window;

// What the laws in force make of contacts between the balls: the pairs in contact and the
// placement or croquet stroke that is due, the last roquets of the deadness board, or that the
// golf rules know no contacts.
std::string contact_summary();

void menu_details_balls_in_contact_Click();
// The windows of the last stroke, or the message that no stroke has left its details.
void menu_details_ball_movements_Click();
void menu_details_ball_positions_Click();
void menu_details_split_shots_Click();
void menu_details_shooting_errors_Click();

// Gives the Details menu's items of the window their handlers.
void connect_details_menu(main_window& window);

}  // namespace tavelin
