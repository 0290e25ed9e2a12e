#pragma once
// The Qt face of the split-shot calculator tvln_f6, with its two diagrams.

#include <array>

#include "app/analysis_dialog.h"
#include "platform/qt/image_canvas.h"

namespace tavelin::qt {

// A diagram: shows the picture the model keeps drawing on, and hands the presses and drags of the
// mouse on it to its control, in the picture's own scale.
class diagram_view : public QWidget {
  public:
    diagram_view(ui::picture_box& control, QWidget* parent = nullptr);
    image_canvas& surface() { return picture; }
    // Asks for a repaint when the picture changed since it was last shown.
    void show_changes();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void pass_mouse(const QMouseEvent& event, int button,
                    const std::function<void(int, int, double, double)>& handler);

    ui::picture_box& box;
    image_canvas picture;
    unsigned shown_revision = 0;
};

class split_shot_window_widget : public analysis_dialog {
  public:
    explicit split_shot_window_widget(QWidget* parent = nullptr);
    ~split_shot_window_widget() override;

    void sync_from_model() override;

    // The diagram of the left (0) or the right (1) side.
    diagram_view* diagram(int side) const { return diagrams[static_cast<std::size_t>(side)]; }

  private:
    std::array<diagram_view*, 2> diagrams{};
};

}  // namespace tavelin::qt
