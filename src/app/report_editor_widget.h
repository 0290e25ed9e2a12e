#pragma once
// The Qt face of the report editor tvln_f15.

#include "platform/qt/model_window.h"

class QLineEdit;

namespace tavelin::qt {

class report_editor_widget : public model_window {
  public:
    explicit report_editor_widget(QWidget* parent = nullptr);

  protected:
    // Each showing widens the window where the date line or the location it opens with would
    // not show whole: the system's long date is longer in some languages and faces than in
    // others.
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* date;
    QLineEdit* venue;
};

}  // namespace tavelin::qt
