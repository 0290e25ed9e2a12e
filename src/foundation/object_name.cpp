#include "foundation/object_name.h"

namespace tavelin {

std::string object_name(int k, const shared_state& state) {
    const auto terminology = static_cast<std::size_t>(state.game_options.terminology);
    const auto& words = state.word_tables;
    if (k == 0) return words.peg_word[terminology];
    // Hoop h stands on uprights 2h - 1, its west one, and 2h.
    return words.hoop_word[terminology] + " " + std::to_string((k + 1) / 2) +
           (k % 2 == 1 ? " (West upright)" : " (East upright)");
}

}  // namespace tavelin
