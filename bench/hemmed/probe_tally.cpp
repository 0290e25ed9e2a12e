/*
 * Plays one stroke, checks the records it left in the shared game state, and adds the findings up
 * for printing. The platform collects the simulation's own boxes while the stroke runs; play()
 * takes the first of them, the energies and the ball checks into an outcome before another set-up
 * overwrites that state. Tallies then take in outcomes or other tallies, and the text functions at
 * the end turn a tally into a row or a histogram.
 */
#include "hemmed/probe_tally.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "foundation/game_state.h"
#include "physics/simulate_stroke.h"
#include "support/program_faults.h"
#include "support/stroke_records.h"

namespace tavelin::probe {

namespace {

// Upper limits of the first three bins of gains_up_to; the fourth takes whatever lies beyond, so
// that array must stay one longer than this one.
constexpr std::array<double, 3> gain_bounds = {1e-6, 1e-3, 0.1};

}  // namespace

platform::answer probe_platform::message_box(const std::string& text, const std::string& caption,
                                             platform::icon shown_icon, platform::buttons shown) {
    if (testing::is_simulation_box(text)) simulation_box_texts.push_back(text);
    return unattended_platform::message_box(text, caption, shown_icon, shown);
}

bool stroke_outcome::used_every_record() const {
    // A ball counts as having used them all from one short of the last index, the same limit that
    // opens the last bin of records_histogram.
    return most_records >= last_record_index - 1;
}

std::array<std::string, 5> stroke_outcome::fault_details() const {
    // The order must match fault_names, since faults() pairs the two by index.
    return {box, used_every_record() ? "a ball used all its records" : "", not_at_rest, energy_gain,
            unsound};
}

bool stroke_outcome::faulty() const {
    for (const auto& detail : fault_details()) {
        if (!detail.empty()) return true;
    }
    return false;
}

std::string stroke_outcome::faults() const {
    std::string lines;
    const auto details = fault_details();
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (!details[i].empty())
            lines += "    " + std::string(fault_names[i]) + ": " + details[i] + "\n";
    }
    return lines;
}

stroke_outcome play(const stroke_setting& setting, probe_platform& services) {
    set_up_stroke(setting);
    // Cleared after the set-up, so that a box shown while the balls are laid out is not charged to
    // the stroke.
    services.simulation_box_texts.clear();
    const auto start = std::chrono::steady_clock::now();
    simulate_stroke();
    stroke_outcome outcome;
    // The clock is read before the checks below, so their cost stays out of the time per stroke.
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!services.simulation_box_texts.empty()) outcome.box = services.simulation_box_texts[0];
    for (int b = 1; b <= 4; ++b) {
        outcome.most_records =
            std::max(outcome.most_records, gs.motion_record_store.last_motion_record[b]);
    }
    outcome.not_at_rest = first_ball_not_at_rest();
    // Points into events, which must therefore outlive it; it stays null when there are no events,
    // and the gain is then left at 0.
    const testing::event_energy* largest = nullptr;
    const auto events = testing::energy_at_events();
    for (const auto& e : events) {
        if (largest == nullptr || e.kept_gain() > largest->kept_gain()) largest = &e;
    }
    if (largest != nullptr) {
        outcome.largest_gain = largest->kept_gain();
        // The figure above is kept even when it is mere rounding; only the description marks a
        // fault.
        if (largest->keeps_a_gain()) outcome.energy_gain = testing::described(*largest);
    }
    outcome.unsound = testing::first_unsound_record();
    return outcome;
}

void tally::add(const stroke_outcome& outcome) {
    ++strokes;
    // A stroke with two faults adds one here but one to each of its own columns, so the columns
    // may sum to more than this.
    faulty += outcome.faulty();
    boxes += !outcome.box.empty();
    every_record += outcome.used_every_record();
    not_at_rest += !outcome.not_at_rest.empty();
    energy_gains += !outcome.energy_gain.empty();
    unsound += !outcome.unsound.empty();
    largest_gain = std::max(largest_gain, outcome.largest_gain);
    seconds += outcome.seconds;
    records.push_back(outcome.most_records);
    if (!outcome.energy_gain.empty()) {
        // A gain of 5e-4 passes 1e-6 and stops at 1e-3, giving bin 1; 0.2 passes all three and
        // lands in bin 3.
        std::size_t bin = 0;
        while (bin < gain_bounds.size() && outcome.largest_gain > gain_bounds[bin]) ++bin;
        ++gains_up_to[bin];
    }
}

void tally::add(const tally& other) {
    strokes += other.strokes;
    faulty += other.faulty;
    boxes += other.boxes;
    every_record += other.every_record;
    not_at_rest += other.not_at_rest;
    energy_gains += other.energy_gains;
    unsound += other.unsound;
    largest_gain = std::max(largest_gain, other.largest_gain);
    seconds += other.seconds;
    // The single values are kept, not a summary, because percentiles of two tallies cannot be
    // merged.
    records.insert(records.end(), other.records.begin(), other.records.end());
    for (std::size_t bin = 0; bin < gains_up_to.size(); ++bin)
        gains_up_to[bin] += other.gains_up_to[bin];
}

int tally::records_at(double fraction) const {
    if (records.empty()) return 0;
    std::vector<int> sorted = records;
    // Rounds down: for 200 strokes, 0.99 * 199 = 197.01 gives index 197. The fraction must lie
    // within 0 to 1 to stay inside the list.
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(at), sorted.end());
    return sorted[at];
}

std::string tally_heading() {
    char line[200];
    // The column widths must match those in tally_row.
    std::snprintf(line, sizeof line, "%-48s %7s %7s %6s %6s %6s %6s %10s %7s %4s %4s %4s %8s",
                  "kind / lawn", "strokes", "faulty", "boxes", "100rec", "moving", "energy",
                  "most gain", "unsound", "p50", "p99", "max", "us/strk");
    return line;
}

std::string tally_row(const std::string& name, const tally& t) {
    char line[300];
    std::snprintf(line, sizeof line,
                  "%-48s %7ld %7ld %6ld %6ld %6ld %6ld %10.3g %7ld %4d %4d %4d %8.1f", name.c_str(),
                  t.strokes, t.faulty, t.boxes, t.every_record, t.not_at_rest, t.energy_gains,
                  t.largest_gain, t.unsound, t.records_at(0.5), t.records_at(0.99), t.records_at(1),
                  t.strokes > 0 ? 1e6 * t.seconds / static_cast<double>(t.strokes) : 0.0);
    return line;
}

std::string records_histogram(const tally& t) {
    // Lower limits, so a stroke with exactly 25 records goes on to the 25-49 bin. The printed
    // labels suit a last_record_index of 100.
    constexpr int bounds[] = {10, 25, 50, last_record_index - 1};
    long counts[5] = {};
    for (const int r : t.records) {
        int bin = 0;
        while (bin < 4 && r >= bounds[bin]) ++bin;
        ++counts[bin];
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "records used: 0-9 %ld, 10-24 %ld, 25-49 %ld, 50-98 %ld, 99-100 %ld", counts[0],
                  counts[1], counts[2], counts[3], counts[4]);
    return line;
}

std::string energy_histogram(const tally& t) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "largest energy gains: to 1e-6 %ld, to 1e-3 %ld, to 0.1 %ld, beyond %ld",
                  t.gains_up_to[0], t.gains_up_to[1], t.gains_up_to[2], t.gains_up_to[3]);
    return line;
}

}  // namespace tavelin::probe
