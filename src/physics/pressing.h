#pragma once
// Bodies pressed together: contacts too slow to be blows.

namespace tavelin {

// Below this closing speed (yd/s) two balls meet as a push rather than a blow.  A ball that keeps
// pressing on another (a straight cannon, a follow-through into a touching ball) would otherwise
// strike it again and again in ever shorter intervals, each blow bouncing and kicking with the
// least friction impulse.  A push parts the pair just fast enough that the pressing brings them
// together again only after the parting time: in between they move apart by a few thousandths
// of a yard, and on the whole they go on together as a push would carry them.
inline constexpr double pressing_speed = 0.1;
inline constexpr double parting_time = 0.05;         // s
inline constexpr double least_parting_speed = 0.01;  // yd/s, for a pair that is not pressing

}  // namespace tavelin
