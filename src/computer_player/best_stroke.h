#pragma once
// The whole plan of a stroke: the routes, their stroke sequences, the scored lists and the first
// stroke of the best sequence, set up as the stroke driver plays it.  The plan works on the
// snapshot it is given and never changes the live game.

#include <string>
#include <vector>

#include "computer_player/planner_lists.h"
#include "computer_player/planner_state.h"
#include "computer_player/routes.h"
#include "computer_player/stroke_sequences.h"

namespace tavelin {

struct best_stroke {
    // -1 where the stroke does not set them: the placement of single-ball strokes, the ratio.
    float place_x = -1;
    float place_y = -1;
    float aim_x = -1;
    float aim_y = -1;
    double strength = -1;  // yards, at most the lawn's maximum hitting distance
    double ratio = -1;
    bool found = false;
    // The sequence chosen and its first letter.
    std::string route;
    std::string letters;
    char letter = '\0';
};

struct stroke_plan {
    route_list routes;
    sequence_list sequences;
    planner_lists lists;
    best_stroke best;
    // Why lines better than the one chosen could not be played, for the log.
    std::vector<std::string> log_lines;

    // The log's text after the plan: the listing of the sequences and the lines above.
    std::string log_text() const;
};

// Plans from the snapshot.  The best line of the hoop list is played from the third turn on
// when it scores above 0, else the best of the leave list, after the lines of one stroke that
// score when the snapshot asks for them first; a line whose first stroke cannot be set up gives
// way to the next.  With nothing to play: "Computer can't think what to do.".
stroke_plan a_find_best_stroke(const plan_snapshot& snapshot);

}  // namespace tavelin
