#include "app/main_window_widget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/game_state.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "record/record_position.h"
#include "support/game_fixture.h"
#include "support/qt/shown_main_window.h"
#include "views3d/perspective_scene.h"
#include "views3d/recording_device.h"
#include "views3d/render_device.h"

namespace tavelin {
namespace {

class main_window_widget : public testing::game_test {
  protected:
    main_window_widget() {
        // The rendered view draws through a device that only records.
        install_render_device(&device);
        testing::show_main_window_widget(services, widget);
    }

    ~main_window_widget() override { install_render_device(nullptr); }

    QColor lawn_pixel(const QImage& image, double x, double y) const {
        const auto p = widget.lawn()->surface().to_pixels(x, y);
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(p.x * ratio), static_cast<int>(p.y * ratio));
    }

    // The menu item shown for a caption, searched through every menu and submenu.
    QAction* action_for(const std::string& caption) const {
        return find_action(widget.menu_bar()->actions(), QString::fromStdString(caption));
    }

    static QAction* find_action(const QList<QAction*>& actions, const QString& caption) {
        for (QAction* action : actions) {
            if (action->text() == caption) return action;
            if (action->menu() != nullptr) {
                if (QAction* found = find_action(action->menu()->actions(), caption)) return found;
            }
        }
        return nullptr;
    }

    // Only for the windows' syncing: the game's services stay the fake's.
    qt::qt_platform services{false};
    testing::recording_device device;
    qt::main_window_widget widget;
};

TEST_F(main_window_widget, shows_the_lawn_its_uprights_and_peg_from_the_kept_picture) {
    ASSERT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    const auto& course = gs.course;
    const QImage kept = widget.lawn()->surface().picture();
    const QImage shown = widget.lawn()->grab().toImage();
    const QColor green(0, 128, 0);
    const QColor white(255, 255, 255);
    struct pixel_case {
        const char* what;
        double x, y;
        QColor colour;
    };
    const pixel_case cases[] = {
        {"lawn", 7, 17.5, green},
        {"peg", 14, 17.5, white},
        {"first hoop's upright", course.upright_x[1], course.upright_y[1], QColor(0, 0, 128)},
        {"last hoop's upright", course.upright_x[10], course.upright_y[10], QColor(128, 0, 0)},
        {"white upright", course.upright_x[3], course.upright_y[3], white},
        {"south boundary", 14, 0, white},
        {"beyond the boundary", 14, -0.5, green},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lawn_pixel(kept, c.x, c.y), c.colour) << c.what;
        EXPECT_EQ(lawn_pixel(shown, c.x, c.y), c.colour) << c.what;
    }
}

TEST_F(main_window_widget, drawing_a_shape_again_in_the_lawn_colour_erases_it) {
    qt::image_canvas canvas;
    canvas.resize(QSize(200, 150), 1.5);
    canvas.set_back_colour(rgb(0, 128, 0));
    canvas.cls();
    const QImage clear = canvas.picture().copy();
    canvas.set_user_scale(0, 30, 40, -30);
    canvas.set_fill_style(ui::fill_style::solid);
    const std::array<ui::pixel_point, 4> head{{{30, 40}, {52, 47}, {45, 90}, {20, 70}}};
    for (const long colour : {rgb(0, 0, 128), rgb(0, 128, 0)}) {
        canvas.set_fill_colour(colour);
        canvas.circle(13.3, 17.7, 2.45, colour);
        canvas.line(1.1, 2.2, 33.3, 27.7, colour);
        canvas.box(5.5, 5.5, 9.25, 1.2, colour);
        canvas.polygon(head, colour);
        if (colour != rgb(0, 128, 0)) {
            EXPECT_NE(canvas.picture(), clear);
        }
    }
    EXPECT_EQ(canvas.picture(), clear);
}

