/*
 * Runs the stroke simulation while a trial_context object stays alive.
 */
#include "foundation/trial_context.h"
#include "physics/simulate_stroke.h"

namespace tavelin {

void simulate_trial_stroke() {
    const trial_context silent;
    simulate_stroke();
}

}  // namespace tavelin
