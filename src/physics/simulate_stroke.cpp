#include "physics/simulate_stroke.h"

#include "foundation/game_view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "foundation/texts.h"
#include "physics/ball_supports.h"
#include "physics/contact_events.h"
#include "physics/contacts.h"
#include "physics/event_records.h"
#include "physics/free_motion.h"
#include "physics/hoop_passage.h"
#include "physics/off_lawn.h"
#include "physics/records_at_event.h"
#include "physics/remembered_events.h"
#include "physics/stroke_laws.h"
#include "physics/stroke_log.h"

namespace tavelin {

namespace {

constexpr int last_two_record_index = last_record_index - 1;  // 99

bool is_moving(int b) {
    return last_record(b).moving();
}

bool needs_two_records(int event_type) {
    return event_type == landing ||
           (event_type >= ball_contact && event_type <= last_upright_contact);
}

void clear_motion_texts() {
    for (auto& texts : gs.motion_record_store.motion_texts) texts.clear();
}

void mark_moved_balls() {
    auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    for (int b = 1; b <= 4; ++b) balls.moved_this_stroke[b] = 0;
    if (turn.next_shot_state == croquet_stroke) {
        balls.moved_this_stroke[turn.croqueted_ball] = 1;
        view()
            .log()
            .append(ball_name(turn.striker))
            .append(" croquets ")
            .append(ball_name(turn.croqueted_ball))
            .append(crlf);
    }
    balls.moved_this_stroke[turn.striker] = 1;
}

void clear_contacts() {
    auto& contacts = gs.ball_state.contact_matrix;
    const int striker = gs.turn_state.striker;
    switch (gs.game_options.laws) {
        case association_laws:
            for (int b = 1; b <= 4; ++b) contacts[striker][b] = contacts[b][striker] = 0;
            break;
        case wcf_golf_laws:
            for (auto& row : contacts) row.fill(0);
            break;
        default:
            break;
    }
}

// Which balls lay beyond the striker's hoop before the stroke, for the laws at its end.
void note_balls_beyond_hoop() {
    auto& beyond = gs.stroke_context.beyond_hoop_at_start;
    beyond.fill(0);
    const auto& balls = gs.ball_state;
    const int striker = gs.turn_state.striker;
    const int point = balls.next_point[striker];
    if (!(point < gs.game_options.points_per_ball)) return;
    const auto& course = gs.course;
    const auto& sizes = gs.equipment_dimensions;
    const int h = course.point_hoop[point];
    const int s = course.point_direction[point];
    for (int b = 1; b <= 4; ++b) {
        if (b == striker || balls.ball_status[b] != in_play) continue;
        const bool in_line = std::fabs(balls.ball_x[b] - course.hoop_x[h]) < sizes.upright_offset;
        const double line = in_line
                                ? course.hoop_y[h] + s * (sizes.upright_radius + sizes.ball_radius)
                                : course.hoop_y[h];
        if ((s == 1 && balls.ball_y[b] > line) || (s == -1 && balls.ball_y[b] < line))
            beyond[b] = 1;
    }
}

void start_of_stroke() {
    view().hide_reasoning();
    view().instruction_line().caption.clear();
    view().refresh();
    clear_motion_texts();
    clear_stroke_values();
    const auto& turn = gs.turn_state;
    // A stroke played again draws no errors, its recorded direction and strength holding those
    // it was played with; the errors kept are those of the last stroke that drew any.
    if (gs.display_settings.perfect_shooting == 0 && gs.game_record.replaying_stroke != 1 &&
        (turn.next_shot_state == single_ball_stroke || turn.next_shot_state == croquet_stroke)) {
        view().log() = shooting_error_text(gs.shooting_errors.direction_error,
                                           gs.shooting_errors.strength_error);
    }
    mark_moved_balls();
    clear_contacts();
    note_balls_beyond_hoop();
    gs.stroke_context.croqueted_at_start =
        turn.next_shot_state == croquet_stroke ? turn.croqueted_ball : 0;
    gs.motion_record_store.last_motion_record.fill(0);
}

// The events of each ball found from its last record, kept through the searches of a stroke, and
// the hoop each ball runs with the time from which it runs it.
struct stroke_search {
    per_ball<remembered_events> phase_ends, object_contacts;
    per_ball<int> hoop_sought{};
    per_ball<double> hoop_since{};

