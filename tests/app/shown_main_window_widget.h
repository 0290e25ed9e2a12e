#pragma once
// Shows the main window's widget as the platform shows a window, brought up to date with its
// model first, and waits until its lawn has a surface of its own size to draw on.

#include <gtest/gtest.h>

#include <QTest>

#include "app/main_window_widget.h"
#include "platform/qt/qt_platform.h"

namespace tavelin::testing {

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

}  // namespace tavelin::testing
