#pragma once
// Where balls that are not on the lawn wait, west of it at x = -1, and the symmetric contacts
// between balls.

namespace tavelin {

// A ball not started or pegged out waits in the parking box, ball 1 highest.
void park_ball(int b);
// A ball taken in hand waits in the in-hand column beside the middle of the lawn.
void take_ball_in_hand(int b);
// The y of ball b's place in the in-hand column, at x = -1.
double in_hand_y(int b);

// Marks two different balls as touching (1) or apart (0), both cells of the pair.
void set_contact(int a, int b, int touching);

}  // namespace tavelin
