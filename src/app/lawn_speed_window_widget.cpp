/*
 * Builds the window in its constructor alone: each control of tvln_f10 gets one widget through
 * add, with the captions, boxes and lists inside the group box of Frame1 and the two buttons
 * directly on the dialog.
 */
#include "app/lawn_speed_window_widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tools/lawn_speed_window.h"

namespace tavelin::qt {

lawn_speed_window_widget::lawn_speed_window_widget(QWidget* parent)
    : analysis_dialog(tvln_f10, parent) {
    auto& w = tvln_f10;
    auto* frame = add<QGroupBox>(this, w.Frame1);
    add<QLabel>(frame, w.Label1);
    add<QComboBox>(frame, w.Combo1);
    // Text1 sets the count, so Label2 needs at least as many entries.
    for (std::size_t i = 0; i < w.Text1.size(); ++i) {
        // The long captions take two lines beside their boxes.
        add<QLabel>(frame, w.Label2[i])->setWordWrap(true);
        add<QLineEdit>(frame, w.Text1[i]);
    }
    add<QLabel>(frame, w.Label3);
    add<QComboBox>(frame, w.Combo2);
    add<QLabel>(frame, w.Label4)->setWordWrap(true);
    add<QLabel>(frame, w.Panel3D1[7]);
    add<QPushButton>(this, w.SSCommand2);
    add<QPushButton>(this, w.SSCommand1);
}

}  // namespace tavelin::qt
