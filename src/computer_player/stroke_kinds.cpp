/*
 * Holds the menu from which stroke sequences are spelled. a_possible_strokes picks a row by stroke
 * type and tries its letters from left to right, so the order within a row is also the order in
 * which sequences are listed.
 */
#include "computer_player/stroke_kinds.h"

namespace tavelin {

// Rows follow stroke_type_code. The leading number may be smaller than the list: type 1 offers A,
// B and C but not D, E and F, and type 4 stops after b. Moving a letter within such a row can
// therefore switch it on or off. It must not exceed the letters listed, since the remaining slots
// hold a null letter.
const std::array<stroke_kinds_of_type, 9> computer_stroke_kinds{{
    {0, {}},
    {3,
     {{{'A', "Take off to near next ball"},
       {'B', "Take off to rush line"},
       {'C',
        "Put object ball to pioneer position, and striker's ball to rush next ball to hoop "
        "position"},
       {'D', "Put striker's ball to rush line, and object ball to pioneer position"},
       {'E', "Put striker's ball to near next ball, and object ball into lawn"},
       {'F', "Put striker's ball to rush line, and object ball into lawn"}}}},
    {4,
     {{{'H', "Take off to hoop position"},
       {'I', "Standard hoop approach"},
       {'J', "Take off to peg"},
       {'K', "Croquet partner ball onto peg"}}}},
    {5,
     {{{'L', "Take off to partner"},
       {'N', "Croquet stroke to near corner 4"},
       {'O', "Croquet stroke to near corner 3"},
       {'P', "Croquet stroke to near corner 2"},
       {'Q', "Croquet stroke to near corner 1"}}}},
    {2,
     {{{'a', "Roquet next ball"},
       {'b', "Rush to pioneer position"},
       {'c', "Rush to next ball"},
       {'d', "Rush to rush line"}}}},
    {2, {{{'e', "Tap next ball"}, {'f', "Rush to hoop approach position"}}}},
    {2, {{{'h', "Run hoop normally"}, {'i', "Peg out"}, {'j', "Run hoop hard"}}}},
    {7,
     {{{'l', "Leave partner a rush to hoop"},
       {'n', "Corner 4"},
       {'o', "Corner 3"},
       {'p', "Corner 2"},
       {'q', "Corner 1"},
       {'r', "Take position in front of hoop"},
       {'y', "Shoot off boundary"}}}},
    {1, {{{'z', "Roquet ball before making leave"}}}},
}};

}  // namespace tavelin
