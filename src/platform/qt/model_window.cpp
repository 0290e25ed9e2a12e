/*
 * Ties the controls of a window model to Qt widgets in both directions. Each bind function
 * connects the widget's user signals to the model and adds a closure to syncers that copies the
 * model's state back to the widget. A user action goes through run_handler, which calls the
 * model's code and then has the platform sync its windows, and sync_from_model runs those closures
 * in the order of binding. The closures hold references to the controls and compare before they
 * write, so the bound controls must outlive the window and a sync with nothing new leaves most
 * widget state untouched.
 */
#include "platform/qt/model_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/qt/image_canvas.h"
#include "platform/qt/key_filter.h"
#include "platform/qt/log_box.h"
#include "platform/qt/qt_platform.h"

namespace tavelin::qt {

namespace {

// A pointer value without a case of its own shows the arrow.
Qt::CursorShape cursor_of(int pointer) {
    switch (pointer) {
        case ui::cross_pointer:
            return Qt::CrossCursor;
        case ui::hourglass_pointer:
            return Qt::WaitCursor;
        case ui::no_drop_pointer:
            return Qt::ForbiddenCursor;
        default:
            return Qt::ArrowCursor;
    }
}

QString caption_of(const std::string& caption) {
    return display_text(caption);
}

// A label's or panel's own colours over those of its container; the default colour keeps the
// container's.
void sync_colours(const ui::control& control, QWidget* widget) {
    // The palette starts from the container's as it stands now, not from the widget's own, so a
    // colour set back to the default gives way to the container's again. Closures run in binding
    // order, so a container bound before its contents passes new colours on within the same sync.
    const QWidget* container = widget->parentWidget();
    QPalette palette = container != nullptr ? container->palette() : widget->palette();
    const bool filled = control.back_colour != ui::default_colour;
    if (filled) palette.setColor(QPalette::Window, colour_of(control.back_colour));
    if (control.fore_colour != ui::default_colour)
        palette.setColor(QPalette::WindowText, colour_of(control.fore_colour));
    // Without a back colour of its own the widget does not paint its background, and the
    // container's shows through.
    if (widget->autoFillBackground() != filled) widget->setAutoFillBackground(filled);
    if (widget->palette() != palette) widget->setPalette(palette);
}

// Runs a change that resets the cursor and selection of the box, then puts both back. The change
// must leave the text as it was, since the places are restored by number. Signals are blocked
// throughout, so connected slots do not take this for an edit.
void keep_selection_while(QLineEdit& widget, const std::function<void()>& change) {
    const int cursor = widget.cursorPosition();
    const int start = widget.selectionStart();
    const int length = static_cast<int>(widget.selectedText().size());
    const QSignalBlocker blocker(&widget);
    change();
    // Qt gives -1 as the selection's start when nothing is selected; only the cursor is restored
    // then.
    if (start < 0) {
        widget.setCursorPosition(cursor);
    } else if (cursor == start) {
        // Selected leftwards: the cursor stays at the selection's start.
        widget.setSelection(start + length, -length);
    } else {
        widget.setSelection(start, length);
    }
}

// What was typed into the box beyond its length limit is taken out again where it was typed, as
// a box with a length limit refuses it; the limit holds typing only, so that a text the program
// gave the box longer than that is kept whole, and may be shortened but not lengthened.
void keep_typing_within(QPlainTextEdit& widget, const QString& before, int max_length) {
    // An example: before is "abcd", the limit is 5 and "XYZ" is typed after "ab", which gives
    // "abXYZcd". Allowed is 5 and excess 2; head stops at 2 and tail at 2, so typed_end is 5.
    // Characters 3 and 4, "YZ", are removed and "abXcd" stays.
    const QString text = widget.toPlainText();
    // A text already over the limit sets its own length as the bound. An excess above zero
    // therefore means the text has grown longer than before, which also keeps the index into text
    // in range in the loops below.
    const qsizetype allowed = std::max<qsizetype>(max_length, before.size());
    const qsizetype excess = text.size() - allowed;
    if (excess <= 0) return;
    // The typing is what stands between the parts the text kept from before.
    qsizetype head = 0;
    while (head < before.size() && before[head] == text[head]) ++head;
    qsizetype tail = 0;
    // Stopping short of head keeps the two kept parts from overlapping when characters repeat.
    // What lies between them is then at least as long as the excess, so the removal takes typed
    // characters only.
    while (tail < before.size() - head &&
           before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    const qsizetype typed_end = text.size() - tail;
    // Removing text would emit textChanged again and re-enter the slot this is called from.
    const QSignalBlocker blocker(&widget);
    QTextCursor cursor = widget.textCursor();
    cursor.setPosition(static_cast<int>(typed_end - excess));
    cursor.setPosition(static_cast<int>(typed_end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    widget.setTextCursor(cursor);
}

}  // namespace

// The sync follows even when the handler is empty, because the click itself may have changed the
// widget, as it does a check box, and the model's state has to be shown again.
void run_handler(const std::function<void()>& handler) {
    if (handler) handler();
    qt_platform::instance().sync_all_windows();
}

// The buttons are combined as bits, so several held together are all reported; a button other than
// these three adds nothing and may leave 0.
int mouse_button_of(Qt::MouseButtons buttons) {
    int pressed = 0;
    if (buttons & Qt::LeftButton) pressed |= ui::left_button;
    if (buttons & Qt::RightButton) pressed |= ui::right_button;
    if (buttons & Qt::MiddleButton) pressed |= ui::middle_button;
    return pressed;
}

int shift_of(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ui::shift_key;
    if (modifiers & Qt::ControlModifier) shift |= ui::control_key;
    if (modifiers & Qt::AltModifier) shift |= ui::alt_key;
    return shift;
}

// Both the centre and the move are reckoned for the outer frame: a frame of 800 by 600 in a free
// area of 1920 by 1040 at the origin gets its top left corner at 560, 220. Qt knows the frame's
// size only once the window has been shown; until then frameGeometry has no title bar in it.
void centre_on_screen(QWidget& window) {
    const QScreen* shown_on = window.screen();
    if (shown_on == nullptr) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(shown_on->availableGeometry().center());
    window.move(frame.topLeft());
}

// The model is kept by reference and must outlive this window; the registration made here lasts
// until the destructor takes it back.
model_window::model_window(ui::window_model& model, QWidget* parent)
    : QWidget(parent), window(model) {
    qt_platform::instance().register_window(model, *this);
}

model_window::~model_window() {
    qt_platform::instance().unregister_window(window);
}

void model_window::sync_from_model() {
    const QString title = caption_of(window.caption);
    if (windowTitle() != title) setWindowTitle(title);
    if (cursor().shape() != cursor_of(window.mouse_pointer))
        setCursor(cursor_of(window.mouse_pointer));
    // The controls come before the focus, because Qt does not give the focus to a disabled widget,
    // and one of these closures may just be enabling it.
    for (const auto& sync : syncers) sync();
    for (const auto& [control, widget] : focusable) {
        // A window not yet shown keeps the focus for its first showing, which would otherwise
        // go to its first control.
        if (window.focus == control && !widget->hasFocus()) widget->setFocus();
    }
}

// The state every bound control shares. A control with an empty name is hidden whatever its
// visible flag says, and its other common properties are left alone.
void model_window::sync_common(const ui::control& control, QWidget* widget) {
    if (control.name.empty()) {
        widget->hide();
        return;
    }
    // isVisibleTo tells whether the widget would show if this window did. Plain isVisible is false
    // for everything in a window not yet shown and would make each sync set it again.
    if (widget->isVisibleTo(this) != control.visible) widget->setVisible(control.visible);
    if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
    const QString tip = QString::fromStdString(control.tooltip);
    if (widget->toolTip() != tip) widget->setToolTip(tip);
}

void model_window::bind(ui::label& control, QLabel* widget) {
    route_presses(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        sync_colours(control, widget);
        const QString text = caption_of(control.caption);
        if (widget->text() != text) widget->setText(text);
    });
}

void model_window::bind(ui::panel& control, QLabel* widget) {
    widget->setFrameStyle(QFrame::Panel | QFrame::Raised);
    route_presses(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        sync_colours(control, widget);
        const QString text = caption_of(control.caption);
        if (widget->text() != text) widget->setText(text);
    });
}

void model_window::bind(ui::frame& control, QGroupBox* widget) {
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        const QString text = caption_of(control.caption);
        if (widget->title() != text) widget->setTitle(text);
    });
}

