/*
 * Builds a fixed-size dialog with one framed drop-down list above two buttons, ties each widget to
 * its control in tvln_f12 through bind, and leaves the rest to model_window.
 */
#include "app/speedup_window_widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/speedup_window.h"

namespace tavelin::qt {

speedup_window_widget::speedup_window_widget(QWidget* parent) : model_window(tvln_f12, parent) {
    auto& f12 = tvln_f12;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* list = new QComboBox;
    bind(f12.Combo1, list);
    auto* framed = new QVBoxLayout;
    framed->addWidget(list);
    auto* frame = new QGroupBox;
    frame->setLayout(framed);
    bind(f12.Frame1, frame);

    auto* buttons = new QHBoxLayout;
    // The list holds pointers, since a braced list of the controls themselves would copy them and
    // bind would be given the copies.
    for (auto* button_model : {&f12.SSCommand1, &f12.SSCommand2}) {
        auto* button = new QPushButton;
        bind(*button_model, button);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

}  // namespace tavelin::qt
