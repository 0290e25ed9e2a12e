/*
 * Drives three tool windows through their real Qt widgets and checks both the model behind the
 * window and what the widget shows. A shared fixture resets the global model, puts the widget on
 * the screen and finds its children by text or position. Changes made directly to a model need
 * sync_all_windows before the widget is examined, whereas the typing and mouse tests go through
 * the widget and check the results without that call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/hitting_probability_window_widget.h"
#include "app/lawn_speed_window_widget.h"
#include "app/split_shot_window_widget.h"
#include "foundation/equipment_sizes.h"
#include "foundation/game_state.h"
#include "foundation/max_hit_distance.h"
#include "main_window/startup.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"
#include "tools/hitting_probability_window.h"
#include "tools/lawn_speed_window.h"
#include "tools/split_shot_window.h"

namespace tavelin {
namespace {

// Shows a window's model and its widget as a person sees them.
template <class Widget, class Model>
class analysis_widget_test : public testing::game_test {
  protected:
    // The order matters: the program state and sizes are prepared first, then the global model is
    // replaced by a fresh one, and the widget is created on that. The form is shown and
    // synchronised before the widget appears, and the wait for exposure lets the tests rely on
    // visibility and grabbed pictures.
    analysis_widget_test(Model& shown, Model fresh) : model(shown) {
        start_program({});
        scale_object_dimensions();
        update_max_distance_gauge();
        model = fresh;
        widget.emplace();
        ui::show_form(model);
        services.sync_all_windows();
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*widget));
    }
    ~analysis_widget_test() override {
        // The widget goes before the model is reset, so it is never alive over the replaced
        // contents. The reset keeps one test's entries out of the next, since the model is a
        // global.
        widget.reset();
        model = Model();
    }

    // Returns the first visible child whose text matches exactly, leading spaces included, or
    // null. Hidden children with the same text are passed over.
    template <class Shown>
    Shown* shown_with(const QString& text) const {
        for (Shown* child : widget->template findChildren<Shown*>()) {
            if (child->isVisible() && child->text() == text) return child;
        }
        return nullptr;
    }

    // The line edit at a control's place.
    QLineEdit* box_of(const ui::control& control) const {
        // Boxes are identified by their top left corner, the control's twips rounded to whole
        // pixels. Hidden boxes are found as well, which lets a test ask whether one is visible;
        // null means that no box lies there.
        for (QLineEdit* box : widget->template findChildren<QLineEdit*>()) {
            if (box->geometry().topLeft() ==
                QPoint(static_cast<int>(std::lround(control.left / ui::twips_per_pixel)),
                       static_cast<int>(std::lround(control.top / ui::twips_per_pixel))))
                return box;
        }
        return nullptr;
    }

    // Types a new text into a box key by key, as a person does, after deleting the old one.
    static void retype(QLineEdit* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_End);
        // The length is read once, before the deleting starts, and the cursor is at the end, so
        // there is one backspace for each old character. The window sees each shortened text on
        // the way, the empty one included.
        for (qsizetype i = box->text().size(); i > 0; --i) QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // Refers to the global window object, so the tests may use its global name and see the same
    // state.
    Model& model;
    // Declared before the widget, so it exists when the widget is created and is destroyed after
    // it.
    qt::qt_platform services{false};
    std::optional<Widget> widget;
};

class split_shot_widget
    : public analysis_widget_test<qt::split_shot_window_widget, split_shot_window> {
  protected:
    split_shot_widget() : analysis_widget_test(tvln_f6, split_shot_window()) {}

    std::vector<qt::diagram_view*> diagrams() const {
        return {widget->diagram(0), widget->diagram(1)};
    }
};

// Counts exact matches, so pixels blended at smoothed edges do not count.
int pixels_of_colour(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

TEST_F(split_shot_widget, shows_both_strokes_in_their_diagrams) {
    tvln_f6.Text1[1].set_text("25");
    tvln_f6.Text1[5].set_text("40");
    // The texts were set on the model, and this carries them over to the widget before the
    // pictures are taken.
    services.sync_all_windows();
    ASSERT_EQ(diagrams().size(), 2u);
    for (auto* diagram : diagrams()) {
        const QImage picture = diagram->grab().toImage();
        // A grab is measured in device pixels, so 240 holds at a pixel ratio of 1; at 2 it would
        // be 480.
        EXPECT_EQ(picture.width(), 240);
        // A lower limit rather than an exact count leaves room for small differences in how lines
        // are drawn.
        EXPECT_GT(pixels_of_colour(picture, qt::colour_of(palette_colour(1))), 20);
        EXPECT_GT(pixels_of_colour(picture, qt::colour_of(palette_colour(12))), 20);
        EXPECT_GT(pixels_of_colour(picture, qt::colour_of(palette_colour(8))), 20);
    }
    EXPECT_EQ(widget->findChild<QGroupBox*>()->title(),
              "What happens when a croquet stroke is played");
    EXPECT_NE(shown_with<QLabel>("14.501"), nullptr);
    EXPECT_EQ(widget->windowTitle(), "TAVELIN Version 2.1.7  -  Split Shots");
    EXPECT_EQ(widget->findChild<QComboBox*>()->isVisible(), false);

    const QImage screenshot = widget->grab().toImage();
    const auto path = folder / "split_shots.png";
    ASSERT_TRUE(screenshot.save(QString::fromStdString(path.string())));
    // The picture always goes to the test's folder; a second copy is made when the variable names
    // a directory.
    if (const char* keep = std::getenv("TAVELIN_SCREENSHOT_DIR")) {
        screenshot.save(
            QString::fromStdString((std::filesystem::path(keep) / "split_shots.png").string()));
    }
}

TEST_F(split_shot_widget, a_press_and_a_drag_on_a_diagram_set_its_angle) {
    qt::diagram_view* left = diagrams()[0];
    // The striker's ball lies a third of the margin in from the bottom left; up and to the right
    // of it lies 45 degrees.
    const auto& scale = left->surface().scale();
    // Turns diagram coordinates into widget pixels by inverting the surface's scale, so the test
    // does not depend on the diagram's size.
    const auto pixel = [&](double x, double y) {
        return QPoint(static_cast<int>((x - scale.left) / scale.width * left->width()),
                      static_cast<int>((y - scale.top) / scale.height * left->height()));
    };
    QTest::mouseClick(left, Qt::LeftButton, {}, pixel(10, 10));
    // The tolerance is needed because the position was cut to a whole pixel, which moves the angle
    // slightly.
    EXPECT_NEAR(std::stod(tvln_f6.Text1[1].text), 45, 0.5);
    QTest::mousePress(left, Qt::LeftButton, {}, pixel(10, 2));
    // A move has no triggering button, so the held left button is given in the buttons state,
    // which is how Qt reports a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(pixel(-5, 10)),
                     left->mapToGlobal(QPointF(pixel(-5, 10))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the model can be checked on the next line. For this point, up
    // and to the left, the angle expected is exactly 0.000.
    QApplication::sendEvent(left, &drag);
    EXPECT_EQ(tvln_f6.Text1[1].text, "0.000");
    QTest::mouseRelease(left, Qt::LeftButton, {}, pixel(-5, 10));
    EXPECT_EQ(box_of(tvln_f6.Text1[1])->text(), "0.000");
}

TEST_F(split_shot_widget, typing_recalculates_and_refuses_letters) {
    QLineEdit* ratio = box_of(tvln_f6.Text1[2]);
    ASSERT_NE(ratio, nullptr);
    // The x is refused key by key while the digits around it are kept, so 1x0 ends as 10.
    retype(ratio, "1x0");
    EXPECT_EQ(tvln_f6.Text1[2].text, "10");
    EXPECT_EQ(tvln_f6.Panel3D2[1].caption, "18.182");
    EXPECT_NE(shown_with<QLabel>("18.182"), nullptr);
}

class hitting_probability_widget
    : public analysis_widget_test<qt::hitting_probability_window_widget,
                                  hitting_probability_window> {
  protected:
    hitting_probability_widget() : analysis_widget_test(tvln_f9, hitting_probability_window()) {}
};

TEST_F(hitting_probability_widget, a_distance_typed_recalculates_at_each_key) {
    // The figure for the starting distance, checked first so that the change after typing is known
    // to come from the key.
    EXPECT_NE(shown_with<QLabel>(" 71.9858%"), nullptr);
    QLineEdit* distance = box_of(tvln_f9.Text1);
    ASSERT_NE(distance, nullptr);
    retype(distance, "3");
    // The model's caption and the visible label are checked separately, which shows that the
    // result also reached the widget.
    EXPECT_EQ(tvln_f9.Panel3D1[0].caption, " 99.9682%");
    EXPECT_NE(shown_with<QLabel>(" 99.9682%"), nullptr);
    EXPECT_FALSE(box_of(tvln_f9.Text2)->isEnabled());
}

class lawn_speed_widget
    : public analysis_widget_test<qt::lawn_speed_window_widget, lawn_speed_window> {
  protected:
    lawn_speed_widget() : analysis_widget_test(tvln_f10, lawn_speed_window()) {}
};

TEST_F(lawn_speed_widget, a_lawn_speed_out_of_range_hides_the_coefficients_and_disables_ok) {
    QPushButton* ok = shown_with<QPushButton>("&OK");
    ASSERT_NE(ok, nullptr);
    QLineEdit* speed = box_of(tvln_f10.Text1[0]);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->text(), "10");
    // Leaves the window in its refused state, from which the rest of the test recovers.
    retype(speed, "0.5");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(box_of(tvln_f10.Text1[2])->isVisible());
    // Two backspaces turn 0.5 into 0, and the 8 then makes 08, which is read as 8.
    QTest::keyClick(speed, Qt::Key_Backspace);
    QTest::keyClick(speed, Qt::Key_Backspace);
    QTest::keyClicks(speed, "8");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(box_of(tvln_f10.Text1[2])->text(), "0.752089");
    EXPECT_NE(shown_with<QLabel>("60"), nullptr);
    // The speed reaches the game state through typing alone; OK has not been pressed.
    EXPECT_EQ(gs.lawn_friction.lawn_speed, 8);
}

}  // namespace
}  // namespace tavelin