void model_window::bind(ui::command_button& control, QPushButton* widget) {
    connect(widget, &QPushButton::clicked, this, [&control] { run_handler(control.on_click); });
    track_focus(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        const QString text = caption_of(control.caption);
        if (widget->text() != text) widget->setText(text);
    });
}

void model_window::bind(ui::check_box& control, QCheckBox* widget) {
    // Qt emits clicked for the user's clicks and not for setChecked, so the sync below does not
    // come back here. Any value but 0 shows as checked, while a click stores only 1 or 0.
    connect(widget, &QCheckBox::clicked, this, [&control](bool checked) {
        run_handler([&control, checked] { control.set_value(checked ? 1 : 0); });
    });
    track_focus(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        const QString text = caption_of(control.caption);
        if (widget->text() != text) widget->setText(text);
        if (widget->isChecked() != (control.value != 0)) {
            const QSignalBlocker blocker(widget);
            widget->setChecked(control.value != 0);
        }
    });
}

void model_window::bind(std::span<ui::option_button> group, std::size_t index,
                        QRadioButton* widget) {
    // Qt's own grouping goes by parent widget; here select_option decides over the span and the
    // sync shows the outcome. Without that grouping, a click on a button already on unchecks the
    // widget, and the sync sets it back to the model's value.
    widget->setAutoExclusive(false);
    connect(widget, &QRadioButton::clicked, this,
            [group, index] { run_handler([group, index] { ui::select_option(group, index); }); });
    track_focus(group[index], widget);
    syncers.push_back([this, group, index, widget] {
        const auto& control = group[index];
        sync_common(control, widget);
        const QString text = caption_of(control.caption);
        if (widget->text() != text) widget->setText(text);
        if (widget->isChecked() != control.value) {
            const QSignalBlocker blocker(widget);
            widget->setChecked(control.value);
        }
    });
}

