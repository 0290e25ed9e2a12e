// The texts of the clip panels, the Set Up Position frame and the log fit their controls, at the
// default font and at every magnification.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

#include "app/main_window_widget.h"
#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/lawn_setup.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class text_fit : public testing::game_test {
  protected:
    text_fit() {
        start_program({});
        ui::hide_form(tvln_f4);
        ui::show_form(tvln_f1);
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // How far the shown text overflows its control, in pixels; 0 when it fits.
    static int overflow(const QWidget& shown) {
        if (const auto* label = qobject_cast<const QLabel*>(&shown))
            return std::max(label->sizeHint().width() - label->width(), 0);
        if (const auto* option = qobject_cast<const QRadioButton*>(&shown))
            return std::max(option->sizeHint().width() - option->width(), 0);
        if (const auto* box = qobject_cast<const QLineEdit*>(&shown)) {
            const QMargins margins = box->textMargins();
            const int wanted = box->fontMetrics().horizontalAdvance(box->text()) + margins.left() +
                               margins.right() + 8;  // the frame and the text's own margin
            return std::max(wanted - box->width(), 0);
        }
        if (const auto* list = qobject_cast<const QComboBox*>(&shown)) {
            QStyleOptionComboBox style_option;
            style_option.initFrom(list);
            style_option.editable = false;
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &style_option,
                                                              QStyle::SC_ComboBoxEditField, list);
            const int wanted = list->fontMetrics().horizontalAdvance(list->currentText());
            return std::max(wanted - field.width(), 0);
        }
        return 0;
    }

    // Every text of the frame's visible controls that does not fit, with its overflow.
    std::vector<std::string> cut_texts(const ui::frame& frame) {
        services.sync_all_windows();
        std::vector<std::string> cut;
        for (QWidget* shown : widget.findChildren<QWidget*>()) {
            if (!shown->isVisible()) continue;
            const QWidget* container = shown->parentWidget();
            const auto* box = qobject_cast<const QGroupBox*>(container);
            if (box == nullptr || box->title().toStdString() != frame.caption) continue;
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(shown)) text = label->text();
            if (const auto* option = qobject_cast<const QRadioButton*>(shown))
                text = option->text();
            if (const auto* list = qobject_cast<const QComboBox*>(shown))
                text = list->currentText();
            if (const auto* edit = qobject_cast<const QLineEdit*>(shown)) text = edit->text();
            if (const int by = overflow(*shown); by > 0)
                cut.push_back(text.toStdString() + " by " + std::to_string(by));
        }
        return cut;
    }

    // Every line of the log that the log wraps.
    std::vector<std::string> wrapped_log_lines() {
        services.sync_all_windows();
        auto* log = widget.findChild<QPlainTextEdit*>();
        std::vector<std::string> wrapped;
        for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
            const int room =
                log->viewport()->width() - 2 * static_cast<int>(log->document()->documentMargin());
            const int wanted = log->fontMetrics().horizontalAdvance(block.text());
            if (wanted > room)
                wrapped.push_back(block.text().toStdString() + " by " +
                                  std::to_string(wanted - room));
        }
        return wrapped;
    }

    // The lines of the log that start with an event's time, which then stands apart from the
    // event, as the log breaks them.
    std::vector<std::string> lines_starting_with_a_time() {
        services.sync_all_windows();
        auto* log = widget.findChild<QPlainTextEdit*>();
        const qreal room = log->viewport()->width() - 2 * log->document()->documentMargin();
        std::vector<std::string> parted;
        for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
            QTextLayout layout(block.text(), log->font());
            layout.setTextOption(log->document()->defaultTextOption());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room);
                const QString part = block.text().mid(line.textStart(), line.textLength());
                if (line.lineNumber() > 0 && (part.startsWith('(') || part.startsWith("secs)")))
                    parted.push_back(part.toStdString());
            }
            layout.endLayout();
        }
        return parted;
    }

    static void magnify(std::size_t item) { tvln_f1.menu_options_magnification[item].click(); }

    qt::qt_platform services{false};
    qt::main_window_widget widget;
};

TEST_F(text_fit, every_clip_name_fits_its_panel) {
    auto& options = gs.game_options;
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        for (const auto& [laws, type] :
             {std::pair{association_laws, standard_26}, std::pair{usca_laws, standard_26},
              std::pair{wcf_golf_laws, golf_19}}) {
            options.laws = laws;
            options.game_type = type;
            options.terminology = laws == usca_laws ? wicket_and_stake : hoop_and_peg;
            apply_game_options();
            for (const std::string& name : gs.course.point_names) {
                if (name.empty()) continue;
                tvln_f1.Panel3D6[1].caption = name;
                EXPECT_EQ(cut_texts(tvln_f1.Frame2), std::vector<std::string>{})
                    << name << " x" << item;
            }
        }
    }
}

TEST_F(text_fit, the_set_up_frame_shows_every_clip_and_heading_whole) {
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        tvln_f1.menu_options_setup.click();
        // Coordinates as wide as they come.
        tvln_f1.setupx[1].set_text("27.950");
        tvln_f1.Setupy[1].set_text("34.950");
        auto& clip = tvln_f1.Combo1[4];
        for (int entry = 0; entry < clip.list_count(); ++entry) {
            clip.list_index = entry;
            EXPECT_EQ(cut_texts(tvln_f1.Frame6), std::vector<std::string>{})
                << clip.items[static_cast<std::size_t>(entry)] << " x" << item;
        }
        tvln_f1.SSCommand1[1].click();
    }
}

TEST_F(text_fit, the_log_keeps_each_event_on_one_line) {
    auto& log = tvln_f1.Text2;
    log.set_text(
        "Yellow stops sliding and has natural roll (12.3456 secs)\r\n"
        "Yellow completes running of Wicket 12 (12.3456 secs)\r\n"
        "Black hits Hoop 1 (East upright)  (12.3456 secs)\r\n");
    for (std::size_t item = 1; item <= 5; ++item) {
        magnify(item);
        EXPECT_EQ(wrapped_log_lines(), std::vector<std::string>{}) << " x" << item;
    }
    // In the log's other face, where long lines wrap, an event's time stays with its event.
    log.click();
    ASSERT_EQ(log.font_name, "Courier");
    EXPECT_FALSE(wrapped_log_lines().empty());
    EXPECT_EQ(lines_starting_with_a_time(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavelin
