/*
 * Builds the widgets of the About window, binds each text or button to its control in the model
 * tvln_f7, and arranges them in a grid that Qt sizes, not at the model's own coordinates. The
 * constructor creates the widgets first, then binds them, then lays them out. After that, Escape
 * and Enter presses reaching the window are passed to the model's key handler as numeric codes.
 */
#include "app/about_window_widget.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "main_window/about_window.h"

namespace tavelin::qt {

about_window_widget::about_window_widget(QWidget* parent) : model_window(tvln_f7, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(static_cast<int>(tvln_f7.width / ui::twips_per_pixel),
                 static_cast<int>(tvln_f7.height / ui::twips_per_pixel));

    auto* icon = new QLabel;
    icon->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    auto* title = new QLabel;
    QFont title_font = title->font();
    title_font.setBold(true);
    // The title is scaled from the label's own font, so it follows the desktop's setting: 10
    // points become 13.
    title_font.setPointSizeF(title_font.pointSizeF() * 1.3);
    title->setFont(title_font);
    auto* version = new QLabel;
    auto* description = new QLabel;
    description->setWordWrap(true);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* disclaimer = new QLabel;
    disclaimer->setWordWrap(true);
    auto* ok = new QPushButton;
    ok->setDefault(true);
    auto* system_info = new QPushButton;

    bind(tvln_f7.lblTitle, title);
    bind(tvln_f7.lblVersion, version);
    bind(tvln_f7.lblDescription, description);
    bind(tvln_f7.lblDisclaimer, disclaimer);
    bind(tvln_f7.cmdOK, ok);
    bind(tvln_f7.cmdSysInfo, system_info);

    // The widgets were made without a parent; adding them to this window's layout makes them its
    // children, which it then deletes.
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1, 1, 2);
    layout->addWidget(version, 1, 1, 1, 2);
    layout->addWidget(description, 2, 1, 1, 2);
    layout->addWidget(line, 3, 0, 1, 3);
    layout->addWidget(disclaimer, 4, 0, 2, 2);
    layout->addWidget(ok, 4, 2);
    layout->addWidget(system_info, 5, 2);
    // Row 2 takes all the spare height, which keeps the disclaimer and the buttons at the bottom.
    layout->setRowStretch(2, 1);
}

void about_window_widget::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter both become 13; 0 marks a key the model is not told of.
    int key = event->key() == Qt::Key_Escape                                      ? 27
              : (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) ? 13
                                                                                  : 0;
    // A key given to the model stops here; any other, or every key while no handler is set, goes
    // on to the base class.
    if (key != 0 && tvln_f7.on_key_down) {
        run_handler([&key] { tvln_f7.on_key_down(key, 0); });
        return;
    }
    model_window::keyPressEvent(event);
}

}  // namespace tavelin::qt
