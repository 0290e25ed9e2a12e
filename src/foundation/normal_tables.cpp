#include "foundation/normal_tables.h"

#include <cmath>

#include "foundation/game_state.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

double density_shape(double x) {
    return std::exp(-x * x / 2);
}

// Simpson's rule on each step of 0.01, accumulated outwards from Phi(0) = 0.5.
void build_distribution(normal_tables& tables) {
    auto& cdf = tables.normal_cdf;
    constexpr double h = 0.01;
    const double weight = h / (6 * std::sqrt(2 * gs.physics_constants.pi));
    cdf[500] = 0.5;
    for (int i = 1; i <= 500; ++i) {
        const double step =
            weight * (density_shape((i - 1) / 100.0) + 4 * density_shape((i - 0.5) / 100.0) +
                      density_shape(i / 100.0));
        cdf[500 + i] = tables.cdf(i - 1) + step;
        cdf[500 - i] = 1 - tables.cdf(i);
    }
}

}  // namespace

// Each quantile interpolates linearly between the two table values around it.  The walk takes
// its lower bound as inclusive so that it stops on a probability equal to a table value, and it
// never leaves the table.
void build_normal_inverse() {
    const auto& tables = gs.normal_tables;
    auto& inverse = gs.normal_tables.normal_inverse;
    int k = 0;
    for (int n = 501; n <= 999; ++n) {
        const double p = n / 1000.0;
        while (k < 499 && !(tables.cdf(k) <= p && p < tables.cdf(k + 1))) ++k;
        const double below = tables.cdf(k);
        const double above = tables.cdf(k + 1);
        inverse[n] = (k + (p - below) / (above - below)) / 100;
        inverse[1000 - n] = -inverse[n];
    }
    inverse[500] = 0;
}

void build_normal_tables() {
    build_distribution(gs.normal_tables);
    build_normal_inverse();
}

double hit_probability(double sigma, double distance, double half_width) {
    if (half_width < 0) return 0;
    if (!(sigma > 0 && distance > gs.equipment_dimensions.ball_radius)) return 1;
    const double x = half_width * 180 / gs.physics_constants.pi / sigma;
    const auto& tables = gs.normal_tables;
    const double a =
        x >= 5 ? tables.cdf(500) : tables.cdf(static_cast<int>(round_half_even(100 * x)));
    return 2 * (a - 0.5);
}

}  // namespace tavelin
