#include "support/random_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "computer_player/course_points.h"
#include "foundation/angles.h"
#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "foundation/number_text.h"
#include "foundation/object_name.h"
#include "foundation/options_window.h"
#include "laws/choice_window.h"
#include "laws/offside_window.h"
#include "laws/placement_checks.h"
#include "main_window/aiming.h"
#include "main_window/computer_presses.h"
#include "main_window/main_window.h"
#include "main_window/mouse_play.h"
#include "main_window/program_state.h"
#include "main_window/startup.h"
#include "physics/contacts.h"
#include "physics/event_records.h"
#include "physics/touching.h"
#include "platform/windows.h"
#include "support/program_faults.h"
#include "support/stroke_records.h"
#include "support/test_lawns.h"

namespace tavelin::testing {

namespace {

using std::numbers::pi;
// A ball in play may rest this far beyond the boundary: in golf a ball is off only once its
// centre lies a millionth of a yard beyond it.
constexpr double off_lawn_tolerance = 1e-6;
// Tries in one state, each refused, before the game counts as stuck.
constexpr int stuck_after = 150;

int pick(std::mt19937& rng, int first, int last) {
    return std::uniform_int_distribution<int>(first, last)(rng);
}

double uniform(std::mt19937& rng, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
}

bool chance(std::mt19937& rng, double p) {
    return uniform(rng, 0, 1) < p;
}

template <class T>
T one_of(std::mt19937& rng, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(items.size()) - 1))];
}

random_game_setup choose_setup(std::mt19937& rng) {
    random_game_setup setup;
    setup.laws = pick(rng, association_laws, wcf_golf_laws);
    switch (setup.laws) {
        case association_laws:
            setup.game_type = one_of<int>(rng, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10});
            setup.rules = one_of<int>(rng, {super_advanced, ordinary_rules, advanced});
            break;
        case usca_laws:
            setup.game_type = one_of<int>(rng, {0, 1, 7, 8, 9, 10});
            setup.rules = ordinary_rules;
            break;
        default:
            setup.game_type = one_of<int>(rng, {8, 9, 10});
            setup.rules = ordinary_rules;
            break;
    }
    setup.players = chance(rng, 0.3) ? 4 : 2;
    setup.lawn_size = pick(rng, full_size, quarter_size);
    setup.perfect_shooting = chance(rng, 0.7) ? 1 : 0;
    return setup;
}

// Every fourth seed plays on a lawn at the ends of the ranges, the five in turn; the lawn comes of
// the seed alone, so that the other seeds' games are the games they always were.
int lawn_of_seed(std::uint32_t seed) {
    constexpr std::uint32_t edge_lawns = std::size(test_lawns) - 1;
    if (seed % 4 != 3) return 0;
    return 1 + static_cast<int>(seed / 4 % edge_lawns);
}

// The item of the magnification menu whose factor is given, as the program's table holds them.
int magnification_item(int factor) {
    const auto& factors = gs.display_settings.magnification_factors;
    return static_cast<int>(std::find(factors.begin() + 1, factors.end(), factor) -
                            factors.begin());
}

// The factor a game on a lawn of the size plays at when `factor` is chosen before it: x5 where
// the chosen balls and hoops do not fit, as in a new game.
int magnification_on_lawn(int factor, int lawn_size) {
    if (factor == 0 || magnification_fits_lawn(magnification_item(factor), lawn_size))
        return factor;
    return static_cast<int>(gs.display_settings.magnification_factors[4]);
}

