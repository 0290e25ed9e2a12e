#pragma once
// The Qt face of the toss window tvln_f5.

#include "platform/qt/model_window.h"

class QLabel;
class QPushButton;

namespace tavelin::qt {

class toss_window_widget : public model_window {
  public:
    explicit toss_window_widget(QWidget* parent = nullptr);

    void sync_from_model() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* text = nullptr;
    std::array<QPushButton*, 5> buttons{};
};

}  // namespace tavelin::qt
