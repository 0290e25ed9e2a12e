#pragma once
// The claim button of the main window: a lift (Association laws) or a wire (American laws) for a
// wired striker, or in an advanced game the lift or contact the opponents' last turn earned.

namespace tavelin {

// The claim button's click: judged, then refused with the reason or granted on confirmation; a
// granted claim leaves the turn in a placement state.  The button disables itself either way.
void Command3D2_Click();

}  // namespace tavelin
