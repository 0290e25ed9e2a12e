#pragma once
// The Qt face of the choice window tvln_f8.

#include <array>

#include "platform/qt/model_window.h"

class QLabel;

namespace tavelin::qt {

class choice_window_widget : public model_window {
  public:
    explicit choice_window_widget(QWidget* parent = nullptr);

    void sync_from_model() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<QLabel*, 5> options{};
};

}  // namespace tavelin::qt
