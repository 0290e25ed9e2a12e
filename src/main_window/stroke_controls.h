#pragma once
// The controls that give a stroke its strength, jump angle and croquet ratio, the law and stop
// buttons beside them, and the message log.  The values are checked when a stroke is played,
// not here.

#include <string>

namespace tavelin {

// A strength or ratio as its box shows it: in the four characters a person may type there.
std::string stroke_box_text(double value);
// The computer's strength and ratio: shown in their boxes' own format, the exact value kept
// behind the text.
void write_exact_strength(double strength);
void write_exact_ratio(double ratio);
// What the strength and ratio boxes stand for: the exact value written there until the text
// changes, else the number the text holds.
double strength_in_box();
double ratio_in_box();

// Shows the jump-angle controls exactly when the next stroke is a single-ball stroke; a hidden
// jump angle is 0.
void gauges();

// Shows or hides the croquet-stroke kinds, the ratio's label and its box.
void show_croquet_controls(bool shown);

// The controls the next stroke needs, from the next-shot state alone, whatever was shown
// before: the jump angle as `gauges` decides, and the croquet-stroke controls exactly when a
// croquet stroke is due, with a ratio in the box to play it with.
void show_next_stroke_controls();

// Shows the bisque, claim and removal buttons as the game allows, or only the stop button while
// automatic play or a run through the record goes on.
void button_set();

// A click at x twips from the left of gauge `index` (0 strength, 1 jump angle) writes the value
// under it, 1 to the gauge's maximum, into its box.
void Gauge1_MouseDown(int index, double x);
// The gauge follows its box's number; the text itself is never corrected.  A change of the
// strength's text forgets the exact value written there.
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
