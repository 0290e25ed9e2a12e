#pragma once
// The controls that give a stroke its strength, jump angle and croquet ratio, the law and stop
// buttons beside them, and the message log.  The values are checked when a stroke is played,
// not here.

namespace tavelin {

// Shows the jump-angle controls exactly when the next stroke is a single-ball stroke; a hidden
// jump angle is 0.
void gauges();

// Shows the bisque, claim and removal buttons as the game allows, or only the stop button while
// automatic play or a run through the record goes on.
void button_set();

// A click at x twips from the left of gauge `index` (0 strength, 1 jump angle) writes the value
// under it, 1 to the gauge's maximum, into its box.
void Gauge1_MouseDown(int index, double x);
// The gauge follows its box's number; the text itself is never corrected.
void Text1_Change(int index);
void Text1_KeyPress(int index, int& key);
// One yard or degree up or down; strengths below a yard go by tenths.
void Spin1_SpinUp(int index);
void Spin1_SpinDown(int index);

// Chooses croquet-stroke kind k (1 stop shot, 2 drive, 3 half roll, 4 full roll) and its ratio.
void Option2_Click(int k);
// A typed ratio stands for no kind.
void Text3_KeyPress(int& key);

// A click on the log switches its font between the small one and Courier; it cannot be typed in.
void Text2_Click();
void Text2_KeyPress(int& key);

// Gives the stroke controls of the main window their handlers.
struct main_window;
void connect_stroke_controls(main_window& window);

}  // namespace tavelin
