#pragma once
// The Qt face of the probability-of-hitting window tvln_f9.

#include "app/analysis_dialog.h"

namespace tavelin::qt {

class hitting_probability_window_widget : public analysis_dialog {
  public:
    explicit hitting_probability_window_widget(QWidget* parent = nullptr);
};

}  // namespace tavelin::qt
