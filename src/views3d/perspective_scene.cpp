/*
 * Builds the table behind the perspective view in a fixed sequence. The shared state gives lawn
 * positions, which are turned by the view's rotation, sorted by their turned depth and then
 * projected. The sort and the projection both read the turned points, so the turning has to come
 * first. The crown corners are turned and projected like the rest but stay out of the sort, since
 * a crown is sorted by a single depth point.
 */
#include "views3d/perspective_scene.h"

#include "foundation/game_state.h"

namespace tavelin {

namespace {

constexpr double never_nearer = 1000;  // beyond the depth of any point of the scene
// Clips sharing a spot are raised by millionths of a yard, too little to see, so that at any
// tilt below 90 they come out of the depth order as clip 4, 3, 2, 1.
constexpr double clip_lift = 0.000001;

// Narrower than set_aside: a temporarily removed ball also waits beside the lawn, but its clip is
// still placed by clip_position.
bool lifted(int b) {
    const int status = gs.ball_state.ball_status[b];
    return status == lifted_block || (status == lifted_striker && gs.turn_state.placed == 0);
}

void set_entry(scene_entry& entry, double x, double y, double z = 0) {
    entry.x = x;
    entry.y = y;
    entry.z = z;
}

void set_clip_entry(scene_entry& entry, int k) {
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    entry.clip = lifted(k) ? clip_place{} : clip_position(k);
    const auto h = static_cast<std::size_t>(entry.clip.hoop);
    switch (entry.clip.code) {
        case clip_place_code::not_shown:
            set_entry(entry, -1, set_aside_y(k));
            break;
        case clip_place_code::on_peg:
            // Clip 4 is raised by 0.000001 and clip 1 by 0.000004. Turned, the height z adds z cos
            // b to the depth, so clip 1 sorts nearest.
            set_entry(entry, W / 2 - sizes.peg_radius / 3 - sizes.clip_size, L / 2,
                      (5 - k) * clip_lift);
            break;
        // The clips of balls 1 to 4 stand at -0.75, -0.25, 0.25 and 0.75 of the upright offset
        // from the hoop's centre.
        case clip_place_code::on_crown:
            // Spread along the crown, ball 1 at the west end.
            set_entry(entry, course.hoop_x[h] + (k / 2.0 - 1.25) * sizes.upright_offset,
                      course.hoop_y[h]);
            break;
        case clip_place_code::on_upright:
            // Against the outer face of the west upright.
            set_entry(
                entry,
                course.hoop_x[h] - sizes.upright_offset - sizes.upright_radius - sizes.clip_size,
                course.hoop_y[h], (5 - k) * clip_lift);
            break;
    }
}

void fill_table(perspective_scene& scene) {
    auto& e = scene.entries;
    const auto& sizes = gs.equipment_dimensions;
    const auto& course = gs.course;
    const auto& balls = gs.ball_state;
    const double W = gs.lawn_geometry.lawn_width;
    const double L = gs.lawn_geometry.lawn_length;
    const double ru = sizes.upright_radius;

    set_entry(e[scene::centre], gs.view3d.centre_x, gs.view3d.centre_y);
    for (int u = 1; u <= 12; ++u) {
        const auto i = static_cast<std::size_t>(u);
        set_entry(e[scene::first_upright + i - 1], course.upright_x[i], course.upright_y[i]);
    }
    // The end of each crown nearer the viewer gives the crown its depth.
    const double near_end = gs.view_state.view_direction <= 180 ? 1.01 : -1.01;
    // At 1.01 offsets the point lies just outside the upright, and its height adds to the depth at
    // tilts below 90, so a crown is painted after its own uprights. Where the depths tie, the
    // lower entry numbers of the uprights keep that order.
    for (int h = 1; h <= 6; ++h) {
        const auto i = static_cast<std::size_t>(h);
        set_entry(e[scene::first_crown + i - 1], course.hoop_x[i] + near_end * sizes.upright_offset,
                  course.hoop_y[i], sizes.hoop_height);
    }
    set_entry(e[scene::first_flag], 0, 0);
    set_entry(e[scene::first_flag + 1], 0, L);
    set_entry(e[scene::first_flag + 2], W, L);
    set_entry(e[scene::first_flag + 3], W, 0);
    set_entry(e[scene::peg], W / 2, L / 2);
    for (int b = 1; b <= 4; ++b) {
        auto& ball = e[static_cast<std::size_t>(scene::first_ball + b - 1)];
        if (set_aside(b))
            set_entry(ball, -1, set_aside_y(b));
        else
            set_entry(ball, balls.ball_x[b], balls.ball_y[b]);
        set_clip_entry(e[static_cast<std::size_t>(scene::first_clip + b - 1)], b);
    }
    set_entry(e[scene::clip_holder], W / 2, L / 2);
    // Corners run south-west, north-west, south-east, north-east and lie on the ground; draw_crown
    // raises them. Hoop 3 has uprights 5 and 6 and its corners at entries 41 to 44.
    for (int h = 1; h <= 6; ++h) {
        const auto west = static_cast<std::size_t>(2 * h - 1);
        const auto east = west + 1;
        const auto a = static_cast<std::size_t>(scene::first_crown_corner + 4 * (h - 1));
        set_entry(e[a], course.upright_x[west] - 2 * ru, course.upright_y[west] - ru);
        set_entry(e[a + 1], course.upright_x[west] - 2 * ru, course.upright_y[west] + ru);
        set_entry(e[a + 2], course.upright_x[east] + 2 * ru, course.upright_y[east] - ru);
        set_entry(e[a + 3], course.upright_x[east] + 2 * ru, course.upright_y[east] + ru);
    }
}

// A selection sort that keeps entries of equal depth in entry order: the peg always comes before
// its clip holder.
void sort_farthest_first(perspective_scene& scene) {
    std::array<bool, scene::ordered + 1> placed{};
    for (int p = 1; p <= scene::ordered; ++p) {
        // Depths have to lie below this bound: a pass that finds none would leave candidate at 0,
        // the point looked at.
        double bound = never_nearer;
        int candidate = 0;
        for (int i = 1; i <= scene::ordered; ++i) {
            const double depth = scene.entries[static_cast<std::size_t>(i)].turned.z;
            // The strict comparison lets the first of equal depths win: depths 2, -3, 2 for
            // entries 1, 2, 3 come out as entries 2, 1, 3.
            if (!placed[static_cast<std::size_t>(i)] && depth < bound) {
                candidate = i;
                bound = depth;
            }
        }
        placed[static_cast<std::size_t>(candidate)] = true;
        scene.depth_order[static_cast<std::size_t>(p)] = candidate;
    }
}

}  // namespace

bool set_aside(int b) {
    return lifted(b) || gs.ball_state.ball_status[b] == temporarily_removed;
}

// Neighbouring balls wait 2.5 radii apart, centre to centre, which leaves half a radius between
// them.
double set_aside_y(int b) {
    return 10 + 2.5 * b * gs.equipment_dimensions.ball_radius;
}

perspective_scene build_perspective_scene() {
    perspective_scene scene;
    const auto& view = gs.view_state;
    scene.rotation = rotation_of(view.view_direction, view.view_tilt);
    fill_table(scene);
    for (auto& entry : scene.entries)
        entry.turned = rotatezx(scene.rotation, entry.x, entry.y, entry.z);
    sort_farthest_first(scene);
    const perspective_projection projection(scene.rotation, gs.view3d.centre_x, gs.view3d.centre_y);
    for (auto& entry : scene.entries) entry.shown = projection.project(entry.turned);
    return scene;
}

}  // namespace tavelin
