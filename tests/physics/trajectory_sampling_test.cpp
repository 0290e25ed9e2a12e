#include "physics/trajectory_sampling.h"

#include <gtest/gtest.h>

#include "foundation/texts.h"
#include "stroke_fixture.h"

namespace tavelin {
namespace {

using testing::place_ball;
using testing::strike_ball;

class trajectory_sampling : public testing::stroke_test {
  protected:
    static const ball_sample& sample(int step, int b) {
        return gs.trajectory_sample.sampled_trajectory[static_cast<std::size_t>(step)][b];
    }

    static motion_record moving_record(double time, double x, double y, double vx, double vy,
                                       double ax, double ay, int status) {
        motion_record r;
        r.time = time;
        r.x = x;
        r.y = y;
        r.vx = vx;
        r.vy = vy;
        r.ax = ax;
        r.ay = ay;
        r.status = status;
        return r;
    }

    static motion_record resting_record(double time, double x, double y) {
        return moving_record(time, x, y, 0, 0, 0, 0, at_rest);
    }

    // A stroke written record by record that ends at 3.01 s: ball 1 slides, rolls and stops;
    // ball 2 stands until it is hit at 1.5 s and stops at 2.5 s; ball 3 never moves; ball 4
    // flies, lands at 0.18 s and stops at 1 s.
    static void write_known_stroke() {
        auto& store = gs.motion_record_store;
        auto& one = store.motion_records[1];
        one[0] = moving_record(0, 5, 5, 2, 0, -0.5, 0, sliding);
        one[1] = moving_record(1, 6.75, 5, 1.5, 0, -0.5, 0, rolling);
        one[2] = resting_record(3.01, 6.75 + 1.5 * 2.01 - 0.25 * 2.01 * 2.01, 5);
        store.last_motion_record[1] = 2;

        auto& two = store.motion_records[2];
        two[0] = resting_record(0, 10, 5);
        two[1] = moving_record(1.5, 10, 5, 0, 1, 0, -1, sliding);
        two[2] = resting_record(2.5, 10, 5.5);
        store.last_motion_record[2] = 2;

        store.motion_records[3][0] = resting_record(0, 20, 20);
        store.last_motion_record[3] = 0;

        auto& four = store.motion_records[4];
        four[0] = moving_record(0, 15, 10, 0, 2, 0, 0, airborne);
        four[0].vz = 1;
        four[0].az = -g();
        four[1] = moving_record(0.18, 15, 10.36, 0, 2, 0, -1, sliding);
        four[2] = resting_record(1, 15, 11);
        store.last_motion_record[4] = 2;
    }
};

TEST_F(trajectory_sampling, samples_a_known_stroke_at_both_time_steps) {
    struct step_case {
        double magnification;
        double step;
        int last_step;
        int at_half_second, at_hit, at_two_seconds, at_three_seconds;
    };
    const step_case cases[] = {
        {5, 0.05, 60, 10, 30, 40, 60},     // 60 x 0.05 = 3.0 s, the last step within 3.01 s
        {2, 0.02, 150, 25, 75, 100, 150},  // 3.01 / 0.02 rounds down to 150
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magnification);
        gs.display_settings.magnification = c.magnification;
        write_known_stroke();
        gs.trajectory_sample.sampled_trajectory[static_cast<std::size_t>(c.last_step + 1)][1].x =
            9;  // left over from an earlier stroke
        createpb();
        EXPECT_TRUE(fake.messages.empty());
        const auto& sampled = gs.trajectory_sample;
        EXPECT_EQ(sampled.trace_time_step, c.step);
        EXPECT_EQ(sampled.stroke_duration, 3.01);
        EXPECT_EQ(last_sampled_step(), c.last_step);

        // Ball 1: at rest at its start, then moving to the last step, which is interpolated.
        EXPECT_EQ(sample(0, 1).moving, 0);
        EXPECT_EQ(sample(0, 1).x, 5);
        EXPECT_EQ(sample(1, 1).moving, 1);
        EXPECT_DOUBLE_EQ(sample(c.at_half_second, 1).x, 5 + 1 - 0.0625);
        EXPECT_DOUBLE_EQ(sample(c.at_two_seconds, 1).x, 8);
        EXPECT_DOUBLE_EQ(sample(c.at_three_seconds, 1).x, 8.75);
        EXPECT_EQ(sample(c.at_three_seconds, 1).moving, 1);
        // Nothing beyond the stroke survives.
        EXPECT_EQ(sample(c.last_step + 1, 1).x, 0);
        EXPECT_EQ(sample(c.last_step + 1, 1).moving, 0);

        // Ball 2 keeps its place and is not moving until it is hit.
        EXPECT_EQ(sample(c.at_hit, 2).moving, 0);
        EXPECT_EQ(sample(c.at_hit, 2).y, 5);
        EXPECT_EQ(sample(c.at_hit + 1, 2).moving, 1);
        const double d = c.step;
        EXPECT_DOUBLE_EQ(sample(c.at_hit + 1, 2).y, 5 + d - d * d / 2);
        EXPECT_EQ(sample(c.at_two_seconds + c.at_half_second, 2).moving, 0);  // stopped at 2.5 s
        EXPECT_EQ(sample(c.at_two_seconds + c.at_half_second, 2).y, 5.5);

        // Ball 3 stands where it is throughout.
        for (int j : {0, c.at_hit, c.last_step}) {
            EXPECT_EQ(sample(j, 3).moving, 0);
            EXPECT_EQ(sample(j, 3).x, 20);
            EXPECT_EQ(sample(j, 3).y, 20);
        }

        // Ball 4 in the air: its height from the vertical speed and gravity, 0 after the stroke.
        const int flying = c.at_half_second / 5;  // the step at 0.1 s
        const double t = flying * c.step;
        EXPECT_DOUBLE_EQ(sample(flying, 4).z, t - g() * t * t / 2);
        EXPECT_GT(sample(flying, 4).z, 0);
        EXPECT_EQ(sample(2 * c.at_half_second, 4).z, 0);
        EXPECT_EQ(sample(2 * c.at_half_second, 4).y, 11);
        EXPECT_EQ(sample(2 * c.at_half_second, 4).moving, 0);
    }
}

TEST_F(trajectory_sampling,
       a_roqueted_ball_moves_from_the_impact_and_each_ends_at_its_last_record) {
    use_open_lawn();
    place_ball(1, 10, 10);
    place_ball(2, 10, 12);
    write_resting_records();
    strike_ball(1, 10, 0);
    simulate_stroke();
    ASSERT_GE(last(2), 1);
    const double impact = record(2, 1).time;
    ASSERT_GT(impact, 0);
    for (double magnification : {5.0, 1.0}) {
        SCOPED_TRACE(magnification);
        gs.display_settings.magnification = magnification;
        createpb();
        const double step = gs.trajectory_sample.trace_time_step;
        const int n = last_sampled_step();
        EXPECT_EQ(n, static_cast<int>(gs.trajectory_sample.stroke_duration / step));
        for (int j = 0; j <= n; ++j) {
            const bool hit = j * step > impact;
            ASSERT_EQ(sample(j, 2).moving, hit && j * step < record(2, last(2)).time ? 1 : 0) << j;
            if (!hit) {
                ASSERT_EQ(sample(j, 2).y, 12) << j;
            }
        }
        // Each ball ends where its last record leaves it (the laws may take it up afterwards).
        int ended = 0;
        for (int b : {1, 2}) {
            if (record(b, last(b)).time <= n * step) {
                ++ended;
                EXPECT_EQ(sample(n, b).x, record(b, last(b)).x);
                EXPECT_EQ(sample(n, b).y, record(b, last(b)).y);
                EXPECT_EQ(sample(n, b).moving, 0);
            }
        }
        EXPECT_GT(ended, 0);
    }
}

TEST_F(trajectory_sampling, a_stroke_without_movement_is_called_a_foul_shot_and_leaves_no_samples) {
    write_known_stroke();
    createpb();
    ASSERT_GT(sample(10, 1).x, 0);
    for (int b = 1; b <= 4; ++b) gs.motion_record_store.last_motion_record[b] = 0;
    createpb();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "There must have been a foul shot.");
    EXPECT_EQ(fake.messages[0].shown_icon, platform::icon::exclamation);
    EXPECT_EQ(fake.messages[0].caption, program_title);
    EXPECT_EQ(gs.trajectory_sample.stroke_duration, 0);
    EXPECT_EQ(gs.trajectory_sample.trace_time_step, 0.05);
    EXPECT_EQ(sample(0, 3).x, 0);
    EXPECT_EQ(sample(10, 1).x, 0);
}

