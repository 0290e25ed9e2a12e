// The check of the chosen combination of options before a game starts.

#include <string>

#include "foundation/game_state.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/setting_ranges.h"
#include "foundation/texts.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// Types 8 to 10 are the golf games of 7, 13 and 19 points; type 7 is the 14 point game. A new type
// has to be numbered on the right side of this bound.
bool is_golf_type(int game_type) {
    return game_type > 7;
}

// The text comes from the button on the window, so a message quotes the laws' own words for hoop
// and peg. The type must be a valid index of the Game buttons, 0 to 10.
const std::string& game_caption(int game_type) {
    return tvln_f4.Game[static_cast<std::size_t>(game_type)].caption;
}

// The warnings that the user may override, each followed by a blank line.
std::string combination_warnings() {
    const auto& options = gs.game_options;
    std::string warnings;
    if (options.laws == association_laws && options.game_type == 8) {
        warnings += "The Type of Game that you have selected (i.e. " + game_caption(8) +
                    ") is not included in the Laws of Association Croquet." + crlf2;
    }
    // Types 0, 1 and 7, the 4, 26 and 14 point games, pass without a warning here, as do the golf
    // types.
    if (options.laws == usca_laws && options.game_type >= 2 && options.game_type <= 6) {
        warnings += "The Type of Game that you have selected (i.e. " +
                    game_caption(options.game_type) +
                    ") is not included in the Official Rules of the USCA." + crlf2;
    }
    if (options.laws == usca_laws &&
        (options.rules == semi_advanced ||
         (options.rules == advanced && !is_golf_type(options.game_type)))) {
        warnings += "The Rules that you have selected (i.e. " +
                    tvln_f4.Rules[static_cast<std::size_t>(options.rules)].caption +
                    ") are not included in the Official Rules of the USCA." + crlf2;
    }
    if (options.laws == wcf_golf_laws && options.handicap_format == full_bisque) {
        warnings += "Full bisque handicap play is not included in the WCF Golf laws." + crlf2;
    }
    // This test does not depend on the laws, so warnings can add up: USCA laws with game type 3
    // and semi-advanced rules collect three, shown together in one message.
    if (options.rules == semi_advanced) {
        warnings +=
            "Semi-advaced rules are not included in the 6th Edition of the Laws of Association "
            "Croquet." +
            crlf2;
    }
    return warnings;
}

// The boxes refuse such values as they are typed, and pull the focus back when left holding one;
// a press of Toss Coin that never left the box must not start the game with one either.
bool time_limit_refused() {
    auto& window = tvln_f4;
    if (gs.game_options.time_limit_mode != time_limit) return false;
    // An empty box, or one without a number at its start, reads as 0 and so passes this check; a
    // total of zero is caught later, when the coin is tossed.
    const double hours = numeric_value(window.Text2[0].text);
    const double minutes = numeric_value(window.Text2[1].text);
    if (hours <= highest_time_limit_hours && minutes <= highest_time_limit_minutes) return false;
    platform::platform().message_box(
        "The Time Limit can only be up to " + std::to_string(highest_time_limit_hours) +
            " hours and " + std::to_string(highest_time_limit_minutes) +
            " minutes and not the time that you have entered (i.e. " + plain_number_text(hours) +
            " hours " + plain_number_text(minutes) + " minutes)",
        program_title, platform::icon::information, platform::buttons::ok);
    // When both boxes are too high the hours come first.
    window.set_focus(hours > highest_time_limit_hours ? window.Text2[0] : window.Text2[1]);
    return true;
}

}  // namespace

// Returns 1 when the game may start and 0 when the user must stay in the options window.
// Combinations that cannot be played and a time limit out of range are refused outright; only
// after these are the warnings gathered into a single question, so the user is never asked to
// accept something that is refused anyway.
int validate_game_options() {
    const auto& options = gs.game_options;
    auto& services = platform::platform();
    if (options.laws == wcf_golf_laws && !is_golf_type(options.game_type)) {
        services.message_box(
            "The WCF Golf Rules can only be applied to golf games and not to the "
            "Type of Game that you have selected (i.e. " +
                game_caption(options.game_type) + ")",
            program_title, platform::icon::information, platform::buttons::ok);
        return 0;
    }
    if (time_limit_refused()) return 0;
    const std::string warnings = combination_warnings();
    if (warnings.empty()) return 1;
    const auto answer =
        services.message_box(warnings + "Do you wish to continue anyway?", program_title,
                             platform::icon::question, platform::buttons::yes_no);
    return answer == platform::answer::yes ? 1 : 0;
}

}  // namespace tavelin
