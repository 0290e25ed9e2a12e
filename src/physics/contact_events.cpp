#include "physics/contact_events.h"

#include <string>

#include "physics/event_records.h"
#include "physics/impacts.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

int terminology() {
    return gs.game_options.terminology;
}

}  // namespace

void handle_ball_contact(int e, int o) {
    auto& context = gs.stroke_context;
    context.hoop_text = " hits ";
    own_text(e).assign("Collides with ").append(ball_name(o));
    own_text(o).assign("Is hit by ").append(ball_name(e));
    log_event_line({ball_name(e), context.hoop_text, ball_name(o)});
    gs.ball_state.moved_this_stroke[o] = 1;
    ball_impact(e, o);
}

void handle_peg_contact(int b) {
    const auto& peg = gs.word_tables.peg_word[terminology()];
    log_event_line({ball_name(b), " hits ", peg});
    own_text(b).assign("Hits ").append(peg);
    object_impact(b, peg_contact);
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
