#pragma once
// What a contact means under the laws, decided before the impact: a peg-out, a roquet, a hit,
// hoop and roquet to come, or an American fault.  Each writes the contact's log line and the
// texts of the records it begins.

namespace tavelin {

// Ball b touches the peg.
void peg_contact_laws(int b);

// Event ball e touches ball o; e is the striker whenever the striker is one of them.
void ball_contact_laws(int e, int o);

}  // namespace tavelin