void start_game(const random_game_setup& setup) {
    reset_program_state();
    start_program({});
    ui::hide_form(tvln_f4);
    // Applied when the main window is first shown, as a magnification chosen before the game is.
    if (setup.magnification != 0)
        gs.display_settings.magnification_index = magnification_item(setup.magnification);
    auto& options = gs.game_options;
    options.laws = setup.laws;
    options.game_type = setup.game_type;
    options.number_of_players = setup.players;
    options.rules = setup.rules;
    options.lawn_size = setup.lawn_size;
    options.terminology = setup.laws == usca_laws ? wicket_and_stake : hoop_and_peg;
    gs.display_settings.perfect_shooting = setup.perfect_shooting;
    gs.lawn_friction = friction_of(test_lawns[setup.lawn]);
    gs.display_settings.speedup_factor = as_fast_as_possible;
    gs.player_entry.player_names = {"", "Ann", "Bob", "Cy", "Di"};
    auto& toss = gs.toss_result;
    toss.red_yellow_side = 2;
    toss.blue_black_side = 1;
    toss.first_side = 1;
    const int doubles_offset = setup.players == 4 ? 2 : 0;
    gs.ball_state.ball_player = {0, 1, 2, 1 + doubles_offset, 2 + doubles_offset};
    gs.ball_state.ball_side = {0, 1, 2, 1, 2};
    gs.game_record.new_game_pending = -1;
    ui::show_form(tvln_f1);
}

double R() {
    return gs.equipment_dimensions.ball_radius;
}
double W() {
    return gs.lawn_geometry.lawn_width;
}
double L() {
    return gs.lawn_geometry.lawn_length;
}

struct point {
    double x, y;
};

point ball_at(int b) {
    return {gs.ball_state.ball_x[static_cast<std::size_t>(b)],
            gs.ball_state.ball_y[static_cast<std::size_t>(b)]};
}

bool on_lawn_status(int b) {
    return gs.ball_state.ball_status[static_cast<std::size_t>(b)] == in_play;
}

// A person's click: the pointer moved to the point first.
void click(point p, int button = ui::left_button) {
    Form_MouseMove(0, 0, p.x, p.y);
    person_mouse_down(button, 0, p.x, p.y);
}

// Where a careful player would aim the striker: the peg, the front of its hoop, or through it.
// The hoop is the one the computer player reads for the point: the course table leaves the
// four-point game's peg point the standard circuit's hoop 2.
std::pair<point, double> aimed_stroke(int s) {
    const point at = ball_at(s);
    const hoop_ahead next = next_hoop_of(s);
    point target{W() / 2, L() / 2};
    double beyond = 0.3;
    if (next.hoop > 0) {
        const double hx = gs.course.hoop_x[static_cast<std::size_t>(next.hoop)];
        const double hy = gs.course.hoop_y[static_cast<std::size_t>(next.hoop)];
        const int d = next.direction;
        const double before = (hy - at.y) * d;
        if (std::abs(at.x - hx) < 0.05 && before > 0 && before < 1.5) {
            target = {hx, hy + d * 1.0};
        } else {
            target = {hx, hy - d * 0.6};
            beyond = 0;
        }
    }
    const double distance = std::hypot(target.x - at.x, target.y - at.y);
    return {target, distance + beyond};
}

void set_strength(double strength) {
    const double maximum = gs.lawn_friction.max_hit_distance;
    tvln_f1.Text1[0].set_text(
        plain_number_text(std::round(std::min(strength, maximum) * 1000) / 1000));
}

// Whether the due stroke may go along the bearing: a croquet stroke goes strictly within a right
// angle of the line from the striker to the croqueted ball.
bool stroke_may_take(double bearing) {
    const auto& turn = gs.turn_state;
    if (turn.next_shot_state != croquet_stroke) return true;
    const point striker = ball_at(turn.striker);
    const point croqueted = ball_at(turn.croqueted_ball);
    const double line = bearing_angle(striker.x, striker.y, croqueted.x, croqueted.y);
    return std::abs(angle_difference(line, bearing)) < pi / 2 - 1e-12;
}

}  // namespace

