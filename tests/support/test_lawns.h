#pragma once
// The lawns on which whole games are played with nobody at the screen: the default lawn and the
// lawns at the ends of the lawn-speed window's ranges, each worked out as that window works it
// out, so that every one is a lawn a player can set.  Header only, for the self-play and probe
// programs too.

#include <string>

#include "foundation/friction_conversion.h"
#include "foundation/number_text.h"
#include "foundation/shared_records.h"

namespace tavelin::testing {

struct test_lawn {
    const char* name;  // as tavelin_selfplay's --lawn names it
    // The pair the lawn is given by, the other worked out from it: the lawn speed and the ratio,
    // or the coefficients of sliding and rolling friction.
    bool by_speed_and_ratio;
    double first, second;
};

// The default lawn first, then the lawns at the ends of the ranges, the corners of what the
// window keeps: the slowest (lawn speed 1, ratio 1), the fastest (both coefficients 0.01), at the
// ratio's other end (100) the slowest and the fastest that the window keeps, and the slowest
// lawn at the highest ratio it keeps there (1.5685, sliding friction 10).
inline constexpr test_lawn test_lawns[] = {
    {"ordinary", true, 10, 7.5},           {"slowest", true, 1, 1},
    {"fastest", false, 0.01, 0.01},        {"slowest-ratio-100", false, 10, 0.1},
    {"fastest-ratio-100", false, 1, 0.01}, {"slowest-ratio-1.5685", true, 1, 1.5685},
};

// The lawns at the ends of the lawn-speed window's ranges, each as the window derives it, for the
// stroke tests and the probe of hemmed-in strokes.
inline constexpr lawn_friction range_end_lawns[] = {
    {1, 1, 6.524771, 6.524771},    // the slowest lawn
    {1, 1.56, 9.94665, 6.376058},  // the slowest lawn with the most sliding friction
    {1.0058, 1.5873, 10, 6.3},     // the most sliding friction
    {8.0713, 100, 10, 0.1},        // the highest ratio, sliding friction at its top
    {25.5236, 100, 1, 0.01},       // the highest ratio, rolling friction at its least
    {25.5436, 1, 0.01, 0.01},      // the least of both
};

// The lawn's four values, as the window works them out; gravity must have been set.
inline lawn_friction friction_of(const test_lawn& lawn) {
    lawn_friction friction;
    if (lawn.by_speed_and_ratio) {
        friction.lawn_speed = lawn.first;
        friction.friction_ratio = lawn.second;
        return worked_out_from_speed_and_ratio(friction);
    }
    friction.mu_sliding = lawn.first;
    friction.mu_rolling = lawn.second;
    return worked_out_from_coefficients(friction);
}

// "slowest lawn (1 s, ratio 1, coefficients 6.524771 and 6.524771)".
inline std::string describe(const test_lawn& lawn) {
    const lawn_friction f = friction_of(lawn);
    return std::string(lawn.name) + " lawn (" + plain_number_text(f.lawn_speed) + " s, ratio " +
           plain_number_text(f.friction_ratio) + ", coefficients " +
           plain_number_text(f.mu_sliding) + " and " + plain_number_text(f.mu_rolling) + ")";
}

// The lawn of that name, or none.
inline const test_lawn* lawn_named(const std::string& name) {
    for (const test_lawn& lawn : test_lawns) {
        if (name == lawn.name) return &lawn;
    }
    return nullptr;
}

// The names, for a usage text: "ordinary|slowest|...".
inline std::string lawn_names() {
    std::string names;
    for (const test_lawn& lawn : test_lawns) {
        if (!names.empty()) names += "|";
        names += lawn.name;
    }
    return names;
}

}  // namespace tavelin::testing
