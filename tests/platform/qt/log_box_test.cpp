#include "platform/qt/log_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

namespace tavelin {
namespace {

class log_box : public ::testing::Test {
  protected:
    log_box() {
        box.setFont(QFont("DejaVu Sans Mono", 8));
        box.resize(300, 200);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    struct shown_line {
        int block;
        int start;  // in the block's text
        QString text;
        qreal width;
    };

    // The lines as the box lays them out.
    std::vector<shown_line> shown_lines() const {
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box.document()->documentLayout());
        std::vector<shown_line> lines;
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            layout->ensureBlockLayout(block);
            const QTextLayout* laid_out = block.layout();
            for (int i = 0; i < laid_out->lineCount(); ++i) {
                const QTextLine line = laid_out->lineAt(i);
                lines.push_back({block.blockNumber(), line.textStart(),
                                 block.text().mid(line.textStart(), line.textLength()),
                                 line.naturalTextWidth()});
            }
        }
        return lines;
    }

    qreal room() const {
        return box.viewport()->width() - 2 * box.document()->documentMargin() - 1;
    }

    // Lines of words ending with an event's time, one for every length over a range, so that
    // the box's edge falls on every place of a time in one of them.
    static QString event_lines() {
        QStringList lines;
        for (int length = 20; length <= 90; ++length) {
            QString words = length % 2 == 0 ? "Blue" : "Black";
            while (words.size() < length) words += " ab";
            lines << words + " (.7474 secs)" << words + "  (12.3456 secs)";
        }
        return lines.join('\n');
    }

    qt::log_box box;
};

TEST_F(log_box, wraps_only_at_blanks_and_never_in_or_before_an_event_time) {
    const QString text = event_lines();
    // The word before a time, the blanks and the time are one.
    static const QRegularExpression bound(QStringLiteral("\\S+ +\\([^ ()]* secs\\)"));
    for (const int width : {300, 230, 410}) {
        box.resize(width, 200);
        box.show_text(text);
        const QStringList lines = text.split('\n');
        int wrapped = 0;
        std::vector<QString> rebuilt(static_cast<std::size_t>(lines.size()));
        for (const auto& line : shown_lines()) {
            EXPECT_LE(line.width, room()) << line.text.toStdString();
            auto& whole = rebuilt[static_cast<std::size_t>(line.block)];
            if (line.start > 0) {
                ++wrapped;
                whole += ' ';
                for (auto times = bound.globalMatch(lines[line.block]); times.hasNext();) {
                    const auto match = times.next();
                    EXPECT_FALSE(line.start > match.capturedStart() &&
                                 line.start < match.capturedEnd())
                        << "breaks " << match.captured().toStdString() << " at " << width;
                }
            }
            whole += QString(line.text).remove(QChar::LineSeparator);
        }
        EXPECT_GT(wrapped, 20) << width;
        for (std::size_t k = 0; k < rebuilt.size(); ++k)
            EXPECT_EQ(rebuilt[k].toStdString(), lines[static_cast<qsizetype>(k)].toStdString());
        EXPECT_EQ(box.text(), text);
    }
}

TEST_F(log_box, a_word_wider_than_the_box_is_cut_at_its_edge) {
    const QString word(200, 'x');
    box.show_text("Before " + word + " after");
    const auto lines = shown_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text.trimmed(), "Before");
    for (const auto& line : lines) EXPECT_LE(line.width, room());
    // Cut where the edge is: a character more would not fit.
    EXPECT_GT(lines[1].width + QFontMetricsF(box.font()).horizontalAdvance('x'), room());
}

TEST_F(log_box, copies_the_games_own_characters) {
    const QString text = event_lines() + "\nBefore " + QString(200, 'x') + " after";
    box.show_text(text);
    box.selectAll();
    box.copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text.toStdString());
    // From within a wrapped line across a cut word to within the last line.
    const int from = static_cast<int>(text.indexOf("Black ab ab ab ab ab ab ab ab ab ab ab")) + 6;
    QTextCursor selection = box.textCursor();
    const auto shown_place = [this](int game_place) {
        // The shown text holds the game's characters, a line end in place of each blank at which
        // a line wraps, and one more line end at each cut of a word.
        QTextCursor probe(box.document());
        probe.movePosition(QTextCursor::End);
        return probe.position() - (static_cast<int>(box.text().size()) - game_place);
    };
    selection.setPosition(from);
    selection.setPosition(shown_place(static_cast<int>(text.size()) - 3), QTextCursor::KeepAnchor);
    box.setTextCursor(selection);
    box.copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              text.mid(from, text.size() - 3 - from).toStdString());
}

TEST_F(log_box, keeps_the_place_scrolled_to_until_the_text_changes) {
    const QString text = event_lines();
    box.show_text(text);
    QScrollBar* bar = box.verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(3);
    box.show_text(text);
    EXPECT_EQ(bar->value(), 3);
    box.show_text(text + "\nPosition  2 recorded");
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace tavelin
