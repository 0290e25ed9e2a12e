/*
 * Chooses the computer's next stroke: it has routes, stroke sequences and scored lists made from a
 * snapshot, then tries the lines in order of preference until the first stroke of one can be set
 * up. A first_stroke object does the setting up, turning a line's first letter into an aim point,
 * a strength and, for croquet, a ratio. It works on its own copies of the ball positions, so a
 * line that fails leaves nothing behind for the next. Refusals and remarks are gathered as log
 * lines in the returned plan.
 */
#include "computer_player/best_stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "computer_player/clear_way.h"
#include "computer_player/course_points.h"
#include "computer_player/croquet_placement.h"
#include "computer_player/spot.h"
#include "computer_player/target_spots.h"
#include "computer_player/wicket_shot.h"
#include "foundation/angles.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "physics/split_shot.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;

// The first stroke of a line as the driver plays it, or why it cannot be played.
struct stroke_setup {
    // After a refusal this may be partly filled, for instance with a placement but no aim, so
    // refusal has to be checked before it is used.
    best_stroke stroke;
    std::string refusal;  // empty when the stroke can be played
    std::string note;     // a remark for the log on a stroke that is played all the same
};

double bearing(spot from, spot to) {
    return bearing_angle(from.x, from.y, to.x, to.y);
}

// Sets up the first stroke of one line and serves for that line only, because place_striker
// overwrites the positions it was built with.
class first_stroke {
  public:
    first_stroke(const plan_snapshot& snapshot, const sequence_line& line) {
        int type = 0;
        // This gives plan_ the route, so it has to come before anything that asks S() or B() for
        // the striker and the other ball. The type it returns is not used here.
        a_find_stroke_type(plan_, line.route_text, 1, type);
        plan_.work_x = snapshot.ball_x;
        plan_.work_y = snapshot.ball_y;
        lawn_x_ = snapshot.ball_x;
        lawn_y_ = snapshot.ball_y;
        x_ = line.letters[0];
        // A zero letter stands for a line that ends with this stroke.
        next_ = line.letters.size() > 1 ? line.letters[1] : '\0';
        setup_.stroke.route = line.route_text;
        setup_.stroke.letters = line.letters;
        setup_.stroke.letter = x_;
    }

    stroke_setup set_up() {
        // Capital letters are croquet strokes, which need a placement and a split; anything else
        // is played with a single ball.
        if (x_ >= 'A' && x_ <= 'Z') {
            croquet();
        } else {
            single_ball();
        }
        validate();
        return setup_;
    }

  private:
    spot ball(int b) const { return {lawn_x_[b], lawn_y_[b]}; }
    int S() const { return plan_.plan_striker; }
    int B() const { return plan_.plan_ball; }
    best_stroke& out() { return setup_.stroke; }

    void aim(spot a, double strength) {
        out().aim_x = static_cast<float>(a.x);
        out().aim_y = static_cast<float>(a.y);
        // The cap keeps long strokes playable: with a maximum of 50, a stroke that asks for 168 is
        // played at 50. There is no lower limit here, and validate refuses what is not above 0.
        out().strength = std::min(strength, gs.lawn_friction.max_hit_distance);
    }

    // Moves the striker in the result, in the lawn copy and in the planner's work positions
    // together, so that distances, targets and path tests made afterwards all start from the new
    // place.
    void place_striker(spot p) {
        out().place_x = static_cast<float>(p.x);
        out().place_y = static_cast<float>(p.y);
        lawn_x_[S()] = plan_.work_x[S()] = p.x;
        lawn_y_[S()] = plan_.work_y[S()] = p.y;
    }

    // Finds where to place the striker, works out how far each ball should travel, and solves the
    // split backwards for the swing direction, strength and ratio that send them there.
    void croquet() {
        croquet_placement placement;
        placement.status = 0;
        a_find_placed(plan_, x_, next_, placement);
        if (placement.status == no_placement) {
            setup_.refusal = "no placement for the croquet stroke";
            return;
        }
        // The striker has to be placed before s is read, since the bearings below start from its
        // new position.
        place_striker({placement.placed_x, placement.placed_y});
        const spot s = ball(S());
        const spot striker_to{placement.striker_x, placement.striker_y};
        const croquet_travel travel = croquet_travel_of(x_, placement, s, ball(B()));
        double croqueted_line = bearing(s, ball(B()));
        // For these three letters the croqueted ball's line runs to the point the placement names;
        // for the others it runs through the two ball centres.
        if (x_ == 'C' || x_ == 'I' || x_ == 'K') {
            croqueted_line = bearing(s, {placement.croqueted_x, placement.croqueted_y});
        }
        double strength = -1;
        double swing = 0;
        double ratio = -1;
        bool feasible = false;
        split_shot_reverse(travel.striker, travel.croqueted, bearing(s, striker_to), croqueted_line,
                           strength, swing, ratio, feasible);
        if (!feasible) {
            setup_.refusal = "Croquet split reverse routine failed.";
            return;
        }
        // The solver gives a direction and not a point, so a point at distance 1 along the swing
        // serves as the aim.
        aim(at_bearing(s, swing, 1), strength);
        out().ratio = ratio;
    }

