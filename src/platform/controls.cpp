/*
 * Carries out the changes to the control models that touch several fields or elements at once.
 * select_option and set_focus store the new state before they run a handler, so the handler sees
 * it and may change it again.
 */
#include "platform/controls.h"

#include <algorithm>

namespace tavelin::ui {

void select_option(std::span<option_button> group, std::size_t index) {
    // The other buttons lose their mark without a click; index must lie inside the group.
    for (std::size_t i = 0; i < group.size(); ++i) group[i].value = (i == index);
    group[index].click();
}

void list_box::add_item(std::string item) {
    // An entry equal to others goes in after them.
    if (sorted)
        items.insert(std::upper_bound(items.begin(), items.end(), item), std::move(item));
    else
        items.push_back(std::move(item));
}

void grid::resize(int new_rows, int new_cols) {
    rows = new_rows;
    cols = new_cols;
    cells.resize(static_cast<std::size_t>(rows));
    for (auto& cells_of_row : cells) cells_of_row.resize(static_cast<std::size_t>(cols));
    col_widths.resize(static_cast<std::size_t>(cols));
    col_right_aligned.resize(static_cast<std::size_t>(cols));
}

std::string& grid::cell(int r, int c) {
    return cells.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
}

void window_model::set_focus(control& target) {
    if (focus == &target) return;
    const control* previous = focus;
    // While arriving still names the previous control, its got-focus handler has not run, so its
    // lost-focus handler is skipped.
    const bool previous_had_focus = previous != arriving;
    focus = &target;
    arriving = &target;
    if (previous != nullptr && previous_had_focus && previous->on_lost_focus)
        previous->on_lost_focus();
    // If leaving A for B makes A's handler take the focus back, the inner call has already
    // finished the move, and B must not be told.
    if (focus != &target) return;
    arriving = nullptr;
    if (target.on_got_focus) target.on_got_focus();
}

void window_model::assign(const window_model& other) {
    name = other.name;
    caption = other.caption;
    loaded = other.loaded;
    visible = other.visible;
    modal = other.modal;
    mouse_pointer = other.mouse_pointer;
    left = other.left;
    top = other.top;
    width = other.width;
    height = other.height;
    scale_left = other.scale_left;
    scale_top = other.scale_top;
    scale_width = other.scale_width;
    scale_height = other.scale_height;
    focus = nullptr;
    arriving = nullptr;
    on_load = other.on_load;
    on_activate = other.on_activate;
    on_query_unload = other.on_query_unload;
    on_key_down = other.on_key_down;
    on_click = other.on_click;
    on_double_click = other.on_double_click;
}

}  // namespace tavelin::ui
