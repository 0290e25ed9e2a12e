#include "platform/qt/model_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/qt/qt_platform.h"
#include "platform/windows.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

class model_window_widget : public testing::game_test {
  protected:
    model_window_widget() { platform::install_platform(services); }
    ~model_window_widget() override { platform::install_platform(fake); }

    qt::qt_platform services{false};
};

TEST_F(model_window_widget, closing_a_modal_window_from_its_title_bar_ends_the_showing) {
    ui::window_model model;
    model.name = "dialog";
    qt::model_window window(model);
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    // Should the close not end the showing, this ends it and the test fails on the time.
    QTimer::singleShot(3000, &window, [&model] { ui::hide_form(model); });
    QElapsedTimer clock;
    clock.start();
    ui::show_form_modal(model);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(model.visible);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tavelin
