#include "laws/choice_window.h"

namespace tavelin {

int choose_option(const std::string&, const std::vector<std::string>&) {
    // The choice window tvln_f8 asks the players, or the computer chooses for its own.
    return 1;
}

}  // namespace tavelin
