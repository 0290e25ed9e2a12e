#pragma once
// The points of the course the planner aims at: a ball's next hoop and its running direction,
// the points in front of and beyond a hoop, its uprights and the peg, and where a ball lies.

#include "computer_player/spot.h"

namespace tavelin {

struct hoop_ahead {
    int hoop = 0;       // 0: the point has no hoop (the peg or stake)
    int direction = 0;  // +1 run northward, -1 southward
};

// The hoop of a point of the course; outside golf the peg and the points past it have none.
hoop_ahead hoop_of_point(int point);
// The hoop of ball b's next point.
hoop_ahead next_hoop_of(int b);

spot hoop_centre(int hoop);
spot upright_centre(int upright);
spot peg_centre();
// Ball b's place on the lawn.
spot lawn_position(int b);

// The point k yards from the hoop's centre on the side from which it is run.
spot in_front_of(const hoop_ahead& h, double k);
// The point k yards from the hoop's centre on the other side.
spot beyond(const hoop_ahead& h, double k);

// How hard a ball at `from` is hit to run hoop h: twice its distance from the hoop's centre and a
// yard, at most the lawn's longest stroke.
double hoop_stroke_strength(spot from, const hoop_ahead& h);

// How far short of its next point a ball stops to make it with its next stroke: a yard, or half
// the lawn's longest stroke where that is shorter than two, so that one stroke takes it there.
double run_up();

// Where ball b, lying at `from`, stops so that its next stroke makes its next point: a run-up in
// front of its hoop, or short of the peg on its own side.
spot approach_to_next_point(int b, spot from);

// The upright of hoop h on the side of a ball whose centre has this x: the west one when the
// ball is west of the hoop's centre, else the east one.
int near_upright(int hoop, double x);
// The other upright.
int far_upright(int hoop, double x);

}  // namespace tavelin
