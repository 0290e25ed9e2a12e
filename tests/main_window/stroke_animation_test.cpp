/*
 * Checks how animate_stroke plays back the samples in gs.trajectory_sample: the pace of its
 * frames, its sound and pointer, and the shapes it draws in different views of the lawn. A test
 * fills the samples, changes single samples or display settings, and then calls animate, which
 * empties the old records and runs the animation. The drawing lands on a recording canvas attached
 * to the main window, while the fake platform supplies the clock and keeps the refresh ticks and
 * sounds. Filling the samples again overwrites changes made to single ones, so that step comes
 * first.
 */
#include "main_window/stroke_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window/main_window_fixture.h"
#include "main_window/recording_canvas.h"
#include "main_window/three_quarter_view.h"
#include "main_window/views.h"
#include "physics/trajectory_sampling.h"
#include "platform/paths.h"
#include "views3d/perspective_view.h"

namespace tavelin {
namespace {

using testing::drawn_shape;

// Keeps the window's pointer and game clock at every disc or circle drawn.
class pointer_watching_canvas : public testing::recording_canvas {
  public:
    std::vector<int> pointers;
    std::vector<std::string> clocks;

  protected:
    // Notes the window's state before handing the call on to recording_canvas, which stores the
    // shape. Without that last call the tests would find no circles.
    void draw_circle(ui::pixel_point centre, long radius, const pen& outline, long fill) override {
        pointers.push_back(tvln_f1.mouse_pointer);
        clocks.push_back(tvln_f1.Label2.caption);
        recording_canvas::draw_circle(centre, radius, outline, fill);
    }
};

class stroke_animation : public testing::shown_main_window {
  protected:
    stroke_animation() {
        tvln_f1.attach_canvas(&canvas);
        // All four balls are put in play so that they are drawn; a test that wants a lifted ball
        // changes its status afterwards.
        for (int b = 1; b <= 4; ++b) gs.ball_state.ball_status[b] = in_play;
    }
    // The canvas is a member of the fixture while tvln_f1 is shared by the tests, so the window
    // must let go of it before it is destroyed.
    ~stroke_animation() override { tvln_f1.attach_canvas(nullptr); }

    // Samples 0..last of the four balls running north side by side, every 0.05 s.
    static void sample_straight_run(int last) {
        auto& sampled = gs.trajectory_sample;
        sampled.trace_time_step = 0.05;
        // The extra 0.01 s keeps the last sample inside the stroke despite rounding: with last =
        // 40 that sample falls at 2.00 s and the stroke lasts 2.01 s.
        sampled.stroke_duration = last * 0.05 + 0.01;
        for (int j = 0; j <= last; ++j) {
            // Ball b keeps to x = 3b and moves north by 0.1 a sample from y = 5, so ball 2 stands
            // at (6, 5.1) in sample 1.
            for (int b = 1; b <= 4; ++b)
                sample(j, b) = {j > 0 ? 1.0 : 0.0, 3.0 * b, 5 + 0.1 * j, 0};
        }
    }

    // Returns a reference into the shared samples, so a test can raise one ball at one step by
    // writing to its z. Steps count from 0 and balls from 1.
    static ball_sample& sample(int step, int b) {
        return gs.trajectory_sample.sampled_trajectory[static_cast<std::size_t>(step)][b];
    }

    // Starts the animation afresh on an empty record of what was drawn and shown.
    void animate() {
        canvas.shapes.clear();
        canvas.pointers.clear();
        canvas.clocks.clear();
        fake.refresh_ticks.clear();
        fake.sounds.clear();
        animate_stroke();
    }

    // A ball is told by its colour alone, which leaves out the erasures in the lawn colour but
    // would count a clip of the same ball if one were drawn.
    std::vector<drawn_shape> discs_of_ball(int b) const {
        return canvas.of(drawn_shape::circle, gs.ball_state.ball_colours[b]);
    }

