#pragma once
// Passes every character typed into a box through the box's key-press handler first, as the
// game's key filters expect, and keeps text from reaching the box by any other way: pasting,
// dragging and dropping, the middle-button selection and input methods.

class QLineEdit;

namespace tavelin::ui {
struct text_box;
}

namespace tavelin::qt {

void install_key_filter(QLineEdit& widget, ui::text_box& box);

}  // namespace tavelin::qt
