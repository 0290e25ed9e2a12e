#pragma once
// The main window's widget as the program shows it after start-up, a new game laid out.

#include <gtest/gtest.h>

#include <QTest>

#include "app/main_window_widget.h"
#include "foundation/options_window.h"
#include "main_window/main_window.h"
#include "main_window/startup.h"
#include "platform/qt/qt_platform.h"
#include "platform/windows.h"

namespace tavelin::testing {

// Shows the widget as the platform shows a window, brought up to date with its model first, and
// waits until its lawn has a surface of its own size to draw on.
inline void show_and_wait(qt::qt_platform& services, qt::main_window_widget& widget) {
    services.sync_all_windows();
    widget.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    qt::lawn_view& lawn = *widget.lawn();
    EXPECT_TRUE(QTest::qWaitFor([&lawn] {
        return lawn.surface().pixel_width() == lawn.width() &&
               lawn.surface().pixel_height() == lawn.height();
    }));
}

inline void show_main_window_widget(qt::qt_platform& services, qt::main_window_widget& widget) {
    start_program({});
    ui::hide_form(tvln_f4);
    ui::show_form(tvln_f1);
    show_and_wait(services, widget);
}

}  // namespace tavelin::testing
