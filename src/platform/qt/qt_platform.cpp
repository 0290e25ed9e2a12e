/*
 * Answers the program's requests to its platform with Qt: dialogs, sound, time, random numbers,
 * keys, windows, help and the program's end. Windows are registered under their models, and
 * sync_all_windows brings them in line with those models before a message box, an input box, a
 * shown window or a round of events. As the application's event filter, the object notes which
 * keys are down and swallows mouse and key input while a hold is in force. A modal window waits in
 * a nested event loop kept in modal_loops, which hide_window or end_program quits so that
 * show_window can return.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/model_window.h"

namespace tavelin::qt {

namespace {

qt_platform* current = nullptr;

QMessageBox::Icon to_qt(platform::icon shown_icon) {
    switch (shown_icon) {
        case platform::icon::critical:
            return QMessageBox::Critical;
        case platform::icon::question:
            return QMessageBox::Question;
        case platform::icon::exclamation:
            return QMessageBox::Warning;
        case platform::icon::information:
            return QMessageBox::Information;
        case platform::icon::none:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons to_qt(platform::buttons shown_buttons) {
    switch (shown_buttons) {
        case platform::buttons::ok:
            return QMessageBox::Ok;
        case platform::buttons::ok_cancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case platform::buttons::abort_retry_ignore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case platform::buttons::yes_no_cancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case platform::buttons::yes_no:
            return QMessageBox::Yes | QMessageBox::No;
        case platform::buttons::retry_cancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

platform::answer from_qt(int button, platform::buttons shown_buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return platform::answer::ok;
        case QMessageBox::Cancel:
            return platform::answer::cancel;
        case QMessageBox::Abort:
            return platform::answer::abort;
        case QMessageBox::Retry:
            return platform::answer::retry;
        case QMessageBox::Ignore:
            return platform::answer::ignore;
        case QMessageBox::Yes:
            return platform::answer::yes;
        case QMessageBox::No:
            return platform::answer::no;
        default:
            break;
    }
    // Closed from the title bar: the box's escape answer.
    switch (shown_buttons) {
        case platform::buttons::ok:
            return platform::answer::ok;
        case platform::buttons::yes_no:
            return platform::answer::no;
        case platform::buttons::abort_retry_ignore:
            return platform::answer::abort;
        // The three sets that have a Cancel button: ok_cancel, yes_no_cancel and retry_cancel.
        default:
            return platform::answer::cancel;
    }
}

QWidget* active_parent() {
    return QApplication::activeWindow();
}

// The icons and kinds of the files a file dialog lists, told by their names alone: the toolkit
// tells a file's kind by reading it, and some files of the kernel never answer a read.
class kinds_by_name final : public QFileIconProvider {
  public:
    // Chooses between two generic icons, so no file is opened to find the icon of its kind.
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override {
        // Folders and whatever else is not a regular file keep the toolkit's own wording.
        if (!info.isFile()) return QFileIconProvider::type(info);
        // MatchExtension goes by the file's name and does not look at its contents.
        const QMimeType kind = kinds.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return kind.comment().isEmpty() ? kind.name() : kind.comment();
    }

  private:
    QMimeDatabase kinds;
};

}  // namespace

QString display_text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Only the pair is replaced: a carriage return standing alone stays in the text.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// The generator starts from a random seed, so runs differ until seed_random is called. The clock
// started here is the zero point of ticks().
qt_platform::qt_platform(bool check) : check_instance(check), generator(std::random_device{}()) {
    current = this;
    clock.start();
    // Installed on the application, so the filter sees the events of all its objects in the main
    // thread; the QApplication must therefore exist before this object.
    qApp->installEventFilter(this);
}

qt_platform::~qt_platform() {
    // The application may have gone first; qApp is then null and there is no filter to remove.
    if (qApp) qApp->removeEventFilter(this);
    // An object made later has taken over as the current one and must stay so.
    if (current == this) current = nullptr;
}

// Valid only while a qt_platform exists, as the pointer is followed without a check.
qt_platform& qt_platform::instance() {
    return *current;
}

platform::answer qt_platform::message_box(const std::string& text, const std::string& caption,
                                          platform::icon shown_icon,
                                          platform::buttons shown_buttons) {
    // The box runs its own event loop, in which the windows behind it are painted, so they take
    // over the model's latest state first.
    sync_all_windows();
    QMessageBox box(to_qt(shown_icon), QString::fromStdString(caption), display_text(text),
                    to_qt(shown_buttons), active_parent());
    const int button = box.exec();
    return from_qt(button, shown_buttons);
}

std::string qt_platform::input_box(const std::string& prompt, const std::string& title,
                                   const std::string& default_text) {
    sync_all_windows();
    bool ok = false;
    const QString text =
        QInputDialog::getText(active_parent(), QString::fromStdString(title), display_text(prompt),
                              QLineEdit::Normal, QString::fromStdString(default_text), &ok);
    // Cancelling gives an empty string, the same as accepting an empty text.
    return ok ? text.toStdString() : std::string();
}

void qt_platform::beep() {
    QApplication::beep();
}

namespace {

// The sound system warns on standard error when the machine has no sound device to play on.
// The program is then silent, as it is meant to be, and nothing is wrong: while the devices are
// looked up, the sound system's warnings are kept from the terminal; everything else passes on.
class sound_warnings_kept_quiet {
  public:
    sound_warnings_kept_quiet() : previous(qInstallMessageHandler(&pass_on)) { kept = previous; }
    // Puts the earlier handler back, so messages are filtered only during the object's life. A
    // copy would put it back a second time, hence no copying.
    ~sound_warnings_kept_quiet() { qInstallMessageHandler(previous); }
    sound_warnings_kept_quiet(const sound_warnings_kept_quiet&) = delete;
    sound_warnings_kept_quiet& operator=(const sound_warnings_kept_quiet&) = delete;

  private:
    static void pass_on(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Drops every message of the warning type, whatever its source, while the object lives.
        // The other types go on to the earlier handler.
        if (type == QtWarningMsg) return;
        if (kept != nullptr) kept(type, context, text);
    }

    // The message handler is a plain function without an object, so it reaches the earlier handler
    // through this static copy.
    static inline QtMessageHandler kept = nullptr;
    QtMessageHandler previous;
};

// Without a device the sound is not started at all: starting it would only warn again.
bool has_sound_device() {
    // Lives until the function returns, and so covers the lookup of the devices.
    const sound_warnings_kept_quiet quiet;
    return !QMediaDevices::audioOutputs().isEmpty();
}

}  // namespace

void qt_platform::play_sound(const std::string& path) {
    // A missing file or a machine without a sound device means silence, not an error.
    if (!QFileInfo::exists(QString::fromStdString(path)) || !has_sound_device()) return;
    // The first play of a path finds a null entry and fills it; later plays use the same effect
    // again. The platform is the effect's parent and deletes it.
    auto& effect = sound_effects[path];
    if (effect == nullptr) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    effect->play();
}

// Milliseconds since the platform was made, cut to 32 bits: the count returns to 0 after about
// 49.7 days. A difference taken in unsigned arithmetic stays right across one such return.
std::uint32_t qt_platform::ticks() {
    return static_cast<std::uint32_t>(clock.elapsed());
}

platform::date_time qt_platform::now() {
    // Read once, so that the date and the time belong together even at midnight.
    const QDateTime moment = QDateTime::currentDateTime();
    return {moment.date().year(), moment.date().month(),  moment.date().day(),
            moment.time().hour(), moment.time().minute(), moment.time().second()};
}

std::string qt_platform::long_date_text(const platform::date_time& when) {
    // The system's locale decides the wording, not the default locale set in the program.
    return QLocale::system()
        .toString(QDate(when.year, when.month, when.day), QLocale::LongFormat)
        .toStdString();
}

std::string qt_platform::short_time_text(const platform::date_time& when) {
    return QLocale::system()
        .toString(QTime(when.hour, when.minute, when.second), QLocale::ShortFormat)
        .toStdString();
}

std::string qt_platform::short_date_text(const platform::date_time& when) {
    return QLocale::system()
        .toString(QDate(when.year, when.month, when.day), QLocale::ShortFormat)
        .toStdString();
}

platform::dialog_outcome qt_platform::show_file_dialog(ui::common_dialog& dialog, bool save,
                                                       std::string& failure) {
    // The model's filter is "Description (*.ext)|*.ext"; Qt takes the description alone.
    const std::string& filter = dialog.filter;
    // "Maps (*.map)|*.map" becomes "Maps (*.map)", whose brackets tell Qt the pattern. Without a
    // bar, find gives npos and the whole filter is kept.
    const QString name_filter = QString::fromStdString(filter.substr(0, filter.find('|')));
    QString folder = QString::fromStdString(dialog.initial_folder);
    // The kernel's folders are not opened: the dialog would read their entries to tell their
    // kinds, and some reads there never return.
    if (folder.isEmpty() || !platform::is_plain_folder(folder.toStdString()))
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A folder that does not exist would be taken for the name of the file to choose.
    if (!platform::is_plain_folder(folder.toStdString())) folder = QDir::homePath();
    // Declared before the dialog so as to outlive it: the dialog does not take ownership of its
    // icon provider.
    kinds_by_name kinds;
    QFileDialog chooser(QApplication::activeWindow(), QString::fromStdString(dialog.dialog_title),
                        folder, name_filter);
    chooser.setIconProvider(&kinds);
    // Nor does it offer again the kernel's folders it remembers being in.
    QStringList visited = chooser.history();
    visited.removeIf(
        [](const QString& path) { return !platform::is_plain_folder(path.toStdString()); });
    chooser.setHistory(visited);
    chooser.setObjectName(QString::fromStdString(dialog.name));
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening needs one that does.
    chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    chooser.setDefaultSuffix(QString::fromStdString(dialog.default_extension));
    chooser.setOption(QFileDialog::ReadOnly, false);
    // Only an accepted choice changes dialog.file_name; after a cancelled or failed dialog it
    // holds what it held before.
    if (chooser.exec() != QDialog::Accepted) return platform::dialog_outcome::cancelled;
    const QStringList chosen = chooser.selectedFiles();
    if (chosen.size() != 1) {
        failure = "The dialog did not return one file name.";
        return platform::dialog_outcome::failed;
    }
    dialog.file_name = QDir::toNativeSeparators(chosen.front()).toStdString();
    return platform::dialog_outcome::accepted;
}

void qt_platform::set_clipboard_text(const std::string& text) {
    QApplication::clipboard()->setText(display_text(text));
}

// Draws from 0 up to, but not including, 1. The distribution is made anew for each draw, so the
// sequence depends on the generator alone and repeats after the same seed.
double qt_platform::random() {
    return std::uniform_real_distribution<double>(0, 1)(generator);
}

void qt_platform::seed_random(std::uint32_t seed) {
    generator.seed(seed);
}

// Handlers of waiting events run inside this call, so the caller must expect the model to have
// changed when it returns.
void qt_platform::pump_events() {
    sync_all_windows();
    QCoreApplication::processEvents();
}

bool qt_platform::key_down(platform::key which) {
    // The modifiers are asked of the window system at this moment. The arrow keys come from
    // pressed_keys, which eventFilter fills, so a loop that polls them must let events be handled,
    // as pump_events does.
    const auto modifiers = QGuiApplication::queryKeyboardModifiers();
    switch (which) {
        case platform::key::shift:
            return modifiers & Qt::ShiftModifier;
        case platform::key::control:
            return modifiers & Qt::ControlModifier;
        case platform::key::alt:
            return modifiers & Qt::AltModifier;
        case platform::key::left:
            return pressed_keys.count(Qt::Key_Left) > 0;
        case platform::key::right:
            return pressed_keys.count(Qt::Key_Right) > 0;
        case platform::key::up:
            return pressed_keys.count(Qt::Key_Up) > 0;
        case platform::key::down:
            return pressed_keys.count(Qt::Key_Down) > 0;
    }
    return false;
}

void qt_platform::hold_person_input(const ui::control* let_through) {
    // Holds nest, and the outermost decides which control is let through: after holds for A and
    // then B, A stays let through until the second release.
    if (input_holds++ == 0) held_let_through = let_through;
}

void qt_platform::release_person_input() {
    // A release without a hold is ignored, so the count never falls below 0.
    if (input_holds > 0 && --input_holds == 0) held_let_through = nullptr;
}

bool qt_platform::passes_hold(QObject* watched) const {
    // A window receives the press before its widget does; the widget's turn decides.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return true;
    const auto within = [widget](const QWidget* w) {
        return w != nullptr && (w == widget || w->isAncestorOf(widget));
    };
    // Dialogs and open menus, with everything inside them, still take input during a hold;
    // otherwise they could not be answered.
    if (within(QApplication::activeModalWidget()) || within(QApplication::activePopupWidget()))
        return true;
    // The control let through may be in any registered window, so each is asked for its widget; a
    // null answer counts as no match.
    for (const auto& [model, window] : windows) {
        if (within(window->widget_for(held_let_through))) return true;
    }
    return false;
}

// Keys are noted before the hold is looked at, so key_down stays right even for key events that
// the hold swallows. Returning true ends an event here.
bool qt_platform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key_event = static_cast<QKeyEvent*>(event);
        // A key held down may repeat as releases and presses; leaving these out keeps it marked as
        // down throughout.
        if (!key_event->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress) {
                pressed_keys.insert(key_event->key());
            } else {
                pressed_keys.erase(key_event->key());
            }
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        // Once another program is active, the release of a key goes there, and the key would seem
        // held down for good.
        pressed_keys.clear();
    }
    if (input_holds > 0) {
        switch (event->type()) {
            // Shortcuts are stopped without asking passes_hold, so a menu shortcut does not work
            // even while a dialog is open.
            case QEvent::Shortcut:
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ContextMenu:
                if (passes_hold(watched)) break;
                // Only the press beeps; its release and swallowed keys stay silent.
                if (event->type() == QEvent::MouseButtonPress) QApplication::beep();
                return true;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

model_window* qt_platform::widget_of(const ui::window_model& model) const {
    const auto found = windows.find(&model);
    return found == windows.end() ? nullptr : found->second;
}

void qt_platform::show_window(ui::window_model& window, bool modal) {
    model_window* widget = widget_of(window);
    // Once the program has ended no window opens, so handlers still unwinding cannot start a new
    // modal loop.
    if (widget == nullptr || program_ended) return;
    sync_all_windows();
    if (!modal) {
        widget->show();
        widget->raise();
        widget->activateWindow();
        return;
    }
    QEventLoop loop;
    // Entered before the window shows, so that hide_window and end_program can find the loop.
    modal_loops[&window] = &loop;
    // A change of modality does not take effect on a visible window, so it is set before showing
    // and taken back after hiding.
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    widget->raise();
    widget->activateWindow();
    // Showing the window can run handlers that hide it again or end the program. Their quit comes
    // before exec and has no effect on it, so entering the loop then would wait for a quit already
    // spent. The model's visible flag must be set for the loop to run.
    if (window.visible && !program_ended) loop.exec();
    // The entry points to a local variable and must go before the function returns.
    modal_loops.erase(&window);
    widget->hide();
    widget->setWindowModality(Qt::NonModal);
}

void qt_platform::hide_window(ui::window_model& window) {
    if (model_window* widget = widget_of(window)) widget->hide();
    // Quitting only marks the loop: the handler that called this finishes first, then show_window
    // continues after its exec.
    if (const auto loop = modal_loops.find(&window); loop != modal_loops.end())
        loop->second->quit();
}

void qt_platform::refresh_window(ui::window_model& window) {
    if (model_window* widget = widget_of(window)) {
        widget->sync_from_model();
        // Paints at once instead of waiting for the event loop, so the change is seen even in the
        // middle of a long handler.
        widget->repaint();
    }
}

platform::pixel_size qt_platform::screen_size_pixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

int qt_platform::screen_colour_bits() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 0 : screen->depth();
}

void qt_platform::show_help(const std::string& path) {
    // Made at the first request and kept, so both help calls share one viewer.
    if (!help) help = std::make_unique<help_viewer>();
    help->show_file(QString::fromStdString(path));
}

void qt_platform::show_help_on_help() {
    if (!help) help = std::make_unique<help_viewer>();
    help->show_help_on_help();
}

bool qt_platform::start_system_information() {
    // The system-information tools of the common desktops, the first one installed is used.
    const std::pair<const char*, const char*> tools[] = {{"hardinfo2", nullptr},
                                                         {"hardinfo", nullptr},
                                                         {"kinfocenter", nullptr},
                                                         {"gnome-control-center", "about"},
                                                         {"xfce4-about", nullptr}};
    for (const auto& [program, argument] : tools) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (path.isEmpty()) continue;
        QStringList arguments;
        if (argument != nullptr) arguments << QString::fromLatin1(argument);
        // A tool that is installed but does not start gives way to the next. Started detached, it
        // keeps running after the program ends.
        if (QProcess::startDetached(path, arguments)) return true;
    }
    return false;
}

bool qt_platform::another_instance_running() {
    // Without the check no lock is taken, so this instance is not noticed by others either.
    if (!check_instance) return false;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    instance_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/tavelin.lock"));
    // Does not wait: true means that the lock could not be taken at once. When it is taken,
    // instance_lock holds it for as long as the platform keeps that object.
    return !instance_lock->tryLock(0);
}

void qt_platform::end_program() {
    // Set before the loops quit, so that code running as they unwind finds show_window already
    // refusing.
    program_ended = true;
    // Each nested show_window must return before control gets back to the main loop, which the
    // exit below ends.
    for (auto& [model, loop] : modal_loops) loop->quit();
    QCoreApplication::exit(0);
}

// Only the widget's address is kept, so the window must be unregistered before it is destroyed.
// Registering a model again replaces its window.
void qt_platform::register_window(ui::window_model& model, model_window& widget) {
    windows[&model] = &widget;
}

void qt_platform::unregister_window(ui::window_model& model) {
    windows.erase(&model);
}

// Syncing must not register or unregister a window, as that would change the map while it is being
// walked.
void qt_platform::sync_all_windows() {
    for (auto& [model, widget] : windows) widget->sync_from_model();
}

}  // namespace tavelin::qt
