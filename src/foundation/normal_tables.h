#pragma once
// The standard normal distribution as tables built once at start-up, and the probability that an
// aimed stroke stays on its target.

#include <array>

namespace tavelin {

struct normal_tables {
    // Phi(k / 100) for k = -500..500, held at element k + 500.
    std::array<double, 1001> normal_cdf{};
    // normal_inverse[n], n = 1..999: the z with Phi(z) = n / 1000.
    std::array<double, 1000> normal_inverse{};

    double cdf(int k) const { return normal_cdf[k + 500]; }

    bool operator==(const normal_tables&) const = default;
};

// Fills both tables of gs.normal_tables.
void build_normal_tables();
// Fills the inverse from the distribution already in gs.normal_tables.
void build_normal_inverse();

// The chance that a stroke aimed at the middle of a target of the given half-width (radians,
// seen from the ball) at the given distance (yards) hits it, for a player whose direction has
// the standard deviation sigma (degrees).  The half-width in deviations is read from the table
// to the nearest hundredth; a target within one ball radius, or a perfect player, is always hit,
// and a negative half-width never.
double hit_probability(double sigma, double distance, double half_width);

}  // namespace tavelin
