// Feeds arbitrary bytes to the settings reader as the text of tavelin.ini.  Besides not crashing,
// the reader must leave only settings that read back as they were written: writing what was read,
// reading that and writing again gives the same file.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/program_state.h"
#include "foundation/settings_file.h"
#include "foundation/startup.h"
#include "foundation/text_file.h"
#include "platform/controls.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace {

using namespace tavelin;

// A run with nobody at the screen: every box takes its first button, windows are only marked.
class unattended_platform : public platform::services {
  public:
    platform::answer message_box(const std::string&, const std::string&, platform::icon,
                                 platform::buttons) override {
        return platform::answer::ok;
    }
    std::string input_box(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    void beep() override {}
    void play_sound(const std::string&) override {}
    std::uint32_t ticks() override { return ++clock; }
    platform::date_time now() override { return {}; }
    std::string long_date_text(const platform::date_time&) override { return {}; }
    std::string short_time_text(const platform::date_time&) override { return {}; }
    double random() override { return 0.5; }
    void seed_random(std::uint32_t) override {}
    void pump_events() override {}
    bool key_down(platform::key) override { return false; }
    void show_window(ui::window_model&, bool) override {}
    void hide_window(ui::window_model& window) override { window.visible = false; }
    void refresh_window(ui::window_model&) override {}
    bool another_instance_running() override { return false; }
    void end_program() override {}

  private:
    std::uint32_t clock = 0;
};

// A fresh run whose data folder holds no settings file, then the given text read as one.
std::string read_and_write(const std::string& text) {
    reset_program_state();
    start_program({});
    read_settings_text(text);
    return settings_text();
}

// The data folder of the runs: empty, so that only the fuzzer's text is read.
char data_folder[] = "/tmp/tavelin-fuzz-XXXXXX";

void prepare_once() {
    static unattended_platform services;
    platform::install_platform(services);
    if (mkdtemp(data_folder) == nullptr) std::abort();
    std::atexit([] { std::remove(data_folder); });
    platform::set_folders({data_folder, data_folder});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (prepare_once(), true);
    (void)prepared;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = read_and_write(decode_text(bytes));
    const std::string second = read_and_write(first);
    if (read_and_write(second) != second) {
        std::fputs("the settings did not read back as they were written\n", stderr);
        std::abort();
    }
    return 0;
}
