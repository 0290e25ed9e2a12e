#include <cmath>

#include "foundation/ball_parking.h"

#include "foundation/ball_turn_state.h"
#include "foundation/game_view.h"
#include "foundation/texts.h"
#include "laws/contact_laws.h"
#include "laws/deadness.h"
#include "physics/event_records.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

void note_contact(int e, int o) {
    auto& balls = gs.ball_state;
    switch (gs.game_options.laws) {
        case association_laws:
            for (const int b : {e, o}) {
                for (int other = 1; other <= 4; ++other) set_contact(b, other, 0);
            }
            break;
        case wcf_golf_laws:
            set_contact(e, o, 1);
            if (balls.ball_side[e] != balls.ball_side[o]) {
                // The offside exemption of a ball that has touched an opponent.
                for (const int b : {e, o}) {
                    if (balls.last_roqueted[b] == 0) balls.last_roqueted[b] = 1;
                }
            }
            break;
        default:
            break;
    }
}

// Whether ball o lay beyond the striker's hoop when the stroke began: clear of the uprights'
// far side when in line with the hoop, else beyond the line of the hoop.
bool lay_beyond_strikers_hoop(int o) {
    const int point = gs.ball_state.next_point[gs.turn_state.striker];
    const int h = gs.course.point_hoop[point];
    const int s = gs.course.point_direction[point];
    const auto& start = gs.motion_record_store.motion_records[o][0];
    const auto& sizes = gs.equipment_dimensions;
    const double across = std::fabs(start.x - gs.course.hoop_x[h]);
    const double beyond = s * (start.y - gs.course.hoop_y[h]);
    if (across > sizes.upright_offset) return beyond >= 0;
    return beyond >= sizes.upright_radius + sizes.ball_radius;
}

int hoop_and_roquet_candidate(int o) {
    const auto& options = gs.game_options;
    const int striker = gs.turn_state.striker;
    if (options.laws == usca_laws || is_rover(striker) || gs.ball_state.moved_this_stroke[o] == 1 ||
        options.is_golf_game != 0 || !lay_beyond_strikers_hoop(o)) {
        return 0;
    }
    return o;
}

// A ball pegged out earlier in the stroke is out of the game: it takes no further part in the
// stroke's laws.
bool pegged_out_in_stroke(int b) {
    return gs.ball_state.next_point[b] > gs.game_options.points_per_ball;
}

bool is_roquet(int e, int o) {
    const auto& options = gs.game_options;
    const auto& balls = gs.ball_state;
    auto& turn = gs.turn_state;
    const int striker = turn.striker;
    if (options.is_golf_game != 0 || e != striker || gs.stroke_context.roquet_made != 0 ||
        balls.roqueted_this_turn[o] != 0 || pegged_out_in_stroke(striker)) {
        return false;
    }
    switch (options.laws) {
        case association_laws:
            return balls.next_point[striker] <= options.points_per_ball;
        case usca_laws:
            if (turn.hoop_scored != 0 || balls.deadness[striker][o] != 0 ||
                !(balls.next_point[o] > 1 && balls.next_point[striker] > 1)) {
                return false;
            }
            // A rover may not roquet the same ball twice running.
            if (is_rover(striker) && balls.last_roqueted[striker] == o) {
                turn.usca_fault_ball = o;
                return false;
            }
            return true;
        default:
            return false;
    }
}

// USCA Law 32: a striker that hits a ball it is dead on commits a fault, unless an excuse
// applies.
void dead_ball_hit(int o) {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker = turn.striker;
    const int roquet_made = gs.stroke_context.roquet_made;
    const bool croquet = turn.next_shot_state == croquet_stroke;
    turn.usca_fault_ball = o;
    if ((balls.next_point[o] == 1 && balls.next_point[striker] == 1) || roquet_made == 1 ||
        (croquet && o == turn.croqueted_ball)) {
        turn.usca_fault_ball = 0;
    }
    // A ball already moving when it is hit in a croquet stroke stays where it ends.
    if (croquet && o != turn.croqueted_ball && last_record(o).moving()) {
        turn.usca_unreplaced_ball = o;
    }
    if (turn.usca_fault_ball == 0) {
        view()
            .log()
            .append("  NB ")
            .append(ball_name(striker))
            .append(" hitting ")
            .append(ball_name(o))
            .append(" is not a fault under USCA Law 32")
            .append(crlf);
    }
    if (roquet_made == 1 && o != turn.roqueted_ball) balls.deadness[o][0] = 1;
}

void make_roquet(int o) {
    auto& turn = gs.turn_state;
    auto& balls = gs.ball_state;
    const int striker = turn.striker;
    gs.stroke_context.hoop_text = " roquets ";
    balls.roqueted_this_turn[o] = 1;
    turn.roqueted_ball = o;
    turn.end_of_go = 0;
    gs.stroke_context.roquet_made = 1;
    balls.last_roqueted[striker] = o;
    if (gs.game_options.laws == usca_laws) mark_dead_on(striker, o);
    own_text(striker).assign("Roquets ").append(ball_name(o));
    own_text(o).assign("Roqueted by ").append(ball_name(striker));
}

}  // namespace

void ball_contact_laws(int e, int o) {
    auto& context = gs.stroke_context;
    const auto& options = gs.game_options;
    const int striker = gs.turn_state.striker;
    note_contact(e, o);
    context.hoop_and_roquet_ball = hoop_and_roquet_candidate(o);
    const bool roquet = is_roquet(e, o);
    if (options.laws == usca_laws && options.is_golf_game == 0 && e == striker &&
        gs.ball_state.deadness[striker][o] == 1 && gs.turn_state.usca_fault_ball == 0 &&
        !pegged_out_in_stroke(striker)) {
        dead_ball_hit(o);
    }
    if (roquet) {
        make_roquet(o);
    } else {
        context.hoop_text = " hits ";
        own_text(e).assign("Collides with ").append(ball_name(o));
        own_text(o).assign("Is hit by ").append(ball_name(e));
    }
    log_event_line({ball_name(e), context.hoop_text, ball_name(o)});
    gs.ball_state.moved_this_stroke[o] = 1;
}

}  // namespace tavelin
