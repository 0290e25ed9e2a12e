#pragma once
// Angles and bearings on the lawn.  A bearing is measured from north (+y) clockwise in radians:
// north 0, east pi/2, south pi, west 3 pi/2; the unit vector of bearing t is (sin t, cos t).

namespace tavelin {

// Arcsine with a guarded domain: outside [-1, 1] it reports "Error in arcsin routine" and
// yields 0.  A value beyond 1 by rounding only (1e-12 at most) is taken as +-1.
double arcsin(double x);

// The bearing of the vector with east component a and north component b, in [0, 2 pi); the zero
// vector reports "Direction not defined in the arctan function." and yields 0.
double arctan(double a, double b);

// The bearing from (x1, y1) to (x2, y2), in [0, 2 pi); two coincident points give pi/2 silently.
void bearing_angle(double x1, double y1, double x2, double y2, double& bearing);
double bearing_angle(double x1, double y1, double x2, double y2);

// Brings an angle into one turn, [0, 2 pi), in place.
void normalise_angle(double& a);

// b - a brought into [-pi, pi]; positive when b lies clockwise of a.
void angle_difference(double a, double b, double& difference);
double angle_difference(double a, double b);

}  // namespace tavelin
