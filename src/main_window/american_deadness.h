#pragma once
// What the planner must be shown of the American laws.  Under them a ball may roquet no ball
// before it has scored the first wicket, stays dead on the balls it roqueted until it scores its
// next one, and as a rover may not roquet the same ball twice running.  The planner knows only
// this turn's roquets, so for as long as this object lives those balls are shown to it as
// roqueted already, and it plans no roquet the laws would not allow.

#include "foundation/shared_records.h"

namespace tavelin {

class american_deadness_shown {
  public:
    american_deadness_shown();
    ~american_deadness_shown();
    american_deadness_shown(const american_deadness_shown&) = delete;
    american_deadness_shown& operator=(const american_deadness_shown&) = delete;

  private:
    per_ball<int> kept;
};

}  // namespace tavelin