    stroke_search() {
        for (int b = 1; b <= 4; ++b) hoop_sought[b] = ::tavelin::hoop_sought(b);
    }
};

// The earliest next event of all balls, examined in a fixed order so that equal times always
// resolve the same way.
event_candidate search_next_event(stroke_search& search) {
    auto& context = gs.stroke_context;
    auto& store = gs.motion_record_store;
    store.event_type = no_event;
    context.event_ball = 0;
    context.event_other_ball = 0;
    context.rover_hoop = 0;
    event_candidate best;
    per_ball<bool> moving{};
    for (int b = 1; b <= 4; ++b) moving[b] = is_moving(b);
    for (int b = 1; b <= 4; ++b) {
        if (!moving[b]) continue;
        search.phase_ends[b].offer(store.last_motion_record[b], no_event_time, best,
                                   [b](auto& found) { phase_end_candidate(b, found); });
        off_line_candidates(b, best);
        hoop_candidates(b, search.hoop_since[b], best);
    }
    for (int b = 1; b <= 4; ++b) {
        if (!moving[b]) continue;
        search.object_contacts[b].offer(store.last_motion_record[b], object_search_horizon(b, best),
                                        best,
                                        [&](auto& found) { object_contact_candidates(b, found); });
    }
    ball_contact_candidates(moving, best);
    store.event_type = best.event_type;
    context.event_ball = best.ball;
    context.event_other_ball = best.other_ball;
    context.rover_hoop = best.rover_hoop;
    return best;
}

// Handles the event; gives the balls besides its own that a contact was resolved with (bit b for
// ball b), whose records of the event have been begun.
int handle_event(const event_candidate& event) {
    switch (event.event_type) {
        case landing:
            handle_landing(event.ball);
            break;
        case stops_sliding:
            handle_stops_sliding(event.ball);
            break;
        case comes_to_rest:
            handle_comes_to_rest(event.ball);
            break;
        case ball_contact:
            return handle_ball_contact(event.ball, event.other_ball);
        case peg_contact:
            return handle_peg_contact(event.ball);
        case off_north:
        case off_east:
        case off_south:
        case off_west:
            handle_goes_off(event.ball, event.event_type);
            break;
        case completes_hoop:
        case begins_hoop:
        case begins_wrong_way:
        case finishes_wrong_way:
        case through_no_point:
            handle_hoop_event(event.ball, event.event_type);
            break;
        default:
            if (event.event_type <= last_upright_contact) {
                return handle_upright_contact(event.ball, event.event_type);
            }
            break;
    }
    return 0;
}

// Whether the event records of each ball of the set (bit b for ball b) hold numbers only.
bool records_finite(int balls) {
    for (int set = balls; set != 0; set &= set - 1) {
        if (!event_records_finite(std::countr_zero(static_cast<unsigned>(set)))) return false;
    }
    return true;
}

// Takes back the records of an event that ball b was given after its record `last_before`.
void withdraw_records(int b, int last_before) {
    auto& store = gs.motion_record_store;
    for (int k = last_before + 1; k <= std::min(last_before + 2, last_record_index); ++k) {
        store.motion_records[b][k] = motion_record{};
        store.motion_texts[b][k].clear();
    }
    store.last_motion_record[b] = last_before;
}

// An event whose outcome cannot be computed is taken back whole: its records, their texts and
// its log line.
void withdraw_event(int concerned, const per_ball<int>& last_before, std::size_t log_length) {
    for (int set = concerned; set != 0; set &= set - 1) {
        const int b = std::countr_zero(static_cast<unsigned>(set));
        withdraw_records(b, last_before[b]);
    }
    view().log().resize(log_length);
}

// Whether a contact has left ball b at rest where it lay (the lawn holds a ball against a gentle
// push): the contact is logged and judged, but the ball has no event of its own, and its records
// are kept for the events that move it.  A ball that a ball resting on it presses again and again
// would otherwise spend them all on nothing.
bool left_where_it_lay(int b, int last_before) {
    const auto& records = gs.motion_record_store.motion_records[b];
    const auto& was = records[last_before];
    const auto& now = records[last_before + 2];
    return !was.moving() && !now.moving() && now.x == was.x && now.y == was.y;
}

// The laws may give a ball another hoop at an event whose handling asks them, a contact or a
// completed hoop, the ball's own or another's.  Its crossings of that hoop count from then on
// only: a ball whose last record is older may have crossed it before, when it was not yet its
// hoop, and that crossing would otherwise be found in the past.
void follow_hoop_changes(stroke_search& search, const event_candidate& event) {
    const bool asks_the_laws =
        event.event_type == completes_hoop ||
        (event.event_type >= ball_contact && event.event_type <= last_upright_contact);
    if (!asks_the_laws) return;
    for (int b = 1; b <= 4; ++b) {
        const int sought = hoop_sought(b);
        if (sought == search.hoop_sought[b]) continue;
        search.hoop_sought[b] = sought;
        search.hoop_since[b] = event.time;
        take_new_hoop(b, event.time);
    }
}

// The stroke goes on while any ball moves, however few records it has left: an event it has no
// room for abandons the stroke with the box that says so.
bool stroke_goes_on() {
    for (int b = 1; b <= 4; ++b) {
        if (is_moving(b)) return true;
    }
    return false;
}

enum class step_outcome { goes_on, stroke_ends, abandoned };

step_outcome simulate_one_event(stroke_search& search) {
    auto& store = gs.motion_record_store;
    auto& context = gs.stroke_context;
    const auto event = search_next_event(search);
    if (event.time == no_event_time) {
        show_stroke_message("Nothing happened.", platform::icon::critical);
        return step_outcome::stroke_ends;
    }
    for (int b = 1; b <= 4; ++b) {
        if (store.last_motion_record[b] == last_record_index) {
            show_stroke_message("Over 100 events for " + ball_name(b), platform::icon::critical);
            return step_outcome::abandoned;
        }
    }
    const per_ball<int> last_before = store.last_motion_record;
    const std::size_t log_length = view().log().size();
    advance_to_event(event.ball, event.time);
    if (event.other_ball > 0) advance_to_event(event.other_ball, event.time);
    if (event.event_type == ball_contact) {
        set_touching(event.ball, event.other_ball);
    } else if (event.event_type >= peg_contact && event.event_type <= last_upright_contact) {
        set_touching_object(event.ball, event.event_type);
    }

    if (needs_two_records(event.event_type)) {
        int full = 0;
        if (store.last_motion_record[event.ball] >= last_two_record_index) full = event.ball;
        if (event.other_ball > 0 &&
            store.last_motion_record[event.other_ball] >= last_two_record_index) {
            full = event.other_ball;
        }
        if (full > 0) {
            show_stroke_message("More than 100 events for " + ball_name(full),
                                platform::icon::exclamation);
            return step_outcome::stroke_ends;
        }
        keep_state_before_event(event.ball, event.event_type, event.other_ball);
        if (event.other_ball > 0) {
            keep_state_before_event(event.other_ball, event.event_type, event.ball);
        }
    }

    if (view().log_is_shown()) format_event_time_text(event.time, context.event_time_text);
    context.event_ball_partner = partner_of(event.ball);
    context.striker_partner = partner_of(gs.turn_state.striker);
    context.event_record = store.last_motion_record[event.ball];
    // Besides its own balls, a contact may bring in others pressed with it (bit b for ball b).
    const int brought_in = handle_event(event);
    if (!event_records_finite(event.ball) ||
        (event.other_ball > 0 && !event_records_finite(event.other_ball)) ||
        !records_finite(brought_in)) {
        int concerned = brought_in | 1 << event.ball;
        if (event.other_ball > 0) concerned |= 1 << event.other_ball;
        withdraw_event(concerned, last_before, log_length);
        return step_outcome::stroke_ends;
    }
    for (const int b : {event.ball, event.other_ball}) {
        if (b == 0) continue;
        if (event.event_type == ball_contact && left_where_it_lay(b, last_before[b])) {
            withdraw_records(b, last_before[b]);
        } else {
            ++store.last_motion_record[b];
        }
    }
    for (int set = brought_in; set != 0; set &= set - 1) {
        ++store.last_motion_record[std::countr_zero(static_cast<unsigned>(set))];
    }
    follow_hoop_changes(search, event);
    // Only a contact sets a ball lying still moving.
    if (event.event_type >= ball_contact && event.event_type <= last_upright_contact) {
        drop_balls_whose_supports_move(event.time);
    }
    return stroke_goes_on() ? step_outcome::goes_on : step_outcome::stroke_ends;
}

}  // namespace

void clear_stroke_values() {
    auto& context = gs.stroke_context;
    auto& turn = gs.turn_state;
    context.event_record = 0;
    context.roquet_made = 0;
    turn.hoop_scored = 0;
    context.hoop_and_roquet_ball = 0;
    turn.usca_fault_ball = 0;
    turn.usca_unreplaced_ball = 0;
    context.rover_hoop = 0;
    turn.roqueted_ball = 0;
    context.golf_hoop_scored = 0;
    context.pending_partner_clip = 0;
    context.roqueted_pegged_out = 0;
    view().log().clear();
    for (int b = 1; b <= 4; ++b) gs.ball_state.deadness[b][0] = 0;
}

void simulate_stroke() {
    if (gs.user_movements.user_movements_exist) {
        laws_of_the_game().end_of_stroke();
        return;
    }
    start_of_stroke();
    stroke_search search;
    step_outcome outcome;
    do {
        outcome = simulate_one_event(search);
    } while (outcome == step_outcome::goes_on);
    if (outcome == step_outcome::stroke_ends) {
        roll_resting_balls_off();
        laws_of_the_game().end_of_stroke();
    }
}

}  // namespace tavelin
