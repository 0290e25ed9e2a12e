#pragma once
// A canvas that Qt paints: the drawing of every shape on a QPainter, without smoothing, so that
// the same shape drawn twice covers the same pixels.  Its surfaces (an image the window shows, a
// printer's page) only say how a painter is had.

#include <QFont>
#include <QPainter>
#include <functional>

#include "platform/canvas.h"

namespace tavelin::qt {

// An RGB colour of the game as Qt takes it.
QColor colour_of(long colour);

class painted_canvas : public ui::canvas {
  public:
    void set_font(const QFont& text_font) { font = text_font; }

  protected:
    // Runs the drawing of one shape on a painter of the surface.
    virtual void paint(const std::function<void(QPainter&)>& drawing) = 0;

    const QFont& text_font() const { return font; }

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
    QFont font;
};

}  // namespace tavelin::qt
