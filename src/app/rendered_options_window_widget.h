#pragma once
// The Qt face of the rendered view's options window tvln_f16.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class rendered_options_window_widget : public model_window {
  public:
    explicit rendered_options_window_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
