#include "main_window/saved_file_opening.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/line_reader.h"
#include "foundation/number_text.h"
#include "foundation/options_window.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "foundation/toss_window.h"
#include "main_window/file_dialogs.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/options_menu.h"
#include "main_window/view_scale.h"
#include "platform/platform.h"
#include "record/file_header.h"
#include "record/file_version.h"
#include "record/position_reader.h"
#include "record/record_position.h"
#include "record/record_slots.h"
#include "record/saved_file.h"

namespace tavelin {

namespace {

// The game's report and the header of its file may be long, and no block reads them: an opening
// moves them aside rather than copy them with the state.
struct long_texts {
    game_report report;
    std::string header_text;
};

long_texts take_long_texts(shared_state& state) {
    return {std::exchange(state.game_report, {}), std::exchange(state.game_record.header_text, {})};
}

void give_back(shared_state& state, long_texts&& texts) {
    state.game_report = std::move(texts.report);
    state.game_record.header_text = std::move(texts.header_text);
}

// What an opening may change before the file has been read whole, to be put back when it is
// refused.  Made once: the state is large, and a fresh copy for every file costs more than
// reading it.
struct kept_program {
    shared_state state;
    long_texts texts;
    main_window window;
    options_window options;
    const ui::control* main_focus = nullptr;
    const ui::control* options_focus = nullptr;