void strike_at_random(std::mt19937& rng) {
    const auto& turn = gs.turn_state;
    const int s = turn.striker;
    point target;
    double strength;
    if (chance(rng, 0.55)) {
        std::tie(target, strength) = aimed_stroke(s);
    } else {
        const double bearing = uniform(rng, 0, 2 * pi);
        strength = chance(rng, 0.5) ? uniform(rng, 0.05, 3) : uniform(rng, 0.05, W());
        const point from = ball_at(s);
        target = {from.x + std::sin(bearing) * std::max(strength, 0.5),
                  from.y + std::cos(bearing) * std::max(strength, 0.5)};
    }
    // A player whose swing is impeded turns until it is free, in a croquet stroke only within
    // the right angle either side of the line of the two balls: a free swing beyond it is refused
    // and may be all the free swing there is (the striker in the jaws of a hoop, say).
    const point at = ball_at(s);
    std::string impeded;
    if (!mallet_is_clear(s, at.x, at.y, bearing_angle(at.x, at.y, target.x, target.y), impeded) &&
        chance(rng, 0.7)) {
        std::vector<double> free;
        for (int degrees = 0; degrees < 360; ++degrees) {
            const double bearing = degrees * pi / 180;
            if (stroke_may_take(bearing) && mallet_is_clear(s, at.x, at.y, bearing, impeded))
                free.push_back(bearing);
        }
        if (!free.empty()) {
            const double bearing = one_of(rng, free);
            target = {at.x + std::sin(bearing), at.y + std::cos(bearing)};
        }
    }
    set_strength(std::max(strength, 0.01));
    tvln_f1.Text1[1].set_text(chance(rng, 0.9) ? "0" : std::to_string(pick(rng, 0, 30)));
    if (turn.next_shot_state == croquet_stroke) {
        tvln_f1.Text3.set_text(plain_number_text(std::round(uniform(rng, 1, 10) * 10) / 10));
    }
    click(target);
}

namespace {

// A point where the ball to be placed may well be allowed: near another ball, on a line, by the
// peg, by the first hoop or anywhere.
point placement_point(std::mt19937& rng) {
    const double line = gs.lawn_geometry.yard_line_distance;
    switch (pick(rng, 0, 5)) {
        case 0: {
            std::vector<int> balls;
            for (int b = 1; b <= 4; ++b) {
                if (on_lawn_status(b) && b != gs.turn_state.striker) balls.push_back(b);
            }
            if (balls.empty()) break;
            const point at = ball_at(one_of(rng, balls));
            const double bearing = uniform(rng, 0, 2 * pi);
            const double gap = 2 * R() + uniform(rng, 0, chance(rng, 0.5) ? 0.02 : 0.3);
            return {at.x + gap * std::sin(bearing), at.y + gap * std::cos(bearing)};
        }
        case 1:
            return {uniform(rng, 0, W()), chance(rng, 0.5) ? line : L() - line};
        case 2:
            return {chance(rng, 0.5) ? line : W() - line, uniform(rng, 0, L())};
        case 3: {
            const double bearing = uniform(rng, 0, 2 * pi);
            const double gap = uniform(rng, 0, 1.5);
            return {W() / 2 + gap * std::sin(bearing), L() / 2 + gap * std::cos(bearing)};
        }
        case 4:
            return {gs.course.hoop_x[1] + uniform(rng, -3, 3), uniform(rng, 0, 5)};
        default:
            break;
    }
    return {uniform(rng, 0, W()), uniform(rng, 0, L())};
}

// The balls the instruction line names for a contact placement ("Place Yellow next to Red",
// "Place Blue in contact with Black"): the ball to place and the ball it goes against, or zeros.
std::pair<int, int> named_contact_placement() {
    const std::string& line = tvln_f1.Label7.caption;
    const auto ball_named_at = [&line](std::size_t at) {
        for (int b = 1; b <= 4; ++b) {
            if (line.compare(at, ball_name(b).size(), ball_name(b)) == 0) return b;
        }
        return 0;
    };
    const std::string place_word = "Place ";
    if (!line.starts_with(place_word)) return {0, 0};
    for (const std::string words : {" next to ", " in contact with "}) {
        if (const auto at = line.find(words); at != std::string::npos)
            return {ball_named_at(place_word.size()), ball_named_at(at + words.size())};
    }
    return {0, 0};
}

// The presses that put the ball against the other where it fits, one for each free degree of
// bearing round that ball: what a player sees before clicking.
std::vector<point> presses_that_fit(int placed, int against) {
    const auto& balls = gs.ball_state;
    const double reach = 2 * gs.equipment_dimensions.ball_contact_radius;
    const spot centre{balls.ball_x[static_cast<std::size_t>(against)],
                      balls.ball_y[static_cast<std::size_t>(against)]};
    std::vector<point> presses;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double bearing = degrees * pi / 180;
        const spot p = at_bearing(centre, bearing, reach);
        if (p.x < 0 || p.x > W() || p.y < 0 || p.y > L()) continue;
        if (!position_is_free(placed, against, 0, p.x, p.y, balls.ball_x, balls.ball_y)) continue;
        const spot press = croquet_placement_press(centre, bearing);
        presses.push_back({press.x, press.y});
    }
    return presses;
}

}  // namespace

