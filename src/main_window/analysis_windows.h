#pragma once
// The analysis windows that the menus open modally: the split-shot calculator tvln_f6 and the
// probability of hitting tvln_f9.

namespace tavelin {

void open_split_shot_window();
void open_hitting_window();

}  // namespace tavelin