    // The long texts leave the live state until the opening ends.
    void keep() {
        texts = take_long_texts(gs);
        state = gs;
        window = tvln_f1;
        options = tvln_f4;
        main_focus = tvln_f1.focus;
        options_focus = tvln_f4.focus;
    }
    // What was kept is given back whole; the next opening keeps anew.
    void put_back() {
        gs = std::move(state);
        give_back(gs, std::move(texts));
        tvln_f1 = std::move(window);
        tvln_f4 = std::move(options);
        tvln_f1.focus = main_focus;
        tvln_f4.focus = options_focus;
    }
    // The opening is done: the texts it replaced go.
    void drop_texts() { texts = {}; }
};

kept_program& kept() {
    static const auto program = std::make_unique<kept_program>();
    return *program;
}

shared_state& scratch_state() {
    static const auto state = std::make_unique<shared_state>();
    return *state;
}

// The file is named as the opening took it, in the record's name for the file.
void refuse(const position_fault& fault) {
    auto& record = gs.game_record;
    record.file_loaded = 0;
    const std::string line = fault.line > 0 ? " (line " + std::to_string(fault.line) + ")" : "";
    show_warning("Unexpected error #" + number_text(fault.error_number) +
                 " occurred whilst opening file: " + record.file_name + crlf2 + fault.description +
                 line);
}

template <std::size_t N>
void select(std::array<ui::option_button, N>& group, int index) {
    ui::select_option(group, static_cast<std::size_t>(index));
}

void select_time_limit(const file_header_values& values) {
    auto& window = tvln_f4;
    auto& options = gs.game_options;
    if (values.time_limit_mode == no_time_limit) {
        options.time_limit_mode = no_time_limit;
        options.time_limit_seconds = -1;
    } else {
        options.time_limit_mode = time_limit;
        window.Text2[0].set_text(values.hours);
        window.Text2[1].set_text(values.minutes);
        options.time_limit_seconds = round_half_even(numeric_value(values.hours) * 3600 +
                                                     numeric_value(values.minutes) * 60);
    }
    select(window.Option3D1, values.time_limit_mode);
}

void set_display_settings(const std::array<int, 10>& values) {
    auto& d = gs.display_settings;
    auto& w = tvln_f1;
    int* const settings[] = {&d.perfect_shooting,  &d.speedup_factor, &d.sound,
                             &d.reverse_alignment, &d.show_trails,    &d.show_yardage_markers,
                             &d.show_yardage_grid, &d.show_thinking,  &d.print_details,
                             &d.save_settings};
    ui::menu_item* const items[] = {&w.menu_options_perfect_shooting,
                                    nullptr,
                                    &w.menu_options_sound,
                                    &w.menu_options_reverse_alignment,
                                    &w.menu_options_show_trails,
                                    &w.menu_options_yardage_markers,
                                    &w.menu_options_yardage_grid,
                                    &w.menu_options_show_thinking,
                                    &w.menu_options_print_details,
                                    &w.menu_options_save_settings};
    for (std::size_t i = 0; i < values.size(); ++i) {
        *settings[i] = values[i];
        if (items[i] != nullptr) items[i]->checked = values[i] != 0;
    }
}

void set_players(const file_header_values& values) {
    auto& window = tvln_f4;
    auto& players = gs.player_entry;
    const int basis = gs.game_options.handicap_basis;
    const int count = values.singles_or_doubles * 2;
    for (int p = 1; p <= count; ++p) {
        const auto player = static_cast<std::size_t>(p);
        players.player_names[player] = values.player_names[player];
        players.handicaps[player] = values.handicaps[player];
        select_handicap_entry(window.Combo1[player], players.handicaps[player][basis]);
        window.Text1[player].set_text(values.player_names[player]);
    }
    give_out_colours(values.red_yellow_side, count);
    auto& toss = gs.toss_result;
    toss.toss_winner = values.toss_winner;
    toss.toss_choices = values.toss_choices;
}

}  // namespace

void apply_file_header(file_header_values values) {
    auto& window = tvln_f4;
    auto& options = gs.game_options;
    select(window.Game, values.game_type);
    options.country = gs.word_tables.country_names[static_cast<std::size_t>(values.country)];
    window.Combo2.set_list_index(values.country - 1);
    window.Combo3.set_list_index(values.handicap_basis - 1);
    options.full_bisque_base[full_game_basis] = values.full_bisque_base[full_game_basis];
    options.full_bisque_base[golf_basis] = values.full_bisque_base[golf_basis];
    select_handicap_entry(window.Combo1[5], options.full_bisque_base[options.handicap_basis]);
    select(window.han, values.handicap_format);
    const bool bisques = values.handicap_format > level_play;
    tvln_f1.Panel3D3.visible = bisques;
    tvln_f1.Panel3D1[1].visible = bisques;
    tvln_f1.Panel3D1[2].visible = bisques;
    select(window.Singdoub, values.singles_or_doubles);
    select(window.Rules, values.rules);
    select(window.laws, values.laws);
    select(window.Primsec, values.ball_colour_set);
    select(window.lawnsizes, values.lawn_size);
    select(window.Option3D2, values.hoop_clearance);
    select_time_limit(values);
    set_display_settings(values.display);
    set_players(values);
    gs.game_report = std::move(values.report);
    apply_game_options();
}

namespace {

// Reads every block into state, which holds a copy of the live state; the last one read is left
// there with its controls.  The blocks of a game file are its positions 1, 2, ... in order.  With
// `judge_room`, each must also have the room to be recorded again, as playing on from it does.
std::optional<position_fault> read_blocks(const std::vector<block_span>& blocks,
                                          saved_file_kind kind, shared_state& state,
                                          position_controls& controls, bool judge_room) {
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        line_reader lines(blocks[n].text, blocks[n].lines_before);
        controls = position_controls{};
        const auto number = kind == saved_file_kind::game
                                ? std::optional<int>(static_cast<int>(n + 1))
                                : std::nullopt;
        if (auto fault = read_position_block(lines, state, controls, number)) return fault;
        if (!judge_room) continue;
        if (auto fault = check_position_room(state, controls, n + 1, blocks[n].lines_before + 1))
            return fault;
    }
    return std::nullopt;
}

// What a block is read against that its file's header decides: the lawn's size and hoops, the
// number of points in the game, the hoops' clearance, the balls' names and the words that name the
// hoops and the peg.  Exchanged between the live state and a copy of it.
void swap_reading_context(shared_state& state) {
    std::swap(gs.game_options, state.game_options);
    std::swap(gs.lawn_geometry, state.lawn_geometry);
    std::swap(gs.course, state.course);
    std::swap(gs.ball_state, state.ball_state);
}

// Reads every block against a copy of the live state given the header's lawn, course and ball
// names, with nothing live touched: so that a damaged file, the common case among those refused,
// is refused without the copy of both windows that putting back an applied header needs.  A file
// this accepts is read again once its header is applied.
std::optional<position_fault> check_blocks(const std::vector<block_span>& blocks,
                                           saved_file_kind kind, const file_header_values& header) {
    shared_state& scratch = scratch_state();
    long_texts texts = take_long_texts(gs);
    scratch = gs;
    give_back(gs, std::move(texts));
    swap_reading_context(scratch);
    auto& options = gs.game_options;
    options.game_type = header.game_type;
    options.laws = header.laws;
    options.terminology = header.laws == usca_laws ? wicket_and_stake : hoop_and_peg;
    options.lawn_size = header.lawn_size;
    options.ball_colour_set = header.ball_colour_set;
    options.hoop_clearance = header.hoop_clearance;
    set_lawn_size();
    place_hoops();
    build_course();
    set_ball_names_and_colours(header.ball_colour_set);
    swap_reading_context(scratch);
    position_controls controls;
    return read_blocks(blocks, kind, scratch, controls, true);
}

// The record slots of the blocks, as the record keeps them.
std::vector<std::string> slot_texts(const std::vector<block_span>& blocks) {
    std::vector<std::string> slots;
    slots.reserve(blocks.size());
    for (const auto& block : blocks) slots.push_back(slot_text(joined_lines(block.text)));
    return slots;
}

// The record becomes the file's positions, the last of them shown.
void fill_record(std::vector<std::string>&& slots) {
    empty_record_slots();
    auto& record = record_slots();
    for (std::size_t n = 0; n < slots.size(); ++n) record[n + 1] = std::move(slots[n]);
}

// The header as its file holds it, its lines joined by CR LF: the lines before the report, the
// report and the end marker's line.
std::string header_text_around(const std::string& before_report, const std::string& report,
                               const std::string& end_marker_line) {
    std::string text;
    text.reserve(before_report.size() + report.size() + end_marker_line.size() + 2 * crlf.size());
    text.append(before_report).append(crlf).append(report).append(crlf).append(end_marker_line);
    return text;
}

void show_opened_file(saved_file_kind kind) {
    auto& w = tvln_f1;
    auto& record = gs.game_record;
    gs.trajectory_sample.trace_time_step = 0;
    show_file_caption(record.file_name);
    offer_magnifications_for_lawn();
    w.menu_file_save_position.enabled = kind == saved_file_kind::position;
    w.menu_file_save_game.enabled = kind == saved_file_kind::game;
    w.menu_file_save_game_as.enabled = true;
    show_step_buttons(record.position_number, record.last_position);
    record.unsaved_changes = 0;
}

}  // namespace

