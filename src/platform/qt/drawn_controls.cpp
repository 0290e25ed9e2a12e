/*
 * Paints a simple shape and lays out a pair of arrow buttons, both fitted to the widget's current
 * size. A new form or fill only schedules a repaint, and paintEvent draws from the stored values;
 * the arrows are placed again at each resize.
 */
#include "platform/qt/drawn_controls.h"

#include <QPainter>
#include <QToolButton>

#include "platform/qt/image_canvas.h"

namespace tavelin::qt {

shape_widget::shape_widget(QWidget* parent) : QWidget(parent) {}

void shape_widget::show_shape(int new_form, long new_fill) {
    if (form == new_form && fill == new_fill) return;
    form = new_form;
    fill = new_fill;
    update();
}

void shape_widget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    if (fill != ui::default_colour) painter.setBrush(colour_of(fill));
    // A one-pixel pen draws the right and bottom sides just past the rectangle, so it is made one
    // smaller: a widget 20 wide has its outline on columns 0 and 19.
    QRect area = rect().adjusted(0, 0, -1, -1);
    if (form == ui::shape::square || form == ui::shape::circle) {
        const int side = std::min(area.width(), area.height());
        area = QRect(area.center() - QPoint(side / 2, side / 2), QSize(side, side));
    }
    if (form == ui::shape::oval || form == ui::shape::circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(area);
    } else {
        painter.drawRect(area);
    }
}

spin_arrows::spin_arrows(QWidget* parent)
    : QWidget(parent), up_button(new QToolButton(this)), down_button(new QToolButton(this)) {
    up_button->setAutoRepeat(true);
    down_button->setAutoRepeat(true);
}

void spin_arrows::resizeEvent(QResizeEvent*) {
    const bool across = width() > height();
    up_button->setArrowType(across ? Qt::RightArrow : Qt::UpArrow);
    down_button->setArrowType(across ? Qt::LeftArrow : Qt::DownArrow);
    if (across) {
        // The second button takes what the halving leaves over, so no gap remains: a width of 15
        // splits into 7 and 8.
        down_button->setGeometry(0, 0, width() / 2, height());
        up_button->setGeometry(width() / 2, 0, width() - width() / 2, height());
    } else {
        up_button->setGeometry(0, 0, width(), height() / 2);
        down_button->setGeometry(0, height() / 2, width(), height() - height() / 2);
    }
}

}  // namespace tavelin::qt
