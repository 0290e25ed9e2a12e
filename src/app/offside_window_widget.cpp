/*
 * Builds the dialog for tvln_f11 and binds each widget to its control as it is created. Inside one
 * frame, indices 1 to 4 each get a name, a check box and a box of radio buttons. After every sync
 * the window takes the model's size and place again.
 */
#include "app/offside_window_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "laws/offside_window.h"
#include "platform/qt/fonts.h"

namespace tavelin::qt {

offside_window_widget::offside_window_widget(QWidget* parent) : model_window(tvln_f11, parent) {
    auto& f11 = tvln_f11;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The face the window was laid out for: the headings fill their panels in it.
    setFont(nearest_font("MS Sans Serif", 8.25, true));
    auto* frame = new QGroupBox(this);
    bind(f11.SSFrame1, frame);
    place(f11.SSFrame1, frame);
    for (auto* heading : {&f11.SSPanel2, &f11.SSPanel3}) {
        auto* label = new QLabel(frame);
        label->setWordWrap(true);
        bind(*heading, label);
        place(*heading, label);
    }
    for (std::size_t d = 1; d <= 4; ++d) {
        auto* name = new QLabel(frame);
        bind(f11.SSPanel1[d], name);
        place(f11.SSPanel1[d], name);
        auto* returned = new QCheckBox(frame);
        bind(f11.Check1[d], returned);
        place(f11.Check1[d], returned);
        auto* points = new QGroupBox(frame);
        bind(f11.Frame1[d], points);
        place(f11.Frame1[d], points);
        // The group is fetched per index and its size sets the number of buttons. They are
        // children of this index's own box, so their places count from its corner and a choice in
        // one box leaves the other three alone.
        const auto group = f11.halfway_points(static_cast<int>(d));
        for (std::size_t i = 0; i < group.size(); ++i) {
            auto* point = new QRadioButton(points);
            bind(group, i, point);
            place(group[i], point);
        }
    }
    auto* ok = new QPushButton(this);
    bind(f11.SSCommand1, ok);
    place(f11.SSCommand1, ok);
}

void offside_window_widget::sync_from_model() {
    model_window::sync_from_model();
    keep_model_size_and_place();
}

}  // namespace tavelin::qt
