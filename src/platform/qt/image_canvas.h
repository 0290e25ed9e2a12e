#pragma once
// The drawing surface of a window kept in an image: the game draws into it whenever it likes,
// and the window's paint event only shows it.

#include <QFont>
#include <QImage>
#include <QSize>

#include "platform/canvas.h"

class QPainter;

namespace tavelin::qt {

// An RGB colour of the game as Qt takes it.
QColor colour_of(long colour);

class image_canvas : public ui::canvas {
  public:
    image_canvas();

    // A new, cleared surface of this many logical pixels, kept at the screen's device pixels.
    void resize(QSize logical_size, qreal device_pixel_ratio);
    const QImage& picture() const { return image; }
    // Counts every change of the picture, so a window knows when to show it again.
    unsigned revision() const { return changes; }
    void set_font(const QFont& text_font) { font = text_font; }

    int pixel_width() const override { return logical.width(); }
    int pixel_height() const override { return logical.height(); }

  protected:
    void fill_all(long colour) override;
    void draw_line(ui::pixel_point from, ui::pixel_point to, const pen& outline) override;
    void draw_box(ui::pixel_point corner1, ui::pixel_point corner2, const pen& outline,
                  long fill) override;
    void draw_circle(ui::pixel_point centre, long radius, const pen& outline, long fill) override;
    void draw_ellipse(ui::pixel_point centre, long x_radius, long y_radius, const pen& outline,
                      long fill) override;
    void draw_point(ui::pixel_point at, long colour) override;
    void draw_polygon(std::span<const ui::pixel_point> corners, const pen& outline,
                      long fill) override;
    void draw_text(ui::pixel_point at, const std::string& words, long colour) override;

  private:
    // Begins painting with no smoothing, so drawing a shape again in another colour replaces
    // every pixel it covered.
    void begin(QPainter& painter);
    void set_pen(QPainter& painter, const pen& outline) const;

    QImage image;
    QSize logical;
    QFont font;
    unsigned changes = 0;
};

}  // namespace tavelin::qt
