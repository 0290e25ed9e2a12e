#include "record/comment_section.h"

#include "foundation/texts.h"
#include "record/position_labels.h"
#include "record/text_layouts.h"

namespace tavelin {

namespace label = position_labels;

std::string block_with_comment(std::string_view block, const std::string& comment) {
    block = trimmed_blanks(block);
    const std::string end_line = crlf + std::string(label::end_marker);
    std::size_t end = block.rfind(end_line);
    if (end == std::string_view::npos) end = 0;
    // The comment section runs from the first line that starts with its label to the end marker;
    // its own lines may start with anything.
    const std::string comment_start = crlf + std::string(label::comment);
    std::size_t body_end = block.find(comment_start);
    if (body_end == std::string_view::npos || body_end > end) body_end = end;
    std::string text(block.substr(0, body_end));
    if (!comment.empty()) text += comment_start + comment;
    return text + end_line;
}

}  // namespace tavelin
