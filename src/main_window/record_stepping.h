#pragma once
// The eight step buttons over the recorded positions: to the first and the last position, one
// back and one forward, fast backwards and forwards, and playing the recorded strokes again.

namespace tavelin {

struct main_window;

enum step_button : int {
    step_first = 0,
    step_fast_backwards = 1,
    step_back_one = 2,
    step_play_next = 3,
    step_play_all = 4,
    step_forward_one = 5,
    step_fast_forward = 6,
    step_last = 7,
};

// A press of step button index 0..7.
void Command3D3_Click(int index);

// The stop request of the interrupt button and of Esc: a run ends after the position in hand.
void request_stop();

// Gives the step buttons, the interrupt button, Esc, the Comment button and Edit Report their
// handlers.
void connect_record_stepping(main_window& window);

}  // namespace tavelin
