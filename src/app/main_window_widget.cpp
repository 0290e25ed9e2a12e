/*
 * Joins the model tvln_f1 to Qt in both directions. Mouse events and Esc travel through
 * run_handler to the model's handlers, while sync_from_model brings the model's state back and
 * repaints the lawn when its picture has a new revision. Size changes on the lawn and moves of the
 * window are put off with zero-interval timers, so that a burst of events ends in one pass of
 * follow_size or fit_to_screen. The constructor attaches the lawn's canvas to the model once the
 * controls exist, and the destructor detaches it.
 */
#include "app/main_window_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "main_window/lifecycle.h"
#include "main_window/main_window.h"
#include "main_window/rendered_view_window.h"
#include "platform/qt/drawn_controls.h"
#include "platform/qt/fonts.h"
#include "platform/qt/log_box.h"

namespace tavelin::qt {

namespace {

// Hands a mouse event on the lawn to a handler of the window, in the window's user scale.
void pass_mouse(const QWidget& view, const QMouseEvent& event, int button,
                const std::function<void(int, int, double, double)>& handler) {
    if (!handler) return;
    const auto& w = tvln_f1;
    const QPointF at = event.position();
    // Maps the view's width linearly onto the user scale: in a view 800 pixels wide, pixel 200
    // gives scale_left plus a quarter of scale_width. The position is floating point, so dividing
    // by the integer width keeps the fraction.
    const double x = w.scale_left + at.x() / view.width() * w.scale_width;
    const double y = w.scale_top + at.y() / view.height() * w.scale_height;
    const int shift = shift_of(event.modifiers());
    run_handler([&handler, button, shift, x, y] { handler(button, shift, x, y); });
}

// A widget for a control, bound to it and kept at its place.
template <class Widget, class Control>
Widget* add(model_window& window, QWidget* container, Control& control) {
    // The container owns the widget as its Qt parent, so nothing here deletes it. Siblings stack
    // in the order they are created, the latest on top, which makes the order of the add calls
    // matter wherever controls overlap.
    auto* widget = new Widget(container);
    window.bind(control, widget);
    window.place(control, widget);
    return widget;
}

// Binds the whole array together with an index, where add passes a single control; the place still
// comes from the one element. Both groups passed here use indices 1 to 4, so their element 0 gets
// no button.
template <std::size_t N>
void add_option(model_window& window, QWidget* container, std::array<ui::option_button, N>& group,
                std::size_t index) {
    auto* button = new QRadioButton(container);
    window.bind(std::span<ui::option_button>(group), index, button);
    window.place(group[index], button);
}

// The editor's grids are laid out for a small face: their cells keep to one line without padding,
// so that the narrow columns show their numbers whole.
void make_compact(QTableWidget* table) {
    QFont face = table->font();
    // A 10-point face becomes 8.5 points.
    face.setPointSizeF(face.pointSizeF() * 0.85);
    table->setFont(face);
    table->horizontalHeader()->setFont(face);
    table->setWordWrap(false);
    table->setStyleSheet("QTableView::item { padding: 0px; }");
    // The row height follows the reduced face: a text height of 13 pixels gives rows of 17.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(face).height() + 4);
}

}  // namespace

lawn_view::lawn_view(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt reports movements only while a button is held down.
    setMouseTracking(true);
    // A single shot of zero length runs follow_size once, when control is back in the event loop,
    // instead of inside the resize event.
    resize_pending.setSingleShot(true);
    resize_pending.setInterval(0);
    connect(&resize_pending, &QTimer::timeout, this, [this] { follow_size(); });
}

// Called after each sync of the model, so it must cost nothing when nothing was drawn. The
// revision is recorded with the request and not only at the paint, so a second call before the
// repaint does not ask again.
void lawn_view::show_changes() {
    if (picture.revision() == shown_revision) return;
    shown_revision = picture.revision();
    update();
}

void lawn_view::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture.picture());
    // A repaint can also come from Qt itself, for example when the window is uncovered. Recording
    // the revision here spares the next show_changes a needless update.
    shown_revision = picture.revision();
}

void lawn_view::resizeEvent(QResizeEvent*) {
    // The game follows once the resizing is over: reframing may resize the window again.
    if (!resize_pending.isActive()) resize_pending.start();
}

