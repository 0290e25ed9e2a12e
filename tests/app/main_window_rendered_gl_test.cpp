// The main window showing the rendered view as a person sees it, drawn with OpenGL.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "app/main_window_widget.h"
#include "foundation/game_state.h"
#include "main_window/main_window.h"
#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"
#include "support/qt/shown_main_window.h"
#include "views3d/qt/gl_device.h"
#include "views3d/render_device.h"

namespace tavelin {
namespace {

class main_window_rendered : public testing::game_test {
  protected:
    main_window_rendered() {
        widget.rendered_view()->show_frames_of(&device.picture());
        device.on_presented = [this] { widget.rendered_view()->update(); };
        install_render_device(&device);
        testing::show_main_window_widget(services, widget);
    }
    ~main_window_rendered() override { install_render_device(nullptr); }

    QAction* view_item() const {
        for (QAction* menu : widget.menu_bar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == "&OpenGL View") return item;
            }
        }
        return nullptr;
    }

    qt::qt_platform services{false};
    qt::gl_device device;
    qt::main_window_widget widget;
};

TEST_F(main_window_rendered, the_view_item_shows_the_lawn_drawn_in_the_picture) {
    ASSERT_NE(view_item(), nullptr);
    const std::string instruction = tvln_f1.Label7.caption;
    view_item()->trigger();
    QTest::qWait(50);
    auto* picture = widget.rendered_view();
    ASSERT_TRUE(picture->isVisible());
    EXPECT_EQ(device.picture().size(), picture->size());
    const QImage shown = picture->grab().toImage();
    // The middle of the picture is the lawn, mown in two greens.
    int stripes = 0, lawn = 0;
    for (int x = 0; x < shown.width(); x += 4) {
        const QColor c = shown.pixelColor(x, shown.height() / 2);
        if (c.red() == 0 && c.blue() == 0 && c.green() == 128) ++lawn;
        if (c.red() == 0 && c.blue() == 0 && c.green() > 135) ++stripes;
    }
    EXPECT_GT(lawn, 10);
    EXPECT_GT(stripes, 10);
    // The frame timings are the developer's: the instruction line keeps its instruction.
    EXPECT_EQ(tvln_f1.Label7.caption, instruction);
    EXPECT_EQ(tvln_f1.Label7.tooltip, "");
    widget.grab().save(QString::fromStdString((folder / "main_window.png").string()));
}

}  // namespace
}  // namespace tavelin
