/*
 * Shows a question and four clickable answers from the model tvln_f8, with a button below the
 * model's control. The answers are plain labels, so the window filters their events and turns a
 * mouse press into the click handler of the matching model panel.
 */
#include "app/choice_window_widget.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "laws/choice_window.h"

namespace tavelin::qt {

choice_window_widget::choice_window_widget(QWidget* parent) : model_window(tvln_f8, parent) {
    auto& f8 = tvln_f8;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    auto* question = new QLabel(this);
    question->setWordWrap(true);
    bind(f8.Panel3D2, question);
    place(f8.Panel3D2, question);
    // Answers count from 1, as in the model's array; options[0] stays null.
    for (std::size_t i = 1; i < options.size(); ++i) {
        options[i] = new QLabel(this);
        bind(f8.Panel3D1[i], options[i]);
        place(f8.Panel3D1[i], options[i]);
        options[i]->installEventFilter(this);
    }
    auto* ok = new QPushButton(this);
    bind(f8.Command3D2, ok);
    place(f8.Command3D2, ok);
}

void choice_window_widget::sync_from_model() {
    model_window::sync_from_model();
    // Runs after the base class has synchronised, on every synchronisation.
    keep_model_size_and_place();
}

bool choice_window_widget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 1; i < options.size(); ++i) {
            if (watched == options[i]) {
                run_handler(tvln_f8.Panel3D1[i].on_click);
                // Returning true ends the press here, so the label never sees it.
                return true;
            }
        }
    }
    return model_window::eventFilter(watched, event);
}

}  // namespace tavelin::qt
