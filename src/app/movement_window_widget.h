#pragma once
// The Qt face of the window of ball movements tvln_f2.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class movement_window_widget : public model_window {
  public:
    explicit movement_window_widget(QWidget* parent = nullptr);

    void sync_from_model() override;
};

}  // namespace tavelin::qt