bool open_saved_text(std::string text, saved_file_kind kind) {
    if (const auto fault = check_line_lengths(text)) {
        refuse(*fault);
        return false;
    }
    line_reader lines(text);
    file_header_values header;
    if (const auto fault = read_file_header(lines, header)) {
        refuse(*fault);
        return false;
    }
    const std::size_t header_size = lines.offset();
    std::vector<block_span> blocks;
    if (const auto fault = find_blocks(lines, kind, blocks)) {
        refuse(*fault);
        return false;
    }
    if (const auto fault = check_blocks(blocks, kind, header)) {
        refuse(*fault);
        return false;
    }
    const std::string_view file = text;
    const std::string before_report = joined_lines(file.substr(0, header.report_offset));
    const std::string end_marker_line =
        joined_lines(file.substr(header.end_marker_offset, header_size - header.end_marker_offset));

    kept().keep();
    apply_file_header(std::move(header));
    // Read in the context of the header just applied.  The report, which no block reads and
    // which may be long, is kept out of the copies of the state.
    game_report report = std::exchange(gs.game_report, {});
    scratch_state() = gs;
    position_controls controls;
    // The blocks have the room they were judged to have by the same lawn and names.
    if (const auto fault = read_blocks(blocks, kind, scratch_state(), controls, false)) {
        kept().put_back();
        refuse(*fault);
        return false;
    }
    std::vector<std::string> slots = slot_texts(blocks);
    // The file's text goes before the header's copy of the report is made: the two are the
    // largest texts of a file with a long report.
    blocks.clear();
    std::string().swap(text);
    auto& record = gs.game_record;
    std::string header_text;
    if (kind == saved_file_kind::game) {
        header_text = header_text_around(before_report, report.report_text, end_marker_line);
        // The temporary record file holds the game's header and the position shown, as stepping
        // through the record expects to find it.
        file_error error;
        if (!write_temp_record_file(header_text, slots.back(), error)) {
            kept().put_back();
            refuse({error.number, error.description, 0});
            return false;
        }
    }
    gs.run_control.replay_mode = 0;
    const auto last_position = static_cast<int>(slots.size());
    fill_record(std::move(slots));
    show_loaded_position(scratch_state(), controls);
    gs.game_report = std::move(report);
    // Framing the view empties the log: nothing of the game before stays in it.
    centre_view_on_striker();
    if (kind == saved_file_kind::game) {
        record.header_text = std::move(header_text);
        record.last_position = last_position;
        record.position_number = record.last_position;
    } else {
        // A position file leaves the header of the game before as it was.
        record.header_text = std::move(kept().texts.header_text);
        // The position keeps its comment, which recording it anew would drop.
        const std::string comment = record.comment;
        record.position_number = 0;
        record_position(1);
        record.comment = comment;
    }
    kept().drop_texts();
    show_opened_file(kind);
    return true;
}

