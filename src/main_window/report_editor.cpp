/*
 * Lets the user edit the game's report, date and venue in a modal window that works on copies.
 * Activating the window fills its text boxes from gs.game_report; OK writes them back if none
 * contains the header's end marker, while Cancel hides the window and leaves the stored report
 * alone. The constructor names the controls and wires the handlers, which reach the window through
 * the global tvln_f15.
 */
#include "main_window/report_editor.h"

#include <string>

#include "foundation/game_state.h"
#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "record/text_layouts.h"

namespace tavelin {

report_editor tvln_f15;

namespace {

constexpr const char* design_caption = "Edit Report";
// Ends a file header; a line of the report, its date or its location that begins with it would
// end the header there.
constexpr const char* header_end_marker = "==========";

// Each activation refills the boxes from the stored report, so text abandoned with Cancel does not
// come back when the window is next activated.
void report_Form_Activate() {
    auto& window = tvln_f15;
    const auto& report = gs.game_report;
    window.Text1.text = report.report_text;
    window.Text2.text = report.report_date;
    window.Text3.text = report.report_venue;
    window.set_focus(window.Text1);
}

void report_OK_Click() {
    auto& window = tvln_f15;
    // All three boxes are searched before anything is stored, so a refusal leaves the report
    // unchanged and the window open for correction. The search covers the whole text, not just
    // line starts: "a ==========" is refused too, while nine equals signs pass.
    for (const auto* box : {&window.Text1, &window.Text2, &window.Text3}) {
        if (box->text.find(header_end_marker) != std::string::npos) {
            show_warning("Please avoid the use of '==========' in your report.");
            return;
        }
    }
    auto& report = gs.game_report;
    report.report_text = std::string(trimmed_blanks(window.Text1.text));
    report.report_date = std::string(trimmed_blanks(window.Text2.text));
    report.report_venue = std::string(trimmed_blanks(window.Text3.text));
    ui::hide_form(window);
}

void copy_to_clipboard() {
    const auto& window = tvln_f15;
    // Takes the boxes as they stand, including edits not yet accepted with OK: date, then
    // location, then report.
    platform::platform().set_clipboard_text(window.Text2.text + crlf2 + window.Text3.text + crlf2 +
                                            window.Text1.text);
}

}  // namespace

report_editor::report_editor() {
    name = "tvln_f15";
    width = 7200;
    height = 5400;
    Frame3D1.name = "Frame3D1";
    Frame3D1.caption = "Report";
    ui::name_control_array(SSPanel1, "SSPanel1");
    SSPanel1[0].caption = "Location:";
    SSPanel1[1].caption = "Date and time:";
    Text2.name = "Text2";
    Text2.max_length = 100;
    Text3.name = "Text3";
    Text3.max_length = 100;
    Text1.name = "Text1";
    Text1.multi_line = true;
    SSCommand2.name = "SSCommand2";
    SSCommand2.caption = "&Cancel";
    SSCommand2.tooltip = "Close this form without making any of the changes";
    SSCommand3.name = "SSCommand3";
    SSCommand3.caption = "Copy to Clipboard";
    SSCommand1.name = "SSCommand1";
    SSCommand1.caption = "&OK";

    on_load = [] { tvln_f15.caption = program_title + " - " + design_caption; };
    on_activate = report_Form_Activate;
    SSCommand1.on_click = report_OK_Click;
    SSCommand2.on_click = [] { ui::hide_form(tvln_f15); };
    SSCommand3.on_click = copy_to_clipboard;
    on_query_unload = [](int&) {
        show_warning("The report has not been changed.");
        tvln_f15.loaded = false;
    };
}

void menu_options_edit_report_Click() {
    ui::show_form_modal(tvln_f15);
}

}  // namespace tavelin
