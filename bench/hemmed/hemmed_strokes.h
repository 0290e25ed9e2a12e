#pragma once
// Random strokes that hem a ball in: a ball let down, rolled or jumped into a gap between two
// bodies it cannot pass between (two balls, a ball and an upright, a ball and the peg, the jaws of
// a hoop), jumped onto one, two or three touching balls, slid along an upright with spin, or sent
// off over a line beside a ball that lies on it.  Each stroke follows from its setting alone.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/shared_records.h"

namespace tavelin::probe {

struct probe_lawn {
    std::string name;  // as --lawn names it
    lawn_friction friction;
};

// The test lawns, the other lawns at the ends of the lawn-speed window's ranges, and the lawn of
// most friction that the window keeps (lawn speed 1, ratio 1.5685); each once.
const std::vector<probe_lawn>& probe_lawns();

struct stroke_kind {
    const char* name;  // as --only names it
    // Lays the balls out and starts ball 1, drawing every choice from the generator.
    void (*set_up)(std::uint64_t seed);
};

const std::vector<stroke_kind>& stroke_kinds();

// Everything that makes one stroke of the probe.
struct stroke_setting {
    const stroke_kind* kind = nullptr;
    const probe_lawn* lawn = nullptr;
    int hoop_clearance = 4;  // 1..6, as the options window sets it
    int magnification = 4;   // the menu's index 1..5: x1, x2, x3, x5, x8
    std::uint64_t seed = 1;
};

// The magnification's factor, "5" for index 4.
std::string magnification_name(int index);

// Lays out the full lawn of Association play at the setting's hoop clearance, magnification and
// friction, and sets the stroke up; start-up must have run.
void set_up_stroke(const stroke_setting& setting);

// The command line that plays the stroke again and shows its log and records.
std::string replay_command(const stroke_setting& setting);

}  // namespace tavelin::probe
