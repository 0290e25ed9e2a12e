#include "app/comment_editor_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <string>

#include "foundation/game_state.h"
#include "foundation/texts.h"
#include "main_window/comment_editor.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class comment_editor_widget : public testing::game_test {
  protected:
    comment_editor_widget() {
        tvln_f14 = comment_editor{};
        gs.game_record.comment = "Line one\r\nline two";
        gs.game_record.position_number = 7;
        tvln_f14.on_load();
        tvln_f14.on_activate();
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // Only for the windows' syncing: the game's services stay the fake's.
    qt::qt_platform services{false};
    qt::comment_editor_widget widget;
};

TEST_F(comment_editor_widget, shows_the_comment_and_types_no_further_than_its_limit) {
    auto* box = widget.findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), "Line one\nline two");
    EXPECT_EQ(widget.windowTitle().toStdString(), program_title + " - Add or Edit Comments");
    box->clear();
    QTest::keyClicks(box, QString(210, 'a'));
    EXPECT_EQ(tvln_f14.Text1.text, std::string(200, 'a'));
    box->setPlainText("two\nlines");
    EXPECT_EQ(tvln_f14.Text1.text, "two\r\nlines");
    EXPECT_EQ(widget.findChildren<QCheckBox*>().size(), 3);
}

// The length limit stops typing only: a comment longer than it, as files hold them, is shown and
// kept whole, typing into it is refused, and what is typed into a shorter one is cut to fit where
// it was typed, leaving the rest as it was.
TEST_F(comment_editor_widget, the_length_limit_stops_typing_but_keeps_a_longer_comment) {
    auto* box = widget.findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    const std::string from_file = "Line one\r\n" + std::string(4700, 'c');
    const std::string near_limit = std::string(99, 'a') + std::string(99, 'b');
    struct {
        const char* name;
        const std::string& comment;
        int cursor;
        const char* typed;
        bool pasted;
        std::string kept;
    } const cases[] = {
        {"at the end of a comment from a file", from_file, -1, "z", false, from_file},
        {"in the middle of a comment from a file", from_file, 5, "z", false, from_file},
        {"in the middle of one near the limit", near_limit, 99, "xyz", false,
         std::string(99, 'a') + "xy" + std::string(99, 'b')},
        {"pasted into one near the limit", near_limit, 99, "xyz", true,
         std::string(99, 'a') + "xy" + std::string(99, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gs.game_record.comment = c.comment;
        tvln_f14.on_activate();
        services.sync_all_windows();
        EXPECT_EQ(box->toPlainText(),
                  QString::fromStdString(c.comment).replace(QStringLiteral("\r\n"), "\n"));
        const int start = c.cursor < 0 ? static_cast<int>(box->toPlainText().size()) : c.cursor;
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(start);
        box->setTextCursor(cursor);
        if (c.pasted) {
            box->insertPlainText(c.typed);
        } else {
            QTest::keyClicks(box, c.typed);
        }
        EXPECT_EQ(tvln_f14.Text1.text, c.kept);
        // The cursor stands after what was kept of the typing.
        EXPECT_EQ(box->textCursor().position(),
                  start + static_cast<int>(c.kept.size() - c.comment.size()));
    }
    // Shortened, it stays longer than the limit lets a person type.
    gs.game_record.comment = from_file;
    tvln_f14.on_activate();
    services.sync_all_windows();
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "z");
    EXPECT_EQ(tvln_f14.Text1.text, from_file.substr(0, from_file.size() - 1));
}

// The editor opens with the keyboard in the comment, so that what is typed goes there and a blank
// ticks no box.
TEST_F(comment_editor_widget, opens_with_the_keyboard_in_the_comment) {
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    EXPECT_EQ(QApplication::focusWidget(), widget.findChild<QPlainTextEdit*>());
}

// Esc is the Cancel button, from the comment box or any other control: the editor closes and the
// comment stays as it was.
TEST_F(comment_editor_widget, esc_closes_the_editor_as_cancel_does) {
    auto* box = widget.findChild<QPlainTextEdit*>();
    auto* pause = widget.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(pause, nullptr);
    for (QWidget* focus : {static_cast<QWidget*>(box), static_cast<QWidget*>(pause)}) {
        SCOPED_TRACE(focus->metaObject()->className());
        tvln_f14.visible = true;
        box->setPlainText("A change not to be kept");
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(tvln_f14.visible);
        EXPECT_EQ(gs.game_record.comment, "Line one\r\nline two");
        EXPECT_TRUE(fake.messages.empty());
    }
}

}  // namespace
}  // namespace tavelin
