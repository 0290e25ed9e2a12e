#pragma once
// The Qt face of the main window tvln_f1: the menu bar, and below it the lawn, over which the
// control frames stand at the places the model gives them.

#include <QTimer>

#include "platform/qt/image_canvas.h"
#include "platform/qt/model_window.h"

class QMenuBar;

namespace tavelin::qt {

// The client area below the menu bar: it shows the kept picture of the lawn and hands the
// mouse's presses and movements on the lawn to the window, in the window's user scale.
class lawn_view : public QWidget {
  public:
    explicit lawn_view(QWidget* parent = nullptr);
    image_canvas& surface() { return picture; }
    // Asks for a repaint when the picture changed since it was last shown.
    void show_changes();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void follow_size();

    image_canvas picture;
    unsigned shown_revision = 0;
    QTimer resize_pending;
};

// The rendered view's picture: it shows the device's last frame and hands the mouse's presses,
// movements and releases on it to the picture's handlers, in pixels.
class rendered_picture : public QWidget {
  public:
    explicit rendered_picture(ui::picture_box& model, QWidget* parent = nullptr);
    void show_frames_of(const QImage* frames) { picture = frames; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    ui::picture_box& control;
    const QImage* picture = nullptr;
};

class main_window_widget : public model_window {
  public:
    explicit main_window_widget(QWidget* parent = nullptr);
    ~main_window_widget() override;

    void sync_from_model() override;

    lawn_view* lawn() const { return lawn_area; }
    rendered_picture* rendered_view() const { return rendered_area; }
    QMenuBar* menu_bar() const { return menus; }

  protected:
    bool event(QEvent* event) override;

  private:
    void build_frames();
    void follow_model_size();
    void fit_to_screen();
    QMargins frame_margins() const;

    QMenuBar* menus;
    lawn_view* lawn_area;
    rendered_picture* rendered_area = nullptr;
    double applied_width = 0;
    double applied_height = 0;
    // The free area of the screen and the frame that the window was last fitted to.
    QRect fitted_area;
    QMargins fitted_frame;
    QTimer refit_pending;
    int frame_checks_left = 40;  // looks, 50 ms apart, for a frame given late
};

}  // namespace tavelin::qt
