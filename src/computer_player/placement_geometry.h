#pragma once
// The pieces the croquet placements share: the take-off construction, the test that a placement
// and its path are usable, and the placement behind a croqueted ball.

#include "computer_player/croquet_placement.h"
#include "computer_player/spot.h"

namespace tavelin::placement_detail {

// The balls of the stroke as the letters name them.
struct stroke_balls {
    const planner_state& plan;
    int S;     // the striker
    spot C;    // the croqueted ball's working position
    double r;  // the magnified ball radius

    explicit stroke_balls(const planner_state& p);
    spot work(int b) const { return {plan.work_x[b], plan.work_y[b]}; }
};

double bearing(spot from, spot to);

// A take-off towards a target: the placements 2r from C at bearings beta +- A leave the line to
// the target at 89.5 degrees to the line of centres.  It exists only when the target is at
// least 2r sin 89.5 degrees from C.
struct take_off {
    bool exists = false;
    double beta = 0;
    double A = 0;
};
take_off take_off_towards(const stroke_balls& balls, double d, double beta);
take_off take_off_towards(const stroke_balls& balls, spot target);

spot placement_at(const stroke_balls& balls, double bearing_from_C);

// The placement stands clear of the other balls, the peg and the uprights.
bool is_free(const stroke_balls& balls, spot P);
// The straight path from one point to another is clear, with the striker, the croqueted ball
// and `third` (as the path test takes it) excluded.
bool is_clear(const stroke_balls& balls, spot from, spot to, int third = 0);
bool free_and_clear(const stroke_balls& balls, spot P, spot T);

// The placement 2r behind C on the line from C's destination D through C.
spot placement_behind(const stroke_balls& balls, spot D);

// The split placements (C, I, K): status as a_find_placed gives it.
void pioneer_and_rush(const stroke_balls& balls, croquet_placement& out);
void standard_approach(const stroke_balls& balls, croquet_placement& out);
void partner_onto_peg(const stroke_balls& balls, croquet_placement& out);

// Whether a croquet stroke can send the striker from P to T and the croqueted ball from C
// along bearing psi for dC yards.
bool split_is_feasible(spot P, spot T, double dC, double psi);

}  // namespace tavelin::placement_detail