// A player placing a ball against another mostly puts it on a side where it fits.
void place_at_random(std::mt19937& rng) {
    const auto [placed, against] = named_contact_placement();
    std::vector<point> fitting;
    if (against != 0 && chance(rng, 0.7)) fitting = presses_that_fit(placed, against);
    click(fitting.empty() ? placement_point(rng) : one_of(rng, fitting));
    if (chance(rng, 0.8)) click({0, 0}, ui::right_button);
}

namespace {

bool press_if_live(ui::command_button& button) {
    if (!button.visible || !button.enabled) return false;
    button.click();
    return true;
}

// One action of the player whose turn it is.
void act(std::mt19937& rng, random_game_result& result) {
    auto& w = tvln_f1;
    if (chance(rng, 0.03)) {
        std::array<ui::command_button*, 3> claims{&w.Command3D1, &w.Command3D2, &w.Command3D5};
        if (press_if_live(*claims[static_cast<std::size_t>(pick(rng, 0, 2))])) return;
    }
    const auto& turn = gs.turn_state;
    const bool ball_to_choose =
        turn.striker == 0 ||
        (turn.next_shot_state == awaiting_ball &&
         gs.ball_state.ball_status[static_cast<std::size_t>(turn.striker)] != not_started);
    if (ball_to_choose || chance(rng, 0.02)) {
        std::vector<int> enabled;
        for (int b = 1; b <= 4; ++b) {
            if (w.Ball[static_cast<std::size_t>(b)].enabled) enabled.push_back(b);
        }
        if (!enabled.empty()) w.Ball[static_cast<std::size_t>(one_of(rng, enabled))].click();
        return;
    }
    if (turn.next_shot_state == single_ball_stroke || turn.next_shot_state == croquet_stroke) {
        ++result.strokes;
        strike_at_random(rng);
    } else {
        place_at_random(rng);
    }
}

bool at_rest() {
    const int state = gs.turn_state.next_shot_state;
    return state == awaiting_ball || state == single_ball_stroke || state == croquet_stroke ||
           state == game_over;
}

std::string ball_text(int b) {
    const point p = ball_at(b);
    std::ostringstream text;
    text.precision(17);
    text << "ball " << b << " (" << p.x << ", " << p.y << ")";
    return text.str();
}

// Under the WCF laws a ball comes into the game from within a yard of corner IV, even from
// beyond the boundary.
bool waits_at_corner_iv(int b) {
    const point p = ball_at(b);
    return gs.game_options.laws == wcf_golf_laws && b == gs.turn_state.striker &&
           gs.turn_state.next_shot_state == single_ball_stroke &&
           tvln_f1.Label7.caption.ends_with("to play first shot") &&
           std::hypot(p.x - W(), p.y) <= 1 + 1e-9;  // a yard from the corner, as rounded
}

// How far a ball lies inside a body, for the fault's text.
std::string depth_text(double distance, double contact) {
    std::ostringstream text;
    text.precision(3);
    text << ", by " << contact - distance << " yd";
    return text.str();
}

// The peg or upright k, as a fault names it: every upright's fault is of one kind in the summary.
std::string object_text(int k) {
    return k == 0 ? "the peg" : "an upright, " + object_name(k);
}

}  // namespace

