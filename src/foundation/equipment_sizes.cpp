/*
 * Keeps the true sizes in yards and derives the magnified ones from them, so repeated scaling does
 * not compound. The true sizes must be set before scaling, and scaling must run again after the
 * magnification, the clearance option or a hoop centre changes.
 */
#include "foundation/equipment_sizes.h"

#include "foundation/game_state.h"

namespace tavelin {

void set_true_sizes() {
    auto& sizes = gs.equipment_dimensions;
    // Dividing by 72 turns a diameter in inches into a radius in yards: 3.625 / 72 is about
    // 0.0503.
    sizes.true_ball_radius = 3.625 / 72;
    sizes.true_upright_radius = 0.625 / 72;
    sizes.true_clip_size = 1.0 / 72;
    sizes.true_hoop_height = 12.0 / 36;
    sizes.true_peg_radius = 1.5 / 72;
    sizes.boundary_mark_length = 10.0 / 36;
    sizes.yard_tick_length = 6.0 / 36;
    sizes.true_mallet_length = 10.0 / 36;
    sizes.true_mallet_width = 2.125 / 36;
    sizes.true_peg_height = 18.0 / 36;
    sizes.flag_height = 18.0 / 36;
}

void scale_object_dimensions(shared_state& state) {
    auto& sizes = state.equipment_dimensions;
    const double m = state.display_settings.magnification;
    sizes.ball_radius = sizes.true_ball_radius * m;
    sizes.ball_contact_radius = sizes.ball_radius + 0.000001;
    sizes.upright_radius = sizes.true_upright_radius * m;
    sizes.clip_size = sizes.true_clip_size * m;
    sizes.hoop_height = sizes.true_hoop_height * m;
    sizes.peg_radius = sizes.true_peg_radius * m;
    sizes.peg_height = sizes.true_peg_height * m;
    sizes.mallet_length = sizes.true_mallet_length * m;
    sizes.mallet_width = sizes.true_mallet_width * m;

    // The clear opening between the uprights is one ball diameter plus the clearance.
    sizes.hoop_clearance_width = m * state.game_options.hoop_clearance / 32 / 36;
    // Half the opening plus the upright's radius, from hoop centre to upright centre: at m = 1
    // with a clearance option of 4 it is 0.0503 + 0.0017 + 0.0087, about 0.0608.
    sizes.upright_offset = m * 3.625 / 72 + sizes.hoop_clearance_width / 2 + sizes.upright_radius;

    auto& course = state.course;
    for (int h = 1; h <= 6; ++h) {
        course.upright_x[2 * h - 1] = course.hoop_x[h] - sizes.upright_offset;
        course.upright_x[2 * h] = course.hoop_x[h] + sizes.upright_offset;
        course.upright_y[2 * h - 1] = course.hoop_y[h];
        course.upright_y[2 * h] = course.hoop_y[h];
    }
}

void scale_object_dimensions() {
    scale_object_dimensions(gs);
}

bool magnification_fits_lawn(int magnification_index, int lawn_size) {
    return magnification_index < 5 || lawn_size < quarter_size;
}

// Only the item index is lowered; the magnification factor itself is left as it was.
void fit_magnification_to_lawn() {
    auto& display = gs.display_settings;
    if (!magnification_fits_lawn(display.magnification_index, gs.game_options.lawn_size))
        display.magnification_index = 4;
}

}  // namespace tavelin
