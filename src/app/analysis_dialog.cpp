/*
 * Gives an analysis window its fixed size and font from the model's measurements, and centres it
 * each time it is shown.
 */
#include "app/analysis_dialog.h"

#include "platform/qt/fonts.h"

namespace tavelin::qt {

analysis_dialog::analysis_dialog(ui::window_model& model, QWidget* parent)
    : model_window(model, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(nearest_font("MS Sans Serif", 8.25, true));
    // The model's height includes the title bar.
    constexpr double title_bar = 400;  // twips
    // Qt's size leaves out the title bar, so a model 6400 twips high gets 6000 twips of content,
    // cut to whole pixels.
    setFixedSize(static_cast<int>(model.width / ui::twips_per_pixel),
                 static_cast<int>((model.height - title_bar) / ui::twips_per_pixel));
}

void analysis_dialog::showEvent(QShowEvent* event) {
    model_window::showEvent(event);
    centre_on_screen(*this);
}

}  // namespace tavelin::qt
