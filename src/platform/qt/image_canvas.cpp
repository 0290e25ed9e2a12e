#include "platform/qt/image_canvas.h"

namespace tavelin::qt {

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

void image_canvas::fill_all(long colour) {
    image.fill(colour_of(colour));
    ++changes;
}

void image_canvas::paint(const std::function<void(QPainter&)>& drawing) {
    // No smoothing, so drawing a shape again in another colour replaces every pixel it covered.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    drawing(painter);
    ++changes;
}

}  // namespace tavelin::qt
