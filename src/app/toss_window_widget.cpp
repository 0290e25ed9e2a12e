#include "app/toss_window_widget.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "foundation/toss_window.h"

namespace tavelin::qt {

namespace {

// The model places its controls in twips.
QRect pixels_of(const ui::control& control) {
    const auto px = [](double twips) { return static_cast<int>(twips / ui::twips_per_pixel); };
    return {px(control.left), px(control.top), px(control.width), px(control.height)};
}

}  // namespace

toss_window_widget::toss_window_widget(QWidget* parent) : model_window(tvln_f5, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    text = new QLabel(this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    bind(tvln_f5.Panel3D1, text);
    text->installEventFilter(this);
    for (int i = 1; i <= 4; ++i) {
        buttons[i] = new QPushButton(this);
        bind(tvln_f5.ch[i], buttons[i]);
    }
}

void toss_window_widget::sync_from_model() {
    model_window::sync_from_model();
    const auto& toss = tvln_f5;
    setFixedSize(static_cast<int>(toss.width / ui::twips_per_pixel),
                 static_cast<int>(toss.height / ui::twips_per_pixel));
    text->setGeometry(pixels_of(toss.Panel3D1));
    for (int i = 1; i <= 4; ++i) buttons[i]->setGeometry(pixels_of(toss.ch[i]));
}

bool toss_window_widget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text && event->type() == QEvent::MouseButtonDblClick) {
        run_handler(tvln_f5.Panel3D1.on_double_click);
        return true;
    }
    return model_window::eventFilter(watched, event);
}

void toss_window_widget::showEvent(QShowEvent* event) {
    model_window::showEvent(event);
    if (const QScreen* shown_on = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown_on->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace tavelin::qt
