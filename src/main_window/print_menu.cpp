/*
 * Prints the lawn diagram and the position data through a printer job, and opens the printer's
 * set-up. Both print handlers take the same path: a cancelled dialog ends quietly, a failed start
 * shows its error, and otherwise the content goes to the job and end_document decides whether it
 * went through. A job that cannot be finished is aborted before the error box appears.
 */
#include "main_window/print_menu.h"

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"
#include "main_window/main_window.h"
#include "platform/platform.h"
#include "platform/printing.h"
#include "record/file_header.h"
#include "record/position_text.h"

namespace tavelin {

namespace {

void show_critical(const std::string& text) {
    platform::platform().message_box(text, program_title, platform::icon::critical,
                                     platform::buttons::ok);
}

void show_unexpected_error(int error_number) {
    show_critical(unexpected_error_text(make_file_error(error_number)));
}

void show_diagram_error(int error_number) {
    show_critical("Error whilst trying to print lawn diagram" + crlf2 +
                  unexpected_error_text(make_file_error(error_number)));
}

}  // namespace

lawn_diagram_displays shown_displays() {
    const auto& w = tvln_f1;
    lawn_diagram_displays shown;
    shown.centre_x = w.plan_view.centre_x;
    shown.centre_y = w.plan_view.centre_y;
    shown.instruction = w.Label7.caption;
    shown.striker_colour = w.Label3.caption;
    shown.striker_player = w.Label4.caption;
    shown.elapsed_time = w.Label2.caption;
    // Both loops count from 1, so element 0 of these arrays keeps its initial value.
    for (std::size_t b = 1; b <= 4; ++b) shown.clips[b] = w.Panel3D6[b].caption;
    for (std::size_t s = 1; s <= 2; ++s) {
        shown.bisques_shown[s] = w.Panel3D1[s].visible;
        shown.bisques[s] = w.Panel3D1[s].caption;
    }
    return shown;
}

void menu_file_print_lawn_diagram_Click() {
    auto start = platform::printer().start_printing("Print Lawn Diagram");
    if (start.outcome == platform::dialog_outcome::cancelled) return;
    if (start.outcome == platform::dialog_outcome::failed) {
        show_diagram_error(start.error_number);
        return;
    }
    int error_number = 0;
    create_printer_output1(start.job->page(), shown_displays(), error_number);
    if (error_number == 0 && start.job->end_document()) return;
    // Zero here means the drawing succeeded and end_document failed, so the page supplies the
    // number. An error from the drawing itself is kept.
    if (error_number == 0) error_number = start.job->page().error_number();
    // A page half drawn is not sent on, nor left behind in a file.
    start.job->abort();
    show_diagram_error(error_number);
}

void menu_file_print_Click() {
    auto start = platform::printer().start_printing("Print Tavelin Position File");
    if (start.outcome == platform::dialog_outcome::cancelled) return;
    if (start.outcome == platform::dialog_outcome::failed) {
        show_unexpected_error(start.error_number);
        return;
    }
    // Both texts are built again at each printing, before they are read below.
    build_file_header();
    create_position_record();
    const auto& record = gs.game_record;
    std::vector<std::string> lines = split_lines(record.header_text);
    // The header lines come first. The second list is a temporary that lives until the loop ends,
    // so its lines can be moved out instead of copied.
    for (auto& line : split_lines(record.position_text)) lines.push_back(std::move(line));
    start.job->print_lines(lines);
    if (start.job->end_document()) return;
    const int error_number = start.job->page().error_number();
    start.job->abort();
    show_unexpected_error(error_number);
}

void menu_file_print_setup_Click() {
    int error_number = 0;
    // Only a failure is reported; accepting and cancelling both end silently.
    if (platform::printer().print_setup("Print Setup", error_number) ==
        platform::dialog_outcome::failed)
        show_unexpected_error(error_number);
}

}  // namespace tavelin
