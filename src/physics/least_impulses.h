#pragma once
// The least normal impulses, none of them pulling, that make each of a set of contacts open as
// fast as it must.

#include <array>

namespace tavelin {

// A set of contacts.  An impulse at contact c (a change of speed along its normal) opens contact
// d by opening[d][c] times the impulse; contact d opens `shortfall[d]` slower than it must (a
// contact already opening fast enough has a shortfall of zero or less).  The matrix is that of
// bodies pushed along their lines of centres: symmetric, and for any impulses i the sum of
// i[d] opening[d][c] i[c] (twice the energy of the motion they give) is never negative.
struct impulse_problem {
    static constexpr int capacity = 24;
    int count = 0;
    std::array<std::array<double, capacity>, capacity> opening;
    std::array<double, capacity> shortfall;
};

using contact_impulses = std::array<double, impulse_problem::capacity>;

// The impulse of each contact: none where the contact opens fast enough without one, else just
// what makes it open as fast as it must, every contact at least as fast as it must.  A few
// contacts are solved exactly, more by sweeps that give each contact in turn what it lacks.
contact_impulses least_impulses(const impulse_problem& problem);

}  // namespace tavelin
