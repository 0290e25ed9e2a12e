#include "physics/least_impulses.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

constexpr double rounding = 1e-12;  // yd/s: an impulse or an opening this far off is rounding
constexpr int most_solved_exactly = 4;
// The sets of up to four contacts (bit c for contact c), fewest first.
constexpr int sets_by_size[] = {0, 1, 2, 4, 8, 3, 5, 6, 9, 10, 12, 7, 11, 13, 14, 15};
constexpr int most_sweeps = 200;

// The impulses that bring each contact of the set just to what it must, the others none, by
// elimination; none when the openings of the set depend on one another.
bool impulses_of_set(const impulse_problem& p, int set, contact_impulses& impulse) {
    constexpr int N = most_solved_exactly;
    int index[N], m = 0;
    for (int c = 0; c < p.count; ++c) {
        impulse[c] = 0;
        if ((set & 1 << c) != 0) index[m++] = c;
    }
    double a[N][N + 1];
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c) a[r][c] = p.opening[index[r]][index[c]];
        a[r][m] = p.shortfall[index[r]];
    }
    double across[N];  // 1 / the pivot of each row
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        for (int r = col + 1; r < m; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        if (!(std::fabs(a[pivot][col]) > rounding)) return false;
        if (pivot != col) std::swap(a[col], a[pivot]);
        across[col] = 1 / a[col][col];
        for (int r = 0; r < m; ++r) {
            if (r == col) continue;
            const double f = a[r][col] * across[col];
            for (int c = col; c <= m; ++c) a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < m; ++r) impulse[index[r]] = a[r][m] * across[r];
    return true;
}

// Whether no impulse pulls and every contact opens as fast as it must.
bool sound(const impulse_problem& p, const contact_impulses& impulse) {
    for (int d = 0; d < p.count; ++d) {
        if (impulse[d] < -rounding) return false;
        double opened = 0;
        for (int c = 0; c < p.count; ++c) opened += p.opening[d][c] * impulse[c];
        if (opened - p.shortfall[d] < -rounding) return false;
    }
    return true;
}

// The impulses are those of the one set of contacts which, each brought just to what it must,
// leaves none of them pulling and none of the others short.  The contacts short before any
// impulse nearly always are that set, and are tried first; then every set, fewest first.
bool solve_exactly(const impulse_problem& p, contact_impulses& impulse) {
    int short_before = 0;
    for (int c = 0; c < p.count; ++c) {
        if (p.shortfall[c] > 0) short_before |= 1 << c;
    }
    if (impulses_of_set(p, short_before, impulse) && sound(p, impulse)) return true;
    for (const int set : sets_by_size) {
        if (set >= 1 << p.count || set == short_before) continue;
        if (impulses_of_set(p, set, impulse) && sound(p, impulse)) return true;
    }
    return false;
}

// Gauss-Seidel over the contacts, each given in turn what it lacks, no impulse ever pulling.
void sweep(const impulse_problem& p, contact_impulses& impulse) {
    contact_impulses opened{};
    for (int c = 0; c < p.count; ++c) impulse[c] = 0;
    for (int n = 0; n < most_sweeps; ++n) {
        double largest = 0;
        for (int c = 0; c < p.count; ++c) {
            const double weight = p.opening[c][c];
            if (!(weight > 0)) continue;
            const double next = std::max(0.0, impulse[c] + (p.shortfall[c] - opened[c]) / weight);
            const double change = next - impulse[c];
            if (change == 0) continue;
            impulse[c] = next;
            for (int d = 0; d < p.count; ++d) opened[d] += p.opening[d][c] * change;
            largest = std::max(largest, std::fabs(change));
        }
        if (!(largest > rounding)) return;
    }
}

}  // namespace

contact_impulses least_impulses(const impulse_problem& problem) {
    contact_impulses impulse;
    if (problem.count == 1) {
        const double opening = problem.opening[0][0];
        impulse[0] = opening > 0 ? std::max(0.0, problem.shortfall[0] / opening) : 0;
        return impulse;
    }
    if (problem.count > most_solved_exactly || !solve_exactly(problem, impulse)) {
        sweep(problem, impulse);
    }
    for (int c = 0; c < problem.count; ++c) impulse[c] = std::max(0.0, impulse[c]);
    return impulse;
}

}  // namespace tavelin
