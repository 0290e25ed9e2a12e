/*
 * Lays out a dialog with a message and up to four buttons, sized from the model's twips but
 * widened where the captions need more room. The constructor makes and binds the widgets,
 * sync_from_model works out their geometry afresh on each sync, and the event filter passes a
 * double click on the message to the model.
 */
#include "app/toss_window_widget.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "foundation/toss_window.h"

namespace tavelin::qt {

namespace {

// The model places its controls in twips.
int pixels(double twips) {
    return static_cast<int>(twips / ui::twips_per_pixel);
}

QRect pixels_of(const ui::control& control) {
    return {pixels(control.left), pixels(control.top), pixels(control.width),
            pixels(control.height)};
}

QRect pixels_of(const ui::window_model& window) {
    return {0, 0, pixels(window.width), pixels(window.height)};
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
    // The model's buttons are used from 1 to 4, so element 0 of the array stays null.
    for (int i = 1; i <= 4; ++i) {
        buttons[i] = new QPushButton(this);
        bind(tvln_f5.ch[i], buttons[i]);
    }
}

void toss_window_widget::sync_from_model() {
    model_window::sync_from_model();
    const auto& toss = tvln_f5;
    // The model's sizes suit the original small font; captions wider than their buttons widen
    // all the buttons, and the window with them, keeping everything centred.
    int button_width = 0;
    for (int i = 1; i <= 4; ++i) {
        // A hidden button does not count towards the common width, however long its caption.
        if (!toss.ch[i].visible) continue;
        button_width =
            std::max({button_width, pixels_of(toss.ch[i]).width(), buttons[i]->sizeHint().width()});
    }
    // The 40 leaves at least 20 pixels on either side: a model 180 wide whose widest button needs
    // 200 gives a window of 240, with the buttons at x = 20.
    const int width = std::max(pixels_of(toss).width(), button_width + 40);
    setFixedSize(width, pixels_of(toss).height());
    // The message takes up all the extra width, so its margins to the window's edges stay as the
    // model has them.
    text->setGeometry(pixels_of(toss.Panel3D1).adjusted(0, 0, width - pixels_of(toss).width(), 0));
    for (int i = 1; i <= 4; ++i) {
        const QRect place = pixels_of(toss.ch[i]);
        buttons[i]->setGeometry((width - button_width) / 2, place.top(), button_width,
                                place.height());
    }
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
    centre_on_screen(*this);
}

}  // namespace tavelin::qt
