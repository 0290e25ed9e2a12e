#pragma once
// Headless models of the controls that the game reads and writes.  Every window of the program
// is a plain model built of these; its Qt widget only mirrors the model and passes the user's
// actions back through the same handlers, so the game runs and is tested without widgets.
//
// Setting a value from code runs the control's handler as a click or an edit does (selecting an
// option button, ticking a box, choosing a list entry, changing a text), because the settings
// file and saved files restore the game by selecting controls.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tavelin::ui {

// Mouse pointer shapes, with their classic numbers.
enum pointer_shape : int {
    default_pointer = 0,
    arrow_pointer = 1,
    cross_pointer = 2,
    hourglass_pointer = 11,
    no_drop_pointer = 12,
};

// Mouse buttons and shift states as the handlers receive them.
enum mouse_button : int { left_button = 1, right_button = 2, middle_button = 4 };
enum shift_state : int { shift_key = 1, control_key = 2, alt_key = 4 };

inline constexpr long default_colour = -1;

struct control {
    std::string name;  // as the window names it, e.g. "Text1(0)"; empty for an unused slot
    bool visible = true;
    bool enabled = true;
    double left = 0, top = 0, width = 0, height = 0;  // in the container's scale units
    std::string tooltip;
    long fore_colour = default_colour;
    long back_colour = default_colour;
    bool font_bold = false;
    std::string font_name;  // empty: the window's font
    double font_size = 0;   // 0: the window's font

    std::function<void()> on_click;
    std::function<void()> on_double_click;
    std::function<void()> on_change;
    std::function<void(int& key_ascii)> on_key_press;
    std::function<void(int& key_code, int shift)> on_key_down;
    std::function<void(int& key_code, int shift)> on_key_up;
    std::function<void(int button, int shift, double x, double y)> on_mouse_down;
    std::function<void(int button, int shift, double x, double y)> on_mouse_move;
    std::function<void(int button, int shift, double x, double y)> on_mouse_up;
    std::function<void()> on_got_focus;
    std::function<void()> on_lost_focus;

    void click() const {
        if (on_click) on_click();
    }
};

struct label : control {
    std::string caption;
};

// A raised panel that shows a caption.
struct panel : control {
    std::string caption;
};

struct frame : control {
    std::string caption;
};

struct command_button : control {
    std::string caption;
};

struct check_box : control {
    std::string caption;
    int value = 0;  // 0 unticked, 1 ticked
    void set_value(int new_value) {
        if (value == new_value) return;
        value = new_value;
        click();
    }
};

struct option_button : control {
    std::string caption;
    bool value = false;
};

// Marks one button of a group of mutually exclusive buttons and runs its click handler.
void select_option(std::span<option_button> group, std::size_t index);

struct text_box : control {
    std::string text;
    int max_length = 0;  // limits typing only, never the program's own texts; 0 = none
    bool multi_line = false;
    bool locked = false;
    int sel_start = 0;
    int sel_length = 0;
    void set_text(std::string new_text) {
        if (text == new_text) return;
        text = std::move(new_text);
        if (on_change) on_change();
    }
};

// A list box or a combo box: the entries and the selected one (-1 = none).  A sorted list
// inserts every entry at its place in text order.
struct list_box : control {
    std::vector<std::string> items;
    int list_index = -1;
    std::string text;  // the edit text of a combo box
    bool sorted = false;
    void clear() {
        items.clear();
        list_index = -1;
    }
    void add_item(std::string item);
    int list_count() const { return static_cast<int>(items.size()); }
    void set_list_index(int index) {
        list_index = index;
        if (index >= 0 && index < list_count()) text = items[static_cast<std::size_t>(index)];
        click();
    }
};

// A bar gauge.
struct gauge : control {
    int value = 0;
    int min = 0;
    int max = 100;
};

struct spin_button : control {
    std::function<void()> on_spin_up;
    std::function<void()> on_spin_down;
};

struct picture_box : control {};

// A drawn rectangle or disc with a solid fill, such as the coloured squares of a board.
struct shape : control {
    enum form_code : int { rectangle = 0, square = 1, oval = 2, circle = 3 };
    int form = rectangle;
    long fill_colour = default_colour;
};

