#include "platform/qt/key_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "foundation/interaction.h"
#include "platform/qt/model_window.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

// A window with one ratio box filtered as the main window filters it.
struct ratio_window : ui::window_model {
    ui::text_box box;
    ratio_window() {
        name = "test";
        box.name = "Text3";
        box.on_key_press = [this](int& key) { filter_decimal_key_limited(key, box, 4); };
    }
};

class key_filter_widget : public testing::game_test {
  protected:
    // Only for the windows' syncing: the game's services stay the fake's.
    qt::qt_platform services{false};
    ratio_window model;
};

TEST_F(key_filter_widget, typed_characters_pass_through_the_filter) {
    qt::model_window window(model);
    auto* edit = new QLineEdit(&window);
    window.bind(model.box, edit);
    QTest::keyClicks(edit, "1-2.a.5x9");
    EXPECT_EQ(edit->text(), "12.5");
    EXPECT_EQ(model.box.text, "12.5");
    EXPECT_EQ(fake.beeps, 5);  // '-', 'a', the second '.', 'x' and the fifth character
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(model.box.text, "12.");
}

TEST_F(key_filter_widget, paste_and_drops_do_not_reach_the_box) {
    qt::model_window window(model);
    auto* edit = new QLineEdit(&window);
    window.bind(model.box, edit);
    QApplication::clipboard()->setText("-99");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_FALSE(edit->acceptDrops());
    EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(key_filter_widget, the_programs_own_text_is_not_cut_by_the_limit) {
    model.box.max_length = 4;
    qt::model_window window(model);
    auto* edit = new QLineEdit(&window);
    window.bind(model.box, edit);
    model.box.text = "123.456";
    window.sync_from_model();
    EXPECT_EQ(edit->text(), "123.456");
}

TEST_F(key_filter_widget, a_released_key_reaches_the_box_after_its_text_changed) {
    std::vector<std::string> seen;
    model.box.on_key_up = [this, &seen](int&, int) { seen.push_back(model.box.text); };
    qt::model_window window(model);
    auto* edit = new QLineEdit(&window);
    window.bind(model.box, edit);
    QTest::keyClicks(edit, "1x2");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "1", "12"}));
}

}  // namespace
}  // namespace tavelin
