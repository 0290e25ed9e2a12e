#pragma once
// Deadness between the balls under the American laws, and the board that shows it.

namespace tavelin {

// Brings the deadness board Frame5 of the main window up to date with the deadness table.
void update_deadness_board();

}  // namespace tavelin
