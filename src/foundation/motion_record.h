#pragma once
// The history of every ball in the last stroke: from one event to the next a ball moves with the
// constant acceleration of its record, so the records alone describe the whole stroke.

#include <array>
#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

enum motion_status_code : int {
    at_rest = 0,
    airborne = 1,
    sliding = 2,
    rolling = 3,
    user_movement = 4,  // a name of the status table only; no record carries it
};

enum event_type_code : int {
    no_event = 0,
    landing = 1,
    stops_sliding = 2,
    comes_to_rest = 3,
    ball_contact = 4,
    peg_contact = 5,
    first_upright_contact = 6,  // upright u is event 5 + u
    last_upright_contact = 17,
    off_north = 18,
    off_east = 19,
    off_south = 20,
    off_west = 21,
    completes_hoop = 22,
    begins_hoop = 23,
    begins_wrong_way = 24,
    finishes_wrong_way = 25,
    through_no_point = 26,
};

// The state of a ball at `time` and the constant acceleration of the phase that begins there.
// The movement editor and the movement tables address the fifteen numbers by 1..15, status
// included, so the status is kept as a number like the rest.
struct motion_record {
    double time = 0;
    double x = 0, y = 0, z = 0;
    double speed = 0;
    double vx = 0, vy = 0, vz = 0;
    double ax = 0, ay = 0, az = 0;
    double wx = 0, wy = 0, wz = 0;
    double status = at_rest;

    double& field(int number);
    double field(int number) const;
    int motion_status() const { return static_cast<int>(status); }
    bool moving() const { return motion_status() > at_rest; }

    bool operator==(const motion_record&) const = default;
};

// Fields 1..15 by number, in the order of the record; inline, since the simulation checks and
// clears records field by field at every event.
inline constexpr double motion_record::*motion_record_fields[] = {nullptr,
                                                                  &motion_record::time,
                                                                  &motion_record::x,
                                                                  &motion_record::y,
                                                                  &motion_record::z,
                                                                  &motion_record::speed,
                                                                  &motion_record::vx,
                                                                  &motion_record::vy,
                                                                  &motion_record::vz,
                                                                  &motion_record::ax,
                                                                  &motion_record::ay,
                                                                  &motion_record::az,
                                                                  &motion_record::wx,
                                                                  &motion_record::wy,
                                                                  &motion_record::wz,
                                                                  &motion_record::status};

inline double& motion_record::field(int number) {
    return this->*motion_record_fields[number];
}

inline double motion_record::field(int number) const {
    return this->*motion_record_fields[number];
}

inline constexpr int last_record_index = 100;  // records 0..100 per ball
using ball_history = std::array<motion_record, last_record_index + 1>;

// The texts of one ball's records, 0..100, empty where nothing is written.  It knows below which
// record texts can have been written, so that emptying them all, as every stroke does first,
// touches only those and not all 101.
class record_texts {
  public:
    std::string& operator[](std::size_t k) {
        if (k >= written_) written_ = k + 1;
        return texts_[k];
    }
    const std::string& operator[](std::size_t k) const { return texts_[k]; }
    void clear() {
        for (std::size_t k = 0; k < written_; ++k) texts_[k].clear();
        written_ = 0;
    }

    bool operator==(const record_texts& other) const { return texts_ == other.texts_; }

  private:
    std::array<std::string, last_record_index + 1> texts_{};
    std::size_t written_ = 0;  // texts from here on are empty
};

struct motion_record_store {
    per_ball<ball_history> motion_records{};
    per_ball<int> last_motion_record{};
    per_ball<record_texts> motion_texts{};
    // Row of the user-defined event list a record belongs to; only the movement editor uses it.
    per_ball<std::array<int, last_record_index + 1>> motion_event_numbers{};
    int event_type = no_event;  // the event being handled

    bool operator==(const motion_record_store&) const = default;
};

}  // namespace tavelin
