/*
 * Holds one pointer to the replacement view; nested replacements must end in reverse order, as
 * each restores the pointer it found.
 */
#include "foundation/game_view.h"

namespace tavelin {

namespace {
game_view* replaced_by = nullptr;
}

game_view& view() {
    return replaced_by != nullptr ? *replaced_by : main_window_view();
}

view_in_place::view_in_place(game_view& replacement) : previous_(replaced_by) {
    replaced_by = &replacement;
}

view_in_place::~view_in_place() {
    replaced_by = previous_;
}

}  // namespace tavelin
