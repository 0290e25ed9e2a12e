#pragma once
// The state of the movements that the user defines by hand to record a real game.

namespace tavelin {

struct user_movements {
    // -1 while the stroke being played is made of defined movements: the simulation then only
    // settles where the balls ended.
    int user_movements_exist = 0;
};

}  // namespace tavelin
