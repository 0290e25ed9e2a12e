#pragma once
// The common face of the analysis windows: a fixed dialog of its model's size, in the face it was
// laid out for, centred on the screen when it shows, with each control at its model's place.

#include "platform/qt/model_window.h"

namespace tavelin::qt {

class analysis_dialog : public model_window {
  public:
    explicit analysis_dialog(ui::window_model& model, QWidget* parent = nullptr);

    // A widget for a control, bound to it and kept at its place, in a container of the window.
    template <class Widget, class Control>
    Widget* add(QWidget* container, Control& control) {
        auto* widget = new Widget(container);
        bind(control, widget);
        place(control, widget);
        return widget;
    }

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace tavelin::qt
