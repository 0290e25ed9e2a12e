/*
 * Returns the shared game state, the windows assigned here and the record slots to their initial
 * state by giving each a freshly constructed value, with the slots emptied last by a call of their
 * own.
 */
#include "main_window/program_state.h"

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "foundation/toss_window.h"
#include "laws/choice_window.h"
#include "laws/offside_window.h"
#include "main_window/about_window.h"
#include "main_window/main_window.h"
#include "main_window/speedup_window.h"
#include "record/record_slots.h"
#include "tools/hitting_probability_window.h"
#include "tools/lawn_speed_window.h"
#include "tools/movement_window.h"
#include "tools/split_shot_window.h"
#include "tools/time_step_window.h"

namespace tavelin {

void reset_program_state() {
    // Assignment replaces contents in place: references to gs itself stay valid, but pointers into
    // containers it held may not.
    gs = shared_state{};
    tvln_f4 = options_window{};
    tvln_f5 = toss_window{};
    tvln_f1 = main_window{};
    tvln_f7 = about_window{};
    tvln_f12 = speedup_window{};
    tvln_f8 = choice_window{};
    tvln_f11 = offside_window{};
    tvln_f2 = movement_window{};
    tvln_f3 = time_step_window{};
    tvln_f6 = split_shot_window{};
    tvln_f9 = hitting_probability_window{};
    tvln_f10 = lawn_speed_window{};
    empty_record_slots();
}

}  // namespace tavelin