void model_window::bind(ui::text_box& control, QLineEdit* widget) {
    // Decided once, at binding: the handler must be set by then, or no filter is installed.
    if (control.on_key_press) install_key_filter(*widget, control);
    // textEdited reports the user's edits only, unlike textChanged, so text set by a sync does not
    // return to the model.
    connect(widget, &QLineEdit::textEdited, this, [&control](const QString& text) {
        run_handler([&control, text] { control.set_text(text.toStdString()); });
    });
    connect(widget, &QLineEdit::editingFinished, this, [] {});
    track_focus(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        if (widget->isReadOnly() != control.locked) widget->setReadOnly(control.locked);
        const QString text = QString::fromStdString(control.text);
        // The limit applies to typing only: the program's own text is shown whole.
        const int limit = std::max(control.max_length > 0 ? control.max_length : 32767,
                                   static_cast<int>(text.size()));
        if (widget->text() != text) {
            const QSignalBlocker blocker(widget);
            // The limit goes first, since setText cuts the text to the limit in force. With a
            // max_length of 10 and a program text of 14 characters the limit is 14; once the model
            // holds 13 after a deletion, it drops to 13.
            widget->setMaxLength(limit);
            widget->setText(text);
        } else if (widget->maxLength() != limit) {
            // Setting the limit sets the text again, which would lose what the user selected.
            keep_selection_while(*widget, [widget, limit] { widget->setMaxLength(limit); });
        }
    });
}

