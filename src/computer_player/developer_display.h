#pragma once
// The developer's display of the planner: on only when the configured developer name is set and
// is the configured user's name.

namespace tavelin {

bool developer_display_on();

}  // namespace tavelin
