#pragma once
// The controls that give a stroke its strength, jump angle and croquet ratio.

namespace tavelin {

// Shows the jump-angle controls exactly when the next stroke is a single-ball stroke; a hidden
// jump angle is 0.
void gauges();

}  // namespace tavelin
