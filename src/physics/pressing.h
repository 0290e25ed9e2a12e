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
inline constexpr double parting_time = 0.05;  // s
// A touching pair parts at least this fast (yd/s), however gently it presses: on the fastest
// lawns a striker that its spin drives on can push a line of balls for seconds, and each meeting
// costs every ball of the line records.
inline constexpr double least_parting_speed = 0.05;
// A blow between croquet balls lasts about this long (s): bodies that a blow drives together
// within it meet in the same blow.
inline constexpr double blow_time = 1e-4;

}  // namespace tavelin
