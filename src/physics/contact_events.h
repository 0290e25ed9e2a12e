#pragma once
// The handling of a contact: what the log and the records say of it, then the impact.

namespace tavelin {

// Event ball e touches ball o.
void handle_ball_contact(int e, int o);
// Ball b touches the peg.
void handle_peg_contact(int b);
// Ball b touches upright event_type - 5.
void handle_upright_contact(int b, int event_type);

}  // namespace tavelin
