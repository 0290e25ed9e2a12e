#pragma once
// The boxes that, in a run with nobody at the screen, can only come of a fault of the program.

#include <string>

namespace tavelin::testing {

// A box of an unforeseen failure ("Unexpected error # n occurred ..."): with no file of a user's
// in the run, it is a record or file of the program's own that it cannot read back.
inline bool is_unexpected_error_box(const std::string& text) {
    return text.find("Unexpected error #") != std::string::npos;
}

}  // namespace tavelin::testing
