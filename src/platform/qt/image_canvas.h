#pragma once
// The drawing surface of a window kept in an image: the game draws into it whenever it likes,
// and the window's paint event only shows it.

#include <QImage>
#include <QSize>

#include "platform/qt/painted_canvas.h"

namespace tavelin::qt {

class image_canvas : public painted_canvas {
  public:
    image_canvas();

    // A new, cleared surface of this many logical pixels, kept at the screen's device pixels.
    void resize(QSize logical_size, qreal device_pixel_ratio);
    const QImage& picture() const { return image; }
    // Counts every change of the picture, so a window knows when to show it again.
    unsigned revision() const { return changes; }

    int pixel_width() const override { return logical.width(); }
    int pixel_height() const override { return logical.height(); }

  protected:
    void fill_all(long colour) override;
    void paint(const std::function<void(QPainter&)>& drawing) override;

  private:
    QImage image;
    QSize logical;
    unsigned changes = 0;
};

}  // namespace tavelin::qt
