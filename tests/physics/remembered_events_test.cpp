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

event_candidate best_before(double time) {
    event_candidate best;
    best.time = time;
    return best;
}

TEST(remembered_events, are_found_again_only_from_a_new_record) {
    remembered_events events;
    counted_event peg{0.5};
    for (double best_time : {0.9, 2.0, 0.6, 0.3}) {
        auto best = best_before(best_time);
        events.offer(7, best_time, best, [&](auto& found) { peg(found); });
        EXPECT_EQ(best.time, best_time > 0.5 ? 0.5 : best_time) << best_time;
        EXPECT_EQ(best.event_type, best_time > 0.5 ? peg_contact : no_event) << best_time;
    }
    EXPECT_EQ(peg.searches, 1);
    auto best = best_before(1);
    events.offer(8, 1, best, [&](auto& found) { peg(found); });
    EXPECT_EQ(peg.searches, 2);
    EXPECT_EQ(best.ball, 2);
}

// A search that found nothing says nothing of the time beyond the one it looked to.
TEST(remembered_events, found_none_are_looked_for_again_further_ahead) {
    remembered_events events;
    counted_event peg{0.5};
    for (double best_time : {0.4, 0.2, 0.4, 0.8}) {
        auto best = best_before(best_time);
        events.offer(3, best_time, best, [&](auto& found) { peg(found); });
        EXPECT_EQ(best.event_type, best_time > 0.5 ? peg_contact : no_event) << best_time;
    }
    EXPECT_EQ(peg.searches, 2);
    // Looked for as far as a horizon beyond the best time, they are known up to it.
    remembered_events far;
    counted_event late{5};
    for (double best_time : {0.4, 0.8, 3.0}) {
        auto best = best_before(best_time);
        far.offer(3, no_event_time, best, [&](auto& found) { late(found); });
        EXPECT_EQ(best.event_type, no_event);
    }
    EXPECT_EQ(late.searches, 1);
}

}  // namespace
}  // namespace tavelin
