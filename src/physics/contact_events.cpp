#include "physics/contact_events.h"

#include <string>

#include "foundation/object_name.h"
#include "physics/contact_cluster.h"
#include "physics/event_records.h"
#include "physics/stroke_laws.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

// The log line and the ball's own text keep a blank after the upright's name, so that the log
// shows two before the event's time.
void report_upright_contact(int b, int event_type) {
    const std::string upright = object_name(event_type - peg_contact) + " ";
    log_event_line({ball_name(b), " hits ", upright});
    own_text(b).assign("Hits ").append(upright);
}

// Each contact resolved with the event's own is a contact of its own for the log and the laws:
// the striker, else the faster ball, is the one that hits.
void report_pressed_contacts(const pressed_contacts& pressed) {
    if (pressed.count == 0) return;
    const int striker = gs.turn_state.striker;
    for (int n = 0; n < pressed.count; ++n) {
        const auto& c = pressed.contacts[n];
        if (c.other_ball == 0) {
            if (c.object_event == peg_contact) {
                laws_of_the_game().peg_contact(c.ball);
            } else {
                report_upright_contact(c.ball, c.object_event);
            }
            continue;
        }
        int e = c.ball, o = c.other_ball;
        if (last_record(e).speed < last_record(o).speed) std::swap(e, o);
        if (o == striker) std::swap(e, o);
        laws_of_the_game().ball_contact(e, o);
    }
}

}  // namespace

// The laws judge only a contact whose impact can be worked out: one that cannot is taken back
// whole, and the game must then be as it was before it.
int handle_ball_contact(int e, int o) {
    const auto pressed = resolve_contact(e, o, ball_contact);
    if (!event_records_finite(e) || !event_records_finite(o)) return pressed.brought_in;
    laws_of_the_game().ball_contact(e, o);
    report_pressed_contacts(pressed);
    report_settled(pressed.settled);
    return pressed.brought_in;
}

int handle_peg_contact(int b) {
    const auto pressed = resolve_contact(b, 0, peg_contact);
    if (!event_records_finite(b)) return pressed.brought_in;
    laws_of_the_game().peg_contact(b);
    report_pressed_contacts(pressed);
    report_settled(pressed.settled);
    return pressed.brought_in;
}

int handle_upright_contact(int b, int event_type) {
    report_upright_contact(b, event_type);
    const auto pressed = resolve_contact(b, 0, event_type);
    report_pressed_contacts(pressed);
    report_settled(pressed.settled);
    return pressed.brought_in;
}

}  // namespace tavelin
