#include "platform/qt/key_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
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

// The box is selected as any text box is, and what is typed then replaces the selection; the
// filter still refuses what it refuses.
TEST_F(key_filter_widget, typing_replaces_a_selection_made_by_keys_or_mouse) {
    qt::model_window window(model);
    auto* edit = new QLineEdit(&window);
    window.bind(model.box, edit);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto start_with = [&](const char* text) {
        model.box.set_text(text);
        window.sync_from_model();
        edit->setFocus();
        edit->end(false);
    };
    struct selection_case {
        const char* what;
        std::function<void()> select;
    };
    const selection_case selections[] = {
        {"Ctrl+A", [&] { QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); }},
        {"Shift+Home", [&] { QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier); }},
        {"Shift+Left",
         [&] {
             for (int i = 0; i < 2; ++i) QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
         }},
        {"double click", [&] { QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(8, 8)); }},
        {"mouse drag",
         [&] {
             QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() - 2, 8));
             QTest::mouseMove(edit, QPoint(1, 8));
             QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(1, 8));
         }},
    };
    for (const auto& s : selections) {
        SCOPED_TRACE(s.what);
        start_with("15");
        s.select();
        // The window follows its model between the user's actions (the timer does every second).
        window.sync_from_model();
        EXPECT_EQ(edit->selectedText(), "15");
        QTest::keyClicks(edit, "7.");
        EXPECT_EQ(model.box.text, "7.");
        EXPECT_EQ(edit->text(), "7.");
    }
    EXPECT_EQ(fake.beeps, 0);

    // Over part of the text: the point typed over the point, a letter refused.
    start_with("1.5");
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(edit, "x.");
    EXPECT_EQ(model.box.text, "1.");
    EXPECT_EQ(fake.beeps, 1);

    // Pasting over a selection still brings nothing in.
    start_with("12.5");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText("3");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(model.box.text, "12.5");
    EXPECT_EQ(fake.beeps, 2);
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
