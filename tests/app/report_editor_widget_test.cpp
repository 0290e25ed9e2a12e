#include "app/report_editor_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "foundation/game_state.h"
#include "main_window/report_editor.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class report_editor_widget : public testing::game_test {
  protected:
    report_editor_widget() {
        tvln_f15 = report_editor{};
        gs.game_report.report_text = "A close game";
        tvln_f15.on_load();
        tvln_f15.on_activate();
        tvln_f15.visible = true;
        services.sync_all_windows();
        widget.show();
        widget.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
    }

    // Only for the windows' syncing: the game's services stay the fake's.
    qt::qt_platform services{false};
    qt::report_editor_widget widget;
};

// The editor opens with the keyboard in the report, not in the date above it.
TEST_F(report_editor_widget, opens_with_the_keyboard_in_the_report) {
    EXPECT_EQ(QApplication::focusWidget(), widget.findChild<QPlainTextEdit*>());
}

// Esc is the Cancel button, from the report or the date: the editor closes and the report stays
// as it was.
TEST_F(report_editor_widget, esc_closes_the_editor_as_cancel_does) {
    auto* report = widget.findChild<QPlainTextEdit*>();
    auto* date = widget.findChild<QLineEdit*>();
    ASSERT_NE(report, nullptr);
    ASSERT_NE(date, nullptr);
    for (QWidget* focus : {static_cast<QWidget*>(report), static_cast<QWidget*>(date)}) {
        SCOPED_TRACE(focus->metaObject()->className());
        tvln_f15.visible = true;
        report->setPlainText("A change not to be kept");
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(tvln_f15.visible);
        EXPECT_EQ(gs.game_report.report_text, "A close game");
    }
}

}  // namespace
}  // namespace tavelin
