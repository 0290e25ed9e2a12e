#pragma once
// The one copy of the game state that the golf search's trial strokes run from.  A stroke and
// the laws of its end change only the balls, the turn, the stroke's own event state, the relief
// counters of the American laws and the motion records; the snapshot holds those, so that putting
// the game back after a trial costs a few hundred bytes, not the whole shared state.
//
// While it lives the motion records are blank but for what the current trial writes, as a trial
// stroke expects them; its end puts back the records of the stroke played before the search.  In
// a trial it also stands in for the recorded position that the American fault replacement
// reloads, so that no trial reads or writes a file.

#include "foundation/ball_turn_state.h"
#include "foundation/motion_record.h"
#include "foundation/relief_counters.h"
#include "foundation/stroke_context.h"
#include "laws/position_reload.h"

namespace tavelin {

class game_state_snapshot final : public position_before_stroke {
  public:
    // Saves the live state and blanks the motion records.
    game_state_snapshot();
    // Puts back the live state as it was saved, the motion records included.
    ~game_state_snapshot() override;
    game_state_snapshot(const game_state_snapshot&) = delete;
    game_state_snapshot& operator=(const game_state_snapshot&) = delete;

    // The game as it was saved, with the records the last trial wrote blanked again.
    void load();

    // The fault replacement's reload: the balls and the turn as the trial found them.
    void put_back() override;

  private:
    void blank_used_records();

    ball_state balls_;
    turn_state turn_;
    stroke_context stroke_;
    special_relief_counters relief_;
    motion_record_store records_;
    position_before_stroke_in_place in_place_;
};

}  // namespace tavelin
