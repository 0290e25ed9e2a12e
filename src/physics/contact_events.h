#pragma once
// The handling of a contact: what the log and the records say of it, then the impact.

namespace tavelin {

// Each handler gives the balls other than the event's own that the contact was resolved with
// (bit b for ball b), whose records of the event it has begun.

// Event ball e touches ball o.
int handle_ball_contact(int e, int o);
// Ball b touches the peg.
int handle_peg_contact(int b);
// Ball b touches upright event_type - 5.
int handle_upright_contact(int b, int event_type);

}  // namespace tavelin
