#include "physics/closing_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "physics/pressing.h"

namespace tavelin {

namespace {

constexpr double T = parting_time;

bool touching(double g) {
    return g <= touching_gap;
}

}  // namespace

void closing_profile::add(double start, double acceleration) {
    start_[count_] = start;
    acceleration_[count_] = acceleration;
    ++count_;
}

// Through a single phase the gap is one parabola, whose least value is its end or its vertex.
bool closing_profile::closes(double g, double v) const {
    if (count_ > 1) return (touching(g) && v <= 0) || v < highest_closing_rate(touching(g) ? 0 : g);
    const double a = acceleration_[0];
    if (touching(g)) return v <= 0 || v < a * T / 2;
    if (v >= 0 && a <= 0) return false;
    if (a < 0 && v / a < T) return g + v * v / (2 * a) < 0;
    return g + v * T - a * T * T / 2 < 0;
}

double closing_profile::parting_speed(double g, double pressing) {
    return touching(g) ? std::max(least_parting_speed, pressing) : pressing;
}

double closing_profile::pressing_parting_speed(double g) const {
    if (count_ > 1) return highest_closing_rate(touching(g) ? 0 : g);
    const double a = acceleration_[0];
    if (touching(g)) return a * T / 2;
    return a > 0 ? a * T / 2 - g / T : -g / T;
}

// Through each piece the closing distance is D(t) = A + B t + a t^2 / 2, so the rate
// (D(t) - g) / t = (A - g) / t + B + a t / 2 is highest at the end of a piece or where
// t^2 = 2 (A - g) / a.
double closing_profile::highest_closing_rate(double g) const {
    double highest = -std::numeric_limits<double>::infinity();
    double distance = 0, speed = 0;  // closed by the start of the piece
    for (int k = 0; k < count_; ++k) {
        const double a = acceleration_[k], from = start_[k];
        const double to = k + 1 < count_ ? start_[k + 1] : T;
        const double A = distance - speed * from + a * from * from / 2;
        const double B = speed - a * from;
        const auto rate = [&](double t) { return (A - g) / t + B + a * t / 2; };
        highest = std::max(highest, rate(to));
        if (a != 0) {
            const double squared = 2 * (A - g) / a;
            if (squared > from * from && squared < to * to) {
                highest = std::max(highest, rate(std::sqrt(squared)));
            }
        }
        distance = A + B * to + a * to * to / 2;
        speed = B + a * to;
    }
    return highest;
}

// Through each piece the gap is g + v t - D(t), a parabola in t: the contact closes where the gap
// first comes down to the touching gap, which also finds a gap that only just touches.  A touching
// contact parted slowly may never open as far as that: it closes where its gap comes back to
// what it was.
double closing_profile::first_closing(double g, double v) const {
    if (touching(g) && v <= 0) return 0;
    const double closed = std::min(g, touching_gap);
    double distance = 0, speed = 0;  // closed by the start of the piece
    for (int k = 0; k < count_; ++k) {
        const double a = acceleration_[k], from = start_[k];
        const double to = k + 1 < count_ ? start_[k + 1] : T;
        const double A = distance - speed * from + a * from * from / 2;
        const double B = speed - a * from;
        const auto gap = [&](double t) { return g + v * t - (A + B * t + a * t * t / 2); };
        if (k > 0 && gap(from) <= closed) return from;
        // -(a / 2) t^2 + (v - B) t + (g - A - closed) = 0, where the gap falls.
        const double qa = -a / 2, qb = v - B, qc = g - A - closed;
        std::array<double, 2> roots{-1, -1};
        if (qa == 0) {
            if (qb != 0) roots[0] = -qc / qb;
        } else {
            const double discriminant = qb * qb - 4 * qa * qc;
            if (discriminant >= 0) {
                const double q = -(qb + std::copysign(std::sqrt(discriminant), qb)) / 2;
                roots = {q / qa, q != 0 ? qc / q : -1};
            }
        }
        double first = std::numeric_limits<double>::infinity();
        for (const double t : roots) {
            const bool falling = 2 * qa * t + qb <= 0;
            if (t > from && t <= to && falling) first = std::min(first, t);
        }
        if (first < std::numeric_limits<double>::infinity()) return first;
        distance = A + B * to + a * to * to / 2;
        speed = B + a * to;
    }
    return T;
}

}  // namespace tavelin
