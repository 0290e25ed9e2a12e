#pragma once
// The Help menu of the main window: the help files, the copyright notice and the About window.

namespace tavelin {

struct main_window;

void menu_help_contents_Click();
void menu_help_how_to_use_help_Click();
void menu_help_laws_ca_Click();
void menu_help_laws_usca_Click();
void menu_help_laws_wcf_Click();
void menu_help_copyright_Click();
void menu_help_about_tavelin_Click();

// Gives the Help menu's items their handlers.
void connect_help_menu(main_window& window);

}  // namespace tavelin
