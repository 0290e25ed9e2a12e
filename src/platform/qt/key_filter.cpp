#include "platform/qt/key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/controls.h"
#include "platform/qt/model_window.h"

namespace tavelin::qt {

namespace {

// The character code a key press delivers to a key-press handler, or 0 for a key that delivers
// none (arrows, Home, Delete ...).
int character_code(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) return 8;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 13;
    if (event.key() == Qt::Key_Escape) return 27;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char16_t code = text.at(0).unicode();
    if (code == 127) return 0;  // Delete
    return code;
}

class key_filter : public QObject {
  public:
    key_filter(QLineEdit& widget, ui::text_box& filtered) : QObject(&widget), box(filtered) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return filter_key(*static_cast<QKeyEvent*>(event));
            case QEvent::ShortcutOverride: {
                // Ctrl+V and Shift+Insert must reach the handler as keys, not as shortcuts.
                auto* key_event = static_cast<QKeyEvent*>(event);
                if (key_event->matches(QKeySequence::Paste)) event->accept();
                return false;
            }
            case QEvent::InputMethod:
            case QEvent::Drop:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::ContextMenu:
                return true;
            case QEvent::MouseButtonRelease:
                return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

  private:
    bool filter_key(const QKeyEvent& event) {
        if (event.matches(QKeySequence::Paste)) {
            // Text may only come in through the handler, one character at a time.
            int key = 22;
            run_handler([this, &key] { box.on_key_press(key); });
            return true;
        }
        const int typed = character_code(event);
        if (typed == 0 || is_editing_shortcut(event, typed)) return false;
        tell_selection();
        int key = typed;
        run_handler([this, &key] { box.on_key_press(key); });
        if (key == typed) return false;
        // The handler swallowed the character or put another in its place.
        if (key != 0) static_cast<QLineEdit*>(parent())->insert(QString(QChar(key)));
        return true;
    }

    // Ctrl with a letter selects, copies, cuts or undoes as in any text box; only pasting brings
    // text in, and it is refused above.
    // Ctrl with Alt is AltGr on some keyboards, which types characters.
    static bool is_editing_shortcut(const QKeyEvent& event, int typed) {
        const Qt::KeyboardModifiers held = event.modifiers();
        return typed != 8 && typed != 13 && typed != 27 && (held & Qt::ControlModifier) &&
               !(held & Qt::AltModifier);
    }

    // The handler judges the character against the text it will replace.
    void tell_selection() {
        const auto& widget = *static_cast<QLineEdit*>(parent());
        const QString text = widget.text();
        const bool selected = widget.hasSelectedText();
        const qsizetype start = selected ? widget.selectionStart() : widget.cursorPosition();
        const qsizetype length = selected ? widget.selectedText().size() : 0;
        box.sel_start = static_cast<int>(text.left(start).toUtf8().size());
        box.sel_length = static_cast<int>(text.mid(start, length).toUtf8().size());
    }

    ui::text_box& box;
};

// A list's characters go to its handler first; one it swallows does not reach the list.
class list_key_filter : public QObject {
  public:
    list_key_filter(QListWidget& widget, ui::list_box& filtered)
        : QObject(&widget), list(filtered) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !list.on_key_press)
            return QObject::eventFilter(watched, event);
        const int typed = character_code(*static_cast<QKeyEvent*>(event));
        if (typed == 0) return false;
        int key = typed;
        run_handler([this, &key] { list.on_key_press(key); });
        return key == 0;
    }

  private:
    ui::list_box& list;
};

}  // namespace

void install_key_filter(QListWidget& widget, ui::list_box& list) {
    widget.installEventFilter(new list_key_filter(widget, list));
}

void install_key_filter(QLineEdit& widget, ui::text_box& box) {
    widget.setAcceptDrops(false);
    widget.setDragEnabled(false);
    widget.setContextMenuPolicy(Qt::NoContextMenu);
    widget.setAttribute(Qt::WA_InputMethodEnabled, false);
    widget.installEventFilter(new key_filter(widget, box));
}

}  // namespace tavelin::qt
