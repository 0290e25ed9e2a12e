#include "platform/qt/model_window.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTableWidget>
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

TEST_F(model_window_widget, a_grid_shows_the_selection_the_model_makes) {
    ui::window_model model;
    ui::grid grid;
    grid.resize(4, 3);
    qt::model_window window(model);
    auto* table = new QTableWidget(&window);
    window.bind(grid, table);
    grid.select_row(2);
    window.sync_from_model();
    ASSERT_EQ(table->selectedRanges().size(), 1);
    const QTableWidgetSelectionRange range = table->selectedRanges()[0];
    // Row 0 of the model holds the headings.
    EXPECT_EQ(range.topRow(), 1);
    EXPECT_EQ(range.bottomRow(), 1);
    EXPECT_EQ(range.leftColumn(), 0);
    EXPECT_EQ(range.rightColumn(), 2);
    // A row the grid does not have selects nothing.
    grid.select_row(9);
    window.sync_from_model();
    EXPECT_TRUE(table->selectedRanges().isEmpty());
}

}  // namespace
}  // namespace tavelin
