#pragma once
// The scored sequences of a plan: every letter sequence of every route with the product of the
// chances of its strokes, in a list of the sequences that end at the hoop and one of those that
// end in a leave, each in the order of computation and sorted by its lines' text.

#include <array>
#include <string>
#include <vector>

#include "computer_player/planner_state.h"
#include "computer_player/routes.h"
#include "computer_player/stroke_sequences.h"

namespace tavelin {

struct sequence_line {
    float score = 1;  // the product of the strokes' ps, in single precision
    int route = 0;    // 1..route count
    std::string route_text;
    std::string letters;
    std::vector<float> ps;
    std::string text;  // the list line built from the fields above
};

struct planner_lists {
    std::string route_count;  // as the route list gives it
    int sequence_total = 0;
    std::vector<sequence_line> hoop;   // routes ending at the hoop, in the order of computation
    std::vector<sequence_line> leave;  // routes ending in a leave
    std::vector<int> hoop_sorted;      // indices into hoop, ascending by text
    std::vector<int> leave_sorted;

    // The lines of the list boxes 0..3 (hoop unsorted and sorted, leave unsorted and sorted),
    // each headed by its title.
    std::array<std::vector<std::string>, 4> list_box_lines() const;
};

// A probability as four characters: ".950", ".000", "1.00".
std::string format3dp(float p);
// A sequence's score as its line starts: "0.855 ".
std::string score_text(float score);

// Scores every sequence from the lawn positions of the snapshot.
planner_lists a_create_lists(planner_state& plan, const plan_snapshot& snapshot,
                             const route_list& routes, const sequence_list& sequences);

}  // namespace tavelin