bool lawn_view::event(QEvent* event) {
    // On another screen the picture is kept at that screen's pixels.
    if (event->type() == QEvent::ScreenChangeInternal && !resize_pending.isActive())
        resize_pending.start();
    // The event goes on to the base class in every case, because QWidget::event is what calls the
    // paint, resize and mouse handlers above.
    return QWidget::event(event);
}

// Resizes the kept picture before telling the model, so that whatever the model draws in answer
// lands in a picture of the new size. The picture takes the screen's pixel ratio as well, while
// the model is given the size in twips, computed from Qt's logical pixels.
void lawn_view::follow_size() {
    picture.resize(size(), devicePixelRatioF());
    const double width_twips = width() * ui::twips_per_pixel;
    const double height_twips = height() * ui::twips_per_pixel;
    run_handler(
        [width_twips, height_twips] { main_window_client_resized(width_twips, height_twips); });
}

void lawn_view::mousePressEvent(QMouseEvent* event) {
    // A press is described by button(), the one button that caused the event.
    pass_mouse(*this, *event, mouse_button_of(event->button()), tvln_f1.on_form_mouse_down);
}

void lawn_view::mouseMoveEvent(QMouseEvent* event) {
    // A movement has no button of its own, so the buttons held during it are passed instead.
    pass_mouse(*this, *event, mouse_button_of(event->buttons()), tvln_f1.on_form_mouse_move);
}

