/*
 * Turns the chosen type of game and code of laws into a point-by-point course held in the shared
 * state. A builder clears the course when constructed, then lays runs of the standard circuit and
 * overwrites single points where a type or a code departs from it, so later calls win over earlier
 * ones. Afterwards the scoring figures are copied from the table of types. The upright colours are
 * worked out separately, from the type alone, and need their own call when the type changes.
 */
#include "foundation/course_table.h"

#include <string>

#include "foundation/game_state.h"

namespace tavelin {

namespace {

// The standard circuit, points 1..12.
constexpr std::array<int, 13> standard_hoops{0, 1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5};
// +1 runs northward and -1 southward; index 0 is filler so that the point number is the index.
constexpr std::array<int, 13> standard_directions{0, 1, 1, -1, -1, 1, 1, -1, -1, 1, 1, -1, -1};
constexpr std::array<const char*, 6> back_names{"1-back", "2-back", "3-back",
                                                "4-back", "Penult", "Rover"};

class course_builder {
  public:
    // The words are copied from the tables here, so the terminology must be chosen before a
    // builder is made. Clearing everything keeps the tail of a longer earlier course from showing
    // through.
    course_builder() : course_(gs.course) {
        const int terminology = gs.game_options.terminology;
        hoop_word_ = gs.word_tables.hoop_word[terminology];
        peg_word_ = gs.word_tables.peg_word[terminology];
        pegged_out_word_ = gs.word_tables.pegged_out_word[terminology];
        course_.point_hoop.fill(0);
        course_.point_direction.fill(0);
        course_.point_names.fill("");
    }

    void set(int point, int hoop, int direction, std::string point_name) {
        course_.point_hoop[point] = hoop;
        course_.point_direction[point] = direction;
        course_.point_names[point] = std::move(point_name);
    }
    void name_point(int point, std::string text) { course_.point_names[point] = std::move(text); }
    void run_north(int point) { course_.point_direction[point] = +1; }

    std::string hoop_name(int hoop) const { return hoop_word_ + " " + std::to_string(hoop); }

    // Point `point` runs standard point k.
    void standard(int point, int k) {
        // Standard points 7 to 12 take the back names: k = 7 gives 1-back and k = 12 gives Rover.
        const std::string point_name = k <= 6 ? hoop_name(k) : back_names[k - 7];
        set(point, standard_hoops[k], standard_directions[k], point_name);
    }
    // Points first..last run the standard points `shift` places further round.
    void standard_run(int first, int last, int shift) {
        // With shift 2, point 1 runs standard point 3 (hoop 3, southward) and point 10 runs
        // standard point 12, the rover.
        for (int point = first; point <= last; ++point) standard(point, point + shift);
    }
    void copy(int point, int from) {
        set(point, course_.point_hoop[from], course_.point_direction[from],
            course_.point_names[from]);
    }

    // Only names are written, so whatever hoop and direction the two points already have remain.
    void peg_then_pegged_out(int peg_point) {
        name_point(peg_point, peg_word_);
        name_point(peg_point + 1, pegged_out_word_);
    }
    // Hoop 0 and direction 0 replace any hoop laid here earlier by a run.
    void stake(int point) { set(point, 0, 0, peg_word_); }
    void finished(int point) { name_point(point, "Finished"); }

