#include "foundation/new_game_bisques.h"

#include <array>
#include <cmath>

#include "foundation/course_table.h"
#include "foundation/game_state.h"

namespace tavelin {

namespace {

// The golf handicap is the number of thresholds that h reaches.
template <std::size_t N>
double thresholds_reached(double h, const double (&thresholds)[N], bool inclusive) {
    double reached = 0;
    for (const double threshold : thresholds) {
        if (inclusive ? h >= threshold : h > threshold) ++reached;
    }
    return reached;
}

// A number of bisques of the 26-point game scaled to this game and rounded to the nearest half,
// a half rounding up.
double scaled_to_game(double bisques) {
    const double winning_points = gs.game_options.winning_points;
    return std::floor(2 * bisques * winning_points / 26 + 0.5) / 2;
}

// The same for a signed difference, a half rounding up in magnitude.
double signed_scaled_to_game(double difference) {
    const double magnitude = scaled_to_game(std::fabs(difference));
    return difference < 0 ? -magnitude : magnitude;
}

bool scaled_from_26_points() {
    return gs.game_options.game_type != standard_26 && gs.game_options.is_golf_game == 0;
}

// A positive difference goes to side 2, any other to side 1.
void give_difference(per_player<double>& bisques, double difference) {
    if (difference > 0) {
        bisques[2] = difference;
    } else {
        bisques[1] = std::fabs(difference);
    }
}

// A side below the base gives what it lacks to the other side.
void move_negatives_between_sides(per_player<double>& bisques) {
    if (bisques[1] < 0) {
        bisques[2] += -bisques[1];
        bisques[1] = 0;
    }
    if (bisques[2] < 0) {
        bisques[1] += -bisques[2];
        bisques[2] = 0;
    }
}

per_player<double> singles_bisques(const per_player<double>& h, double base) {
    per_player<double> bisques{};
    if (gs.game_options.handicap_format == handicap_play) {
        double d = h[2] - h[1];
        if (scaled_from_26_points()) d = signed_scaled_to_game(d);
        give_difference(bisques, d);
        return bisques;
    }
    bisques[1] = h[1] - base;
    bisques[2] = h[2] - base;
    move_negatives_between_sides(bisques);
    if (scaled_from_26_points()) {
        for (int side = 1; side <= 2; ++side) bisques[side] = scaled_to_game(bisques[side]);
    }
    return bisques;
}

per_player<double> doubles_bisques(const per_player<double>& h, double base) {
    per_player<double> bisques{};
    if (gs.game_options.handicap_format == handicap_play) {
        double d = (h[2] + h[4] - h[1] - h[3]) / 2;
        if (scaled_from_26_points()) d = signed_scaled_to_game(d);
        // The mean of two handicaps can end in a quarter: it goes to the next half.
        if (2 * d - std::floor(2 * d) > 0.1) d += d > 0 ? 0.25 : -0.25;
        give_difference(bisques, d);
        return bisques;
    }
    bisques[1] = (h[1] + h[3]) / 2 - base;
    bisques[2] = (h[2] + h[4]) / 2 - base;
    move_negatives_between_sides(bisques);
    for (int side = 1; side <= 2; ++side) bisques[side] = scaled_to_game(bisques[side]);
    return bisques;
}

// Each player of side 1 is paired with a player of side 2: the stronger with the stronger when
// the two sides' players are ordered alike, else the stronger with the weaker.
per_player<double> wcf_doubles_bisques(const per_player<double>& h, double base) {
    using pair = std::array<int, 2>;
    const bool ordered_alike = (h[1] >= h[3] && h[2] >= h[4]) || (h[1] < h[3] && h[2] < h[4]);
    const std::array<pair, 2> pairs = ordered_alike ? std::array<pair, 2>{{{1, 2}, {3, 4}}}
                                                    : std::array<pair, 2>{{{1, 4}, {2, 3}}};
    per_player<double> bisques{};
    if (gs.game_options.handicap_format == handicap_play) {
        for (const auto& [a, b] : pairs) {
            if (h[a] >= h[b]) {
                bisques[a] = h[a] - h[b];
            } else {
                bisques[b] = h[b] - h[a];
            }
        }
        return bisques;
    }
    per_player<int> other_of_pair{};
    for (const auto& [a, b] : pairs) {
        other_of_pair[a] = b;
        other_of_pair[b] = a;
    }
    for (int p = 1; p <= 4; ++p) bisques[p] = h[p] - base;
    for (int p = 1; p <= 4; ++p) {
        if (bisques[p] < 0) {
            bisques[other_of_pair[p]] += -bisques[p];
            bisques[p] = 0;
        }
    }
    return bisques;
}

}  // namespace

double golf_handicap(double h, int laws, int game_type) {
    if (laws == association_laws) {
        double golf = thresholds_reached(h, {-1, 2, 6, 9, 12, 16}, false);
        if (game_type == golf_19) golf = golf * 3 / 2;
        if (game_type == golf_7) golf = golf / 2;
        return golf;
    }
    switch (game_type) {
        case golf_7:
            return thresholds_reached(h, {3, 8, 16}, true);
        case golf_13:
            return thresholds_reached(h, {1, 3, 5, 8, 12, 16}, true);
        case golf_19: {
            constexpr double values[] = {0, 2, 3, 5, 6, 8, 9};
            return values[static_cast<int>(thresholds_reached(h, {1, 3, 5, 8, 12, 16}, true))];
        }
        default:
            return h;
    }
}

per_player<double> new_game_bisques(const per_player<double>& h) {
    const auto& options = gs.game_options;
    if (options.handicap_format != handicap_play && options.handicap_format != full_bisque)
        return {};
    const double base = options.full_bisque_base[options.handicap_basis];
    if (options.number_of_players != 4) return singles_bisques(h, base);
    if (options.laws == wcf_golf_laws) return wcf_doubles_bisques(h, base);
    return doubles_bisques(h, base);
}

}  // namespace tavelin
