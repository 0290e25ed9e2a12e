#pragma once
// The Qt face of the speed-up window tvln_f12.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class speedup_window_widget : public model_window {
  public:
    explicit speedup_window_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
