// Games of every code of laws, type of game, colour set, singles and doubles, handicap format,
// time limit and user-defined movements save and open back byte for byte.  With
// TAVELIN_WRITE_SEEDS naming a folder, the files are written there too: they are the seeds of the
// fuzz target that opens saved files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/options_window.h"
#include "main_window/saved_game_fixture.h"

namespace tavelin {
namespace {

// One row is one game to build. The row's name is both the trace label and the stem of its two
// files, so no two rows may share one.
struct game_kind {
    const char* name;
    int laws;
    int type;
    int players;
    int colour_set;
    int format;
    bool time_limit;
    bool movements;
};

// Each code of laws appears in singles and doubles, in both colour sets, and with and without a
// time limit. A new row needs no other change, as the test walks the table.
const std::vector<game_kind> game_kinds{
    {"association_26_singles", association_laws, standard_26, 2, primary_colours, level_play, false,
     false},
    {"association_22_doubles_handicap", association_laws, start_hoop3_22, 4, secondary_colours,
     handicap_play, false, false},
    {"association_18_full_bisque_timed", association_laws, peg_after_2back_18, 2, primary_colours,
     full_bisque, true, true},
    {"association_14_doubles", association_laws, peg_after_hoop6_14, 4, primary_colours, level_play,
     false, false},
    {"american_no_centre_hoops", usca_laws, no_centre_hoops_18, 2, secondary_colours, handicap_play,
     true, false},
    {"american_26_doubles", usca_laws, standard_26, 4, primary_colours, level_play, false, true},
    {"golf_7_singles", wcf_golf_laws, golf_7, 2, primary_colours, handicap_play, false, false},
    {"golf_13_doubles", wcf_golf_laws, golf_13, 4, secondary_colours, handicap_play, true, false},
    {"golf_19_singles", wcf_golf_laws, golf_19, 2, primary_colours, level_play, false, false},
};

class saved_file_variety : public testing::saved_game_test {
  protected:
    // Options are set before new_game and handicaps after it. Only the last position is recorded
    // once the movements and the two-line comment are in place, so a saved game holds blocks both
    // with and without them.
    void start(const game_kind& kind) {
        auto& options = gs.game_options;
        options.ball_colour_set = kind.colour_set;
        options.handicap_format = kind.format;
        options.time_limit_mode = kind.time_limit ? time_limit : no_time_limit;
        // 5400 seconds agrees with the 1 and 30 put in the boxes below, an hour and a half; -1
        // goes with no limit.
        options.time_limit_seconds = kind.time_limit ? 5400 : -1;
        tvln_f4.Text2[0].text = "1";
        tvln_f4.Text2[1].text = "30";
        new_game(kind.laws, kind.type, kind.players);
        set_game_type_captions();
        // Every player gets a different pair, such as 6 and 3 for player 3, so values read back to
        // the wrong player would show.
        for (int p = 1; p <= 4; ++p) gs.player_entry.handicaps[p] = {0, 2.0 * p, 1.0 * p};
        record_positions(2);
        if (kind.movements) add_user_movements();
        gs.game_record.comment = "A comment\r\nof two lines";
        record_positions(1);
    }

    // The store and the event list must agree: Red's waypoint 1 carries event number 1, and
    // event_list[1] names ball 2 and waypoint 1. The other balls have only waypoint 0.
    static void add_user_movements() {
        gs.turn_state.striker = 2;
        auto& store = gs.motion_record_store;
        gs.user_movements.user_movements_exist = -1;
        store.last_motion_record = {0, 0, 1, 0, 0};
        for (int b = 1; b <= 4; ++b) store.motion_texts[b][0] = "-";
        store.motion_records[2][1] = {1.25, 6, 18.5, 0, 0};
        store.motion_texts[2][1] = "Hits peg";
        store.motion_event_numbers[2][1] = 1;
        gs.user_movements.event_count = 1;
        gs.user_movements.event_list[1] = {0, 2, 1, 0, 0, movement_event_kinds::hits_peg};
        gs.turn_state.lift_entitlement = lift;
    }

    // The position shown saved as position 1, the number it takes when the file is opened.
    static bool save_position() {
        auto& record = gs.game_record;
        // Without the number 1 the first save would carry the game's own number and the save after
        // opening would carry 1, so the bytes would differ. The number shown is put back once the
        // texts are built.
        const int shown = record.position_number;
        record.position_number = 1;
        build_file_header();
        create_position_record();
        record.position_number = shown;
        return save_position_file();
    }

    // Saves, opens and saves again: the same bytes but for the creation time.
    void expect_round_trip(const std::string& name) {
        const std::string path = path_of(name);
        gs.game_record.file_name = path;
        const bool game = saved_file_kind_of(name) == saved_file_kind::game;
        ASSERT_TRUE(game ? save_entire_game() : save_position());
        const std::string saved = read_bytes(path);
        gs.game_record.unsaved_changes = 0;
        game ? open_game(path) : open_position(path);
        // A refused file leaves the game as it was, and saving that again would give equal bytes,
        // so the comparison below cannot notice a refusal; this check does.
        ASSERT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        ASSERT_TRUE(game ? save_entire_game() : save_position());
        EXPECT_EQ(without_created_line(read_bytes(path)), without_created_line(saved));
        if (const char* seeds = std::getenv("TAVELIN_WRITE_SEEDS")) {
            // The stream creates no folder and its failure goes unreported, so the folder must
            // exist beforehand.
            std::ofstream(std::filesystem::path(seeds) / name, std::ios::binary) << saved;
        }
    }
};

TEST_F(saved_file_variety, every_kind_of_game_saves_and_opens_back_byte_for_byte) {
    for (const auto& kind : game_kinds) {
        SCOPED_TRACE(kind.name);
        start(kind);
        expect_round_trip(std::string(kind.name) + ".gam");
        // The game just opened from the .gam file is on show here, so this saves its last
        // position.
        expect_round_trip(std::string(kind.name) + ".pos");
    }
}

TEST_F(saved_file_variety, a_game_played_with_the_mouse_saves_and_opens_back) {
    play_a_few_positions();
    expect_round_trip("played.gam");
}

}  // namespace
}  // namespace tavelin
