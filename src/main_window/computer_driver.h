#pragma once
// The computer plays its next action for the side to play through the main window, as a person
// would: it chooses a ball with Ball_Click, writes the stroke boxes and presses on the lawn
// through Form_MouseDown (a left press places or strikes, a right press at (0, 0) confirms).

namespace tavelin {

// While the computer plays, a person's input reaches only the stop button.
class person_input_held {
  public:
    person_input_held();
    ~person_input_held();
    person_input_held(const person_input_held&) = delete;
    person_input_held& operator=(const person_input_held&) = delete;
};

// One action: a ball chosen, a ball placed, or one stroke set up and struck.  The result is
// true when the computer acted and the game moved on; false when it did not know what to do
// (after its messages), when nothing changed (after a line in the log), or when the stop button
// ended a golf search.
void play_computer_stroke(bool& result);

// "Play next stroke" (F8): one action of the computer, whoever controls the side to play.
void menu_computer_play_next_stroke_Click();

}  // namespace tavelin
