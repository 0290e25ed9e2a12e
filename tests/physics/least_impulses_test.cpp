#include "physics/least_impulses.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tavelin {
namespace {

impulse_problem problem_of(std::initializer_list<std::initializer_list<double>> opening,
                           std::initializer_list<double> shortfall) {
    impulse_problem p;
    p.count = static_cast<int>(shortfall.size());
    int d = 0;
    for (const auto& row : opening) {
        int c = 0;
        for (const double value : row) p.opening[d][c++] = value;
        ++d;
    }
    int c = 0;
    for (const double value : shortfall) p.shortfall[c++] = value;
    return p;
}

// What is wrong with the impulses: one that pulls, a contact that opens slower than it must, or
// one given an impulse that opens faster than it must (the impulse was not the least).
std::string fault_of(const impulse_problem& p, const contact_impulses& impulse, double tolerance) {
    for (int d = 0; d < p.count; ++d) {
        double opened = 0;
        for (int c = 0; c < p.count; ++c) opened += p.opening[d][c] * impulse[c];
        const std::string contact = "contact " + std::to_string(d);
        if (impulse[d] < 0) return contact + " pulls";
        if (opened < p.shortfall[d] - tolerance) return contact + " opens too slowly";
        if (impulse[d] > tolerance && opened > p.shortfall[d] + tolerance) {
            return contact + " is given more than it lacks";
        }
    }
    return {};
}

// Two balls of a line of three pushed apart share the middle ball: an impulse at either contact
// opens it by 2 and closes the other by 1.
TEST(least_impulses, each_contact_gets_none_or_just_what_it_lacks) {
    struct {
        const char* name;
        impulse_problem problem;
        std::vector<double> impulses;
    } const cases[] = {
        {"one contact", problem_of({{2}}, {0.3}), {0.15}},
        {"one contact opening fast enough", problem_of({{2}}, {-0.1}), {0}},
        {"a line of three, both short", problem_of({{2, -1}, {-1, 2}}, {0.3, 0.3}), {0.3, 0.3}},
        // The first contact's impulse closes the second, which then needs one too.
        {"a line of three, the second short only once the first is pushed",
         problem_of({{2, -1}, {-1, 2}}, {1, -0.25}),
         {1.75 / 3, 0.5 / 3}},
        // The second contact short, but opened enough by the first's impulse.
        {"a ball pressed on two others, one impulse opening both",
         problem_of({{2, 1}, {1, 2}}, {0.4, 0.1}),
         {0.2, 0}},
        {"two contacts along one line, which depend on one another",
         problem_of({{1, 1}, {1, 1}}, {0.5, 0.5}),
         {}},
        {"a ball against the peg with another behind it, and a third touching that",
         problem_of({{1, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, {0.2, 0.1, 0.1}),
         {}},
        {"four contacts about one ball",
         problem_of({{2, 1, 1, 1}, {1, 2, 1, 1}, {1, 1, 2, 1}, {1, 1, 1, 2}},
                    {0.1, -0.2, 0.3, 0.05}),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto impulse = least_impulses(c.problem);
        EXPECT_EQ(fault_of(c.problem, impulse, 1e-12), "");
        for (std::size_t k = 0; k < c.impulses.size(); ++k) {
            EXPECT_NEAR(impulse[k], c.impulses[k], 1e-12) << "contact " << k;
        }
    }
}

// More contacts than are solved exactly, a chain of balls pushed apart: the sweeps settle them.
TEST(least_impulses, many_contacts_settle_by_sweeps) {
    impulse_problem p;
    p.count = 7;
    for (int d = 0; d < p.count; ++d) {
        for (int c = 0; c < p.count; ++c)
            p.opening[d][c] = d == c ? 2 : (d - c == 1 || c - d == 1 ? -1 : 0);
        p.shortfall[d] = d % 3 == 1 ? -0.05 : 0.1;
    }
    EXPECT_EQ(fault_of(p, least_impulses(p), 1e-9), "");
}

}  // namespace
}  // namespace tavelin
