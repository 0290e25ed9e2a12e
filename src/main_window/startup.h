#pragma once
// What the program does from its start until the first window waits for the user.

#include <string>
#include <vector>

namespace tavelin {

// The options window's load: refuses a second instance, builds the fixed tables and the defaults,
// takes the file named on the command line (the arguments as the shell split them) and shows the
// first window.  False when the program is to end at once.
bool start_program(const std::vector<std::string>& arguments);

}  // namespace tavelin
