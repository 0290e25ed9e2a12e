#pragma once
// The Qt face of the main window tvln_f1.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class main_window_widget : public model_window {
  public:
    explicit main_window_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
