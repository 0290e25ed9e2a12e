#pragma once
// What the handlers of one stroke's events share: the event being handled and the facts of the
// stroke so far that the laws act on.

#include <string>

#include "foundation/shared_records.h"

namespace tavelin {

struct stroke_context {
    int event_ball = 0;        // 0 while a search runs
    int event_other_ball = 0;  // the second ball of a ball contact, else 0
    int event_ball_partner = 0;
    int striker_partner = 0;
    int event_record = 0;         // the event ball's record just before the event's own record
    std::string event_time_text;  // " (t secs)" and a line break, ending every entry of a shown log
    std::string hoop_text;        // working text of the handlers
    int rover_hoop = 0;           // hoop passed by an American rover in this event, else 0
    int roquet_made = 0;
    int hoop_and_roquet_ball = 0;
    int golf_hoop_scored = 0;  // 0/-1
    int pending_partner_clip = 0;
    int roqueted_pegged_out = 0;

    // Taken when the stroke starts, read when it ends.
    per_ball<int> beyond_hoop_at_start{};
    int croqueted_at_start = 0;

    bool operator==(const stroke_context&) const = default;
};

}  // namespace tavelin
