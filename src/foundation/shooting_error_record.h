#pragma once
// The errors of the last stroke that was not perfect, kept for its log.

namespace tavelin {

struct shooting_errors {
    double direction_error = 0;  // degrees, positive clockwise
    double strength_error = 0;   // percent, positive long
};

}  // namespace tavelin
