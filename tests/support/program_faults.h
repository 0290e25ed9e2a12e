#pragma once
// The boxes that, in a run with nobody at the screen, can only come of a fault of the program.

#include <string>

namespace tavelin::testing {

// A box of an unforeseen failure ("Unexpected error # n occurred ..."): with no file of a user's
// in the run, it is a record or file of the program's own that it cannot read back.
inline bool is_unexpected_error_box(const std::string& text) {
    return text.find("Unexpected error #") != std::string::npos;
}

// A box in which the stroke simulation says that it could not play a stroke soundly, whatever
// its icon: a ball's records ran out ("Over 100 events for Blue", "More than 100 events for
// Blue"), an event was found before the present ("te>tem"), a ball overlapped another or an
// object, no event was found, or an impact or a solver failed in a way it asks to be told of.
inline bool is_simulation_box(const std::string& text) {
    for (const char* start : {"Over 100 events for ", "More than 100 events for ",
                              "Ball is overlapping with object at start of calculation",
                              "On hitting peg, ux1p=", "On hitting hoop, ux1p="}) {
        if (text.starts_with(start)) return true;
    }
    return text == "te>tem" || text == "Nothing happened." ||
           text.find(" overlap by ") != std::string::npos ||
           text.find("Complete failure in quartic solution.") != std::string::npos;
}

}  // namespace tavelin::testing
