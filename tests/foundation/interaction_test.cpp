/*
 * Checks the key filters of the text boxes, the timed wait and the question before leaving the
 * program. The fixture's fake platform stands in for the sound, the clock and the message box: it
 * counts beeps, advances its clock at each reading and hands out answers queued beforehand. A
 * filter works on the key code in place, and a code of 0 means the key was swallowed.
 */
#include "foundation/interaction.h"

#include <gtest/gtest.h>

#include "foundation/game_state.h"
#include "support/game_fixture.h"

namespace tavelin {
namespace {

using testing::game_test;

class interaction : public game_test {};

enum class filter { integer, decimal_limited, decimal };

// The members with defaults come last, so a row can stop after the expected outcome. The unlimited
// decimal filter takes no length, and its rows carry 0 there.
struct key_case {
    filter which;
    const char* text;
    int max_length;
    char key;
    bool passes;
    int sel_start = 0;  // the selection the character replaces
    int sel_length = 0;
    int max_value = 99;  // the integer box's largest number
};

int apply(const key_case& c) {
    ui::text_box box;
    box.text = c.text;
    box.sel_start = c.sel_start;
    box.sel_length = c.sel_length;
    // Goes through unsigned char because plain char may be signed, and a key code must not turn
    // negative.
    int key = static_cast<unsigned char>(c.key);
    switch (c.which) {
        case filter::integer:
            filter_integer_key(key, box, c.max_length, c.max_value);
            break;
        case filter::decimal_limited:
            filter_decimal_key_limited(key, box, c.max_length);
            break;
        case filter::decimal:
            filter_decimal_key(key, box);
            break;
    }
    return key;
}

TEST_F(interaction, key_filters_pass_or_swallow_with_a_beep) {
    // What counts is the text as it would stand after the key. In "1.25" with the first three
    // characters selected, a new point replaces the old one and passes; with just the "5" selected
    // the old point stays and the new one is refused. With 23 as the largest number, "2" typed
    // before "5" would make 25 and is refused, but before "3" it makes 23 and passes.
    const key_case cases[] = {
        {filter::decimal_limited, "12.5", 4, '3', false},
        {filter::decimal_limited, "12.5", 4, '.', false},
        {filter::decimal_limited, "12.5", 4, '\b', true},
        {filter::decimal_limited, "1.5", 4, '.', false},
        {filter::decimal_limited, "1.5", 4, '7', true},
        {filter::decimal_limited, "15", 4, '.', true},
        {filter::decimal_limited, "", 4, '-', false},
        {filter::integer, "1", 2, '.', false},
        {filter::integer, "1", 2, '-', false},
        {filter::integer, "12", 2, '3', false},
        {filter::integer, "1", 2, '3', true},
        {filter::integer, "12", 2, '\b', true},
        {filter::decimal, "123456789", 0, '0', true},
        {filter::decimal, "1.25", 0, '.', false},
        {filter::decimal, "1", 0, '.', true},
        {filter::decimal, "1", 0, '\r', false},
        {filter::decimal, "1", 0, 22, false},  // Ctrl+V
        {filter::decimal, "1", 0, 'a', false},
        // Typed over a selection, the character replaces it.
        {filter::decimal_limited, "12.5", 4, '3', true, 0, 4},
        {filter::decimal_limited, "12.5", 4, '.', true, 2, 1},
        {filter::integer, "12", 2, '3', true, 1, 1},
        {filter::decimal, "1.25", 0, '.', true, 0, 3},
        {filter::decimal, "1.25", 0, '.', false, 3, 1},
        {filter::decimal, "15", 0, 'x', false, 0, 2},
        // An integer box takes no digit that makes its number too large, wherever it goes.
        {filter::integer, "2", 2, '4', false, 1, 0, 23},
        {filter::integer, "2", 2, '3', true, 1, 0, 23},
        {filter::integer, "5", 2, '2', false, 0, 0, 23},
        {filter::integer, "3", 2, '2', true, 0, 0, 23},
        {filter::integer, "25", 2, '3', true, 1, 1, 23},
        {filter::integer, "25", 2, '\b', true, 2, 0, 23},
        {filter::integer, "6", 2, '0', false, 1, 0, 59},
    };
    // A refused key beeps once and an accepted one not at all, so the total at the end checks
    // both.
    int expected_beeps = 0;
    for (const auto& c : cases) {
        const int key = apply(c);
        if (c.passes) {
            EXPECT_EQ(key, static_cast<unsigned char>(c.key)) << c.text << " + " << int(c.key);
        } else {
            EXPECT_EQ(key, 0) << c.text << " + " << int(c.key);
            ++expected_beeps;
        }
    }
    EXPECT_EQ(fake.beeps, expected_beeps);
}

TEST_F(interaction, refusal_is_silent_with_sound_off) {
    // Turning the sound off silences the beep but does not let the key through.
    gs.display_settings.sound = 0;
    EXPECT_EQ(apply({filter::integer, "", 2, 'x', false}), 0);
    EXPECT_EQ(fake.beeps, 0);
}

TEST_F(interaction, wait_seconds_counts_the_ticks) {
    struct wait_case {
        double seconds;
        std::uint32_t elapsed;
    };
    // One reading to start, then readings until the wait has passed (the fake advances 1 ms per
    // reading); an ignored wait makes only the first.
    for (const auto& c :
         {wait_case{0, 2}, wait_case{-1, 1}, wait_case{10001, 1}, wait_case{0.4 / 1000, 2},
          wait_case{1.6 / 1000, 3}, wait_case{0.25, 251}}) {
        fake.clock_ms = 1000;
        wait_seconds(c.seconds);
        EXPECT_EQ(fake.clock_ms - 1000, c.elapsed) << c.seconds;
    }
}

TEST_F(interaction, wait_seconds_survives_a_wrap_of_the_counter) {
    // Sixteen ticks before the 32-bit counter returns to zero, so the wait of 50 ms crosses the
    // wrap. The expected sum wraps in the same way, to 35.
    fake.clock_ms = 0xFFFFFFF0u;
    wait_seconds(0.05);
    EXPECT_EQ(fake.clock_ms, 0xFFFFFFF0u + 51u);
}

TEST_F(interaction, confirm_exit_no_cancels) {
    // The answer has to be queued before the call, because confirm_exit asks its question at once.
    fake.answers.push_back(platform::answer::no);
    // Starts at 0, so the -1 that cancels must have been written by the call; after a yes the 0 is
    // left standing.
    int cancel = 0;
    confirm_exit(cancel);
    EXPECT_EQ(cancel, -1);
    EXPECT_FALSE(fake.program_ended);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Exit TAVELIN?");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::question);
    EXPECT_EQ(fake.messages[0].shown_buttons, platform::buttons::yes_no);
}

TEST_F(interaction, confirm_exit_yes_ends_the_program) {
    fake.answers.push_back(platform::answer::yes);
    int cancel = 0;
    confirm_exit(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(fake.program_ended);
}

}  // namespace
}  // namespace tavelin
