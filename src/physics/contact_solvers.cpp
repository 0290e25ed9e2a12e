#include "physics/contact_solvers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "physics/touching.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr int step_limit = 32000;
constexpr double touching = 1e-15;

// The time in which the separation s, changing at the rate h with an acceleration of at least
// acc, can at the soonest reach zero.  The closing form avoids the cancellation of the textbook
// root; with no acceleration a gap that is not closing never closes.
double advancement_step(double h, double s, double acc) {
    const double root = std::sqrt(h * h - 2 * acc * s);
    if (h < 0) return 2 * s / (root - h);
    if (acc >= 0) return std::numeric_limits<double>::infinity();
    return -(root + h) / acc;
}

void report_start_overlap(double overlap) {
    platform::platform().message_box(
        "Ball is overlapping with object at start of calculation by more than 1E-12 yards." +
            crlf2 + "Please report this to Evan Tollery." + crlf2 + "Overlap is " +
            number_text(overlap),
        program_title, platform::icon::critical, platform::buttons::ok);
}

void report_step_limit(double t, double s, double dt, int n) {
    show_warning("t=" + number_text(t) + crlf + "Sep=" + number_text(s) + crlf +
                 "dt=" + number_text(dt) + crlf + "j=" + number_text(n) + crlf2 +
                 "Complete failure in quartic solution. Please inform Evan Tollery.");
}

}  // namespace

vector3 rotate(double sa, double ca, double sb, double cb, vector3 v) {
    return {v.x * ca * cb + v.y * sa * cb + v.z * sb, -v.x * sa + v.y * ca,
            -v.x * ca * sb - v.y * sa * sb + v.z * cb};
}

vector3 rotateback(double sa, double ca, double sb, double cb, vector3 v) {
    return {v.x * cb * ca - v.y * sa - v.z * sb * ca, v.x * cb * sa + v.y * ca - v.z * sb * sa,
            v.x * sb + v.z * cb};
}

double quadratic(double a, double b, double c) {
    if (c == 0) return no_event_time;
    if (a == 0) {
        if (b == 0) return no_event_time;
        const double r = -c / b;
        return r > 0 ? r : no_event_time;
    }
    const double d = b * b - 4 * a * c;
    if (d < 0) return no_event_time;
    const double r1 = (-b + std::sqrt(d)) / (2 * a);
    const double r2 = (-b - std::sqrt(d)) / (2 * a);
    double t = no_event_time;
    if (r1 > 0) t = r1;
    if (r2 > 0 && r2 < t) t = r2;
    return t;
}

double quartic(double a4, double a3, double a2, double a1, double a0, double r, double acc,
               double t1, double speed) {
    // Bodies that keep their distance would otherwise be followed in ever smaller steps.
    if (a4 == 0 && a3 == 0 && a2 == 0 && a1 == 0) return t1;
    const double contact = gs.equipment_dimensions.ball_radius + r;
    const double least_closing = grazing_share * speed;
    double f = std::sqrt(a0);
    double s = f - contact;
    if (s < -overlap_allowance) report_start_overlap(-s);
    if (s < 0) s = 0;
    double h = a1 / (2 * f);
    // Touching and closing, they meet; touching and not closing, they pass along each other or
    // part, and the gap is followed as one just open.
    const auto closing = [&] { return h < -least_closing; };
    const auto meeting = [&] { return s < touching && closing(); };
    const auto next_step = [&] {
        return advancement_step(h, closing() ? s : std::max(s, touching), acc);
    };
    double dt = next_step();
    double t = 0;
    int n = 0;
    do {
        // No finite step: the gap never closes (or the start was degenerate).
        if (!(dt < std::numeric_limits<double>::infinity())) return t1;
        ++n;
        t += dt;
        f = std::sqrt((((a4 * t + a3) * t + a2) * t + a1) * t + a0);
        s = f - contact;
        if (s < 0) s = 0;
        h = (((4 * a4 * t + 3 * a3) * t + 2 * a2) * t + a1) / (2 * f);
        dt = next_step();
    } while (!(t >= t1 || meeting() || n == step_limit));
    if (n == step_limit) report_step_limit(t, s, dt, n);
    return t;
}

}  // namespace tavelin