    void single_ball() {
        const double W = gs.lawn_geometry.lawn_width;
        const double L = gs.lawn_geometry.lawn_length;
        const double d = gs.lawn_geometry.yard_line_distance;
        const spot s = ball(S());
        switch (x_) {
            case 'a':
            case 'e':
            case 'z':
                aim(ball(B()), 1.4 * distance(s, ball(B())));
                break;
            case 'b':
                // Three times the strength of the case above: for a ball 10 away 42 instead of 14,
                // before the cap in aim.
                aim(ball(B()), 3 * 1.4 * distance(s, ball(B())));
                break;
            case 'f':
                rush_to_hoop_approach();
                break;
            case 'h':
            case 'j':
                hoop();
                break;
            case 'i': {
                const spot peg = peg_centre();
                // The aim point only fixes the direction here; the strength comes from twice the
                // full distance to the peg.
                aim(at_bearing(s, bearing(s, peg), 1), 2 * distance(s, peg));
                break;
            }
            case 'l': {
                const spot t = target('l');
                aim(t, distance(s, t));
                break;
            }
            // This and the next three letters aim at the lawn's corners, in the order (W, 0), (W,
            // L), (0, L) and (0, 0), with strength for 1.4 times the distance.
            case 'n':
                aim({W, 0}, 1.4 * distance(s, {W, 0}));
                break;
            case 'o':
                aim({W, L}, 1.4 * distance(s, {W, L}));
                break;
            case 'p':
                aim({0, L}, 1.4 * distance(s, {0, L}));
                break;
            case 'q':
                aim({0, 0}, 1.4 * distance(s, {0, 0}));
                break;
            case 'r': {
                const clear_way way = approach_way(S(), s, lawn_x_, lawn_y_);
                if (!way.found) {
                    setup_.refusal = "no clear way towards the next point";
                    break;
                }
                aim(way.to, distance(s, way.to));
                break;
            }
            case 'y':
                // Only the result gets this placement; the position copies can stay as they are
                // because the aim below does not depend on them.
                out().place_x = static_cast<float>(W / 2);
                out().place_y = static_cast<float>(d);
                aim({W, L / 5}, L);
                break;
            default:
                setup_.refusal = std::string("no stroke of kind ") + x_;
        }
    }

    spot target(char letter) {
        double x = 0;
        double y = 0;
        int status = 0;
        a_find_target_spot(plan_, letter, next_, x, y, status);
        // The callers go on with the returned point even so; the refusal recorded here is what
        // stops the stroke, as validate keeps it.
        if (status == no_target) setup_.refusal = "no target for the stroke";
        return {x, y};
    }

    void hoop() {
        // In the first turn the striker is put at a quarter of the width on the yard line, before
        // the target and the strength are worked out from its position.
        if (gs.turn_state.number_of_turns == 1) {
            place_striker({gs.lawn_geometry.lawn_width / 4, gs.lawn_geometry.yard_line_distance});
        }
        const spot t = target(x_);
        const spot s = ball(S());
        const double strength =
            wicket_shot_strength(S(), s, t, next_hoop_of(S()), lawn_x_, lawn_y_);
        // Written as a negation so that a strength that is not a number is refused as well.
        if (!(strength > 0)) {
            setup_.refusal = "no room to run the hoop short of a ball it may not hit";
            return;
        }
        aim(t, strength);
    }

    // The striker drives the ball at the point in front of its hoop from behind it.
    void rush_to_hoop_approach() {
        const spot T = in_front_of(next_hoop_of(S()), 1.5);
        const spot b = ball(B());
        const spot s = ball(S());
        // The striker's centre at contact: two radii from the ball, on the side away from T, so
        // that the ball is driven along the line to T.
        const spot a = at_bearing(b, bearing(T, b), 2 * gs.equipment_dimensions.ball_radius);
        const double d1 = distance(s, a);
        const double d2 = distance(b, T);
        const double cut = angle_difference(bearing(s, b), bearing(b, T));
        if (std::fabs(cut) < pi / 3) {
            // A thinner cut passes on less of the speed, so the ball's share is divided by the
            // cosine. With d1 = 5 and d2 = 10, a straight rush needs 14 + 5 = 19 and a cut of 45
            // degrees about 19.8 + 5 = 24.8. The limit of 60 degrees keeps the cosine above a
            // half.
            aim(a, 1.4 * d2 / std::cos(cut) + d1);
        } else {
            // A wider cut is still played, with a fixed strength, and leaves a remark instead of a
            // refusal.
            aim(a, 10);
            setup_.note = "Something wrong here as rush angle >60\u00b0 i.e. " +
                          plain_number_text(cut * 180 / pi);
        }
    }

