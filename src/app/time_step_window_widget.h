#pragma once
// The Qt face of the window of positions at each time step tvln_f3.

#include <array>

#include "platform/qt/model_window.h"

class QLabel;
class QTableWidget;

namespace tavelin::qt {

class time_step_window_widget : public model_window {
  public:
    explicit time_step_window_widget(QWidget* parent = nullptr);

    void sync_from_model() override;

  private:
    std::array<QLabel*, 5> panels{};
    QTableWidget* grid = nullptr;
};

}  // namespace tavelin::qt
