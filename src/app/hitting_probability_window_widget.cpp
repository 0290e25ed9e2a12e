/*
 * Fills an analysis dialog with the controls of the model tvln_f9, each bound and placed at the
 * model's coordinates.
 */
#include "app/hitting_probability_window_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tools/hitting_probability_window.h"

namespace tavelin::qt {

hitting_probability_window_widget::hitting_probability_window_widget(QWidget* parent)
    : analysis_dialog(tvln_f9, parent) {
    auto& w = tvln_f9;
    for (std::size_t i = 0; i < w.SSOption1.size(); ++i) {
        auto* option = new QRadioButton(this);
        // Binding takes the whole option group and an index, not a single control.
        bind(std::span<ui::option_button>(w.SSOption1), i, option);
        place(w.SSOption1[i], option);
    }
    add<QComboBox>(this, w.Combo1);
    add<QLineEdit>(this, w.Text3);
    add<QLineEdit>(this, w.Text2);
    add<QLabel>(this, w.Label1);
    add<QLineEdit>(this, w.Text1);
    // Each panel is paired with the label of the same index, so Label2 needs at least as many
    // entries as Panel3D1.
    for (std::size_t t = 0; t < w.Panel3D1.size(); ++t) {
        add<QLabel>(this, w.Label2[t]);
        add<QLabel>(this, w.Panel3D1[t]);
    }
    add<QPushButton>(this, w.Command3D2);
}

}  // namespace tavelin::qt