TEST_F(main_window_widget, builds_the_menu_bar_from_the_model) {
    QStringList titles;
    for (const QAction* menu : widget.menu_bar()->actions()) titles << menu->text();
    EXPECT_EQ(titles,
              QStringList({"&File", "&View", "&Options", "&Computer", "&Details", "&Help"}));

    for (const ui::menu_item* menu : tvln_f1.menu_bar) {
        const QAction* shown_menu = action_for(menu->caption);
        ASSERT_NE(shown_menu, nullptr) << menu->name;
        const QList<QAction*> shown_items = shown_menu->menu()->actions();
        ASSERT_EQ(shown_items.size(), static_cast<qsizetype>(menu->children.size())) << menu->name;
        for (std::size_t i = 0; i < menu->children.size(); ++i) {
            const ui::menu_item& item = *menu->children[i];
            const QAction* action = shown_items[static_cast<qsizetype>(i)];
            if (item.caption == "-") {
                EXPECT_TRUE(action->isSeparator()) << item.name;
                continue;
            }
            EXPECT_EQ(action->text().toStdString(), item.caption);
            EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut) << item.name;
            EXPECT_EQ(action->isChecked(), item.checked) << item.name;
            EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
            EXPECT_EQ(action->menu() != nullptr, !item.children.empty()) << item.name;
        }
    }
    EXPECT_TRUE(action_for("&Plan View")->isChecked());
    EXPECT_TRUE(action_for("x5 Magnification")->isChecked());
    EXPECT_EQ(action_for("&Refresh")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(action_for("&Print Position Data")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_NE(action_for("&WCF Golf Rules"), nullptr);  // in the laws submenu
}

TEST_F(main_window_widget, the_view_items_keep_one_check_mark) {
    const char* const items[] = {"&Plan View", "&Three Quarter View", "&3D View", "&OpenGL View"};
    for (const char* chosen : {"&Three Quarter View", "&3D View", "&OpenGL View", "&Plan View"}) {
        action_for(chosen)->trigger();
        for (const char* item : items)
            EXPECT_EQ(action_for(item)->isChecked(), std::string(item) == chosen)
                << chosen << " then " << item;
    }
}

TEST_F(main_window_widget, the_perspective_view_shows_the_lawn_hoops_peg_and_balls) {
    auto& balls = gs.ball_state;
    const double places[5][2] = {{0, 0}, {10, 12}, {18, 9}, {21, 26}, {8, 30}};
    for (int b = 1; b <= 4; ++b) {
        balls.ball_status[b] = in_play;
        balls.ball_x[b] = places[b][0];
        balls.ball_y[b] = places[b][1];
    }
    action_for("&3D View")->trigger();
    services.sync_all_windows();
    const QImage kept = widget.lawn()->surface().picture();
    const QImage shown = widget.lawn()->grab().toImage();

    const perspective_scene scene = build_perspective_scene();
    const double sin_b = std::sin(80 * std::numbers::pi / 180);
    const auto& sizes = gs.equipment_dimensions;
    const auto on_screen = [&](int entry, double height) {
        const auto& p = scene.entries[static_cast<std::size_t>(entry)].shown;
        return std::pair{p.x, p.y + p.factor * height * sin_b};
    };
    struct pixel_case {
        const char* what;
        std::pair<double, double> at;
        QColor colour;
    };
    const auto colour = [](long c) { return qt::colour_of(c); };
    const QColor white(255, 255, 255);
    const pixel_case cases[] = {
        {"blue ball", on_screen(24, sizes.ball_radius), colour(balls.ball_colours[1])},
        {"red ball", on_screen(25, sizes.ball_radius), colour(balls.ball_colours[2])},
        {"black ball", on_screen(26, sizes.ball_radius), colour(balls.ball_colours[3])},
        {"yellow ball", on_screen(27, sizes.ball_radius), colour(balls.ball_colours[4])},
        {"the peg's white foot", on_screen(23, sizes.peg_height / 6), white},
        {"the peg's blue band", on_screen(23, sizes.peg_height * 11 / 12),
         colour(gs.drawing_palette.peg_band_colours[1])},
        {"an upright of hoop 2", on_screen(3, sizes.hoop_height / 2), white},
        {"the lawn", {0, -3}, QColor(0, 128, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lawn_pixel(kept, c.at.first, c.at.second), c.colour) << c.what;
        EXPECT_EQ(lawn_pixel(shown, c.at.first, c.at.second), c.colour) << c.what;
    }
    // The first hoop's crown is blue: some of its pixels over hoop 1's west upright.
    const auto crown = on_screen(1, sizes.hoop_height + sizes.upright_radius);
    EXPECT_EQ(lawn_pixel(shown, crown.first, crown.second),
              colour(gs.drawing_palette.upright_colours[2]));
}

TEST_F(main_window_widget, zoom_buttons_and_items_follow_the_level) {
    QPushButton* full_zoom_in = nullptr;
    QPushButton* full_zoom_out = nullptr;
    for (QPushButton* button : widget.findChildren<QPushButton*>()) {
        if (button->text() == "Full zoom in") full_zoom_in = button;
        if (button->text() == "Full zoom out") full_zoom_out = button;
    }
    ASSERT_NE(full_zoom_in, nullptr);
    ASSERT_NE(full_zoom_out, nullptr);
    EXPECT_FALSE(full_zoom_out->isEnabled());
    EXPECT_FALSE(action_for("Zoo&m Out")->isEnabled());
    QTest::mouseClick(full_zoom_in, Qt::LeftButton);
    EXPECT_EQ(gs.view_state.zoom_level, 10);
    EXPECT_FALSE(full_zoom_in->isEnabled());
    EXPECT_TRUE(full_zoom_out->isEnabled());
    EXPECT_FALSE(action_for("&Zoom In")->isEnabled());
    EXPECT_TRUE(action_for("Zoo&m Out")->isEnabled());
}

TEST_F(main_window_widget, presses_on_the_lawn_reach_the_window_in_yards) {
    int pressed = 0;
    double at_x = 0, at_y = 0;
    tvln_f1.on_form_mouse_down = [&](int button, int, double x, double y) {
        pressed = button;
        at_x = x;
        at_y = y;
    };
    const auto p = widget.lawn()->surface().to_pixels(10, 20);
    QTest::mouseClick(widget.lawn(), Qt::RightButton, {},
                      QPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
    EXPECT_EQ(pressed, ui::right_button);
    const double yards_per_pixel = tvln_f1.scale_width / widget.lawn()->width();
    EXPECT_NEAR(at_x, 10, yards_per_pixel);
    EXPECT_NEAR(at_y, 20, yards_per_pixel);
}

TEST_F(main_window_widget, a_person_places_a_ball_where_the_pointer_allows_a_click) {
    gs.turn_state.striker = 1;
    gs.turn_state.next_shot_state = awaiting_ball;
    const auto p = widget.lawn()->surface().to_pixels(5, 3);
    const QPoint at(static_cast<int>(p.x), static_cast<int>(p.y));
    // The window opens with the no-drop pointer, which refuses the click.
    EXPECT_EQ(widget.cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseClick(widget.lawn(), Qt::LeftButton, {}, at);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(gs.ball_state.ball_x[1], -1);

    QTest::mouseMove(widget.lawn(), at);
    EXPECT_EQ(widget.cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(widget.lawn(), Qt::LeftButton, {}, at);
    const double yards_per_pixel = tvln_f1.scale_width / widget.lawn()->width();
    EXPECT_NEAR(gs.ball_state.ball_x[1], 5, yards_per_pixel);
    EXPECT_EQ(gs.ball_state.ball_y[1], 1);
    EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);

    // A person's click while automatic play goes on is refused.
    gs.run_control.sequence_running = -1;
    QTest::mouseClick(widget.lawn(), Qt::RightButton, {}, at);
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_EQ(gs.turn_state.next_shot_state, new_ball_placed);
}

TEST_F(main_window_widget, the_strength_gauge_and_the_log_answer_clicks) {
    QProgressBar* strength = nullptr;
    for (auto* bar : widget.findChildren<QProgressBar*>()) {
        if (bar->toolTip().toStdString() == tvln_f1.Gauge1[0].tooltip) strength = bar;
    }
    ASSERT_NE(strength, nullptr);
    QTest::mouseClick(strength, Qt::LeftButton, {}, QPoint(0, strength->height() / 2));
    EXPECT_EQ(tvln_f1.Text1[0].text, "1");
    QTest::mouseClick(strength, Qt::LeftButton, {},
                      QPoint(strength->width() - 1, strength->height() / 2));
    EXPECT_EQ(tvln_f1.Text1[0].text, std::to_string(tvln_f1.Gauge1[0].max));

    auto* log = widget.findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tvln_f1.Text2.font_name, "Courier");
    EXPECT_EQ(log->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(log->font().pointSizeF(), 8);
}

TEST_F(main_window_widget, closing_asks_first_and_no_keeps_the_window_open) {
    fake.answers.push_back(platform::answer::no);
    EXPECT_FALSE(widget.close());
    EXPECT_TRUE(widget.isVisible());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Exit TAVELIN?");
    EXPECT_FALSE(fake.program_ended);

    fake.answers.push_back(platform::answer::yes);
    EXPECT_TRUE(widget.close());
    EXPECT_TRUE(fake.program_ended);
}

TEST_F(main_window_widget, closing_an_unsaved_game_asks_about_it_before_leaving) {
    record_position(1);
    ASSERT_NE(gs.game_record.unsaved_changes, 0);
    fake.answers = {platform::answer::no};
    EXPECT_FALSE(widget.close());
    EXPECT_TRUE(widget.isVisible());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text.rfind("The game has not been saved", 0), 0u);

    fake.answers = {platform::answer::yes, platform::answer::no};
    EXPECT_FALSE(widget.close());
    EXPECT_TRUE(widget.isVisible());
    ASSERT_EQ(fake.messages.size(), 3u);
    EXPECT_EQ(fake.messages[2].text, "Exit TAVELIN?");
    EXPECT_FALSE(fake.program_ended);

    fake.answers = {platform::answer::yes, platform::answer::yes};
    EXPECT_TRUE(widget.close());
    EXPECT_TRUE(fake.program_ended);
}

}  // namespace
}  // namespace tavelin
