/*
 * Runs the computer player's planning in separate steps and draws a chosen plan on the lawn. A
 * panel click takes a fresh snapshot and recomputes what its step needs, so the steps can be
 * clicked in any order. A click on a list line reads the route and stroke letters back out of the
 * line's fixed columns, then replays them from the present ball positions in a scratch planner
 * state. Each replayed stroke starts from where the one before it left the balls, so strokes must
 * be evaluated in order. The four lists share one position, which the keys and the first panel
 * change.
 */
#include "main_window/developer_display.h"

#include <string>

#include "computer_player/best_stroke.h"
#include "computer_player/course_points.h"
#include "computer_player/croquet_placement.h"
#include "computer_player/success_model.h"
#include "foundation/developer_switch.h"
#include "foundation/game_state.h"
#include "main_window/computer_driver.h"
#include "main_window/lifecycle.h"
#include "main_window/main_window.h"
#include "main_window/planner_display.h"
#include "main_window/views.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

constexpr double lists_left = 7.5;
constexpr double lists_width = 26;
constexpr double lists_height = 7;
// The current height is kept here so that each key press moves on from the last one.
double lists_top = 36;  // yards, for all four lists together

void place_lists(double top) {
    lists_top = top;
    for (auto& list : tvln_f1.List1)
        place_in_user_scale(list, lists_left, lists_top, lists_width, lists_height);
}

void hide_lists() {
    for (auto& list : tvln_f1.List1) list.visible = false;
}

std::string trimmed(const std::string& text) {
    // Only spaces are stripped, and a text of nothing but spaces comes back empty.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Mid(line, start, length) of the list's fixed columns, counted from 1.
std::string field(const std::string& line, std::size_t start, std::size_t length) {
    // The guard matters because substr throws when it starts beyond the end; a short line yields
    // an empty field instead. A start of 0 would wrap around, so columns must begin at 1.
    return start - 1 < line.size() ? trimmed(line.substr(start - 1, length)) : std::string();
}

// Keeps a reference to the main window's canvas and takes the ball radius once, so an object
// serves for one drawing pass. Each method takes the number of the ball whose colour it uses.
class sequence_drawing {
  public:
    sequence_drawing() : c(tvln_f1.canvas()), R(gs.equipment_dimensions.ball_radius) {}

    void line(spot from, spot to, int b) { c.line(from.x, from.y, to.x, to.y, colour(b)); }
    void solid(spot at, int b) { circle(at, R, b, ui::fill_style::solid); }
    void outline(spot at, double radius, int b) {
        circle(at, radius, b, ui::fill_style::transparent);
    }
    // The lawn's surfaces fill only solid or not at all: a cross through the circle stands for
    // its hatching.
    void hatched(spot at, int b) {
        outline(at, R, b);
        // 0.7071 is about the cosine of 45 degrees, so the ends of the cross fall on the circle.
        const double d = R * 0.7071;
        c.line(at.x - d, at.y - d, at.x + d, at.y + d, colour(b));
        c.line(at.x - d, at.y + d, at.x + d, at.y - d, colour(b));
    }

  private:
    static long colour(int b) { return gs.ball_state.ball_colours[b]; }
    void circle(spot at, double radius, int b, ui::fill_style style) {
        c.set_fill_style(style);
        c.set_fill_colour(colour(b));
        c.circle(at.x, at.y, radius, colour(b));
    }

    ui::canvas& c;
    double R;
};

spot work(const planner_state& plan, int b) {
    return {plan.work_x[b], plan.work_y[b]};
}

// One stroke of the sequence as the planner judges it, drawn from where the balls were before
// it (prev) to where it leaves them.
void draw_stroke(sequence_drawing& d, const planner_state& plan, const planner_state& prev, char x,
                 spot placement) {
    const int S = plan.plan_striker;
    const int B = plan.plan_ball;
    // Solid circles mark some starting places and crossed ones the other positions worth showing.
    // The capitals start from the placement, as do y and, in the first turn, h and j; the other
    // small letters start from the striker's place in prev. Letters without a case draw nothing.
    switch (x) {
        case 'A':
        case 'B':
        case 'H':
        case 'J':
        case 'L':
        case 'N':
        case 'O':
        case 'P':
        case 'Q':
            d.line(placement, work(plan, S), S);
            d.hatched(placement, S);
            d.hatched(work(plan, S), S);
            // The circle is centred on the next ball and passes through the striker's final place,
            // which makes the distance left between them visible. A plan_next outside 1..4 means
            // there is no such ball to measure to.
            if (x == 'A' && plan.plan_next >= 1 && plan.plan_next <= 4) {
                const spot n = work(plan, plan.plan_next);
                d.outline(n, distance(n, work(plan, S)), S);
            }
            break;
        case 'C':
        case 'I':
        case 'K':
            d.line(placement, work(plan, S), S);
            // The other ball's path needs both states: prev still holds its place before the
            // stroke, plan the place after it.
            d.line(work(prev, B), work(plan, B), B);
            d.hatched(placement, S);
            d.hatched(work(plan, S), S);
            d.hatched(work(plan, B), B);
            break;
        case 'a':
        case 'b':
        case 'e':
        case 'f':
        case 'z':
            // The striker's line ends at the other ball's old place, and that ball's own line
            // continues from there; the striker's final place is not drawn.
            d.line(work(prev, S), work(prev, B), S);
            d.line(work(prev, B), work(plan, B), B);
            d.hatched(work(plan, B), B);
            break;
        case 'h':
        case 'j': {
            spot from = work(prev, S);
            if (gs.turn_state.number_of_turns == 1) {
                d.solid(placement, S);
                from = placement;
            }
            // The path is drawn in two legs so that it bends at the hoop's centre instead of
            // cutting straight to the final place.
            const spot hoop = hoop_centre(next_hoop_of(S).hoop);
            d.line(from, hoop, S);
            d.line(hoop, work(plan, S), S);
            d.hatched(work(plan, S), S);
            break;
        }
        case 'i':
        case 'l':
        case 'n':
        case 'o':
        case 'p':
        case 'q':
        case 'r':
            d.line(work(prev, S), work(plan, S), S);
            d.hatched(work(plan, S), S);
            break;
        case 'y':
            d.solid(placement, S);
            d.line(placement, work(plan, S), S);
            d.hatched(work(plan, S), S);
            break;
        default:
            break;
    }
}

}  // namespace

