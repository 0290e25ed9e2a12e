#pragma once
// The kinds of stroke the planner offers, by the type of stroke at a position of a route: a
// letter and its text each, upper case for croquet strokes and lower case for single-ball ones.

#include <array>
#include <string_view>

namespace tavelin {

enum stroke_type_code : int {
    croquet_to_ball = 1,
    croquet_to_hoop = 2,
    croquet_to_leave = 3,
    roquet_then_ball = 4,
    roquet_then_hoop = 5,
    hoop_stroke = 6,
    leave_stroke = 7,
    roquet_then_leave = 8,
};

struct stroke_kind {
    char letter;
    std::string_view text;
};

struct stroke_kinds_of_type {
    int offered;  // only the first `offered` kinds are ever planned
    std::array<stroke_kind, 7> kinds;
};

// computer_stroke_kinds: the table by stroke type 1..8 (element 0 is empty).
extern const std::array<stroke_kinds_of_type, 9> computer_stroke_kinds;

constexpr bool is_croquet_type(int type) {
    return type >= croquet_to_ball && type <= croquet_to_leave;
}

}  // namespace tavelin
