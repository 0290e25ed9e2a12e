/*
 * Wraps the common file dialog so that callers get either a path or nothing, and carries the
 * folder of a successful file over to both dialogs of the main window.
 */
#include "main_window/file_dialogs.h"

#include <filesystem>

#include "foundation/number_text.h"
#include "foundation/texts.h"
#include "main_window/main_window.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace tavelin {

namespace {

// The classic number of a common dialog's own failure.
constexpr int dialog_failure_error = 32751;

}  // namespace

std::optional<std::string> choose_file(ui::common_dialog& dialog, const char* title, bool save) {
    dialog.dialog_title = title;
    // Clearing the name keeps the path of an earlier choice from being carried into this one.
    dialog.file_name.clear();
    std::string failure;
    auto& services = platform::platform();
    switch (services.show_file_dialog(dialog, save, failure)) {
        case platform::dialog_outcome::cancelled:
            return std::nullopt;
        case platform::dialog_outcome::failed:
            // The number is fixed, so only the failure text tells one cause from another.
            services.message_box(
                "Unexpected error #" + number_text(dialog_failure_error) + " occurred: " + failure,
                program_title, platform::icon::critical, platform::buttons::ok);
            return std::nullopt;
        case platform::dialog_outcome::accepted:
            break;
    }
    return dialog.file_name;
}

// To be called only after the file was really read or written. If the folder does not qualify,
// both dialogs keep their previous one.
void remember_file_folder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!platform::is_plain_folder(folder)) return;
    tvln_f1.CMDialog1.initial_folder = folder.string();
    tvln_f1.CMDialog2.initial_folder = folder.string();
}

}  // namespace tavelin
