#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>
#include <filesystem>

#include "platform/qt/qt_platform.h"
#include "support/game_fixture.h"
#include "support/qt/qt_messages.h"

namespace tavelin {
namespace {

class sound : public testing::game_test {
  protected:
    qt::qt_platform services{false};
};

// The click of every stroke: the animation starts it and goes on drawing at once, so a sound
// must never hold the program up, with a sound device or without one (as here).
TEST_F(sound, a_sound_file_starts_and_returns_at_once_and_a_missing_one_is_silent) {
    const auto click = std::filesystem::path(TAVELIN_SOURCE_DIR) / "data/files/ballclic.wav";
    ASSERT_TRUE(std::filesystem::exists(click));
    const testing::captured_qt_messages reported;
    QElapsedTimer clock;
    clock.start();
    services.play_sound((folder / "missing.wav").string());
    // Again while the first is still playing, as the next stroke does.
    services.play_sound(click.string());
    services.play_sound(click.string());
    EXPECT_LT(clock.elapsed(), 2000);

    // With a device, one effect for the file, kept for the next stroke; the test waits until it
    // has loaded, so that no loading is still under way when the program ends.  Without one (as
    // here, unless the machine has sound), no effect is made and nothing is reported.
    EXPECT_TRUE(reported.messages().isEmpty()) << reported.messages().join("\n").toStdString();
    const auto effects = services.findChildren<QSoundEffect*>();
    ASSERT_EQ(effects.size(), QMediaDevices::audioOutputs().isEmpty() ? 0 : 1);
    for (QSoundEffect* effect : effects) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return effect->status() != QSoundEffect::Loading; }));
        EXPECT_NE(effect->status(), QSoundEffect::Error);
    }
}

}  // namespace
}  // namespace tavelin
