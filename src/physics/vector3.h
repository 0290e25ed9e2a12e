#pragma once
// A vector of the lawn's space (x east, y north, z up, in yards or yards a second) and the
// arithmetic the simulation does with it.

#include <cmath>

namespace tavelin {

struct vector3 {
    double x = 0, y = 0, z = 0;
};

inline vector3 operator+(vector3 a, vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline vector3 operator-(vector3 a, vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline vector3 operator*(double k, vector3 a) {
    return {k * a.x, k * a.y, k * a.z};
}

inline double dot(vector3 a, vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double length_of(vector3 a) {
    return std::sqrt(dot(a, a));
}

}  // namespace tavelin
