#pragma once
// The redraw of the main window and its View menu: the four views with the arrangement of the
// control frames that each needs, Refresh and Set Shot Strength.

namespace tavelin {

enum class view_mode { plan, three_quarter, perspective, rendered };

// The view whose View-menu item is checked.
view_mode current_view();

// Clears the lawn and draws the current view again, brings the side frames into line with the
// game and checks whether the game has ended.  The one way the picture is brought up to date.
void redraw_lawn();

void menu_view_plan_Click();
void menu_view_three_quarter_Click();
void menu_view_3D_Click();
void menu_view_directx_Click();
void menu_view_refresh_Click();
// Writes the distance from the striker's ball to the last pointer position into the strength
// box, when a stroke is due.
void menu_view_set_shot_strength_Click();

}  // namespace tavelin
