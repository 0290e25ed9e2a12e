#pragma once
// What each stroke of the probe came to, and the counts of its faults for a kind on a lawn.

#include <array>
#include <string>
#include <vector>

#include "hemmed/hemmed_strokes.h"
#include "support/unattended_platform.h"

namespace tavelin::probe {

// The unattended run's platform, keeping the texts of the boxes the simulation shows about itself.
class probe_platform : public testing::unattended_platform {
  public:
    platform::answer message_box(const std::string& text, const std::string& caption,
                                 platform::icon shown_icon, platform::buttons shown) override;

    std::vector<std::string> simulation_box_texts;
};

struct stroke_outcome {
    std::string box;          // the first box of the simulation's own, or nothing
    int most_records = 0;     // the most records a ball used, as its last record's number
    std::string not_at_rest;  // the first ball whose last record does not lie still on the lawn
    // The largest growth of energy kept at an event, relative to 1 + before.
    double largest_gain = 0;
    std::string energy_gain;  // that event, described, when it keeps a gain beyond the rounding
    std::string unsound;      // what is wrong with the records (a ball not at rest among it)
    double seconds = 0;       // the simulation's time

    bool used_every_record() const;
    // The faults by kind, as fault_names names them: what is wrong, or nothing.
    std::array<std::string, 5> fault_details() const;
    bool faulty() const;
    // Each fault on a line of its own, indented.
    std::string faults() const;
};

inline constexpr const char* fault_names[] = {"box", "records", "not at rest", "energy", "unsound"};

// Sets the stroke up, plays it and checks what it left.
stroke_outcome play(const stroke_setting& setting, probe_platform& services);

struct tally {
    long strokes = 0, faulty = 0, boxes = 0, every_record = 0, not_at_rest = 0, energy_gains = 0,
         unsound = 0;
    double largest_gain = 0;
    double seconds = 0;
    std::vector<int> records;  // each stroke's most records
    // The strokes whose largest gain of energy lies beyond the rounding and up to 1e-6, 1e-3,
    // 0.1, and beyond.
    std::array<long, 4> gains_up_to{};

    void add(const stroke_outcome& outcome);
    void add(const tally& other);
    // The most records used by the stroke at that fraction of the strokes, in order of records.
    int records_at(double fraction) const;
};

// The heading of the rows, and a row: the name, then the counts and figures of the tally.
std::string tally_heading();
std::string tally_row(const std::string& name, const tally& t);

// How many strokes used 0-9 records, 10-24, 25-49, 50-98 and all of them.
std::string records_histogram(const tally& t);

// How many strokes gained energy, by their largest gain.
std::string energy_histogram(const tally& t);

}  // namespace tavelin::probe