// The settings of a file or printer dialog, which the platform shows.
struct common_dialog : control {
    std::string dialog_title;
    std::string default_extension;
    std::string filter;  // "Description (*.ext)|*.ext"
    int filter_index = 0;
    long flags = 0;
    bool cancel_error = false;  // cancelling is reported as a failure
    std::string initial_folder;
    std::string file_name;
    int copies = 1;
};

struct timer : control {
    int interval_ms = 0;
    std::function<void()> on_timer;
};

// A grid of text cells, row 0 (when it has a fixed row) and column 0 being the fixed headings.
struct grid : control {
    int rows = 0;
    int cols = 0;
    int fixed_rows = 1;     // 1: row 0 holds the headings; 0: every row is a row of data
    double row_height = 0;  // of the data rows, in twips; 0 the toolkit's own
    int row = 0;
    int col = 0;
    int row_sel = 0;
    int col_sel = 0;
    int top_row = 1;  // the first row shown below the headings
    std::vector<std::vector<std::string>> cells;
    std::vector<double> col_widths;
    std::vector<bool> col_right_aligned;
    void resize(int new_rows, int new_cols);
    std::string& cell(int r, int c);
    // Selects the whole of row r.
    void select_row(int r) {
        row = row_sel = r;
        col = 0;
        col_sel = cols - 1;
    }
};

// A menu or one of its items; an item captioned "-" is a separator.
struct menu_item : control {
    std::string caption;
    bool checked = false;
    std::string shortcut;              // "F1".."F9", "Ctrl+P"; empty for none
    std::vector<menu_item*> children;  // a submenu's items in order
};

// One window: its caption, whether it is shown, its pointer and its focus.  The window's own
// controls are members of the derived model.
struct window_model {
    std::string name;  // "tvln_f1" ...
    std::string caption;
    bool loaded = false;
    bool visible = false;
    bool modal = false;
    int mouse_pointer = default_pointer;
    double left = 0, top = 0, width = 0, height = 0;  // outer size in twips
    // The user scale of the client area.
    double scale_left = 0, scale_top = 0, scale_width = 0, scale_height = 0;
    const control* focus = nullptr;

    std::function<void()> on_load;
    std::function<void()> on_activate;
    std::function<void(int& cancel)> on_query_unload;
    std::function<void(int& key_code, int shift)> on_key_down;
    // A click or double click on the window itself, outside its controls.
    std::function<void()> on_click;
    std::function<void()> on_double_click;

    // A copy is a fresh window in the same state: the focus, which points into the original,
    // is not copied.  Tests reset a window by assigning a new model to it.
    window_model() = default;
    window_model(const window_model& other) { assign(other); }
    window_model& operator=(const window_model& other) {
        if (this != &other) assign(other);
        return *this;
    }
    virtual ~window_model() = default;

    // Moves the focus, running the lost-focus handler of the control that had it and the
    // got-focus handler of the new one.  A lost-focus handler may move the focus on at once (a
    // box that refuses to be left takes it back); the control that was to receive it then never
    // had it, so it neither gets nor loses it.
    void set_focus(control& target);

  private:
    void assign(const window_model& other);

    const control* arriving = nullptr;  // the control the focus is moving to
};

// Puts a control at its place in its container's scale units.
inline void place_at(control& placed, double left, double top, double width, double height) {
    placed.left = left;
    placed.top = top;
    placed.width = width;
    placed.height = height;
}

// Names the elements first..N-1 of a control array after the window's array, "Text1(0)" ...;
// the elements below first stay unnamed, unused slots.
template <class Control, std::size_t N>
void name_control_array(std::array<Control, N>& controls, const std::string& array_name,
                        std::size_t first = 0) {
    for (std::size_t i = first; i < N; ++i)
        controls[i].name = array_name + "(" + std::to_string(i) + ")";
}

// Twips per logical pixel of the screen.
inline constexpr double twips_per_pixel = 15.0;

}  // namespace tavelin::ui
