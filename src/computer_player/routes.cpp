/*
 * Builds the candidate routes of a turn as strings, and later reads those strings back stroke by
 * stroke. a_possible_routes seeds short raw routes, appends a digit per round for a ball, the hoop
 * (5) or the leave (6), and then inserts dashes for the display form. From its fourth character
 * on, each character of a display route is one stroke, a dash being a croquet stroke.
 * a_find_stroke_type depends on that layout, so a change to the format must be made on both sides.
 */
#include "computer_player/routes.h"

#include <cstdio>

#include "computer_player/stroke_kinds.h"
#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// Enough for the longest case, three other balls and then the closing 5 or 6. No route is left
// unfinished, because a digit is used only once in it.
constexpr int rounds_of_extension = 4;

std::string digit(int b) {
    return std::string(1, static_cast<char>('0' + b));
}

// A croquet still to be played gives one seed, such as "1 3" for striker 1 and croqueted ball 3.
// Otherwise each enabled ball seeds itself as "1 1", the repeated digit keeping the later
// positions in place. The result is empty only when no ball is enabled and the striker is 0.
std::vector<std::string> starting_routes(const plan_snapshot& snapshot) {
    const auto& turn = gs.turn_state;
    std::vector<std::string> starts;
    if (turn.croqueted_ball > 0) {
        starts.push_back(digit(turn.striker) + " " + digit(turn.croqueted_ball));
        return starts;
    }
    for (int b = 1; b <= 4; ++b) {
        if (snapshot.ball_enabled[b]) starts.push_back(digit(b) + " " + digit(b));
    }
    if (starts.empty() && turn.striker > 0) {
        starts.push_back(digit(turn.striker) + " " + digit(turn.striker));
    }
    return starts;
}

bool excluded(int b) {
    const auto& balls = gs.ball_state;
    return b == gs.turn_state.striker || balls.roqueted_this_turn[b] == 1 ||
           balls.ball_status[b] != in_play;
}

bool finished(const std::string& route) {
    return route.back() - '0' >= route_hoop;
}

// Extensions take the place of their route in ascending digit order. With striker 1 and only ball
// 3 free, "1 1" becomes "1 13", "1 15", "1 16", and the next round gives "1 135", "1 136", "1 15",
// "1 16".
std::vector<std::string> extended(const std::vector<std::string>& routes) {
    std::vector<std::string> next;
    for (const auto& route : routes) {
        if (finished(route)) {
            next.push_back(route);
            continue;
        }
        for (int k = 1; k <= route_leave; ++k) {
            const char c = static_cast<char>('0' + k);
            if (route.find(c) != std::string::npos) continue;
            if (k <= 4 && excluded(k)) continue;
            next.push_back(route + c);
        }
    }
    return next;
}

// Decides whether the fourth character displayed is a dash or a digit, and so whether the first
// stroke reads as a croquet stroke. Raw "1 325" cut at 3 becomes "1 3-2-5"; raw "1 1325" cut at 4
// becomes "1 13-2-5".
int prefix_length() {
    const auto& turn = gs.turn_state;
    if (turn.croqueted_ball > 0) return 3;
    if (turn.striker == 0) return 4;
    return gs.ball_state.ball_status[turn.striker] <= in_play ? 4 : 3;
}

std::string display_route(const std::string& raw, std::size_t p) {
    std::string route = raw.substr(0, p);
    for (std::size_t i = p; i < raw.size(); ++i) {
        route += '-';
        route += raw[i];
    }
    return route;
}

std::string right_aligned_number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d  ", n);
    return text;
}

// The digit at 1-based position i of the route, 0 beyond its end.
int value_at(const std::string& route, int i) {
    if (i < 1 || i > static_cast<int>(route.size())) return 0;
    const char c = route[static_cast<std::size_t>(i - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

char char_at(const std::string& route, int i) {
    if (i < 1 || i > static_cast<int>(route.size())) return '\0';
    return route[static_cast<std::size_t>(i - 1)];
}

}  // namespace

route_list a_possible_routes(const plan_snapshot& snapshot) {
    route_list list;
    std::vector<std::string> raw = starting_routes(snapshot);
    if (raw.empty()) {
        list.routes = {"0"};
        list.listing = "No possible routes";
        return list;
    }
    for (int round = 0; round < rounds_of_extension; ++round) raw = extended(raw);
    const auto p = static_cast<std::size_t>(prefix_length());
    list.routes.push_back(std::to_string(raw.size()));
    list.listing = list.routes[0] + " Possible Routes" + crlf;
    for (std::size_t c = 0; c < raw.size(); ++c) {
        list.routes.push_back(display_route(raw[c], p));
        list.listing += right_aligned_number(static_cast<int>(c + 1)) + list.routes.back() + crlf;
    }
    return list;
}

// In "1 13-2-5", k = 1 reads the 3 at position 4 and gives roquet_then_ball with plan_ball 3,
// plan_next 2 and plan_after_next 5; k = 2 reads the dash and gives croquet_to_ball with the same
// roles. The roles are reset first, so none survives from an earlier position.
void a_find_stroke_type(planner_state& plan, const std::string& route, int k, int& type) {
    plan.plan_striker = value_at(route, 1);
    plan.plan_partner = partner_of(plan.plan_striker);
    plan.plan_ball = plan.plan_next = plan.plan_after_next = no_role;
    const char at = char_at(route, k + 3);
    if (at == '-') {
        const char next = char_at(route, k + 4);
        plan.plan_ball = value_at(route, k + 2);
        if (next >= '1' && next <= '4') {
            type = croquet_to_ball;
            plan.plan_next = value_at(route, k + 4);
            plan.plan_after_next = value_at(route, k + 6);
        } else if (next == '5') {
            type = croquet_to_hoop;
        } else if (next == '6') {
            type = croquet_to_leave;
            plan.plan_next = plan.plan_partner;
        }
        return;
    }
    if (at >= '1' && at <= '4') {
        const char next = char_at(route, k + 5);
        plan.plan_ball = value_at(route, k + 3);
        if (next >= '1' && next <= '4') {
            type = roquet_then_ball;
            plan.plan_next = value_at(route, k + 5);
            plan.plan_after_next = value_at(route, k + 7);
        } else if (next == '5') {
            type = roquet_then_hoop;
            plan.plan_next = route_hoop;
        } else if (next == '6') {
            type = roquet_then_leave;
            plan.plan_next = route_leave;
        }
        return;
    }
    if (at == '5') {
        type = hoop_stroke;
    } else if (at == '6') {
        type = leave_stroke;
    } else {
        platform::platform().message_box("This should not happen", program_title,
                                         platform::icon::none, platform::buttons::ok);
    }
}

}  // namespace tavelin
