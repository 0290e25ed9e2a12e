#pragma once
// Whole games played at random through the main window's controls, as a careless player would:
// balls chosen with their buttons, random placements (a ball to be put against another mostly
// on a side where it fits), strokes now aimed at the next point and now anywhere, random answers
// to every box and choice, now and then a claim or a bisque.  After every action the balls are
// checked: none is NaN, none at rest lies inside another, the peg or an upright or off the lawn;
// the game must never stand still whatever is tried, and it must end.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/fake_platform.h"

namespace tavelin::testing {

struct random_game_setup {
    int laws = 0;
    int game_type = 0;
    int players = 2;
    int lawn_size = 0;
    int rules = 0;
    int perfect_shooting = 1;
    int lawn = 0;           // the index in test_lawns
    int magnification = 0;  // the factor, 0 for the program's own (x5)
};

// What a soak sets for every game in place of what the seed and the program choose.
struct every_game_setting {
    std::optional<int> lawn;  // the index in test_lawns
    int magnification = 0;    // a factor that the magnification menu offers; 0 for the program's
};

struct random_game_result {
    random_game_setup setup;
    bool ended = false;
    long actions = 0;
    long strokes = 0;
    // Empty when the game played soundly: no box of the platform's faults, no ball fault, and
    // after every stroke every ball at rest on the lawn and no event at which the balls' energy
    // grew.
    std::vector<std::string> faults;
};

// The platform of a random game: every box and modal window gets a random answer; a critical
// box, a box of an unexpected error and a box of the stroke simulation's about itself is a
// fault.
class random_answers : public fake_platform {
  public:
    explicit random_answers(std::mt19937& rng);

    platform::answer message_box(const std::string& text, const std::string& caption,
                                 platform::icon shown_icon,
                                 platform::buttons shown_buttons) override;
    void show_window(ui::window_model& window, bool modal) override;

    std::vector<std::string> faults;

  private:
    std::mt19937& rng;
};

// One placing action: a left click where the ball waiting to be placed may go (mostly, for a
// contact placement, a side of the named ball where it fits), then mostly the confirming right
// click.
void place_at_random(std::mt19937& rng);

// One stroke of the striker, aimed now at the next point and now anywhere, turned (mostly) until
// the mallet swings free when its swing is impeded.
void strike_at_random(std::mt19937& rng);

// A game to its end may take many more actions where the longest stroke falls short of the lawn's
// length: on the slowest lawn a ball goes at most 1.6 yards, and a random game has taken over
// 130,000 actions.
inline constexpr bool longer_on_short_lawns = true;

// The game that the seed chooses (code of laws, type, players, lawn size, rules, shooting, and
// the lawn: a quarter of the seeds play on the lawns at the ends of the lawn-speed window's
// ranges, each in turn, unless `every_game` names one of test_lawns), at the magnification
// `every_game` names as one chosen before the game takes effect (x5 on a lawn whose balls and
// hoops it would not fit), played to its end or
// until `action_limit` actions, as many times more as the lawn is longer than its longest stroke
// when `longer` is set; the platform must be installed.
random_game_result play_random_game(std::uint32_t seed, long action_limit,
                                    const every_game_setting& every_game = {}, bool longer = false);

std::string describe(const random_game_setup& setup);

// What is wrong with the balls as they stand, each fault beginning with the ball: one is NaN, or,
// at rest, one in play lies off the lawn or inside another ball in play, the peg or an upright of
// the game's hoops by more than a stroke may start from.  Empty when nothing is.
std::vector<std::string> ball_faults();

}  // namespace tavelin::testing