void model_window::bind(ui::text_box& control, log_box* widget) {
    // In a scrolling text widget the mouse presses arrive at the viewport, so the filter has to
    // sit there and not on the box.
    route_presses(control, widget->viewport());
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        widget->show_text(display_text(control.text));
    });
}

void model_window::bind_editable(ui::text_box& control, QPlainTextEdit* widget) {
    connect(widget, &QPlainTextEdit::textChanged, this, [&control, widget] {
        // The model still holds the text from before this edit, which serves as the comparison;
        // the trimming must therefore come before set_text.
        if (control.max_length > 0)
            keep_typing_within(*widget, display_text(control.text), control.max_length);
        QString text = widget->toPlainText();
        // The widget parts lines with a line feed alone, the model's text with a carriage return
        // and line feed.
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        run_handler([&control, text] { control.set_text(text.toStdString()); });
    });
    track_focus(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        const QString text = display_text(control.text);
        if (widget->toPlainText() != text) {
            // textChanged fires for program changes too, so without the blocker a sync would write
            // back to the model and start another sync.
            const QSignalBlocker blocker(widget);
            widget->setPlainText(text);
        }
    });
}

void model_window::bind(ui::list_box& control, QComboBox* widget) {
    connect(widget, qOverload<int>(&QComboBox::activated), this, [&control](int index) {
        run_handler([&control, index] { control.set_list_index(index); });
    });
    track_focus(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        const QSignalBlocker blocker(widget);
        // The items are rebuilt only when the count or some text differs; the comparison stops at
        // the first difference. An unconditional refill would throw away the widget's state at
        // every sync.
        bool same = widget->count() == control.list_count();
        for (int i = 0; same && i < widget->count(); ++i) {
            same = widget->itemText(i).toStdString() == control.items[static_cast<std::size_t>(i)];
        }
        if (!same) {
            widget->clear();
            for (const auto& item : control.items) widget->addItem(QString::fromStdString(item));
        }
        // Comes after the refill, because clearing and adding items moves the combo box's current
        // index by itself.
        if (widget->currentIndex() != control.list_index)
            widget->setCurrentIndex(control.list_index);
    });
}

void model_window::bind(ui::list_box& control, QListWidget* widget) {
    connect(widget, &QListWidget::itemClicked, this, [&control, widget](QListWidgetItem* item) {
        // The row is read before the handler runs: the sync that follows may clear the list, which
        // deletes the item.
        const int index = widget->row(item);
        run_handler([&control, index] { control.set_list_index(index); });
    });
    connect(widget, &QListWidget::itemDoubleClicked, this,
            [&control] { run_handler(control.on_double_click); });
    // A list clicked keeps the focus, so that the keys typed next reach it.
    track_focus(control, widget);
    install_key_filter(*widget, control);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        const QSignalBlocker blocker(widget);
        bool same = widget->count() == control.list_count();
        for (int i = 0; same && i < widget->count(); ++i) {
            same =
                widget->item(i)->text().toStdString() == control.items[static_cast<std::size_t>(i)];
        }
        if (!same) {
            widget->clear();
            for (const auto& item : control.items) widget->addItem(QString::fromStdString(item));
        }
        // As with the combo box, the row is set last, once the items it counts are there.
        if (widget->currentRow() != control.list_index) widget->setCurrentRow(control.list_index);
    });
}

void model_window::bind(ui::gauge& control, QProgressBar* widget) {
    widget->setTextVisible(false);
    route_presses(control, widget);
    syncers.push_back([this, &control, widget] {
        sync_common(control, widget);
        // The range goes before the value, because QProgressBar ignores a value outside its range:
        // going from 0..100 to 0..500 with a value of 300, the value set first would be lost.
        if (widget->minimum() != control.min || widget->maximum() != control.max) {
            widget->setRange(control.min, control.max);
        }
        if (widget->value() != control.value) widget->setValue(control.value);
    });
}

