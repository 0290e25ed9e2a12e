/*
 * Builds the comment editor's widgets and binds them to the model tvln_f14, which supplies their
 * state and handlers. Everything sits in one frame with its own grid, and the window's outer
 * layout holds just that frame, so the contents follow the window's size.
 */
#include "app/comment_editor_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "main_window/comment_editor.h"

namespace tavelin::qt {

comment_editor_widget::comment_editor_widget(QWidget* parent) : model_window(tvln_f14, parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto& w = tvln_f14;
    auto* frame = new QGroupBox;
    auto* number_label = new QLabel;
    auto* number = new QLabel;
    number->setFrameShape(QFrame::Panel);
    number->setFrameShadow(QFrame::Sunken);
    auto* pause_back = new QCheckBox;
    auto* pause_play = new QCheckBox;
    auto* pause_forward = new QCheckBox;
    auto* comment = new QPlainTextEdit;
    auto* remove = new QPushButton;
    auto* cancel = new QPushButton;
    auto* ok = new QPushButton;
    ok->setDefault(true);

    bind(w.Frame3D1, frame);
    bind(w.SSPanel1, number_label);
    bind(w.SSPanel2, number);
    bind(w.SSCheck1, pause_back);
    bind(w.SSCheck2, pause_play);
    bind(w.SSCheck3, pause_forward);
    bind_editable(w.Text1, comment);
    bind(w.SSCommand3, remove);
    bind(w.SSCommand2, cancel);
    bind(w.SSCommand1, ok);

    // Ownership follows the two layouts: this one makes the controls children of the frame, and
    // the outer one makes the frame a child of the window.
    auto* inside = new QGridLayout(frame);
    inside->addWidget(number_label, 0, 0);
    inside->addWidget(number, 0, 1);
    inside->addWidget(pause_back, 1, 0, 1, 3);
    inside->addWidget(pause_play, 2, 0, 1, 3);
    inside->addWidget(pause_forward, 3, 0, 1, 3);
    // The text spans all three columns, matching the row of three buttons beneath it.
    inside->addWidget(comment, 4, 0, 1, 3);
    inside->addWidget(remove, 5, 0);
    inside->addWidget(cancel, 5, 1);
    inside->addWidget(ok, 5, 2);
    // Escape acts through the same control as the cancel button.
    press_on_escape(w.SSCommand2);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    // This is a starting size, not a fixed one, so the window can still be resized.
    resize(static_cast<int>(w.width / ui::twips_per_pixel),
           static_cast<int>(w.height / ui::twips_per_pixel));
}

}  // namespace tavelin::qt
