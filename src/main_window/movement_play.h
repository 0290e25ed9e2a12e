#pragma once
// The main window's part of the editor of user-defined ball movements: opening it from the
// Options menu (F7), Tidy, Cancel, and Play, which makes the movements the next stroke.

namespace tavelin {

struct main_window;

// Opens the editor on the striker, for a single-ball stroke or a croquet stroke whose striker's
// ball is placed; refused while the computer plays, whose presses the editor would take.
void menu_options_user_defined_ball_movements_Click();

// Plays the movements as the next stroke: the checks of the final positions and of the order of
// the events, the stroke's animation, the laws of each event, then the sequence every played
// stroke goes through (the end-of-stroke laws, the replacement of balls, the end of the turn, the
// redraw and the new position).  False when a check refused the play, which then changed nothing.
bool play_user_movements();

// The part of Play that the play-back of a recorded position shows: the mallet's swing, the
// movements built and animated, and their events with their log lines.  The laws after the
// stroke are those of the next recorded position, so no placement or choice opens mid-run.
void play_movements_through_their_events();

void connect_movement_play(main_window& window);

}  // namespace tavelin
