// The simulation's behaviour, pinned: the outcome of the whole stroke corpus folds into one
// signature.  A change of behaviour is a deliberate change of these constants, with its reason and
// the signatures before and after in the commit message.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "bench/stroke_corpus.h"
#include "physics/stroke_fixture.h"

namespace tavelin {
namespace {

constexpr std::uint64_t pinned_signature = 0x446801416d2c8f9full;
constexpr long pinned_events = 7760;  // records
constexpr long pinned_distinct_events = 5888;

std::string hex(std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

class corpus_signature : public testing::stroke_test {};

TEST_F(corpus_signature, is_pinned) {
    const auto outcome = testing::play_whole_corpus();
    EXPECT_EQ(hex(outcome.signature), hex(pinned_signature));
    EXPECT_EQ(outcome.events, pinned_events);
    EXPECT_EQ(outcome.distinct_events, pinned_distinct_events);
    EXPECT_TRUE(fake.messages.empty());
}

}  // namespace
}  // namespace tavelin
