#include "physics/contact_events.h"

#include <string>

#include "physics/event_records.h"
#include "physics/impacts.h"
#include "physics/stroke_laws.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

int terminology() {
    return gs.game_options.terminology;
}

}  // namespace

// The laws judge only a contact whose impact can be worked out: one that cannot is taken back
// whole, and the game must then be as it was before it.
void handle_ball_contact(int e, int o) {
    ball_impact(e, o);
    if (event_records_finite(e) && event_records_finite(o)) laws_of_the_game().ball_contact(e, o);
}

void handle_peg_contact(int b) {
    object_impact(b, peg_contact);
    if (event_records_finite(b)) laws_of_the_game().peg_contact(b);
}

void handle_upright_contact(int b, int event_type) {
    const int upright = event_type - peg_contact;
    const std::string hoop = std::to_string((upright + 1) / 2);
    auto& context = gs.stroke_context;
    context.hoop_text = upright % 2 == 1 ? " (West upright) " : " (East upright) ";
    const auto& hoop_word = gs.word_tables.hoop_word[terminology()];
    log_event_line({ball_name(b), " hits ", hoop_word, " ", hoop, context.hoop_text});
    own_text(b).assign("Hits ").append(hoop_word).append(" ").append(hoop).append(
        context.hoop_text);
    object_impact(b, event_type);
}

}  // namespace tavelin
