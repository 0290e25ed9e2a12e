#pragma once
// The Qt face of the report editor tvln_f15.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class report_editor_widget : public model_window {
  public:
    explicit report_editor_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