    pointer_watching_canvas canvas;
};

TEST_F(stroke_animation, paces_the_frames_and_the_final_pause_by_the_speedup_factor) {
    struct pacing_case {
        int speedup;
        int trails;
        std::size_t frames;
        double interval_ms, pause_ms;
    };
    constexpr int last = 40;
    // The speed-up factor is not a plain divisor: factor 1 gives 50 ms between frames and factor 3
    // gives 12.5 ms, a quarter and not a third. The final pause shrinks in the same ratio, from
    // 500 to 125 ms.
    const pacing_case cases[] = {
        {0, 0, last + 1, 0, 0},     // as fast as possible: no clock, no pause
        {1, 0, last + 1, 50, 500},  // true speed: sample 20 a second after the start
        {3, 0, last + 1, 12.5, 125}, {1, 1, last, 50, 500},  // trails begin with sample 1
        {3, 1, last, 12.5, 125},
    };
    sample_straight_run(last);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed-up " << c.speedup << " trails " << c.trails);
        gs.display_settings.speedup_factor = c.speedup;
        gs.display_settings.show_trails = c.trails;
        fake.clock_ms = 1000;
        animate();
        ASSERT_EQ(fake.refresh_ticks.size(), c.frames);
        if (c.speedup == 0) {
            EXPECT_EQ(fake.clock_ms, 1000u);  // the clock was never read
            continue;
        }
        // With trails, frame 0 shows sample 1 and so is due one interval after the start: at true
        // speed that is 1000 + (0 + 1) * 50 = 1050 ms.
        const int first = c.trails != 0 ? 1 : 0;
        for (std::size_t f = 0; f < c.frames; ++f) {
            const double due = 1000 + (static_cast<double>(f) + first) * c.interval_ms;
            // Ticks are whole milliseconds, so half of one is allowed: at an interval of 12.5 the
            // second frame is due at 1012.5 and may come at tick 1012. The upper bound leaves 4 ms
            // for the waiting.
            EXPECT_GE(fake.refresh_ticks[f] + 0.5, due) << f;
            EXPECT_LE(fake.refresh_ticks[f], due + 4) << f;
        }
        // The clock now stands where the final pause ended, so its distance from the last refresh
        // is the pause itself.
        const double pause = fake.clock_ms - fake.refresh_ticks.back();
        EXPECT_GE(pause, c.pause_ms);
        EXPECT_LE(pause, c.pause_ms + 4);
    }
}

// No tick of the timer comes while a stroke is shown: the game clock goes on with the frames.
TEST_F(stroke_animation, the_game_clock_goes_on_through_the_frames) {
    // Fifty steps of 0.05 s take 2.5 s. The game began 0.5 s before the animation, so the first
    // disc is drawn at 0.5 s of game time, shown as 00:00:00, and the last at 3.0 s, shown as
    // 00:00:03.
    sample_straight_run(50);
    gs.display_settings.speedup_factor = 1;
    gs.display_settings.show_trails = 0;
    fake.clock_ms = 10'000;
    gs.run_control.game_start_ticks = 9'500;
    animate();
    ASSERT_FALSE(canvas.clocks.empty());
    EXPECT_EQ(canvas.clocks.front(), "00:00:00");
    EXPECT_EQ(canvas.clocks.back(), "00:00:03");
    // Captions padded with zeros sort as text in the order of time, so this shows that the clock
    // never runs backwards.
    EXPECT_TRUE(std::is_sorted(canvas.clocks.begin(), canvas.clocks.end()));
}

TEST_F(stroke_animation, a_stroke_of_one_sample_is_one_frame_without_trails_and_none_with) {
    // Leaves sample 0 alone. It makes one frame without trails, but trails begin with sample 1, so
    // with them there is nothing to draw.
    sample_straight_run(0);
    gs.display_settings.speedup_factor = 1;
    for (int trails : {0, 1}) {
        SCOPED_TRACE(trails);
        gs.display_settings.show_trails = trails;
        fake.clock_ms = 0;
        animate();
        EXPECT_EQ(fake.refresh_ticks.size(), trails == 0 ? 1u : 0u);
        EXPECT_EQ(canvas.of(drawn_shape::circle, gs.ball_state.ball_colours[1]).size(),
                  trails == 0 ? 1u : 0u);
        EXPECT_GE(fake.clock_ms, 500u);  // the final pause all the same
    }
}

TEST_F(stroke_animation, plays_the_click_and_shows_the_hourglass_meanwhile) {
    sample_straight_run(3);
    gs.display_settings.speedup_factor = 0;
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        gs.display_settings.sound = sound;
        animate();
        if (sound == 1) {
            EXPECT_EQ(fake.sounds,
                      std::vector<std::string>{platform::program_file("ballclic.wav")});
        } else {
            EXPECT_TRUE(fake.sounds.empty());
        }
        // An empty record would let the loop below pass without checking a single pointer.
        ASSERT_FALSE(canvas.pointers.empty());
        // These pointers were noted while circles were being drawn, so they cover the animation
        // itself; the line after looks at the pointer once it has returned.
        for (int pointer : canvas.pointers) EXPECT_EQ(pointer, ui::hourglass_pointer);
        EXPECT_EQ(tvln_f1.mouse_pointer, ui::default_pointer);
    }
}

