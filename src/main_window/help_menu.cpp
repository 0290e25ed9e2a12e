#include "main_window/help_menu.h"

#include <filesystem>
#include <string>

#include "foundation/interaction.h"
#include "foundation/texts.h"
#include "main_window/about_window.h"
#include "main_window/main_window.h"
#include "main_window/views.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

const char* const wcf_rules_address = "https://www.worldcroquet.org/";

// A box shown over the lawn leaves it to be drawn again once dismissed, as the Details menu's
// boxes do.
void tell_over_the_lawn(const std::string& text) {
    show_information(text);
    redraw_lawn();
}

// Opens a help file of the program's folder, or tells why it cannot.
void open_help_file(const std::string& file, const std::string& missing_text) {
    const std::string path = platform::program_file(file);
    // With an error code passed in, the test does not throw: a path that cannot be examined counts
    // as missing and ends in the box, as does a folder of that name.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        platform::platform().show_help(path);
        return;
    }
    tell_over_the_lawn(missing_text);
}

}  // namespace

void menu_help_contents_Click() {
    // The text is put together before the call, so the folder is looked up even when the file is
    // there.
    open_help_file("tavelin.hlp", "The TAVELIN help file (tavelin.hlp) could not be found in " +
                                      platform::current_folders().program.string());
}

void menu_help_how_to_use_help_Click() {
    // No file of the program is named here, so there is nothing to look for first.
    platform::platform().show_help_on_help();
}

void menu_help_laws_ca_Click() {
    open_help_file("calaws.hlp", "The croquet laws help file has not yet been completed." + crlf2 +
                                     "Please consult the Croquet Association Rules book.");
}

void menu_help_laws_usca_Click() {
    open_help_file("uscalaws.hlp",
                   "The croquet laws help file has not yet been completed." + crlf2 +
                       "Please consult The Official Rules of the United States Croquet "
                       "Association.");
}

void menu_help_laws_wcf_Click() {
    open_help_file("wcflaws.hlp",
                   "The WCF Golf Rules help file has not yet been completed." + crlf2 +
                       "Please consult the World Croquet Federation Golf Croquet Rules for WCF "
                       "World Championships, which is currently available at " +
                       wcf_rules_address);
}

void menu_help_copyright_Click() {
    tell_over_the_lawn("Copyright Notice" + crlf2 + program_title + crlf +
                       "Copyright (C) 2026 the TAVELIN developers" + crlf + "All rights reserved." +
                       crlf2 +
                       "This program is protected by copyright law and by international treaties." +
                       crlf2 + passing_on_notice);
}

void menu_help_about_tavelin_Click() {
    tvln_f1.mouse_pointer = ui::hourglass_pointer;
    show_about_window();
    // The pointer becomes the default one, whatever it was before the hourglass.
    tvln_f1.mouse_pointer = ui::default_pointer;
}

void connect_help_menu(main_window& window) {
    // The handlers take no window: the About item sets the pointer of tvln_f1, whichever window is
    // passed here.
    window.menu_help_contents.on_click = menu_help_contents_Click;
    window.menu_help_how_to_use_help.on_click = menu_help_how_to_use_help_Click;
    window.menu_help_laws_ca.on_click = menu_help_laws_ca_Click;
    window.menu_help_laws_usca.on_click = menu_help_laws_usca_Click;
    window.menu_help_laws_wcf.on_click = menu_help_laws_wcf_Click;
    window.menu_help_copyright.on_click = menu_help_copyright_Click;
    window.menu_help_about_tavelin.on_click = menu_help_about_tavelin_Click;
}

}  // namespace tavelin
