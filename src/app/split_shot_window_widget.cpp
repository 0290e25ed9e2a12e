/*
 * Shows the split-shot dialog with a picture for each of two sides, and turns mouse events on a
 * picture into calls of its control's handlers. The model draws on the canvas inside each
 * diagram_view, which the window lends it at the end of its constructor and takes back in its
 * destructor. Each sync compares the canvas revision with the one last shown, so an unchanged
 * picture asks for no repaint.
 */
#include "app/split_shot_window_widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "tools/split_shot_window.h"

namespace tavelin::qt {

diagram_view::diagram_view(ui::picture_box& control, QWidget* parent)
    : QWidget(parent), box(control) {
    setCursor(Qt::CrossCursor);
    picture.set_font(font());
    const QSize size(static_cast<int>(control.width / ui::twips_per_pixel),
                     static_cast<int>(control.height / ui::twips_per_pixel));
    setFixedSize(size);
    picture.resize(size, devicePixelRatioF());
}

void diagram_view::show_changes() {
    if (picture.revision() == shown_revision) return;
    shown_revision = picture.revision();
    update();
}

void diagram_view::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture.picture());
    // A repaint the system asks for counts as showing too, so the next sync need not ask again.
    shown_revision = picture.revision();
}

void diagram_view::pass_mouse(const QMouseEvent& event, int button,
                              const std::function<void(int, int, double, double)>& handler) {
    if (!handler) return;
    const auto& scale = picture.scale();
    const QPointF at = event.position();
    // The position becomes a fraction of the widget and then a point in the picture's scale: with
    // a scale that starts at -5 and is 10 wide, pixel 50 of 200 gives -5 + 50 / 200 * 10 = -2.5.
    const double x = scale.left + at.x() / width() * scale.width;
    const double y = scale.top + at.y() / height() * scale.height;
    const int shift = shift_of(event.modifiers());
    run_handler([&handler, button, shift, x, y] { handler(button, shift, x, y); });
}

void diagram_view::mousePressEvent(QMouseEvent* event) {
    pass_mouse(*event, mouse_button_of(event->button()), box.on_mouse_down);
}

void diagram_view::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button of its own, so the buttons held down are passed instead.
    pass_mouse(*event, mouse_button_of(event->buttons()), box.on_mouse_move);
}

split_shot_window_widget::split_shot_window_widget(QWidget* parent)
    : analysis_dialog(tvln_f6, parent) {
    auto& w = tvln_f6;
    for (std::size_t side = 0; side < 2; ++side) {
        auto* frame = add<QGroupBox>(this, w.Frame1[side]);
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t i = side * 3 + k;
            add<QLabel>(frame, w.Label1[i]);
            add<QLineEdit>(frame, w.Text1[i]);
            add<QLabel>(frame, w.Label2[i]);
            add<QLabel>(frame, w.Panel3D2[i]);
        }
        add<QPushButton>(frame, w.SSCommand1[side]);
    }
    for (auto* picture : {&w.Picture1, &w.Picture2}) {
        auto* view = new diagram_view(*picture, this);
        bind(*picture, view);
        place(*picture, view);
        diagrams[picture == &w.Picture1 ? 0 : 1] = view;
    }
    add<QLabel>(this, w.Label3);
    add<QComboBox>(this, w.Combo1);
    add<QPushButton>(this, w.Command3D1);
    for (int side = 0; side < 2; ++side)
        w.attach_diagram(side, &diagrams[static_cast<std::size_t>(side)]->surface());
}

split_shot_window_widget::~split_shot_window_widget() {
    // The views are child widgets, deleted after this body has run, so the model must let go of
    // their canvases first.
    for (int side = 0; side < 2; ++side) tvln_f6.attach_diagram(side, nullptr);
}

void split_shot_window_widget::sync_from_model() {
    model_window::sync_from_model();
    for (auto* diagram : diagrams) diagram->show_changes();
}

}  // namespace tavelin::qt