TEST_F(stroke_animation, moves_the_balls_lowest_first_erasing_each_at_its_last_place) {
    sample_straight_run(2);
    gs.display_settings.show_trails = 0;
    gs.display_settings.speedup_factor = 0;
    sample(1, 1).z = 0.3;  // ball 1 in the air over ball 2 on the lawn
    gs.ball_state.ball_status[3] = lifted_block;
    animate();

    const long lawn = gs.drawing_palette.lawn_colour;
    const auto& shapes = canvas.shapes;
    // Frame 0 draws three discs; frame 1 erases and draws each ball in its order.
    ASSERT_EQ(shapes.size(), 3u + 6u + 6u);
    // Balls 2 and 4 lie on the lawn and keep their number order. Ball 1, at height 0.3, comes last
    // so that it is painted over whatever lies beneath it.
    const int frame_one_order[] = {2, 4, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        const int b = frame_one_order[i];
        // After the three discs of frame 0 the shapes come in pairs, an erasure and then a disc:
        // for i = 1, ball 4, these are shapes 5 and 6.
        const auto& erased = shapes[3 + 2 * i];
        const auto& drawn = shapes[4 + 2 * i];
        EXPECT_EQ(erased.colour, lawn);
        EXPECT_EQ(erased.fill, lawn);
        // The erasure belongs where sample 0 put the ball, at y = 5, and the new disc at y = 5.1.
        // Erasing at the new place would leave the old disc standing.
        EXPECT_EQ(erased.points[0].x, canvas.to_pixels(3.0 * b, 5).x);
        EXPECT_EQ(erased.points[0].y, canvas.to_pixels(3.0 * b, 5).y);
        EXPECT_EQ(drawn.colour, gs.ball_state.ball_colours[b]);
        EXPECT_EQ(drawn.fill, gs.ball_state.ball_colours[b]);
        EXPECT_EQ(drawn.points[0].y, canvas.to_pixels(3.0 * b, 5.1).y);
        EXPECT_EQ(drawn.radius, canvas.to_pixel_length(gs.equipment_dimensions.ball_radius));
    }
    // A lifted ball that blocks is never drawn.
    EXPECT_TRUE(discs_of_ball(3).empty());
}

TEST_F(stroke_animation, trails_outline_every_ball_at_every_sample_double_in_the_air) {
    sample_straight_run(3);
    gs.display_settings.show_trails = 1;
    gs.display_settings.speedup_factor = 0;
    sample(2, 4).z = 0.1;
    animate();
    // Trails stay on the lawn, so nothing may be painted over in its colour.
    EXPECT_TRUE(canvas.of(drawn_shape::circle, gs.drawing_palette.lawn_colour).empty());
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        const auto outlines = discs_of_ball(b);
        // One outline for each of samples 1, 2 and 3, and none for sample 0.
        ASSERT_EQ(outlines.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(outlines[k].fill, ui::default_colour);
            EXPECT_EQ(outlines[k].points[0].y, canvas.to_pixels(0, 5 + 0.1 * (k + 1)).y);
            // Index k starts at sample 1, so k == 1 is sample 2, where ball 4 was raised to 0.1.
            // That outline alone is two wide.
            EXPECT_EQ(outlines[k].width, b == 4 && k == 1 ? 2 : 1);
        }
    }
}