std::vector<std::string> ball_faults() {
    std::vector<std::string> faults;
    for (int b = 1; b <= 4; ++b) {
        const point p = ball_at(b);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) faults.push_back(ball_text(b) + " is NaN");
    }
    if (!at_rest()) return faults;
    for (int b = 1; b <= 4; ++b) {
        if (!on_lawn_status(b)) continue;
        const point p = ball_at(b);
        if ((p.x < -off_lawn_tolerance || p.x > W() + off_lawn_tolerance ||
             p.y < -off_lawn_tolerance || p.y > L() + off_lawn_tolerance) &&
            !waits_at_corner_iv(b)) {
            faults.push_back(ball_text(b) + " rests off the lawn");
        }
        for (int k = 0; k < contact_object_count(); ++k) {
            const round_object o = contact_object(k);
            const double distance = std::hypot(p.x - o.x, p.y - o.y);
            if (lies_inside(distance, R() + o.radius)) {
                faults.push_back(ball_text(b) + " overlaps " + object_text(k) +
                                 depth_text(distance, R() + o.radius));
            }
        }
        for (int c = b + 1; c <= 4; ++c) {
            if (!on_lawn_status(c)) continue;
            const point q = ball_at(c);
            const double distance = std::hypot(p.x - q.x, p.y - q.y);
            if (lies_inside(distance, 2 * R())) {
                faults.push_back(ball_text(b) + " overlaps " + ball_text(c) +
                                 depth_text(distance, 2 * R()));
            }
        }
    }
    return faults;
}

namespace {

// What changes when an action is taken.
auto progress() {
    const auto& balls = gs.ball_state;
    const auto& turn = gs.turn_state;
    return std::make_tuple(balls.ball_x, balls.ball_y, balls.ball_status, turn.next_shot_state,
                           turn.striker, turn.number_of_turns, gs.game_record.position_number,
                           turn.points);
}

void answer_choices_at_random(random_answers& services, std::mt19937& rng) {
    services.modal_scripts["tvln_f8"] = [&rng](ui::window_model&) {
        auto& w = tvln_f8;
        std::vector<std::size_t> shown;
        for (std::size_t i = 1; i <= 4; ++i) {
            if (w.Panel3D1[i].visible) shown.push_back(i);
        }
        if (!shown.empty()) w.Panel3D1[one_of(rng, shown)].click();
        w.Command3D2.click();
        if (w.visible) ui::hide_form(w);
    };
    services.modal_scripts["tvln_f11"] = [&rng](ui::window_model&) {
        auto& w = tvln_f11;
        for (int d = 1; d <= 4; ++d) {
            const auto i = static_cast<std::size_t>(d);
            if (!w.SSPanel1[i].visible) continue;
            if (chance(rng, 0.3)) w.Check1[i].set_value(0);
            if (chance(rng, 0.5)) ui::select_option(w.halfway_points(d), pick(rng, 0, 1));
        }
        w.SSCommand1.click();
    };
}

}  // namespace

random_answers::random_answers(std::mt19937& game_rng) : rng(game_rng) {
    answer_choices_at_random(*this, rng);
}

platform::answer random_answers::message_box(const std::string& text, const std::string& caption,
                                             platform::icon shown_icon,
                                             platform::buttons shown_buttons) {
    if (shown_icon == platform::icon::critical) faults.push_back("critical box: " + text);
    if (is_unexpected_error_box(text)) faults.push_back("unexpected error box: " + text);
    if (is_simulation_box(text)) faults.push_back("simulation box: " + text);
    if (messages.size() > 50) messages.clear();
    fake_platform::message_box(text, caption, shown_icon, shown_buttons);
    using enum platform::answer;
    switch (shown_buttons) {
        case platform::buttons::ok:
            return ok;
        case platform::buttons::ok_cancel:
            return one_of<platform::answer>(rng, {ok, cancel});
        case platform::buttons::abort_retry_ignore:
            return one_of<platform::answer>(rng, {abort, retry, ignore});
        case platform::buttons::yes_no_cancel:
            return one_of<platform::answer>(rng, {yes, no, cancel});
        case platform::buttons::yes_no:
            return one_of<platform::answer>(rng, {yes, no});
        case platform::buttons::retry_cancel:
            return one_of<platform::answer>(rng, {retry, cancel});
    }
    return ok;
}

