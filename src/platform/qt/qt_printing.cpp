/*
 * Runs a print from the dialog to the finished document on one QPrinter that is created on first
 * use and kept. A print first proposes a free output name, then shows the dialog, and on
 * acceptance gets a job whose painter begins as the job is built. Shapes drawn through the page's
 * canvas and plain lines written by the job share that single painter. Failures are not thrown:
 * they are gathered in the page's error number, which decides whether ending the document
 * succeeds.
 */
#include "platform/qt/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRegularExpression>
#include <cmath>

#include "foundation/text_file.h"
#include "platform/qt/fonts.h"
#include "platform/qt/painted_canvas.h"

namespace tavelin::qt {

namespace {

// The printable area in centimetres.
QRectF printable_cm(const QPrinter& printer) {
    const QRectF mm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    return {mm.x() / 10, mm.y() / 10, mm.width() / 10, mm.height() / 10};
}

// The printer's page as a canvas: one painter for the whole page, each shape drawn with its own
// settings.
class page_canvas final : public painted_canvas {
  public:
    explicit page_canvas(QPrinter& target) : printer(target) {
        // The font does not depend on the painter. If begin fails the painter stays inactive, and
        // the first shape drawn afterwards records the miss.
        set_font(nearest_font("Arial", 10, false));
        if (painter.begin(&printer)) painter.setRenderHint(QPainter::Antialiasing, false);
    }

    int pixel_width() const override { return printer.width(); }
    int pixel_height() const override { return printer.height(); }
    const QFont& font() const { return text_font(); }
    QPainter& page_painter() { return painter; }
    bool painted_all() const { return !missed; }

  protected:
    void fill_all(long colour) override {
        paint([&](QPainter& p) { p.fillRect(p.viewport(), colour_of(colour)); });
    }

    // Save and restore keep one shape's pen, font or transform from leaking into the next. Without
    // an active painter the drawing is dropped and the miss is remembered for the life of the
    // canvas.
    void paint(const std::function<void(QPainter&)>& drawing) override {
        if (!painter.isActive()) {
            missed = true;
            return;
        }
        painter.save();
        drawing(painter);
        painter.restore();
    }

  private:
    QPrinter& printer;
    QPainter painter;
    bool missed = false;
};

class printer_page final : public platform::print_page {
  public:
    explicit printer_page(QPrinter& target) : printer(target), canvas(target) {}

    ui::canvas& surface() override { return canvas; }
    const ui::canvas& surface() const override { return canvas; }
    double printable_width_cm() const override { return printable_cm(printer).width(); }
    double printable_height_cm() const override { return printable_cm(printer).height(); }

    void set_font_size(double points) override {
        QFont font = canvas.font();
        font.setPointSizeF(points);
        canvas.set_font(font);
    }

    // Measured with the printer's own metrics, then converted to the canvas's units: 1200 pixels
    // of text on a page 4800 pixels wide with a scale width of 20 gives 5. A scale width may be
    // negative, hence the absolute value.
    double text_width(const std::string& words) const override {
        const double pixels =
            QFontMetricsF(canvas.font(), &printer).horizontalAdvance(QString::fromStdString(words));
        const auto& scale = canvas.scale();
        if (scale.pixels) return pixels;
        return pixels * std::abs(scale.width) / canvas.pixel_width();
    }

    // Zero means no error. A failure noted by the job comes first, then a missed shape or the
    // printer's own error state.
    int error_number() const override {
        const bool failed = !canvas.painted_all() || printer.printerState() == QPrinter::Error;
        return failure != 0 ? failure : failed ? error_printer : 0;
    }

    QPainter& page_painter() { return canvas.page_painter(); }
    void fail() { failure = error_printer; }

  private:
    QPrinter& printer;
    page_canvas canvas;
    int failure = 0;
};

// Holds the printer by reference, so the printer must outlive the job.
class printer_job final : public platform::print_job {
  public:
    explicit printer_job(QPrinter& target) : printer(target), sheet(target) {}

    platform::print_page& page() override { return sheet; }

