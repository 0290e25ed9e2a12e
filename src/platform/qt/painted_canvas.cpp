/*
 * Turns the canvas's drawing calls into QPainter calls. Each shape wraps its painting in a lambda
 * and hands it to paint(), which the surface implements by running it on a painter of its own. The
 * pen, brush and font that a shape needs are set inside its lambda, so no shape relies on what an
 * earlier one left behind. Lines and outlines run through pixel centres, while points, fills and
 * text start at pixel corners. A fill of ui::default_colour leaves the inside unpainted.
 */
#include "platform/qt/painted_canvas.h"

#include <QPolygon>
#include <algorithm>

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
    // QRect made from two points includes both: corners (7,2) and (3,5) give left 3, top 2, width
    // 5 and height 4.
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

QBrush brush_of(long fill) {
    return fill == ui::default_colour ? QBrush(Qt::NoBrush) : QBrush(colour_of(fill));
}

}  // namespace

// The lowest byte is red, the next green and the third blue: 0xFF8040 gives red 64, green 128,
// blue 255. Higher bits are ignored.
QColor colour_of(long colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

namespace {

void set_pen(QPainter& painter, long colour, int width, ui::draw_style style) {
    QPen line(colour_of(colour), width, style_of(style));
    // A pen of width 1 or less stays one device pixel wide whatever the painter's scale; wider
    // pens grow with it.
    line.setCosmetic(width <= 1);
    painter.setPen(line);
}

}  // namespace

void painted_canvas::draw_line(ui::pixel_point from, ui::pixel_point to, const pen& outline) {
    paint([&](QPainter& painter) {
        set_pen(painter, outline.colour, outline.width, outline.style);
        painter.drawLine(centre_of(from), centre_of(to));
    });
}

void painted_canvas::draw_box(ui::pixel_point corner1, ui::pixel_point corner2, const pen& outline,
                              long fill) {
    paint([&](QPainter& painter) {
        const QRect box = rect_between(corner1, corner2);
        // The fill comes first so that the outline lies on top of it.
        if (fill != ui::default_colour) painter.fillRect(box, colour_of(fill));
        set_pen(painter, outline.colour, outline.width, outline.style);
        // An outline through the corner pixels, inside what the filled box covers.
        painter.setBrush(Qt::NoBrush);
        // One less than the pixel count, as it runs between centres: pixels 3 to 7 are 5 wide, and
        // the outline goes from 3.5 to 7.5.
        painter.drawRect(
            QRectF(centre_of({box.left(), box.top()}), QSizeF(box.width() - 1, box.height() - 1)));
    });
}

void painted_canvas::draw_circle(ui::pixel_point centre, long radius, const pen& outline,
                                 long fill) {
    draw_ellipse(centre, radius, radius, outline, fill);
}

void painted_canvas::draw_ellipse(ui::pixel_point centre, long x_radius, long y_radius,
                                  const pen& outline, long fill) {
    paint([&](QPainter& painter) {
        set_pen(painter, outline.colour, outline.width, outline.style);
        painter.setBrush(brush_of(fill));
        // A negative radius counts as 0. With radius 3 about x 10 the outline runs from 7.5 to
        // 13.5, through pixels 7 and 13.
        painter.drawEllipse(centre_of(centre), static_cast<int>(std::max(x_radius, 0L)),
                            static_cast<int>(std::max(y_radius, 0L)));
    });
}

void painted_canvas::draw_point(ui::pixel_point at, long colour) {
    paint([&](QPainter& painter) {
        // Filled as a square of one pixel, so no pen width or style affects it.
        painter.fillRect(QRect(point_of(at), QSize(1, 1)), colour_of(colour));
    });
}

void painted_canvas::draw_polygon(std::span<const ui::pixel_point> corners, const pen& outline,
                                  long fill) {
    QPolygonF shape;
    for (const auto& corner : corners) shape << centre_of(corner);
    paint([&](QPainter& painter) {
        set_pen(painter, outline.colour, outline.width, outline.style);
        painter.setBrush(brush_of(fill));
        // Parts that the outline winds round twice in the same direction are filled too, where the
        // odd-even rule would leave holes.
        painter.drawPolygon(shape, Qt::WindingFill);
    });
}

void painted_canvas::draw_text(ui::pixel_point at, const std::string& words, long colour) {
    paint([&](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(colour_of(colour));
        // The point is the top left corner of the text, not its baseline. The rectangle only
        // anchors the text, which may run past it.
        painter.drawText(QRect(point_of(at), QSize(pixel_width(), pixel_height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(words));
    });
}

}  // namespace tavelin::qt
