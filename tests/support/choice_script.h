#pragma once
// Answers the choice window for the user in tests: each question takes the next option number
// from the queue (option 1 when it is empty) and is recorded with the options it showed.

#include <deque>
#include <string>
#include <vector>

#include "support/fake_platform.h"

namespace tavelin::testing {

struct asked_question {
    std::string caption;
    std::string question;
    std::vector<std::string> options;
};

class scripted_choices {
  public:
    explicit scripted_choices(fake_platform& fake);

    std::deque<int> answers;
    std::vector<asked_question> asked;

    // The options of the last question, or nothing when none was asked.
    std::vector<std::string> last_options() const;
};

}  // namespace tavelin::testing
