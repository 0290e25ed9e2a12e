#pragma once
// The Qt face of the golf offside window tvln_f11.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class offside_window_widget : public model_window {
  public:
    explicit offside_window_widget(QWidget* parent = nullptr);

    void sync_from_model() override;
};

}  // namespace tavelin::qt