// Finds only controls given to track_focus or route_presses, looking among the focusable ones
// first; a frame, which is given to neither, yields null.
QWidget* model_window::widget_for(const ui::control* control) const {
    for (const auto* list : {&focusable, &pressable}) {
        for (const auto& [bound, widget] : *list) {
            if (bound == control) return widget;
        }
    }
    return nullptr;
}

void model_window::press_on_escape(ui::command_button& control) {
    // The shortcut belongs to this window and uses Qt's default context, so it works from any
    // child widget while the window is active.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this,
            [&control] { run_handler([&control] { control.click(); }); });
}

// Besides the focus itself, this list is what key releases are matched against.
void model_window::track_focus(ui::control& control, QWidget* widget) {
    focusable.emplace_back(&control, widget);
    widget->installEventFilter(this);
}

void model_window::route_presses(ui::control& control, QWidget* widget) {
    pressable.emplace_back(&control, widget);
    widget->installEventFilter(this);
}

// Watches the widgets listed by track_focus and route_presses. Nothing is consumed here: the event
// goes on to the base class, and the widget still handles it in its own way.
bool model_window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        for (auto& [control, widget] : pressable) {
            if (widget != watched) continue;
            const int button = mouse_button_of(press->button());
            const int shift = shift_of(press->modifiers());
            const double x = press->position().x() * ui::twips_per_pixel;
            const double y = press->position().y() * ui::twips_per_pixel;
            // Mouse-down runs before the click, and both before the one sync that follows, so the
            // windows show their joint result.
            run_handler([control = control, button, shift, x, y] {
                if (control->on_mouse_down) control->on_mouse_down(button, shift, x, y);
                control->click();
            });
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto* release = static_cast<QKeyEvent*>(event);
        // A held key repeats its presses; it is released once.
        for (auto& [control, widget] : focusable) {
            if (widget != watched || !control->on_key_up || release->isAutoRepeat()) continue;
            const int shift = shift_of(release->modifiers());
            // The character keys keep their codes; the others are not told apart.
            const int code = release->key() < 0x100 ? release->key() : 0;
            // For example, releasing A passes 65, with or without Shift, and releasing F1 passes
            // 0. The handler works on a local copy of the code, so a change it makes there goes no
            // further.
            run_handler([control = control, code, shift] {
                int key = code;
                control->on_key_up(key, shift);
            });
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (auto& [control, widget] : focusable) {
            // The comparison ends the circle: setFocus called by a sync also brings a FocusIn, but
            // the model already names that control then.
            if (widget == watched && window.focus != control) {
                run_handler([this, control = control] { window.set_focus(*control); });
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void model_window::mousePressEvent(QMouseEvent* event) {
    if (!window.on_click) {
        QWidget::mousePressEvent(event);
        return;
    }
    run_handler(window.on_click);
}

void model_window::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!window.on_double_click) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    run_handler(window.on_double_click);
}

void model_window::closeEvent(QCloseEvent* event) {
    // Once the program has ended the window closes without asking the model again.
    if (qt_platform::instance().ended()) {
        event->accept();
        return;
    }
    int cancel = 0;
    if (window.on_query_unload) {
        run_handler([this, &cancel] { window.on_query_unload(cancel); });
    }
    // The query handler may itself have ended the program, so that is asked again. In that case
    // the event stays accepted, as Qt delivers it, and the hiding below is skipped; a cancel other
    // than 0 keeps the window open.
    if (cancel != 0 || qt_platform::instance().ended()) {
        if (cancel != 0) event->ignore();
        return;
    }
    // Closed from the title bar: hidden as the game would hide it, ending a modal showing.
    window.visible = false;
    qt_platform::instance().hide_window(window);
    event->accept();
}

}  // namespace tavelin::qt