    void validate() {
        // The first reason found is the useful one, so an earlier refusal is not replaced by a
        // complaint about the values it left unset.
        if (!setup_.refusal.empty()) return;
        const best_stroke& s = setup_.stroke;
        if (!std::isfinite(s.aim_x) || !std::isfinite(s.aim_y)) {
            setup_.refusal = "no finite aim";
        } else if (!(s.strength > 0) || s.strength > gs.lawn_friction.max_hit_distance) {
            // Single-ball strokes leave the ratio at -1, so only croquet strokes are held to the
            // range from 1 to 10.
            setup_.refusal = "strength out of range";
        } else if (x_ >= 'A' && x_ <= 'Z' && !(s.ratio >= 1 && s.ratio <= 10)) {
            setup_.refusal = "ratio out of range";
        }
    }

    planner_state plan_;
    per_ball<double> lawn_x_{};
    per_ball<double> lawn_y_{};
    char x_ = '\0';
    char next_ = '\0';
    stroke_setup setup_;
};

double best_value(const std::vector<sequence_line>& lines, const std::vector<int>& sorted) {
    if (sorted.empty()) return 0;
    // The first five characters of a line's text are its score, and the sorted indices rise in
    // score, so the best line is the last.
    return numeric_value(lines[static_cast<std::size_t>(sorted.back())].text.substr(0, 5));
}

// The lines worth playing, best first: those of the list whose score reads above 0.
void add_candidates(const std::vector<sequence_line>& lines, const std::vector<int>& sorted,
                    std::vector<const sequence_line*>& candidates) {
    for (auto i = sorted.rbegin(); i != sorted.rend(); ++i) {
        const sequence_line& line = lines[static_cast<std::size_t>(*i)];
        // Stopping at the first score not above 0 relies on the sorted order: scores of -2, 0, 3
        // and 7 give the lines with 7 and 3.
        if (!(numeric_value(line.text.substr(0, 5)) > 0)) break;
        candidates.push_back(&line);
    }
}

// The lines of the hoop list of one stroke, the hoop or the peg with no ball roqueted first,
// best first, of those whose score reads above 0.
void add_scoring_strokes(const std::vector<sequence_line>& lines, const std::vector<int>& sorted,
                         std::vector<const sequence_line*>& candidates) {
    std::vector<const sequence_line*> all;
    add_candidates(lines, sorted, all);
    for (const sequence_line* line : all) {
        if (line->letters.size() == 1) candidates.push_back(line);
    }
}

}  // namespace

std::string stroke_plan::log_text() const {
    std::string text = sequences.listing;
    for (const auto& line : log_lines) text += line + crlf;
    return text;
}

// Gathers the candidates in order of preference and returns at the first whose stroke can be set
// up. If none can, best.found stays false, while the lists and the log lines are still returned.
stroke_plan a_find_best_stroke(const plan_snapshot& snapshot) {
    stroke_plan result;
    planner_state plan;
    result.routes = a_possible_routes(snapshot);
    result.sequences = a_possible_strokes(plan, result.routes);
    result.lists = a_create_lists(plan, snapshot, result.routes, result.sequences);

    const auto& lists = result.lists;
    std::vector<const sequence_line*> candidates;
    if (snapshot.scoring_strokes_first)
        add_scoring_strokes(lists.hoop, lists.hoop_sorted, candidates);
    if (best_value(lists.hoop, lists.hoop_sorted) > 0 && gs.turn_state.number_of_turns > 2) {
        add_candidates(lists.hoop, lists.hoop_sorted, candidates);
    }
    // The leave lines are added whatever came before, so they also serve as the fallback when the
    // hoop lines are all refused.
    add_candidates(lists.leave, lists.leave_sorted, candidates);

    for (const sequence_line* line : candidates) {
        // Each candidate starts again from the snapshot, untouched by a placement made for the
        // line before it.
        stroke_setup setup = first_stroke(snapshot, *line).set_up();
        if (!setup.note.empty()) result.log_lines.push_back(setup.note);
        if (!setup.refusal.empty()) {
            result.log_lines.push_back(line->route_text + " " + line->letters + ": " +
                                       setup.refusal);
            continue;
        }
        result.best = setup.stroke;
        result.best.found = true;
        return result;
    }
    show_warning("Computer can't think what to do.");
    return result;
}

}  // namespace tavelin
