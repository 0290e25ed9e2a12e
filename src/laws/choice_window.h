#pragma once
// The one question window of the laws: a question and up to four options, one of which the
// players must choose.

#include <string>
#include <vector>

namespace tavelin {

// Puts the question with its options (1..4) to the players and gives the number of the option
// chosen, 1-based.
int choose_option(const std::string& question, const std::vector<std::string>& options);

}  // namespace tavelin
