#pragma once
// Turns the waypoints that the user gave every ball into a stroke: each leg between two waypoints
// is rolled with the lawn's uniform deceleration, a ball that hits another passes on the distance
// the other goes, and the clock of a ball set moving by a contact starts at the contact.

namespace tavelin {

// Rebuilds the motion records of all four balls from their waypoints (records 0 to the last) and
// the event list, writes the distance of the striker's movement into the strength box, and gives
// every ball no corner, the striker's side as responsible side and no contacts.
void construct_movements();

}  // namespace tavelin
