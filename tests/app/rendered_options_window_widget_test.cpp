/*
 * Checks the window of OpenGL view options: first its captions, frames and number of controls,
 * then that a typed value reaches the model and, on OK, the game's settings. The fixture opens the
 * window on a fresh model and syncs the widget to it, so both tests begin from the default values.
 * The helpers find controls by what they show.
 */
#include "app/rendered_options_window_widget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/game_state.h"
#include "main_window/lawn_setup.h"
#include "main_window/startup.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"
#include "views3d/rendered_options_window.h"

namespace tavelin {
namespace {

class rendered_options_window_widget : public testing::game_test {
  protected:
    rendered_options_window_widget() {
        start_program({});
        apply_game_options();
        // A new model drops whatever an earlier test typed, which the searches for default values
        // such as 15 rely on.
        tvln_f16 = rendered_options_window{};
        ui::show_form(tvln_f16);
        services.sync_all_windows();
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // Finds a box by its present text, first match first, so a box must be looked up before its
    // text is changed.
    QLineEdit* box_showing(const QString& text) const {
        for (auto* edit : widget.findChildren<QLineEdit*>()) {
            if (edit->text() == text) return edit;
        }
        return nullptr;
    }
    QPushButton* button(const QString& caption) const {
        for (auto* b : widget.findChildren<QPushButton*>()) {
            if (b->text() == caption) return b;
        }
        return nullptr;
    }

    qt::qt_platform services{false};
    qt::rendered_options_window_widget widget;
};

TEST_F(rendered_options_window_widget, shows_its_frames_boxes_and_labels) {
    EXPECT_EQ(widget.windowTitle(), "Specify Options for OpenGL View");
    QStringList frames;
    for (auto* frame : widget.findChildren<QGroupBox*>()) frames << frame->title();
    EXPECT_EQ(frames, (QStringList{"Light and Shadows", "Rendering Detail", "Other details"}));
    QStringList labels;
    for (auto* label : widget.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("Ball roundness (2 to 15)"));
    EXPECT_TRUE(labels.contains(QString::fromUtf8("Elevation of sun (10 to 90\xC2\xB0)")));
    EXPECT_EQ(widget.findChildren<QLineEdit*>().size(), 7);
    EXPECT_NE(box_showing("135.0"), nullptr);
    EXPECT_NE(box_showing("18"), nullptr);
    EXPECT_EQ(widget.findChildren<QCheckBox*>().size(), 3);
    EXPECT_NE(button("&Reset to default"), nullptr);
    widget.grab().save(QString::fromStdString((folder / "options.png").string()));
}

TEST_F(rendered_options_window_widget, typing_and_ok_apply_the_settings) {
    QLineEdit* roundness = box_showing("15");
    ASSERT_NE(roundness, nullptr);
    // Focused first: taking the focus brings the box up to date with its model.
    roundness->setFocus();
    // Lets the event loop run once, so that the update brought on by the focus is over before the
    // typing starts.
    QTest::qWait(1);
    // With the old text selected, the key replaces 15 by 9 and does not make 159, which is outside
    // the range of 2 to 15.
    roundness->selectAll();
    QTest::keyClicks(roundness, "9");
    // The model follows each key, before OK is pressed. OK then carries the 9 on to NUM_PHI
    // without a message.
    EXPECT_EQ(tvln_f16.Text1[4].text, "9");
    QTest::mouseClick(button("&OK"), Qt::LeftButton);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(gs.directx_options.NUM_PHI, 9);
    EXPECT_FALSE(tvln_f16.visible);
}

}  // namespace
}  // namespace tavelin
