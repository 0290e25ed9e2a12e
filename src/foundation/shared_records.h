#pragma once
// The options of the game, the players, the display and play settings, the lawn's friction, the
// physical constants, the toss, the flags of the long-running loops and the fixed word and number
// tables.  Arrays keep the game's own numbering (balls and players 1..4, sides 1..2): element 0
// is unused unless a table says otherwise.  Flags marked -1/0 hold -1 for true; settings marked
// 1/0 hold 1 for on; files store both as they are.

#include <array>
#include <string>

namespace tavelin {

template <class T>
using per_ball = std::array<T, 5>;
template <class T>
using per_player = std::array<T, 5>;
template <class T>
using per_side = std::array<T, 3>;

enum laws_code : int { association_laws = 1, usca_laws = 2, wcf_golf_laws = 3 };
enum rules_code : int { super_advanced = 0, ordinary_rules = 1, semi_advanced = 2, advanced = 3 };
enum handicap_format_code : int { level_play = 1, handicap_play = 2, full_bisque = 3 };
enum handicap_basis_code : int { full_game_basis = 1, golf_basis = 2 };
enum colour_set_code : int { primary_colours = 1, secondary_colours = 2 };
enum lawn_size_code : int {
    full_size = 1,
    three_quarter_size = 2,
    half_size = 3,
    quarter_size = 4
};
enum time_limit_code : int { no_time_limit = 1, time_limit = 2 };
enum terminology_code : int { hoop_and_peg = 1, wicket_and_stake = 2 };

struct game_options {
    int laws = association_laws;
    int rules = ordinary_rules;
    int game_type = 1;
    int handicap_format = level_play;
    int number_of_players = 2;
    int ball_colour_set = primary_colours;
    int lawn_size = full_size;
    int hoop_clearance = 4;
    int time_limit_mode = no_time_limit;
    long time_limit_seconds = 0;
    int terminology = hoop_and_peg;
    int handicap_basis = full_game_basis;
    std::string country = "United Kingdom (CA)";
    std::array<double, 4> full_bisque_base{0, 6, 0, 0};  // by basis 1..3
    int is_golf_game = 0;
    int winning_points = 0;
    int points_per_ball = 0;

    bool operator==(const game_options&) const = default;
};

struct player_entry {
    per_player<std::string> player_names{};
    per_player<int> player_auto{};
    // handicaps[p][basis], basis 1..2
    per_player<std::array<double, 3>> handicaps{};
    per_player<double> bisques{};  // by side 1..2, or by player 1..4 in WCF doubles

    bool operator==(const player_entry&) const = default;
};

enum speedup_code : int { as_fast_as_possible = 0, realistic_true_speed = 1 };

struct display_settings {
    int magnification_index = 4;
    double magnification = 5;
    int perfect_shooting = 1;
    int speedup_factor = realistic_true_speed;
    int sound = 1;
    int reverse_alignment = 0;
    int show_trails = 1;
    int show_yardage_markers = 0;
    int show_yardage_grid = 0;
    int show_thinking = 1;
    int print_details = 0;
    int save_settings = 1;
    int pause_comments_back = 0;
    int pause_comments_play = 0;
    int pause_comments_forward = 0;
    std::array<double, 6> magnification_factors{};  // 1..5: 1, 2, 3, 5, 8
    // The user and the developer; the developer's displays are on when they are the same.
    std::string owner_name;
    std::string developer_name;

    bool operator==(const display_settings&) const = default;
};

struct lawn_friction {
    double lawn_speed = 10;
    double friction_ratio = 7.5;
    double mu_sliding = 0.481337;
    double mu_rolling = 0.064178;
    double max_hit_distance = 0;

    bool operator==(const lawn_friction&) const = default;
};

struct physics_constants {
    double pi = 0;
    double two_pi = 0;
    double degrees_per_radian = 0;
    double gravity = 0;
    double friction_ball_ball = 0;
    double friction_ball_object = 0;
    double restitution_ball = 0;
    double restitution_upright = 0;
    double restitution_peg = 0;

    bool operator==(const physics_constants&) const = default;
};

struct toss_result {
    int toss_winner = 0;
    int toss_loser = 0;
    int red_yellow_side = 0;
    int blue_black_side = 0;
    int first_side = 0;
    std::array<int, 3> toss_choices{};  // by the winner (1) and the loser (2)

    bool operator==(const toss_result&) const = default;
};

struct run_control {
    int stop_requested = 0;
    int sequence_running = 0;
    int replay_mode = 0;
    long game_start_ticks = -1;
    // The clock's time when the game ended, in seconds; it stands there while the game is over.
    double game_end_seconds = 0;
    long turn_end_ticks = 0;

    bool operator==(const run_control&) const = default;
};

struct word_tables {
    std::array<std::string, 3> hoop_word;  // by terminology 1..2
    std::array<std::string, 3> peg_word;
    std::array<std::string, 3> pegged_out_word;
    std::array<std::string, 3> pegs_out_phrase;
    std::array<std::string, 3> pegs_out_event;
    std::array<std::string, 4> replacement_line_names;  // by laws 1..3
    std::array<std::string, 3> claim_word;              // by laws 1..2
    std::array<std::string, 7> ball_status_names;       // by ball status 0..6
    std::array<std::string, 5> motion_status_names;     // by motion status 0..4
    std::array<std::string, 6> country_names;           // 1..5
    int country_count = 0;
    std::array<std::string, 3> handicap_basis_names;  // by basis 1..2
    std::array<std::string, 6> magnification_names;   // 1..5
    std::array<std::string, 6> direction_names;       // 0..5

    bool operator==(const word_tables&) const = default;
};

struct handicap_tables {
    // handicap_values[basis][k], basis 1..3, k 0..29
    std::array<std::array<double, 30>, 4> handicap_values{};
    int handicap_value_count = 0;
    std::array<double, 30> hit_distance_50{};

    bool operator==(const handicap_tables&) const = default;
};

}  // namespace tavelin
