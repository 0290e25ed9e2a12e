#pragma once
// The Qt face of the comment editor tvln_f14.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class comment_editor_widget : public model_window {
  public:
    explicit comment_editor_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
