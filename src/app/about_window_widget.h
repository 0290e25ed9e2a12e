#pragma once
// The Qt face of the About window tvln_f7.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class about_window_widget : public model_window {
  public:
    explicit about_window_widget(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavelin::qt
