#pragma once
// How wide a position block writes the values that change by themselves from one recording of a
// position to the next, with nothing typed in between, and how much recording a position again
// can add to its text.

#include <cstddef>
#include <limits>
#include <string_view>

#include "record/position_labels.h"

namespace tavelin::position_widths {

// A stroke's strength after its shooting error, and a movement's times and speeds, outgrow their
// two integer digits on a slow lawn and in a weak player's hands: a handicap of 24 on a
// 100-second lawn can make a stroke 87.5 times as long as the strength asked.  No stroke or
// movement the program plays comes near this.
inline constexpr double largest_stroke_measure = 1e7;

inline constexpr std::size_t position_number = std::numeric_limits<int>::digits10 + 1;
// The last millisecond of the 32-bit counter, 4294967.295: the running clock counts milliseconds.
inline constexpr std::size_t elapsed_time = 11;
// The longest instruction the game gives, "Take a Bisque, or Green, Brown or F9 for the computer",
// is 52 characters.
inline constexpr std::size_t instruction = 64;
inline constexpr std::size_t next_shot = 3;  // the game-over state
inline constexpr std::size_t number_of_turns = std::numeric_limits<int>::digits10 + 2;
// The largest stroke measure written with 2 integer digits and 17 decimals at least: 8 digits,
// the point and the decimals.
inline constexpr std::size_t stroke_value = 26;
// The two directions, the strength, the jump angle and the ratio.
inline constexpr std::size_t stroke_values = 5;
// The lift due and the sides' pegged-out flags, a digit each, between blanks.
inline constexpr std::size_t lift_values = 5;
inline constexpr std::size_t line_end = 2;

// The most that recording a position again can add to its text: each changing value grown from
// nothing to its widest, the lift line, which comes and goes with the turns, and the line of user
// movements, which blocks of earlier versions lack.
inline constexpr std::size_t growth = position_number + elapsed_time + instruction + next_shot +
                                      number_of_turns + stroke_values * stroke_value +
                                      position_labels::lift_entitlement.size() + lift_values +
                                      line_end + position_labels::user_movements_exist.size() +
                                      std::string_view("False").size() + line_end;

}  // namespace tavelin::position_widths
