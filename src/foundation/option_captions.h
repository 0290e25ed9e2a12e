/*
 * Gives each numeric option code its caption by position. A code that starts at 1 has a
 * placeholder at element 0, so the code itself is the index; the rules codes start at 0 and have
 * none. Inserting or reordering an entry shifts the meaning of every later code, and rewording one
 * also changes the text kept in the files.
 */
#pragma once
// The texts of the option codes: the captions of the options window's buttons, which are also the
// values of the settings file and of a saved file's header.  Indexed by the code.

#include <array>

namespace tavelin {

inline constexpr std::array<const char*, 4> laws_captions{
    "", "Association Croquet (International Laws)", "American Six Wicket Game (USCA Laws)",
    "World Croquet Federation (WCF) Golf Rules"};

inline constexpr std::array<const char*, 4> rules_captions{"Super Advanced", "Ordinary",
                                                           "Semi-Advanced", "Advanced"};

inline constexpr std::array<const char*, 4> handicap_format_captions{
    "", "Level Play", "Handicap Play", "Full Bisque"};

inline constexpr std::array<const char*, 3> colour_set_captions{"", "Primary Colours",
                                                                "Secondary Colours"};

// The fractions scale the sides, not the area: 3/4 of 35 x 28 yards is 26.25 x 21.
inline constexpr std::array<const char*, 5> lawn_size_captions{
    "", "Full size lawn (35 x 28 yards)", "3/4 size lawn (26.25 x 21 yards)",
    "1/2 size lawn (17.5 x 14 yards)", "1/4 size lawn (8.75 x 7 yards)"};

// Code n stands for a clearance of n/32 inch, so code 4 is 4/32 = 1/8 inch.
inline constexpr std::array<const char*, 7> hoop_clearance_captions{"",
                                                                    "Very tight (1/32\")",
                                                                    "Championship (1/16\")",
                                                                    "Tight (3/32\")",
                                                                    "Standard (1/8\")",
                                                                    "Wide (5/32\")",
                                                                    "Very wide (3/16\")"};

inline constexpr std::array<const char*, 3> time_limit_captions{"", "No Time Limit", "Time Limit"};

// The index is half the number of players: 1 for two players, 2 for four.
inline constexpr std::array<const char*, 3> singles_doubles_captions{"", "Singles", "Doubles"};

}  // namespace tavelin
