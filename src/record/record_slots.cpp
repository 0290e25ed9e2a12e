#include "record/record_slots.h"

#include "foundation/text_file.h"

namespace tavelin {

record_slot_store& record_slots() {
    static record_slot_store slots;
    return slots;
}

void empty_record_slots() {
    for (auto& slot : record_slots()) slot = std::string();
}

std::string slot_text(const std::string& block) {
    const std::size_t length = character_count(block);
    if (length >= max_char) return block;
    return block + std::string(max_char - length, ' ');
}

}  // namespace tavelin
