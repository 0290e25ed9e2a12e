#include "app/choice_window_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "foundation/game_state.h"
#include "laws/choice_window.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"
#include "support/qt/qt_messages.h"

namespace tavelin {
namespace {

class choice_window_widget : public testing::game_test {
  protected:
    choice_window_widget() {
        auto& w = tvln_f8;
        w.on_load();
        w.Panel3D2.caption = "Which ball would you like to replace first?";
        w.Panel3D1[1].caption = " Red";
        w.Panel3D1[2].caption = " Yellow";
        gs.option_chooser.chooser_option_count = 2;
        w.on_activate();
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    QLabel* label(const QString& text) const {
        for (QLabel* shown : widget.findChildren<QLabel*>()) {
            if (shown->text() == text) return shown;
        }
        return nullptr;
    }

    // Only for the windows' syncing: the game's services stay the fake's.
    qt::qt_platform services{false};
    qt::choice_window_widget widget;
};

TEST_F(choice_window_widget, shows_the_options_and_takes_a_click_on_one) {
    QLabel* yellow = label(" Yellow");
    ASSERT_NE(yellow, nullptr);
    ASSERT_NE(label("Which ball would you like to replace first?"), nullptr);
    EXPECT_TRUE(label(" Red")->isVisible());
    auto* ok = widget.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(widget.height(), static_cast<int>((350 * 2 + 1150 - 400) / 15));

    QTest::mouseClick(yellow, Qt::LeftButton);
    EXPECT_EQ(gs.option_chooser.chooser_choice, 2);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(yellow->autoFillBackground());
    EXPECT_EQ(yellow->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_FALSE(label(" Red")->autoFillBackground());
}

// Before it is first laid out the window has no size of its own: it keeps the one it has.
TEST_F(choice_window_widget, a_window_without_a_size_is_given_none) {
    const testing::captured_qt_messages reported;
    const QSize shown = widget.size();
    for (const double height : {0.0, 10.0, 400.0}) {
        tvln_f8.height = height;
        widget.sync_from_model();
        EXPECT_EQ(widget.size(), shown) << height;
    }
    EXPECT_TRUE(reported.messages().isEmpty()) << reported.messages().join("\n").toStdString();
}

}  // namespace
}  // namespace tavelin
