#pragma once
// The base of every Qt window of the program: a widget that mirrors one window model.  The model
// is the truth; the widget shows it (sync_from_model) and hands the user's actions to the model's
// handlers, after which every window is brought up to date.

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "platform/controls.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace tavelin::qt {

class log_box;
class shape_widget;
class spin_arrows;

// Runs a handler of the game for a user action, then shows what it changed.
void run_handler(const std::function<void()>& handler);

// The mouse buttons and shift keys as the game's handlers receive them.
int mouse_button_of(Qt::MouseButtons buttons);
int shift_of(Qt::KeyboardModifiers modifiers);

// Moves a window, title bar and frame included, to the middle of the free area of its screen.
void centre_on_screen(QWidget& window);

class model_window : public QWidget {
  public:
    explicit model_window(ui::window_model& model, QWidget* parent = nullptr);
    ~model_window() override;

    ui::window_model& model() const { return window; }
    // The widget that shows the control; none when the window does not show it.
    QWidget* widget_for(const ui::control* control) const;

    // Shows the model's state: caption, pointer and every bound control.
    virtual void sync_from_model();

    // Bindings of the model's controls to widgets.
    void bind(ui::label& control, QLabel* widget);
    void bind(ui::panel& control, QLabel* widget);
    void bind(ui::frame& control, QGroupBox* widget);
    void bind(ui::command_button& control, QPushButton* widget);
    void bind(ui::check_box& control, QCheckBox* widget);
    void bind(std::span<ui::option_button> group, std::size_t index, QRadioButton* widget);
    void bind(ui::text_box& control, QLineEdit* widget);
    // A log: shown, not typed in.
    void bind(ui::text_box& control, log_box* widget);
    // A multi-line box the user types in, up to the control's length limit.
    void bind_editable(ui::text_box& control, QPlainTextEdit* widget);
    void bind(ui::list_box& control, QComboBox* widget);
    void bind(ui::list_box& control, QListWidget* widget);
    void bind(ui::gauge& control, QProgressBar* widget);
    void bind(ui::shape& control, shape_widget* widget);
    void bind(ui::spin_button& control, spin_arrows* widget);
    void bind(ui::grid& control, QTableWidget* widget);
    void bind(ui::picture_box& control, QWidget* widget);
    void bind(ui::timer& control, QTimer* timer);

    // Esc presses the button, whichever control has the focus: a dialog's Cancel.
    void press_on_escape(ui::command_button& control);

    // Keeps a widget at its control's place (twips, in its container) and in its font.
    void place(const ui::control& control, QWidget* widget);
    // Fills the menu bar with the model's menus in order: their items, separators (captioned
    // "-"), submenus, shortcuts and check marks.
    void build_menu_bar(QMenuBar* bar, const std::vector<ui::menu_item*>& menus);

  protected:
    // A dialog of fixed size: keeps the widget at the model's place and outer size, whose height
    // includes the title bar.
    void keep_model_size_and_place();

    void closeEvent(QCloseEvent* event) override;
    // A press on the window itself, outside its controls, is the window's click.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void sync_common(const ui::control& control, QWidget* widget);
    void add_menu_items(QMenu* menu, const std::vector<ui::menu_item*>& items);

    ui::window_model& window;
    std::vector<std::function<void()>> syncers;
    void track_focus(ui::control& control, QWidget* widget);
    // Hands the presses of the mouse on the widget to the control's mouse-down and click
    // handlers, at the place of the press in twips.
    void route_presses(ui::control& control, QWidget* widget);

    std::vector<std::pair<ui::control*, QWidget*>> focusable;
    std::vector<std::pair<ui::control*, QWidget*>> pressable;
};

}  // namespace tavelin::qt
