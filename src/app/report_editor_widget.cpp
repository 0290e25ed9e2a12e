#include "app/report_editor_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "main_window/report_editor.h"

namespace tavelin::qt {

namespace {

// The width at which a line box shows its whole text: the text, the box's own margin beside it
// on either side, its margins and the cursor, within the frame the style draws; and the fraction
// of a pixel by which the text's whole width in pixels may fall short of its laid-out width.
int width_showing_text(const QLineEdit& box) {
    constexpr int own_margin = 2, cursor = 1, fraction = 1;
    const QMargins text = box.textMargins();
    const QMargins contents = box.contentsMargins();
    const int inside = box.fontMetrics().horizontalAdvance(box.text()) + 2 * own_margin +
                       text.left() + text.right() + contents.left() + contents.right() + cursor +
                       fraction;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    return box.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inside, box.height()), &box)
        .width();
}

}  // namespace

report_editor_widget::report_editor_widget(QWidget* parent)
    : model_window(tvln_f15, parent), date(new QLineEdit), venue(new QLineEdit) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto& w = tvln_f15;
    auto* frame = new QGroupBox;
    auto* date_label = new QLabel;
    auto* venue_label = new QLabel;
    auto* report = new QPlainTextEdit;
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* cancel = new QPushButton;
    auto* copy = new QPushButton;
    auto* ok = new QPushButton;
    ok->setDefault(true);

    bind(w.Frame3D1, frame);
    bind(w.SSPanel1[1], date_label);
    bind(w.Text2, date);
    bind(w.SSPanel1[0], venue_label);
    bind(w.Text3, venue);
    bind_editable(w.Text1, report);
    bind(w.SSCommand2, cancel);
    bind(w.SSCommand3, copy);
    bind(w.SSCommand1, ok);
    press_on_escape(w.SSCommand2);

    auto* inside = new QGridLayout(frame);
    inside->addWidget(date_label, 0, 0);
    inside->addWidget(date, 0, 1, 1, 2);
    inside->addWidget(venue_label, 1, 0);
    inside->addWidget(venue, 1, 1, 1, 2);
    inside->addWidget(report, 2, 0, 1, 3);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0, 1, 3);
    layout->addWidget(cancel, 1, 0);
    layout->addWidget(copy, 1, 1);
    layout->addWidget(ok, 1, 2);
    resize(static_cast<int>(w.width / ui::twips_per_pixel),
           static_cast<int>(w.height / ui::twips_per_pixel));
}

void report_editor_widget::showEvent(QShowEvent* event) {
    for (QLineEdit* box : {date, venue}) box->setMinimumWidth(width_showing_text(*box));
    model_window::showEvent(event);
}

}  // namespace tavelin::qt
