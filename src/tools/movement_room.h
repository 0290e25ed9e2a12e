#pragma once
// The movements kept within the room of the position's record: the movements are recorded with
// the position when their stroke is played, so an edit that would make the position too long to
// record is not made.

#include <functional>
#include <string>

namespace tavelin {

// Makes the edit of the movements; when it leaves the position longer than its record slot
// holds, and longer than before, the movements and the editor are put back as they were, with a
// message.
void edit_movements(const std::function<void()>& edit);

// Whether the position has the room for the movements it has now; when it has not, says so with
// `then`, what follows.
bool movements_have_room(const std::string& then);

}  // namespace tavelin
