#pragma once
// The two arrangements of the main window's control frames, worked out from the size of the
// client area and of the screen: down the right-hand side (plan and rendered views) or in a row
// along the bottom (three-quarter and perspective views).

namespace tavelin {

void side_layout();
void bottom_layout();

}  // namespace tavelin
