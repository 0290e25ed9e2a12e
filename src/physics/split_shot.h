#pragma once
// The croquet stroke as the player gives it (strength, ratio, swing, line of centres) and as it
// comes out (each ball's distance and bearing), both ways.  gs.split_methodology chooses the
// model: 0 the simple one, d >= 1 the exponent model with exponent d.  Lengths in yards, angles
// in radians, bearings clockwise from north.

namespace tavelin {

// The outcome of a croquet stroke of the strength and ratio swung at `angle` to the line of
// centres (positive clockwise of it, |angle| <= pi/2) whose bearing is `line`: the striker's ball
// goes striker_distance along striker_bearing, the croqueted ball croqueted_distance along the
// line itself.
void split_shot_forward(double strength, double ratio, double angle, double line,
                        double& striker_distance, double& striker_bearing,
                        double& croqueted_distance, double& croqueted_bearing);

// The stroke that sends the striker's ball striker_distance along striker_bearing and the
// croqueted ball croqueted_distance along croqueted_bearing (the line of centres): its strength,
// the bearing of the swing and its ratio.  feasible is false when the two paths diverge by more
// than a right angle (nothing else is then written), or when no ratio from 1 to 10 gives the
// outcome.
void split_shot_reverse(double striker_distance, double croqueted_distance, double striker_bearing,
                        double croqueted_bearing, double& strength, double& swing_bearing,
                        double& ratio, bool& feasible);

}  // namespace tavelin
