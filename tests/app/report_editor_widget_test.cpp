#include "app/report_editor_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace tavelin
