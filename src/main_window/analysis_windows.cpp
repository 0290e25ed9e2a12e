#include "main_window/analysis_windows.h"

namespace tavelin {

// The calculator and the probability window are shown from here once they are built.
void open_split_shot_window() {}

void open_hitting_window() {}

}  // namespace tavelin
