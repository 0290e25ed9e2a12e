#pragma once
// The Qt face of the options window tvln_f4.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class options_window_widget : public model_window {
  public:
    explicit options_window_widget(QWidget* parent = nullptr);
    void sync_from_model() override;
};

}  // namespace tavelin::qt
