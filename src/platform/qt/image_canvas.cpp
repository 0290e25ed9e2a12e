#include "platform/qt/image_canvas.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <vector>

#include "platform/controls.h"

namespace tavelin::qt {

namespace {

QPoint point_of(ui::pixel_point p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// The centre of a pixel: a line or outline through it lights exactly that pixel.
QPointF centre_of(ui::pixel_point p) {
    return {static_cast<double>(p.x) + 0.5, static_cast<double>(p.y) + 0.5};
}

// The pixels from one corner to the other, both included, whichever way round they come.
QRect rect_between(ui::pixel_point a, ui::pixel_point b) {
    return QRect(
        QPoint(static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y))),
        QPoint(static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))));
}

Qt::PenStyle style_of(ui::draw_style style) {
    switch (style) {
        case ui::draw_style::dash:
            return Qt::DashLine;
        case ui::draw_style::dot:
            return Qt::DotLine;
        case ui::draw_style::solid:
            break;
    }
    return Qt::SolidLine;
}

}  // namespace

QColor colour_of(long colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

image_canvas::image_canvas() {
    resize(QSize(1, 1), 1);
}

void image_canvas::resize(QSize logical_size, qreal device_pixel_ratio) {
    logical = logical_size.expandedTo(QSize(1, 1));
    image = QImage(logical * device_pixel_ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::black);
    ++changes;
}

void image_canvas::begin(QPainter& painter) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    ++changes;
}

void image_canvas::set_pen(QPainter& painter, const pen& outline) const {
    QPen line(colour_of(outline.colour), outline.width, style_of(outline.style));
    line.setCosmetic(outline.width <= 1);
    painter.setPen(line);
}

void image_canvas::fill_all(long colour) {
    image.fill(colour_of(colour));
    ++changes;
}

void image_canvas::draw_line(ui::pixel_point from, ui::pixel_point to, const pen& outline) {
    QPainter painter;
    begin(painter);
    set_pen(painter, outline);
    painter.drawLine(centre_of(from), centre_of(to));
}

void image_canvas::draw_box(ui::pixel_point corner1, ui::pixel_point corner2, const pen& outline,
                            long fill) {
    QPainter painter;
    begin(painter);
    const QRect box = rect_between(corner1, corner2);
    if (fill != ui::default_colour) painter.fillRect(box, colour_of(fill));
    set_pen(painter, outline);
    // An outline through the corner pixels, inside what the filled box covers.
    painter.drawRect(
        QRectF(centre_of({box.left(), box.top()}), QSizeF(box.width() - 1, box.height() - 1)));
}

void image_canvas::draw_circle(ui::pixel_point centre, long radius, const pen& outline, long fill) {
    draw_ellipse(centre, radius, radius, outline, fill);
}

void image_canvas::draw_ellipse(ui::pixel_point centre, long x_radius, long y_radius,
                                const pen& outline, long fill) {
    QPainter painter;
    begin(painter);
    set_pen(painter, outline);
    painter.setBrush(fill == ui::default_colour ? QBrush(Qt::NoBrush) : QBrush(colour_of(fill)));
    painter.drawEllipse(centre_of(centre), static_cast<int>(std::max(x_radius, 0L)),
                        static_cast<int>(std::max(y_radius, 0L)));
}

void image_canvas::draw_point(ui::pixel_point at, long colour) {
    QPainter painter;
    begin(painter);
    painter.fillRect(QRect(point_of(at), QSize(1, 1)), colour_of(colour));
}

void image_canvas::draw_polygon(std::span<const ui::pixel_point> corners, const pen& outline,
                                long fill) {
    QPolygonF shape;
    for (const auto& corner : corners) shape << centre_of(corner);
    QPainter painter;
    begin(painter);
    set_pen(painter, outline);
    painter.setBrush(fill == ui::default_colour ? QBrush(Qt::NoBrush) : QBrush(colour_of(fill)));
    painter.drawPolygon(shape, Qt::WindingFill);
}

void image_canvas::draw_text(ui::pixel_point at, const std::string& words, long colour) {
    QPainter painter;
    begin(painter);
    painter.setFont(font);
    painter.setPen(colour_of(colour));
    painter.drawText(QRect(point_of(at), QSize(pixel_width(), pixel_height())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromStdString(words));
}

}  // namespace tavelin::qt