void Panel3D6_Click(int index) {
    if (!developer_display_on()) return;
    auto& w = tvln_f1;
    w.mouse_pointer = ui::hourglass_pointer;
    // Pending events are handled before the long calculation so that the hourglass has a chance to
    // appear.
    platform::platform().pump_events();
    hide_lists();
    const plan_snapshot snapshot = planner_snapshot();
    planner_state plan;
    switch (index) {
        case 1:
            w.Text2.set_text(a_possible_routes(snapshot).listing);
            place_lists(36);
            break;
        case 2:
            // The routes are worked out again here rather than kept from step 1, so this step does
            // not depend on that panel having been clicked.
            w.Text2.set_text(a_possible_strokes(plan, a_possible_routes(snapshot)).listing);
            break;
        case 3: {
            stroke_plan shown;
            shown.routes = a_possible_routes(snapshot);
            // The order is fixed: the sequences are built from the routes, and the lists from
            // both, with the same plan object passed through.
            shown.sequences = a_possible_strokes(plan, shown.routes);
            shown.lists = a_create_lists(plan, snapshot, shown.routes, shown.sequences);
            show_plan(shown);
            w.List1[1].visible = true;
            break;
        }
        case 4: {
            bool result = false;
            play_computer_stroke(result);
            break;
        }
        default:
            break;
    }
    w.mouse_pointer = ui::default_pointer;
}

void List1_Click(int index) {
    const auto& list = tvln_f1.List1[static_cast<std::size_t>(index)];
    // Index 0 is the header, and a negative index means no selection; the upper test guards the
    // item lookup below.
    if (list.list_index <= 0 || list.list_index >= list.list_count()) return;
    // Redrawing first clears the strokes of a line chosen earlier.
    redraw_lawn();
    const std::string& line = list.items[static_cast<std::size_t>(list.list_index)];
    // The columns must match the layout of the list lines: the route is in characters 7 to 16 and
    // the letters in 18 to 24.
    const std::string route = field(line, 7, 10);
    const std::string letters = field(line, 18, 7);
    planner_state plan;
    plan.work_x = gs.ball_state.ball_x;
    plan.work_y = gs.ball_state.ball_y;
    sequence_drawing drawing;
    const int strokes = route_length(route);
    for (int k = 1; k <= strokes && k <= static_cast<int>(letters.size()); ++k) {
        // The copy is taken before any placement moves the striker, so prev holds the balls as the
        // previous stroke left them.
        const planner_state prev = plan;
        const char x = letters[static_cast<std::size_t>(k - 1)];
        // With three strokes and three letters, k = 1 looks ahead to the second letter, while k =
        // 3 has no successor and passes the null character.
        const char next = k < strokes && k < static_cast<int>(letters.size())
                              ? letters[static_cast<std::size_t>(k)]
                              : '\0';
        int type = 0;
        a_find_stroke_type(plan, route, k, type);
        croquet_placement placement;
        spot placed{-1, -1};
        // Capital letters are strokes whose striker is placed first. The place found goes into the
        // plan before the odds are computed, so that they are judged from there; with no_placement
        // the striker stays where it was.
        if (x >= 'A' && x <= 'Z') {
            placement.status = 0;
            a_find_placed(plan, x, next, placement);
            if (placement.status < no_placement) {
                placed = {placement.placed_x, placement.placed_y};
                plan.work_x[plan.plan_striker] = placed.x;
                plan.work_y[plan.plan_striker] = placed.y;
            }
        }
        const stroke_odds odds = a_probabilities(plan, x, next, placement);
        // A place reported with the odds takes precedence over the one found above.
        if (odds.placed) placed = {odds.place_x, odds.place_y};
        draw_stroke(drawing, plan, prev, x, placed);
        // The stroke that leaves nowhere to go is still drawn, but later ones would have no valid
        // start.
        if (odds.nowhere_to_go) break;
    }
}

void List1_DblClick(int index) {
    auto& lists = tvln_f1.List1;
    lists[static_cast<std::size_t>(index)].visible = false;
    // Lists 1, 2 and 3 follow in a ring: 2 leads to 3, and 3 back to 1. List 0 leads to 1 and is
    // never returned to.
    lists[static_cast<std::size_t>(index == 3 ? 1 : index + 1)].visible = true;
}

void List1_KeyPress(int, int& key) {
    const double L = gs.lawn_geometry.lawn_length;
    // Starting from 36, whole steps down stop at a top of 1.
    if (key == 'd' && lists_top > 1) place_lists(lists_top - 1);
    if (key == 'u' && lists_top < L + 2) place_lists(lists_top + 1);
}

}  // namespace tavelin
