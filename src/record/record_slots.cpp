/*
 * Keeps recorded position texts in two function-local statics: an array of numbered slots, and a
 * pair of entries for positions numbered 500 and up. Emptying clears both, and a lookup returns a
 * pointer into them, not a copy.
 */
#include "record/record_slots.h"

#include <utility>

#include "foundation/text_file.h"

namespace tavelin {

namespace {

struct late_position {
    int number = 0;
    std::string text;
};

std::array<late_position, 2>& positions_beyond_record() {
    static std::array<late_position, 2> positions;
    return positions;
}

}  // namespace

record_slot_store& record_slots() {
    static record_slot_store slots;
    return slots;
}

void empty_record_slots() {
    for (auto& slot : record_slots()) slot = std::string();
    positions_beyond_record() = {};
}

void keep_position_beyond_record(int n, std::string text) {
    // The remainder picks the entry to overwrite: 500 goes to entry 0, 501 to entry 1, and 502
    // then replaces 500.
    positions_beyond_record()[static_cast<std::size_t>(n % 2)] = {n, std::move(text)};
}

const std::string* recorded_position_text(int n) {
    if (n >= 1 && n < record_slot_count) return &record_slots()[static_cast<std::size_t>(n)];
    for (const auto& late : positions_beyond_record()) {
        // An unused entry has number 0, so the range test keeps a request for position 0 from
        // matching it.
        if (n >= record_slot_count && late.number == n) return &late.text;
    }
    return nullptr;
}

std::string slot_text(const std::string& block) {
    const std::size_t length = character_count(block);
    if (length >= max_char) return block;
    return block + std::string(max_char - length, ' ');
}

}  // namespace tavelin
