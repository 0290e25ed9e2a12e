/*
 * Builds a fixed-size dialog of three framed groups stacked above a row of two buttons, and ties
 * its widgets to the controls of tvln_f16 through bind. Two lambdas make the repeated pieces, a
 * labelled line edit and a check box, and the constructor puts the rest together from top to
 * bottom. The class keeps no pointers to its widgets, so later changes reach them only through
 * model_window.
 */
#include "app/rendered_options_window_widget.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "views3d/rendered_options_window.h"

namespace tavelin::qt {

rendered_options_window_widget::rendered_options_window_widget(QWidget* parent)
    : model_window(tvln_f16, parent) {
    auto& f16 = tvln_f16;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // A framed group of rows: each box beside the panel that names it.
    const auto add_row = [this, &f16](QFormLayout* rows, std::size_t box, std::size_t panel) {
        // The widgets start without a parent and get one when their layout is set on a frame or on
        // the window; one left out of the layouts would neither appear in the dialog nor be
        // deleted with it.
        auto* label = new QLabel;
        bind(f16.SSPanel1[panel], label);
        auto* edit = new QLineEdit;
        bind(f16.Text1[box], edit);
        rows->addRow(label, edit);
    };
    const auto add_check = [this](QVBoxLayout* column, ui::check_box& model) {
        auto* check = new QCheckBox;
        bind(model, check);
        column->addWidget(check);
    };

    auto* light = new QVBoxLayout;
    add_check(light, f16.SSCheck1[0]);
    add_check(light, f16.SSCheck1[1]);
    auto* light_rows = new QFormLayout;
    add_row(light_rows, 0, 0);
    add_row(light_rows, 1, 1);
    // Box and panel numbers part here: box 2 belongs to panel 4 and box 3 to panel 5, while the
    // next group pairs boxes 4 and 5 with panels 3 and 2.
    add_row(light_rows, 2, 4);
    add_row(light_rows, 3, 5);
    light->addLayout(light_rows);
    auto* reset = new QPushButton;
    bind(f16.SSCommand3, reset);
    light->addWidget(reset);
    auto* light_frame = new QGroupBox;
    light_frame->setLayout(light);
    bind(f16.SSFrame1, light_frame);

    auto* detail_rows = new QFormLayout;
    add_row(detail_rows, 4, 3);
    add_row(detail_rows, 5, 2);
    auto* detail_frame = new QGroupBox;
    detail_frame->setLayout(detail_rows);
    bind(f16.SSFrame2, detail_frame);

    auto* other = new QVBoxLayout;
    add_check(other, f16.SSCheck2);
    auto* other_rows = new QFormLayout;
    add_row(other_rows, 6, 6);
    other->addLayout(other_rows);
    auto* other_frame = new QGroupBox;
    other_frame->setLayout(other);
    bind(f16.SSFrame3, other_frame);

    auto* buttons = new QHBoxLayout;
    for (auto* button_model : {&f16.SSCommand1, &f16.SSCommand2}) {
        auto* button = new QPushButton;
        bind(*button_model, button);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(light_frame);
    layout->addWidget(detail_frame);
    layout->addWidget(other_frame);
    layout->addLayout(buttons);
}

}  // namespace tavelin::qt
