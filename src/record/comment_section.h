#pragma once
// The comment of a recorded position, changed in its block without touching anything else.

#include <string>
#include <string_view>

namespace tavelin {

// The block with its comment section replaced by the comment ("Comment: " and its lines just
// before the end marker), or removed when the comment is empty.  Blanks after the end marker, as
// a record slot pads it, are dropped.
std::string block_with_comment(std::string_view block, const std::string& comment);

}  // namespace tavelin