// Keeps a reference to the model's control and looks up its handlers at each event, so a handler
// set after construction is found. The control must outlive the widget.
rendered_picture::rendered_picture(ui::picture_box& model, QWidget* parent)
    : QWidget(parent), control(model) {
    QPalette black_palette = palette();
    // The black background shows until the first frame arrives and wherever a frame does not cover
    // the widget.
    black_palette.setColor(QPalette::Window, Qt::black);
    setPalette(black_palette);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void rendered_picture::paintEvent(QPaintEvent*) {
    // No image is known before show_frames_of, and the image it names may still be empty; the
    // black background then stands alone.
    if (picture == nullptr || picture->isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *picture);
}

namespace {

// The counterpart of pass_mouse for the rendered view: the position goes out as it comes, measured
// from the widget's top left corner, without the user scale.
void pass_picture_mouse(const QMouseEvent& event, int button,
                        const std::function<void(int, int, double, double)>& handler) {
    if (!handler) return;
    const QPointF at = event.position();
    const int shift = shift_of(event.modifiers());
    run_handler([&handler, button, shift, at] { handler(button, shift, at.x(), at.y()); });
}

}  // namespace

void rendered_picture::mousePressEvent(QMouseEvent* event) {
    pass_picture_mouse(*event, mouse_button_of(event->button()), control.on_mouse_down);
}

void rendered_picture::mouseMoveEvent(QMouseEvent* event) {
    pass_picture_mouse(*event, mouse_button_of(event->buttons()), control.on_mouse_move);
}

void rendered_picture::mouseReleaseEvent(QMouseEvent* event) {
    // The released button is named by button(); buttons() no longer contains it at this point.
    pass_picture_mouse(*event, mouse_button_of(event->button()), control.on_mouse_up);
}

void rendered_picture::wheelEvent(QWheelEvent* event) {
    // Qt counts 120 units for one notch of a common wheel: 240 becomes 2 and -120 becomes -1. The
    // division truncates toward zero, so 90 is handed on as 0.
    const int notches = event->angleDelta().y() / 120;
    run_handler([notches] { rendered_picture_wheel(notches); });
}

// The menu bar and the lawn are created without a parent; putting them into the layout below makes
// the window their owner. Both exist before the body runs, since the font, the palette and
// build_frames need them.
main_window_widget::main_window_widget(QWidget* parent)
    : model_window(tvln_f1, parent), menus(new QMenuBar), lawn_area(new lawn_view) {
    // A fixed window: it closes, but is neither minimised nor maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Gathers the events that may change the frame into one later call of fit_to_screen, made from
    // the event loop.
    refit_pending.setSingleShot(true);
    refit_pending.setInterval(0);
    connect(&refit_pending, &QTimer::timeout, this, [this] { fit_to_screen(); });
    setFont(nearest_font("MS Sans Serif", 8.25, true));
    // Gives the canvas the window's font, so that text drawn on the lawn has the same face as the
    // controls.
    lawn_area->surface().set_font(font());
    QPalette lawn_palette = lawn_area->palette();
    lawn_palette.setColor(QPalette::Window, colour_of(tvln_f1.back_colour));
    lawn_area->setPalette(lawn_palette);
    lawn_area->setAutoFillBackground(true);
    // Esc reaches the window whichever of its controls has the focus: it interrupts a run.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Sends 27, the key code of Esc, with no shift state to the model's key handler, if one is set
    // at that moment.
    connect(escape, &QShortcut::activated, this, [] {
        run_handler([] {
            int key = 27;
            if (tvln_f1.on_key_down) tvln_f1.on_key_down(key, 0);
        });
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menus);
    layout->addWidget(lawn_area);
    // The pointer the window sets is the lawn's; the menus keep the arrow.
    menus->setCursor(Qt::ArrowCursor);
    build_menu_bar(menus, tvln_f1.menu_bar);
    build_frames();

    // The model can draw on the lawn from here on, so this comes after the font and the controls
    // are in place.
    tvln_f1.attach_canvas(&lawn_area->surface());
    // A starting size only; fit_to_screen replaces it with a fixed one when it fits the window.
    resize(800, 600);
}

// This body runs before QWidget deletes the children, so the model lets go of the canvas while
// lawn_area still exists. Without it the model would keep a pointer to a destroyed surface.
main_window_widget::~main_window_widget() {
    tvln_f1.attach_canvas(nullptr);
}

// Takes the size first, then the controls. The lawn's revision is compared last, so anything drawn
// during the first two steps is covered by the same pass.
void main_window_widget::sync_from_model() {
    follow_model_size();
    model_window::sync_from_model();
    lawn_area->show_changes();
}

// The model makes the window as large as the screen; the screen's free area bounds it, the
// window manager's frame and title bar included.
void main_window_widget::follow_model_size() {
    const auto& w = tvln_f1;
    // A model without a positive size has nothing to follow yet; the window keeps the size it has.
    if (w.width <= 0 || w.height <= 0) return;
    // The values compared are plain copies of the model's own, so exact comparison of doubles is
    // sound here. What is kept is the size the model asked for, not the one it was cut down to.
    if (w.width == applied_width && w.height == applied_height) return;
    applied_width = w.width;
    applied_height = w.height;
    fit_to_screen();
}

// Computes the largest allowed outer size, takes the frame off to get the client size, and centres
// the result in the free area. It is reached from follow_model_size, from the refit timer and from
// its own repeated look below.
void main_window_widget::fit_to_screen() {
    if (applied_width <= 0 || applied_height <= 0) return;
    const QSize wanted(static_cast<int>(applied_width / ui::twips_per_pixel),
                       static_cast<int>(applied_height / ui::twips_per_pixel));
    const QScreen* shown_on = screen();
    const QRect free_area = shown_on != nullptr ? shown_on->availableGeometry() : QRect();
    const QMargins frame = frame_margins();
    // A window manager may frame the window a while after showing it, without moving it.
    if (isVisible() && frame.isNull() && frame_checks_left > 0) {
        // With 40 looks 50 ms apart the wait lasts about two seconds. The count is shared by all
        // calls and is not refilled, so a window that never gets a frame stops asking.
        --frame_checks_left;
        QTimer::singleShot(50, this, [this] { fit_to_screen(); });
    }
    // Moving the window below brings another Move event and with it another call. This test ends
    // that circle: the second call finds the same area and the same frame and does nothing.
    if (free_area != fitted_area || frame != fitted_frame) {
        fitted_area = free_area;
        fitted_frame = frame;
        // Each dimension is cut separately: 1024 by 768 wanted in a free area of 1000 by 700 gives
        // 1000 by 700 outside. With a frame of 4 pixels left, right and below and 30 above, the
        // client area becomes 992 by 666. Without a known free area the wanted size stands.
        const QSize outer = free_area.isEmpty() ? wanted : wanted.boundedTo(free_area.size());
        setFixedSize(outer.shrunkBy(frame));
        // Half of the spare room goes to each side: 200 pixels left over in width put the frame
        // 100 pixels from the left edge. With no free area known, the window stays where it is.
        if (!free_area.isEmpty()) {
            // A window's place is that of its frame.
            move(free_area.topLeft() + QPoint((free_area.width() - outer.width()) / 2,
                                              (free_area.height() - outer.height()) / 2));
        }
    }
}

// The window manager's frame around the window; until it has framed this one, that of another
// window it framed.
QMargins main_window_widget::frame_margins() const {
    // Measures the frame as the gap between the outer and the inner rectangle on each side. All
    // four are zero while the window manager has not framed the window.
    const auto margins_of = [](const QWidget& shown) {
        const QRect outer = shown.frameGeometry();
        const QRect inner = shown.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    const QMargins own = margins_of(*this);
    if (!own.isNull()) return own;
    // Another visible window of the program serves as an estimate. Once this window has its own
    // frame, the differing margins make fit_to_screen fit it again.
    for (const QWidget* other_window : QApplication::topLevelWidgets()) {
        if (other_window == this || !other_window->isVisible()) continue;
        const QMargins other = margins_of(*other_window);
        if (!other.isNull()) return other;
    }
    // Null margins here: no frame is known anywhere, and the caller fits the window as if it had
    // none.
    return own;
}

bool main_window_widget::event(QEvent* event) {
    // The frame is known once the window manager has framed the window, which moves it.
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::ScreenChangeInternal:
            // Starting the timer only when it is idle lets a row of moves end in one refit. The
            // frame is then measured after the event has been handled, not in the middle of it.
            if (!refit_pending.isActive()) refit_pending.start();
            break;
        default:
            break;
    }
    return model_window::event(event);
}

// Creates every child of the lawn in stacking order: the rendered picture first, so that the
// frames stand above it, then the frames, and the lists last, above them all. Moving a block
// changes what covers what.
void main_window_widget::build_frames() {
    auto& w = tvln_f1;
    QWidget* lawn = lawn_area;

    // The frames stand on the lawn as panels of their own, in the desktop's colours.
    const auto add_frame = [this, lawn](ui::frame& control) {
        // Children inherit the lawn's cursor and background colour, so each frame sets both back
        // for itself and for the controls within it.
        auto* box = add<QGroupBox>(*this, lawn, control);
        box->setCursor(Qt::ArrowCursor);
        QPalette panel = box->palette();
        panel.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        box->setPalette(panel);
        box->setAutoFillBackground(true);
        return box;
    };

    // Made by hand because its constructor takes the model's control, which add does not pass. The
    // main program asks for rendered_view right after construction, so it must be set here.
    rendered_area = new rendered_picture(w.picDisplayArea, lawn);
    bind(w.picDisplayArea, rendered_area);
    place(w.picDisplayArea, rendered_area);

    QGroupBox* frame1 = add_frame(w.Frame1);
    add<QLabel>(*this, frame1, w.Label7);
    add<QLabel>(*this, frame1, w.Label3);
    add<QLabel>(*this, frame1, w.Label4);
    add<log_box>(*this, frame1, w.Text2);

    QGroupBox* frame2 = add_frame(w.Frame2);
    add<QLabel>(*this, frame2, w.Panel3D3);
    // The per-side and per-ball arrays are used from index 1; their element 0 has no widget.
    for (std::size_t side = 1; side <= 2; ++side) {
        add<QLabel>(*this, frame2, w.Panel3D5[side]);
        add<QLabel>(*this, frame2, w.Panel3D4[side]);
        add<QLabel>(*this, frame2, w.Panel3D1[side]);
    }
    for (std::size_t b = 1; b <= 4; ++b) {
        // The shape is created before the button, so where they overlap the button stands in
        // front.
        add<shape_widget>(*this, frame2, w.Shape1[b]);
        add<QPushButton>(*this, frame2, w.Ball[b]);
        add<QLabel>(*this, frame2, w.Panel3D6[b]);
    }
    add<QLabel>(*this, frame2, w.Label1);
    add<QLabel>(*this, frame2, w.Label2);

    QGroupBox* frame3 = add_frame(w.Frame3);
    for (std::size_t i = 0; i < 2; ++i) {
        add<QLineEdit>(*this, frame3, w.Text1[i]);
        add<spin_arrows>(*this, frame3, w.Spin1[i]);
        add<QProgressBar>(*this, frame3, w.Gauge1[i]);
    }
    for (std::size_t k = 1; k <= 4; ++k) add_option(*this, frame3, w.Option2, k);
    add<QLabel>(*this, frame3, w.Panel3D7);
    add<QLineEdit>(*this, frame3, w.Text3);
    add<QPushButton>(*this, frame3, w.SSCommand6);
    for (auto* law_button : {&w.Command3D1, &w.Command3D2, &w.Command3D5})
        add<QPushButton>(*this, frame3, *law_button);
    for (auto& step : w.Command3D3) add<QPushButton>(*this, frame3, step);
    for (auto& zoom : w.Command3D4) add<QPushButton>(*this, frame3, zoom);
    // The stop button stands over the law buttons that it replaces while it is shown.
    add<QPushButton>(*this, frame3, w.Command3D6);

    QGroupBox* frame4 = add_frame(w.Frame4);
    // Panel3D9 is divided between two frames: elements 0 to 3 stand here beside the arrows of
    // Spin2, and 4 and 5 are labels in Frame7.
    for (std::size_t i = 0; i < 4; ++i) {
        add<QLabel>(*this, frame4, w.Panel3D9[i]);
        add<spin_arrows>(*this, frame4, w.Spin2[i]);
    }
    for (auto& read_out : w.Panel3D10) add<QLabel>(*this, frame4, read_out);
    add<QComboBox>(*this, frame4, w.Combo2);

    // The deadness board: each marker stands in front of its square, both over the tracks.
    QGroupBox* frame5 = add_frame(w.Frame5);
    for (std::size_t b = 1; b <= 4; ++b) {
        add<QLabel>(*this, frame5, w.Panel3D11[b]);
        add<shape_widget>(*this, frame5, w.Shape3[b]);
    }
    // The count comes from Shape2, so Shape4 needs at least as many entries.
    for (std::size_t k = 0; k < w.Shape2.size(); ++k) {
        add<shape_widget>(*this, frame5, w.Shape2[k]);
        add<shape_widget>(*this, frame5, w.Shape4[k]);
    }

    QGroupBox* frame6 = add_frame(w.Frame6);
    for (auto& heading : w.SSPanel1) add<QLabel>(*this, frame6, heading);
    for (std::size_t b = 1; b <= 4; ++b) {
        add_option(*this, frame6, w.optSetup, b);
        add<QLineEdit>(*this, frame6, w.setupx[b]);
        add<QLineEdit>(*this, frame6, w.Setupy[b]);
        add<QComboBox>(*this, frame6, w.Combo1[b]);
    }
    add<QComboBox>(*this, frame6, w.Combo3);
    for (auto& button : w.SSCommand1) add<QPushButton>(*this, frame6, button);

    QGroupBox* frame7 = add_frame(w.Frame7);
    add<QLabel>(*this, frame7, w.Panel3D9[4]);
    add<QComboBox>(*this, frame7, w.Combo4);
    add<QLabel>(*this, frame7, w.Panel3D9[5]);
    add<QComboBox>(*this, frame7, w.Combo7);
    // The table is bound and placed first and made compact afterwards; add returns the widget for
    // such further settings.
    make_compact(add<QTableWidget>(*this, frame7, w.Grid1));
    add<spin_arrows>(*this, frame7, w.SpinButton2);
    add<QComboBox>(*this, frame7, w.Combo5);
    add<QComboBox>(*this, frame7, w.Combo6);
    for (auto* button : {&w.SSCommand3, &w.SSCommand2, &w.SSCommand4, &w.SSCommand5})
        add<QPushButton>(*this, frame7, *button);
    make_compact(add<QTableWidget>(*this, frame7, w.Grid2));
    add<spin_arrows>(*this, frame7, w.SpinButton1);

    // The lists sit directly on the lawn, without a frame between, so they need the application's
    // palette to avoid inheriting the lawn's colour.
    for (auto& list : w.List1)
        add<QListWidget>(*this, lawn, list)->setPalette(QApplication::palette());

    // A timer has no place on the window, so it is only bound. The window is its parent and
    // deletes it.
    bind(w.Timer1, new QTimer(this));
}

}  // namespace tavelin::qt