TEST_F(stroke_animation, the_three_quarter_view_draws_the_balls_at_their_projected_centres) {
    tvln_f1.menu_view_three_quarter.click();
    sample_straight_run(1);
    gs.display_settings.show_trails = 0;
    gs.display_settings.speedup_factor = 0;
    sample(1, 2).z = 0.5;  // the height is not shown
    animate();
    const double R = gs.equipment_dimensions.ball_radius;
    const auto discs = discs_of_ball(2);
    ASSERT_EQ(discs.size(), 2u);
    // Projected at height R, as for a ball lying on the lawn, although this sample has z = 0.5.
    const plane_point centre = lawn_to_three_quarter(6, 5.1, R);
    EXPECT_EQ(discs[1].points[0].x, canvas.to_pixels(centre.x, centre.y).x);
    EXPECT_EQ(discs[1].points[0].y, canvas.to_pixels(centre.x, centre.y).y);
    const auto erased = canvas.of(drawn_shape::circle, gs.drawing_palette.lawn_colour);
    // Frame 1 erases the four balls once each; frame 0 has nothing to erase.
    ASSERT_EQ(erased.size(), 4u);
    const plane_point before = lawn_to_three_quarter(3, 5, R);
    EXPECT_EQ(erased[0].points[0].y, canvas.to_pixels(before.x, before.y).y);
}

TEST_F(stroke_animation, the_perspective_view_moves_the_balls_where_its_picture_shows_them) {
    tvln_f1.menu_view_3D.click();
    tvln_f1.Spin2[0].on_spin_down();  // any turn of the view, the same in both
    sample_straight_run(2);
    gs.display_settings.show_trails = 0;
    gs.display_settings.speedup_factor = 0;
    sample(1, 1).z = 0.4;
    gs.ball_state.ball_status[4] = lifted_striker;  // not yet put down: shown west of the lawn
    gs.turn_state.placed = 0;
    animate();
    // A copy, because the still picture below is drawn on the same canvas after its shapes are
    // cleared.
    const auto moved = canvas.shapes;

    // The picture of the position where the stroke left the balls.
    for (int b = 1; b <= 4; ++b) {
        gs.ball_state.ball_x[b] = 3.0 * b;
        gs.ball_state.ball_y[b] = 5.2;
    }
    canvas.shapes.clear();
    exp3d2(canvas);
    for (int b = 2; b <= 4; ++b) {
        SCOPED_TRACE(b);
        const long colour = gs.ball_state.ball_colours[b];
        // The ball, and its clip, which is smaller, unless the ball is lifted.
        const auto drawn = canvas.of(drawn_shape::circle, colour);
        ASSERT_EQ(drawn.size(), b == 4 ? 1u : 2u);
        const auto still = std::max_element(drawn.begin(), drawn.end(),
                                            [](auto& a, auto& c) { return a.radius < c.radius; });
        // Searching from the back finds the ball's last disc, the one that must agree with the
        // still picture.
        const auto last = std::find_if(moved.rbegin(), moved.rend(), [&](const drawn_shape& s) {
            return s.kind == drawn_shape::circle && s.colour == colour;
        });
        ASSERT_NE(last, moved.rend());
        EXPECT_EQ(last->points[0].x, still->points[0].x);
        EXPECT_EQ(last->points[0].y, still->points[0].y);
        EXPECT_EQ(last->radius, still->radius);
    }
    // Ball 1 in the air at sample 1 stands higher on the screen than on the lawn at sample 2.
    std::vector<drawn_shape> frames_of_one;
    for (const auto& shape : moved)
        if (shape.kind == drawn_shape::circle && shape.colour == gs.ball_state.ball_colours[1])
            frames_of_one.push_back(shape);
    ASSERT_EQ(frames_of_one.size(), 3u);
    // Pixel rows count downwards, so higher on the screen means a smaller y. The margin of 2 keeps
    // mere rounding from passing.
    EXPECT_LT(frames_of_one[1].points[0].y, frames_of_one[2].points[0].y - 2);
}

TEST_F(stroke_animation, a_foul_shot_has_no_samples_to_show) {
    sample_straight_run(3);
    // The samples were filled first, so that an empty animation afterwards shows createpb has left
    // none of them to play.
    createpb();  // no ball has a record in motion
    ASSERT_EQ(fake.message_texts(), std::vector<std::string>{"There must have been a foul shot."});
    gs.display_settings.speedup_factor = 1;
    fake.clock_ms = 0;
    animate();
    EXPECT_TRUE(fake.refresh_ticks.empty());
    EXPECT_TRUE(canvas.shapes.empty());
    // With no frame to show, the final pause of 500 ms at true speed still takes place.
    EXPECT_GE(fake.clock_ms, 500u);
}

}  // namespace
}  // namespace tavelin
