#pragma once
// Turns the waypoints that the user gave every ball into a stroke: each leg between two waypoints
// is rolled with the lawn's uniform deceleration, a ball that hits another passes on the distance
// the other goes, and the clock of a ball set moving by a contact starts at the contact.

namespace tavelin {

// Rebuilds the motion records of all four balls from their waypoints (records 0 to the last) and
// the event list, and writes the distance of the striker's movement into the strength box.
void construct_movements();

}  // namespace tavelin
