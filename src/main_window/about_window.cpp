/*
 * Fills and runs a small modal dialog. The constructor sets names, fixed captions and handlers;
 * the load handler adds the texts that depend on the program or the screen. Handlers reach the
 * window through the global tvln_f7, so they still act on the right object after a fresh one is
 * assigned to it.
 */
#include "main_window/about_window.h"

#include <cstdint>
#include <string>

#include "foundation/texts.h"
#include "platform/platform.h"
#include "platform/windows.h"

namespace tavelin {

about_window tvln_f7;

// The extern declaration in the header gives this const pointer external linkage; without it the
// name would be local to this unit.
const char* const passing_on_notice =
    "You may give copies of this program to others free of charge, provided that it is passed "
    "on whole and unchanged.";

namespace {

constexpr int key_return = 13;
constexpr int key_escape = 27;

// Two to the power of the colour depth, so 24 bits give "16777216".
std::string colour_count_text(int bits_per_pixel) {
    const int planes = 1;
    const int bits = bits_per_pixel * planes;
    // A shift by a negative count or by 64 or more is undefined for a 64-bit value, so such depths
    // yield "0".
    if (bits <= 0 || bits >= 64) return "0";
    return std::to_string(std::uint64_t{1} << bits);
}

void about_Form_Load() {
    auto& window = tvln_f7;
    auto& services = platform::platform();
    window.caption = "About " + program_title;
    window.lblTitle.caption = program_title;
    // Despite its name, this label holds the ownership notice.
    window.lblVersion.caption = ownership_notice;
    const auto screen = services.screen_size_pixels();
    window.lblDescription.caption =
        "A simulator, coach and opponent for the lawn game of croquet: singles and doubles under "
        "the Association laws, the American six-wicket laws and the WCF Golf Croquet rules." +
        crlf2 + "Screen resolution: " + std::to_string(screen.width) + " x " +
        std::to_string(screen.height) + crlf + colour_count_text(services.screen_colour_bits()) +
        " colours";
    window.lblDisclaimer.caption = passing_on_notice;
}

void cmdOK_Click() {
    ui::hide_form(tvln_f7);
}

// The message appears only when the platform reports that the tool did not start.
void StartSysInfo() {
    if (platform::platform().start_system_information()) return;
    platform::platform().message_box("System Information Is Unavailable At This Time",
                                     program_title, platform::icon::none, platform::buttons::ok);
}

}  // namespace

about_window::about_window() {
    name = "tvln_f7";
    width = 5730;
    height = 5175;
    picIcon.name = "picIcon";
    lblTitle.name = "lblTitle";
    lblVersion.name = "lblVersion";
    lblDescription.name = "lblDescription";
    lblDisclaimer.name = "lblDisclaimer";
    cmdOK.name = "cmdOK";
    cmdOK.caption = "OK";
    cmdSysInfo.name = "cmdSysInfo";
    cmdSysInfo.caption = "&System Info...";
    on_load = about_Form_Load;
    cmdOK.on_click = cmdOK_Click;
    cmdSysInfo.on_click = StartSysInfo;
    // OK is both the default and the cancel button.
    on_key_down = [](int& key_code, int) {
        if (key_code == key_return || key_code == key_escape) cmdOK_Click();
    };
}

void show_about_window() {
    // Assigned before showing, so captions and handlers start from the constructor's values each
    // time.
    tvln_f7 = about_window{};
    ui::show_form_modal(tvln_f7);
}

}  // namespace tavelin