void random_answers::show_window(ui::window_model& window, bool modal) {
    if (shown_windows.size() > 50) shown_windows.clear();
    refreshed_windows.clear();
    refresh_ticks.clear();
    if (modal && !modal_scripts.contains(window.name)) {
        faults.push_back("modal window " + window.name + " shown with no script");
        window.visible = false;
        return;
    }
    fake_platform::show_window(window, modal);
}

std::string describe(const random_game_setup& setup) {
    static const std::array<const char*, 4> laws{"", "Association", "American", "WCF golf"};
    std::ostringstream text;
    text << laws[static_cast<std::size_t>(setup.laws)] << ", type " << setup.game_type << ", "
         << setup.players << " players, lawn size " << setup.lawn_size << ", rules " << setup.rules
         << (setup.perfect_shooting ? ", perfect shooting" : ", shooting errors") << ", "
         << describe(test_lawns[setup.lawn]);
    if (setup.magnification != 0) text << ", x" << setup.magnification << " magnification";
    return text.str();
}

random_game_result play_random_game(std::uint32_t seed, long action_limit,
                                    const every_game_setting& every_game, bool longer) {
    std::mt19937 rng(seed);
    random_answers services(rng);
    auto& previous = platform::platform();
    platform::install_platform(services);
    services.seed_random(seed);
    random_game_result result;
    result.setup = choose_setup(rng);
    result.setup.lawn = every_game.lawn.value_or(lawn_of_seed(seed));
    result.setup.magnification =
        magnification_on_lawn(every_game.magnification, result.setup.lawn_size);
    start_game(result.setup);
    if (longer) action_limit = static_cast<long>(action_limit * strokes_to_cross_lawn());
    auto last = progress();
    int unchanged = 0;
    while (result.actions < action_limit && result.faults.empty()) {
        if (gs.turn_state.next_shot_state == game_over) {
            result.ended = true;
            break;
        }
        const long strokes_before = tvln_f1.strokes_played;
        act(rng, result);
        ++result.actions;
        result.faults = ball_faults();
        if (tvln_f1.strokes_played != strokes_before) {
            for (auto fault : {first_ball_not_at_rest(), first_energy_gain()}) {
                if (!fault.empty()) result.faults.push_back("after its stroke " + fault);
            }
        }
        result.faults.insert(result.faults.end(), services.faults.begin(), services.faults.end());
        const auto now = progress();
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
        if (unchanged >= stuck_after) {
            result.faults.push_back("stuck in state " +
                                    std::to_string(gs.turn_state.next_shot_state) + ", " +
                                    tvln_f1.Label7.caption);
        }
    }
    if (!result.faults.empty()) {
        const int s = gs.turn_state.striker;
        std::ostringstream where;
        where << "seed " << seed << " (" << describe(result.setup) << ") after " << result.actions
              << " actions: striker " << s << ", state " << gs.turn_state.next_shot_state << " \""
              << tvln_f1.Label7.caption << "\", points " << gs.turn_state.points[1] << "-"
              << gs.turn_state.points[2];
        if (s >= 1 && s <= 4) {
            where << ", a free swing " << mallet_can_swing_somewhere(s, ball_at(s).x, ball_at(s).y);
        }
        if (!services.messages.empty())
            where << ", last box \"" << services.messages.back().text << "\"";
        for (int b = 1; b <= 4; ++b) {
            where << "; " << ball_text(b) << " status "
                  << gs.ball_state.ball_status[static_cast<std::size_t>(b)];
        }
        const std::string& log = tvln_f1.Text2.text;
        where << "\nthe log ends: " << log.substr(log.size() > 300 ? log.size() - 300 : 0);
        result.faults.insert(result.faults.begin(), where.str());
    }
    platform::install_platform(previous);
    return result;
}

}  // namespace tavelin::testing
