#pragma once
// The Qt face of the lawn-speed window tvln_f10.

#include "app/analysis_dialog.h"

namespace tavelin::qt {

class lawn_speed_window_widget : public analysis_dialog {
  public:
    explicit lawn_speed_window_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