  private:
    ::tavelin::course& course_;
    std::string hoop_word_, peg_word_, pegged_out_word_;
};

void build_points(course_builder& points, int type, int laws) {
    const bool usca = laws == usca_laws;
    // Under the American laws the rover is run northward.
    const auto usca_rover = [&](int point) {
        if (usca) points.run_north(point);
    };
    switch (type) {
        case four_point:
            points.standard_run(1, 12, 0);
            usca_rover(12);
            points.peg_then_pegged_out(2);
            break;
        case standard_26:
        case partner_on_3back_18:
            points.standard_run(1, 12, 0);
            usca_rover(12);
            points.peg_then_pegged_out(13);
            break;
        case start_hoop3_22:
            points.standard_run(1, 10, 2);
            usca_rover(10);
            points.peg_then_pegged_out(11);
            break;
        case start_hoop5_18:
            points.standard_run(1, 8, 4);
            usca_rover(8);
            points.peg_then_pegged_out(9);
            break;
        case peg_after_2back_18:
            points.standard_run(1, 8, 0);
            points.peg_then_pegged_out(9);
            break;
        case no_centre_hoops_18: {
            constexpr int hoops[] = {1, 2, 3, 4, 2, 1, 4, 3};
            constexpr int directions[] = {1, 1, -1, -1, -1, -1, 1, 1};
            for (int point = 1; point <= 8; ++point) {
                const std::string point_name =
                    point <= 4 ? points.hoop_name(point) : back_names[point - 5];
                // Points 5 to 8 take the names from 1-back to 4-back: point 8 is hoop 3, run
                // northward.
                points.set(point, hoops[point - 1], directions[point - 1], point_name);
            }
            points.peg_then_pegged_out(9);
            break;
        }
        case peg_after_hoop6_14:
            points.standard_run(1, 6, 0);
            points.peg_then_pegged_out(7);
            break;
        case golf_7:
            points.standard_run(1, 7, 0);
            // The run makes point 7 the 1-back at hoop 2; under the American laws the stake
            // replaces it.
            if (usca) points.stake(7);
            points.finished(8);
            break;
        case golf_13:
            points.standard_run(1, 12, 0);
            usca_rover(12);
            if (usca) {
                points.stake(13);
            } else {
                points.set(13, 3, -1, points.hoop_name(3));
            }
            points.finished(14);
            break;
        case golf_19:
            points.standard_run(1, 12, 0);
            usca_rover(12);
            if (laws == wcf_golf_laws) {
                points.set(13, 3, -1, points.hoop_name(3));
                points.set(14, 4, -1, points.hoop_name(4));
                points.set(15, 1, 1, points.hoop_name(1));
                points.set(16, 2, 1, points.hoop_name(2));
                points.set(17, 5, -1, "Penult");
                points.set(18, 6, 1, "Rover");
            } else {
                // The American laws start the circuit again, point 13 copying point 1; otherwise
                // the second half is repeated, point 13 copying point 7.
                for (int point = 13; point <= 18; ++point)
                    points.copy(point, point - (usca ? 12 : 6));
            }
            if (usca) {
                points.stake(19);
            } else {
                points.set(19, 3, -1, points.hoop_name(3));
            }
            points.finished(20);
            break;
        default:
            break;
    }
}

void colour_hoop(int hoop, long colour) {
    gs.drawing_palette.upright_colours[2 * hoop - 1] = colour;
    gs.drawing_palette.upright_colours[2 * hoop] = colour;
}

}  // namespace

void build_course() {
    auto& options = gs.game_options;
    course_builder points;
    build_points(points, options.game_type, options.laws);
    // A type outside the table has no entry to index: its course stays cleared and the scoring
    // figures keep their values.
    if (options.game_type < 0 || options.game_type > golf_19) return;
    const auto& entry = game_types[options.game_type];
    options.winning_points = entry.winning_points;
    options.points_per_ball = entry.points_per_ball;
    gs.course.peel_limit = entry.peel_limit;
}

void set_upright_colours() {
    const int type = gs.game_options.game_type;
    for (int hoop = 1; hoop <= 6; ++hoop) colour_hoop(hoop, rgb(255, 255, 255));
    // Painted after the white pass, and red after blue, so hoop 5 in start_hoop5_18, both first
    // and last, ends red.
    colour_hoop(type == start_hoop3_22 ? 3 : type == start_hoop5_18 ? 5 : 1, rgb(0, 0, 128));
    colour_hoop(type == peg_after_hoop6_14   ? 6
                : type == no_centre_hoops_18 ? 3
                                             : 5,
                rgb(128, 0, 0));
}

}  // namespace tavelin
