#pragma once
// The planner's reasoning shown to the developer who tunes it: the clip panels step through a
// plan (routes, letter sequences, the scored lists, the next stroke played), and a line of a
// list draws its sequence's strokes on the lawn.  For everybody else the panels do nothing.

namespace tavelin {

// One planner step: 1 the routes, 2 their letter sequences, 3 the scored lists (the sorted hoop
// list shown), 4 the computer's next action.
void Panel3D6_Click(int index);

// Draws the strokes of the selected line's sequence; the header line draws nothing.
void List1_Click(int index);

// Shows the next list: sorted hoop, unsorted leave, sorted leave and round again.
void List1_DblClick(int index);

// "d" lowers the lists a yard, "u" raises them, within the lawn.
void List1_KeyPress(int index, int& key);

}  // namespace tavelin
