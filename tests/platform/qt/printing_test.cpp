/*
 * Prints through the Qt printing code into PDF files and reads them back to check what reached the
 * paper. The fixture starts a game and installs a printer whose callback sets up PDF output in
 * place of a dialog; most tests then call a menu handler or start a print job directly. Positions
 * and shapes are checked on a page image made by pdftoppm, words and their places on the output of
 * pdftotext. Both tools read the file named by the fixture's pdf member, so printing has to be
 * finished first. The last test uses the real dialogs and answers them from timers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/game_state.h"
#include "foundation/line_reader.h"
#include "foundation/text_file.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/new_game.h"
#include "main_window/print_menu.h"
#include "main_window/startup.h"
#include "platform/qt/qt_printing.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

// These two have to agree with settings written elsewhere in other forms: dpi with the "-r 100"
// given to pdftoppm, margin_cm with the 10 mm margins set in to_file.
constexpr double dpi = 100;
constexpr double margin_cm = 1;

// Prints to a PDF file on A4 with 1 cm margins, as a user choosing "Print to file" would.
class printing_to_pdf : public testing::game_test {
  protected:
    printing_to_pdf() {
        start_program({});
        apply_game_options();
        start_new_game();
        // Yardage marks are left out so that they cannot darken the points the tests look at.
        gs.display_settings.show_yardage_markers = 0;
        gs.display_settings.show_yardage_grid = 0;
        platform::install_printer(printing);
    }
    ~printing_to_pdf() override { platform::install_printer(no_printer); }

    static bool to_file(QPrinter& printer, const std::string& path,
                        QPageLayout::Orientation orientation) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        // The result tells the printing code that the user agreed to print; no_printer's callbacks
        // return false instead.
        return true;
    }

    // The first page at 100 dots an inch.
    QImage rendered() const {
        // With -singlefile the tool adds ".png" to the stem and no page number, so the name to
        // load is known. If it writes nothing, the image is null, which the callers assert
        // against.
        const auto stem = (folder / "page").string();
        QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile",
                                       QString::fromStdString(pdf), QString::fromStdString(stem)});
        return QImage(QString::fromStdString(stem + ".png"));
    }

    // The options go before the file names, as with "-bbox" or "-layout". A text file that cannot
    // be read gives an empty string, so a search for a word in it fails.
    std::string text_of_pdf(const std::vector<QString>& options = {}) const {
        const auto out = (folder / "text.txt").string();
        QStringList arguments;
        for (const auto& option : options) arguments << option;
        arguments << QString::fromStdString(pdf) << QString::fromStdString(out);
        QProcess::execute("pdftotext", arguments);
        file_error error;
        return read_text_file(out, error).value_or("");
    }

    // The page pixel of a lawn point, framed as at zoom 1 on portrait A4: the lawn with a yard
    // round it fills the top 83% of the printable height, centred across.
    static QPoint pixel_of(double x, double y) {
        // For a lawn of 28 by 35, t is 37 and a yard takes 0.83 * 27.7 / 37 = 0.621 cm. The 19 cm
        // of printable width then show v = 30.58 yards, so the left edge lies at -1.29 and the top
        // at 36. The corner (0, 0) comes out at pixel (71, 920). The y term is top - y because the
        // lawn's y grows upwards and the page's downwards.
        const double W = gs.lawn_geometry.lawn_width;
        const double L = gs.lawn_geometry.lawn_length;
        const double width_cm = 21.0 - 2 * margin_cm;
        const double height_cm = 29.7 - 2 * margin_cm;
        const double t = L + 2;
        const double cm_per_yard = 0.83 * height_cm / t;
        const double v = width_cm / cm_per_yard;
        const double left = -(v - W) / 2;
        const double top = L + 1;
        const double to_pixels = dpi / 2.54;
        return {int(std::lround((margin_cm + (x - left) * cm_per_yard) * to_pixels)),
                int(std::lround((margin_cm + (top - y) * cm_per_yard) * to_pixels))};
    }

    std::string pdf = (folder / "printed.pdf").string();
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The callback reads pdf and orientation through this at each print, so a test can change them
    // after the fixture is built, as the landscape test does.
    qt::qt_printing printing{
        [this](QPrinter& printer, const QString&) { return to_file(printer, pdf, orientation); },
        [](QPrinter&, const QString&) { return true; }};
    qt::qt_printing no_printer{[](QPrinter&, const QString&) { return false; },
                               [](QPrinter&, const QString&) { return false; }};
};

bool dark(QRgb pixel) {
    // qGray weighs the channels 11, 16 and 5 out of 32: pure red gives 87 and counts as dark, pure
    // green gives 127 and does not.
    return qGray(pixel) < 100;
}

// Whether a dark pixel lies within a pixel of the point.
bool dark_near(const QImage& page, QPoint at) {
    // The nine pixels allow for rounding in pixel_of and in the rendering. The point has to lie at
    // least one pixel inside the image.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dark(page.pixel(at + QPoint(dx, dy)))) return true;
    return false;
}

TEST_F(printing_to_pdf, the_boundary_and_the_peg_print_where_the_scale_puts_them) {
    menu_file_print_lawn_diagram_Click();
    ASSERT_TRUE(fake.messages.empty());
    const QImage page = rendered();
    ASSERT_FALSE(page.isNull());
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    EXPECT_TRUE(dark_near(page, pixel_of(0, L / 4)));       // west boundary
    EXPECT_TRUE(dark_near(page, pixel_of(W, L / 4)));       // east boundary
    EXPECT_TRUE(dark_near(page, pixel_of(W / 3, 0)));       // south boundary
    EXPECT_TRUE(dark_near(page, pixel_of(W / 3, L)));       // north boundary
    EXPECT_TRUE(dark_near(page, pixel_of(W / 2, L / 2)));   // the peg
    // Without a point that must stay light, a page printed dark all over would pass the checks
    // above.
    EXPECT_FALSE(dark_near(page, pixel_of(W / 3, L / 3)));  // open lawn
}

TEST_F(printing_to_pdf, a_ball_prints_round) {
    // Close up on a ball, so that it is many pixels wide.
    gs.view_state.zoom_level = 10;
    gs.ball_state.ball_x[1] = 14;
    gs.ball_state.ball_y[1] = 10;
    gs.ball_state.ball_status[1] = in_play;
    // The view is centred on the ball's own position, which keeps the ball on the page at this
    // zoom.
    tvln_f1.plan_view.centre_x = 14;
    tvln_f1.plan_view.centre_y = 10;
    menu_file_print_lawn_diagram_Click();
    const QImage page = rendered();
    ASSERT_FALSE(page.isNull());
    // Red is in the lowest byte and blue in the third: 0xFF8000 is red 0, green 128, blue 255.
    const long ball_colour = gs.ball_state.ball_colours[1];
    const QColor wanted(int(ball_colour & 0xFF), int((ball_colour >> 8) & 0xFF),
                        int((ball_colour >> 16) & 0xFF));
    // The box starts inside out, so the first matching pixel sets all four sides. If none matches,
    // right stays at -1 and the assertion after the loops stops the test.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The channel differences are added up: 9 off in each makes 27 and still matches, 10
            // off in each makes 30 and does not.
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                    std::abs(c.blue() - wanted.blue()) <
                30) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GT(right, left);
    const int across = right - left + 1;
    const int down = bottom - top + 1;
    // A ball one or two pixels wide would pass the roundness check whatever its shape, so a
    // minimum size comes first.
    EXPECT_GE(across, 10);
    EXPECT_NEAR(across, down, 1);
}

TEST_F(printing_to_pdf, landscape_centres_the_lawn_across_the_page) {
    orientation = QPageLayout::Landscape;
    menu_file_print_lawn_diagram_Click();
    const QImage page = rendered();
    ASSERT_FALSE(page.isNull());
    // The first and last dark columns along the middle of the lawn are its west and east
    // boundaries, equally far from the page's edges.
    const int y = int(std::lround((margin_cm + 0.83 * (21.0 - 2 * margin_cm) / 2) * dpi / 2.54));
    int west = -1, east = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (!dark(page.pixel(x, y))) continue;
        if (west < 0) west = x;
        east = x;
    }
    ASSERT_GE(west, 0);
    // Columns count from 0, so the -1 makes both sides the number of columns outside the lawn: on
    // a page 1000 wide, west at 200 matches east at 799.
    EXPECT_NEAR(west, page.width() - 1 - east, 2);
}

TEST_F(printing_to_pdf, the_clip_table_prints_below_the_diagram) {
    for (int b = 1; b <= 4; ++b) tvln_f1.Panel3D6[b].caption = "Hoop 1";
    gs.display_settings.print_details = 0;
    menu_file_print_lawn_diagram_Click();
    // With -bbox each word comes as an element of its own whose attributes give its box in points,
    // measured from the top left of the page.
    const std::string words = text_of_pdf({"-bbox"});
    const auto at = words.find(">Clip<");
    ASSERT_NE(at, std::string::npos);
    // The attributes stand before the word, so the search goes back from it to the start of its
    // own tag.
    const auto tag = words.rfind("<word", at);
    const std::string word = words.substr(tag, at - tag);
    const auto number = [&](const std::string& name) {
        // Skips the name, the equals sign and the opening quote, six characters for xMin; stod
        // then stops at the closing quote.
        const auto start = word.find(name + "=\"") + name.size() + 2;
        return std::stod(word.substr(start));
    };
    constexpr double points_per_cm = 72 / 2.54;
    // The places expected are 3 cm across, about 85 points, and 1 + 22.991 + 0.2 = 24.191 cm down,
    // about 686 points.
    EXPECT_NEAR(number("xMin"), (margin_cm + 2.0) * points_per_cm, 2);
    EXPECT_NEAR(number("yMin"), (margin_cm + 0.83 * 27.7 + 0.2) * points_per_cm, 3);
    EXPECT_EQ(words.find("versus"), std::string::npos);

    // The callback names the same file again, so this print replaces the one whose words were read
    // above.
    gs.display_settings.print_details = 1;
    menu_file_print_lawn_diagram_Click();
    EXPECT_NE(text_of_pdf().find("versus"), std::string::npos);
}

TEST_F(printing_to_pdf, lines_of_text_go_on_over_pages_and_none_is_lost) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 150; ++i) lines.push_back("Line " + std::to_string(i) + " of the text");
    QPrinter printer;
    to_file(printer, pdf, QPageLayout::Portrait);
    auto job = qt::start_print_job(printer);
    job->print_lines(lines);
    ASSERT_TRUE(job->end_document());
    const std::string text = text_of_pdf({"-layout"});
    std::vector<std::string> printed;
    for (const auto& line : split_lines(text)) {
        // The first line of a later page follows a form feed, and -layout may indent lines; both
        // are stripped, and lines left empty are dropped.
        const auto first = line.find_first_not_of(" \f");
        if (first != std::string::npos) printed.push_back(line.substr(first));
    }
    // Comparing the whole lists catches a line that is lost at a page break, printed twice or out
    // of order.
    EXPECT_EQ(printed, lines);
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 2);  // two pages or more
}

TEST_F(printing_to_pdf, an_aborted_job_leaves_no_file) {
    QPrinter printer;
    to_file(printer, pdf, QPageLayout::Portrait);
    auto job = qt::start_print_job(printer);
    // Something is drawn first, so the test covers a job that already has content when it is
    // aborted.
    job->page().surface().line(0, 0, 100, 100, 0);
    job->abort();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(printing_to_pdf, each_print_proposes_a_file_not_yet_printed_to) {
    std::vector<std::string> proposed;
    qt::qt_printing proposing{[&](QPrinter& printer, const QString&) {
                                  // The name is noted before the callback sets one, so the list
                                  // holds what the printing code proposed: nothing at first, then
                                  // "printed (2).pdf" and "printed (3).pdf".
                                  proposed.push_back(printer.outputFileName().toStdString());
                                  // The first time the user names the file, later ones keep
                                  // the name proposed.
                                  if (printer.outputFileName().isEmpty())
                                      to_file(printer, pdf, orientation);
                                  return true;
                              },
                              [](QPrinter&, const QString&) { return true; }};
    platform::install_printer(proposing);
    menu_file_print_lawn_diagram_Click();
    menu_file_print_Click();
    menu_file_print_lawn_diagram_Click();
    ASSERT_TRUE(fake.messages.empty());
    const std::string second = (folder / "printed (2).pdf").string();
    const std::string third = (folder / "printed (3).pdf").string();
    EXPECT_EQ(proposed, (std::vector<std::string>{"", second, third}));
    EXPECT_NE(text_of_pdf().find("Clip"), std::string::npos) << "the first print is kept";
    // text_of_pdf reads whatever pdf names, so this turns the next check to the second print.
    pdf = second;
    EXPECT_NE(text_of_pdf().find("Position"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(third));
}

// Acts on the first visible top-level widget of the kind once it shows, as the user would.
template <class Shown>
void when_shown(std::function<void(Shown&)> act, int tries = 200) {
    // Looks every 20 ms and queues itself again with one try fewer, so the default of 200 gives up
    // after about four seconds. The wait is needed because a dialog may open some time after the
    // action is queued.
    QTimer::singleShot(20, [act, tries] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<Shown*>(widget);
                shown != nullptr && shown->isVisible()) {
                act(*shown);
                return;
            }
        }
        if (tries > 0) {
            when_shown<Shown>(act, tries - 1);
        } else {
            ADD_FAILURE() << "not shown: " << Shown::staticMetaObject.className();
        }
    });
}

TEST_F(printing_to_pdf, the_print_dialog_asks_before_it_overwrites_a_file) {
    qt::qt_printing real_dialogs;
    // The printer is set up before printing starts, so the dialog opens on PDF output with the
    // kept file's name.
    QPrinter& printer = real_dialogs.kept_printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string kept = (folder / "kept.pdf").string();
    std::ofstream(kept) << "the first print";
    printer.setOutputFileName(QString::fromStdString(kept));
    QString question;
    when_shown<QPrintDialog>([&](QPrintDialog& dialog) {
        // The user names the file printed before.
        for (auto* name : dialog.findChildren<QLineEdit*>()) {
            if (name->text().endsWith(".pdf")) name->setText(QString::fromStdString(kept));
        }
        // This has to be queued before the accept button is clicked, since the click does not
        // return while the question is open.
        when_shown<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::No)->click();
            // Answering No leads back to the print dialog, which has to be closed as well or
            // start_printing would go on waiting.
            when_shown<QPrintDialog>([](QPrintDialog& still_shown) { still_shown.reject(); });
        });
        for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
            // The button is found by its role, so the test does not depend on its caption.
            for (auto* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
        }
    });
    const auto start = real_dialogs.start_printing("Print Lawn Diagram");
    EXPECT_EQ(start.outcome, platform::dialog_outcome::cancelled);
    EXPECT_EQ(question.toStdString(), kept + " already exists.\nDo you want to overwrite it?");
    file_error error;
    // The old content shows that the file was neither replaced nor emptied before the user
    // answered.
    EXPECT_EQ(read_text_file(kept, error).value_or(""), "the first print");
}

}  // namespace
}  // namespace tavelin