TEST_F(trajectory_sampling, a_stroke_longer_than_the_table_is_sampled_whole_at_a_longer_step) {
    struct length_case {
        double magnification, end, step;
        int last_step;
    };
    // Every 0.02 s below x3 and 0.05 s above, 2000 steps fill the table at 40 s and 100 s; a
    // longer stroke takes the least multiple of the step that fits.
    for (const length_case c : {length_case{1, 40, 0.02, 2000}, length_case{1, 45, 0.04, 1125},
                                length_case{1, 130, 0.08, 1625}, length_case{5, 100, 0.05, 2000},
                                length_case{5, 300.5, 0.2, 1502}}) {
        SCOPED_TRACE(c.end);
        fake.messages.clear();
        gs.display_settings.magnification = c.magnification;
        auto& store = gs.motion_record_store;
        store.motion_records[1][0] = moving_record(0, 1, 1, 0.1, 0, 0, 0, rolling);
        store.motion_records[1][1] = resting_record(c.end, 1 + 0.1 * c.end, 1);
        store.last_motion_record[1] = 1;
        createpb();
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_DOUBLE_EQ(gs.trajectory_sample.trace_time_step, c.step);
        EXPECT_EQ(gs.trajectory_sample.stroke_duration, c.end);
        EXPECT_EQ(last_sampled_step(), c.last_step);
        // The ball is seen moving until its last sample, which finds it where it stopped.
        EXPECT_EQ(sample(c.last_step - 1, 1).moving, 1);
        EXPECT_NEAR(sample(c.last_step, 1).x, 1 + 0.1 * c.step * c.last_step, 1e-9);
    }
}