    void print_lines(const std::vector<std::string>& lines) override {
        QPainter& painter = sheet.page_painter();
        if (!painter.isActive()) return;
        const QFont mono = nearest_font("Courier New", 9, false);
        painter.setFont(mono);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(mono, &printer);
        const double step = metrics.lineSpacing();
        const double bottom = printer.height();
        double y = metrics.ascent();
        for (const auto& line : lines) {
            // y is the baseline, so the descent must fit below it. With ascent 90, descent 30,
            // step 120 and height 1000, the eighth line sits at 930 and fits; the ninth, at 1050,
            // starts a new page at 90.
            if (y + metrics.descent() > bottom) {
                if (!printer.newPage()) {
                    sheet.fail();
                    return;
                }
                y = metrics.ascent();
            }
            painter.drawText(QPointF(0, y), QString::fromStdString(line));
            y += step;
        }
    }

    bool end_document() override {
        // After an error the painter is left active, so the job can still be aborted.
        if (sheet.error_number() != 0) return false;
        // Ending an inactive painter returns false, which also catches a job whose painter never
        // began. For the same reason a second call reports failure.
        if (!sheet.page_painter().end()) sheet.fail();
        return sheet.error_number() == 0;
    }

    void abort() override {
        QPainter& painter = sheet.page_painter();
        // Aborted before the painter ends, because ending it first would complete the document.
        printer.abort();
        if (painter.isActive()) painter.end();
        // A file printed to is left neither whole nor half written.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
    }

  private:
    QPrinter& printer;
    printer_page sheet;
};

// The output file a new print proposes: not the file printed last, which the dialog would offer
// again, but the first free name beside it ("print.pdf", then "print (2).pdf" and so on).  The
// dialog asks before it overwrites a file the user names.
void propose_free_output_file(QPrinter& printer) {
    const QString last = printer.outputFileName();
    if (last.isEmpty() || !QFileInfo::exists(last)) return;
    static const QRegularExpression numbered(QStringLiteral(" \\(\\d+\\)$"));
    const QFileInfo file(last);
    // An earlier number is dropped, so "print (2).pdf" leads to "print (3).pdf" and not to "print
    // (2) (2).pdf".
    const QString stem = file.completeBaseName().remove(numbered);
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    // The lowest free number from 2 wins, even when the last file had a higher one.
    for (int n = 2;; ++n) {
        const QString free =
            file.dir().filePath(stem + QStringLiteral(" (") + QString::number(n) + ")" + suffix);
        if (!QFileInfo::exists(free)) {
            printer.setOutputFileName(free);
            return;
        }
    }
}

bool show_print_dialog(QPrinter& printer, const QString& title) {
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(title);
    // The job reads no selection or page range, so the dialog does not offer them.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool show_setup_dialog(QPrinter& printer, const QString& title) {
    QPageSetupDialog dialog(&printer);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

std::unique_ptr<platform::print_job> start_print_job(QPrinter& printer) {
    return std::make_unique<printer_job>(printer);
}

qt_printing::qt_printing() : qt_printing(show_print_dialog, show_setup_dialog) {}

qt_printing::qt_printing(dialog print, dialog setup)
    : print_dialog(std::move(print)), setup_dialog(std::move(setup)) {}

qt_printing::~qt_printing() = default;

// Both dialogs work on this same printer, so choices made in the page set-up carry over to the
// next print.
QPrinter& qt_printing::kept_printer() {
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setCopyCount(1);
    }
    return *printer;
}

platform::print_start qt_printing::start_printing(const std::string& dialog_title) {
    platform::print_start start;
    QPrinter& target = kept_printer();
    // Must come before the dialog, which shows the name the printer holds.
    propose_free_output_file(target);
    // On cancel no job is made, so no painter has begun on the printer.
    if (!print_dialog(target, QString::fromStdString(dialog_title))) return start;
    start.job = start_print_job(target);
    start.outcome = platform::dialog_outcome::accepted;
    return start;
}

platform::dialog_outcome qt_printing::print_setup(const std::string& dialog_title, int&) {
    return setup_dialog(kept_printer(), QString::fromStdString(dialog_title))
               ? platform::dialog_outcome::accepted
               : platform::dialog_outcome::cancelled;
}

}  // namespace tavelin::qt