namespace {

bool open_named_file(const std::string& path) {
    auto& record = gs.game_record;
    file_error error;
    auto bytes = read_file_bytes(path, error);
    std::optional<std::string> text;
    std::optional<std::string> version_line;
    if (bytes) {
        text = decode_text(std::move(*bytes));
        if (!text->empty())
            version_line = std::string(first_line(*text));
        else
            error = make_file_error(error_input_past_end);
    }
    if (!check_version_line(path, version_line, error)) {
        record.file_loaded = 0;
        return false;
    }
    const auto kind = saved_file_kind_of(path);
    if (!kind) {
        show_warning("File: " + path + crlf +
                     "The filename specified did not have a .POS or .GAM extension." + crlf2 +
                     "The file has not been opened.");
        record.file_loaded = 0;
        return false;
    }
    return open_saved_text(std::move(*text), *kind);
}

}  // namespace

bool open_saved_file(const std::string& path) {
    // An opened file is shown under the record's name for it.
    std::string previous = std::exchange(gs.game_record.file_name, path);
    const bool opened = open_named_file(path);
    if (!opened) gs.game_record.file_name = std::move(previous);
    return opened;
}

void show_file_caption(const std::string& path) {
    tvln_f1.caption = program_title + "  -  {" + path + "}";
}

bool may_drop_game() {
    if (gs.game_record.unsaved_changes == 0) return true;
    return platform::platform().message_box(
               "The game has not been saved since its last position was recorded." + crlf2 +
                   "Leave it without saving?",
               program_title, platform::icon::question,
               platform::buttons::yes_no) == platform::answer::yes;
}

namespace {

bool open_with_dialog(ui::common_dialog& dialog, const char* title) {
    if (!may_drop_game()) return false;
    const auto path = choose_file(dialog, title, false);
    if (!path) return false;
    const bool opened = open_saved_file(*path);
    if (opened) remember_file_folder(*path);
    gs.game_record.file_loaded = -1;
    return opened;
}

}  // namespace

bool menu_file_open_position_Click() {
    return open_with_dialog(tvln_f1.CMDialog1, "Open Tavelin Position File");
}

bool menu_file_open_game_Click() {
    return open_with_dialog(tvln_f1.CMDialog2, "Open Tavelin Entire Game File");
}

}  // namespace tavelin
