#pragma once
// Passes every character typed into a box through the box's key-press handler first, as the
// game's key filters expect, and keeps text from reaching the box by any other way: pasting,
// dragging and dropping, the middle-button selection and input methods.

class QLineEdit;
class QListWidget;

namespace tavelin::ui {
struct list_box;
struct text_box;
}  // namespace tavelin::ui

namespace tavelin::qt {

void install_key_filter(QLineEdit& widget, ui::text_box& box);
// A list's characters pass through its key-press handler, when it has one, before the list's own
// keyboard search.
void install_key_filter(QListWidget& widget, ui::list_box& list);

}  // namespace tavelin::qt
