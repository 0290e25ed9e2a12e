#pragma once
// Angles the tests write in degrees, worked in radians.

#include <numbers>

namespace tavelin::testing {

inline constexpr double degree = std::numbers::pi / 180;

}  // namespace tavelin::testing
