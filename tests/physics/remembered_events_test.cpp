#include "physics/remembered_events.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

// A ball's event at a fixed time, found by a counted search that offers it only before the time
// searched to, as the solvers do.
struct counted_event {
    double time;
    int searches = 0;

    void operator()(event_candidate& found) {
        ++searches;
        found.offer(time, peg_contact, 2);
    }
};

// The best event after offering the remembered events of `record` to a search that has found
// nothing before `best_time`, looking as far as `horizon` (the best time itself when 0).
event_candidate searched(remembered_events& events, counted_event& event, int record,
                         double best_time, double horizon = 0) {
    event_candidate best;
    best.time = best_time;
    events.offer(record, horizon > 0 ? horizon : best_time, best,
                 [&](auto& found) { event(found); });
    return best;
}

TEST(remembered_events, are_found_again_only_from_a_new_record) {
    remembered_events events;
    counted_event peg{0.5};
    for (double best_time : {0.9, 2.0, 0.6, 0.3}) {
        const auto best = searched(events, peg, 7, best_time);
        EXPECT_EQ(best.time, best_time > 0.5 ? 0.5 : best_time) << best_time;
        EXPECT_EQ(best.event_type, best_time > 0.5 ? peg_contact : no_event) << best_time;
    }
    EXPECT_EQ(peg.searches, 1);
    EXPECT_EQ(searched(events, peg, 8, 1).ball, 2);
    EXPECT_EQ(peg.searches, 2);
}

// A search that found nothing says nothing of the time beyond the one it looked to; one that
// looked as far as a horizon beyond the best time knows up to it.
TEST(remembered_events, found_none_are_looked_for_again_further_ahead) {
    remembered_events events;
    counted_event peg{0.5};
    for (double best_time : {0.4, 0.2, 0.4, 0.8}) {
        EXPECT_EQ(searched(events, peg, 3, best_time).event_type,
                  best_time > 0.5 ? peg_contact : no_event)
            << best_time;
    }
    EXPECT_EQ(peg.searches, 2);
    remembered_events far;
    counted_event late{5};
    for (double best_time : {0.4, 0.8, 3.0}) {
        EXPECT_EQ(searched(far, late, 3, best_time, no_event_time).event_type, no_event);
    }
    EXPECT_EQ(late.searches, 1);
}

}  // namespace
}  // namespace tavelin