TEST_F(trajectory_sampling, the_stroke_keeps_the_radius_it_was_simulated_with) {
    write_known_stroke();
    const double radius = gs.equipment_dimensions.ball_radius;
    createpb();
    // A later change of magnification leaves the sampled stroke as it was.
    gs.equipment_dimensions.ball_radius = 2 * radius;
    EXPECT_EQ(gs.trajectory_sample.ball_radius, radius);
}

TEST_F(trajectory_sampling, forgetting_the_last_stroke_leaves_no_details_of_it) {
    write_known_stroke();
    auto& store = gs.motion_record_store;
    store.motion_texts[1][1] = "Stops sliding";
    store.motion_event_numbers[2][1] = 3;
    createpb();
    forget_last_stroke();
    EXPECT_EQ(gs.trajectory_sample.trace_time_step, 0);
    for (int b = 1; b <= 4; ++b) {
        EXPECT_EQ(store.last_motion_record[b], 0);
        for (int k = 0; k <= last_record_index; ++k) {
            const auto& r = store.motion_records[b][static_cast<std::size_t>(k)];
            EXPECT_TRUE(r.time == 0 && r.x == 0 && r.speed == 0 && r.motion_status() == at_rest);
            EXPECT_TRUE(store.motion_texts[b][static_cast<std::size_t>(k)].empty());
            EXPECT_EQ(store.motion_event_numbers[b][static_cast<std::size_t>(k)], 0);
        }
    }
}

}  // namespace
}  // namespace tavelin
