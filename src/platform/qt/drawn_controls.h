#pragma once
// Small widgets for the controls that Qt has no twin of: a drawn shape, and a spin button's
// two arrows.

#include <QWidget>

#include "platform/controls.h"

class QToolButton;

namespace tavelin::qt {

// A rectangle, square, oval or circle filled with one colour and outlined in black.
class shape_widget : public QWidget {
  public:
    explicit shape_widget(QWidget* parent = nullptr);
    void show_shape(int form, long fill_colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int form = ui::shape::rectangle;
    long fill = ui::default_colour;
};

// Two arrow buttons, up above down (or right beside left when the widget is wider than high).
class spin_arrows : public QWidget {
  public:
    explicit spin_arrows(QWidget* parent = nullptr);
    QToolButton* up() const { return up_button; }
    QToolButton* down() const { return down_button; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_button;
    QToolButton* down_button;
};

}  // namespace tavelin::qt
