/*
 * Paints the scene's textures in memory, keeps them in dx_scene and writes them to bitmap files.
 * Create_Textures runs a table of painters, with a fresh canvas for each picture so that no scale
 * or fill style carries over. The shadow painters use the same sun and sizes as the shadow
 * corners, which are renewed in the same call so that picture and outline agree.
 */
#include "views3d/texture_images.h"

#include <cmath>
#include <numbers>

#include "foundation/game_state.h"
#include "platform/bmp_file.h"
#include "platform/paths.h"
#include "views3d/shadows.h"

namespace tavelin {

namespace {

constexpr double pi = std::numbers::pi;
constexpr long magenta = rgb(255, 0, 255);
constexpr long white = rgb(255, 255, 255);
constexpr long grey = rgb(192, 192, 192);

long lawn_green() {
    return gs.drawing_palette.lawn_colour;
}

// An n x n picture with n units each way from the top left, cleared to the colour.
void begin_picture(ui::pixel_canvas& picture, int n, long background) {
    picture.set_back_colour(background);
    picture.resize(n, n);
    picture.set_user_scale(0, 0, n, n);
    picture.set_fill_style(ui::fill_style::transparent);
}

// Yards with y upwards, the picture's edges given.
void scale_in_yards(ui::pixel_canvas& picture, double left, double top, double right,
                    double bottom) {
    // The height passed is negative when top is above bottom, which turns y upwards: a top of P
    // and a bottom of 0 give -P.
    picture.set_user_scale(left, top, right - left, bottom - top);
}

void draw_ball_pattern(ui::pixel_canvas& picture) {
    begin_picture(picture, 512, white);
    for (int k = 1; k <= 47; ++k) {
        // Lines of latitude 3.75 degrees apart, the 24th falling on the middle row, 256.
        const double y = 512 * (3.75 * k) / 180;
        picture.line(0, y, 512, y, grey);
    }
    const double scale = 512 / pi;
    // Circles on the sphere around the picture's centre point, a being their angular radius and h
    // the way round. They are flattened by a sinusoidal projection: s is the cosine of the
    // latitude, and it shrinks the longitude before it becomes x.
    for (int k = 1; k <= 24; ++k) {
        const double a = k * pi / 48;
        // The pen starts where h = 0 will put it, so the first segment has no length. For k = 12,
        // a is 45 degrees and the start is (256, 384); a quarter of the way round the curve
        // reaches (384, 256).
        double pen_x = 256, pen_y = 256 + scale * a;
        for (int step = 0; step <= 96; ++step) {
            const double h = step * pi / 48;
            const double s =
                std::sqrt(std::pow(std::sin(a) * std::sin(h), 2) + std::pow(std::cos(a), 2));
            const double x = 256 + scale * s * std::atan(std::sin(h) * std::tan(a));
            // At k = 24 the cosine of a is tiny in floating point but not zero, so the division by
            // s still holds where sin h vanishes.
            const double y = 256 + scale * std::atan(std::sin(a) * std::cos(h) / s);
            picture.line(pen_x, pen_y, x, y, grey);
            pen_x = x;
            pen_y = y;
        }
    }
}

void draw_shadow_disc(ui::pixel_canvas& picture) {
    begin_picture(picture, 256, magenta);
    picture.set_fill_style(ui::fill_style::solid);
    picture.set_fill_colour(lawn_green());
    // The disc touches all four edges, so the quad from DXCreateShadows stretches it into the
    // ellipse of the present sun.
    picture.circle(128, 128, 128, lawn_green());
}

void draw_hoop_shadow(ui::pixel_canvas& picture) {
    const auto& sizes = gs.equipment_dimensions;
    const double r = sizes.upright_radius, off = sizes.upright_offset, hh = sizes.hoop_height;
    const double az = gs.directx_options.sun_azimuth;
    const double T = std::tan(gs.directx_options.sun_elevation);
    const double sin_az = std::sin(az), cos_az = std::cos(az);
    const auto box = hoop_shadow_box();
    const long green = lawn_green();

    begin_picture(picture, 256, magenta);
    scale_in_yards(picture, box.west - r, box.north + r, box.east + r, box.south - r);
    picture.set_fill_style(ui::fill_style::solid);
    picture.set_fill_colour(green);

    // The uprights: every point of each one's round cast away from the sun by its height.
    const double sx = -(hh / T) * sin_az, sy = -(hh / T) * cos_az;
    // Steps of 1.8 degrees; neighbouring lines together fill the band that the upright's round
    // sweeps.
    for (int step = 0; step <= 200; ++step) {
        const double K = step * pi / 100;
        for (const double centre : {off, -off}) {
            const double x = centre + r * std::sin(K), y = r * std::cos(K);
            picture.line(x, y, x + sx, y + sy, green);
        }
    }

    // The crown: its top and its underside, and the long sides between them.
    const double length = 2 * off + 3 * r;
    // Each box is the crown's outline, 2 off + 3r by 2r, shifted by the shadow length for its
    // height. The solid fill set above is what fills it.
    for (const double height : {hh + 2 * r, hh}) {
        const double x1 = -off - 1.5 * r - (height / T) * sin_az;
        const double y1 = -r - (height / T) * cos_az;
        picture.box(x1, y1, x1 + length, y1 + 2 * r, green);
    }
    // Eleven heights from hh to hh + 2r, in steps of r / 5, join the two boxes along both long
    // sides.
    for (int step = 0; step <= 10; ++step) {
        const double D = (hh + step * r / 5) / T;
        const double x = -off - 1.5 * r - D * sin_az;
        for (const double side : {-r, r}) {
            const double y = side - D * cos_az;
            picture.line(x, y, x + length, y, green);
        }
    }
}

// The shadow is drawn pointing straight up whatever the azimuth, because the triangle's corners do
// the turning. The sun's elevation alone shapes it here.
void draw_peg_shadow(ui::pixel_canvas& picture) {
    const auto& sizes = gs.equipment_dimensions;
    const double rp = sizes.peg_radius;
    const double Lp = sizes.peg_height / std::tan(gs.directx_options.sun_elevation);
    const double P = peg_shadow_reach();
    const long green = lawn_green();

    begin_picture(picture, 256, magenta);
    scale_in_yards(picture, -P / 2, P, P / 2, 0);
    for (int step = 0; step <= 200; ++step) {
        const double K = step * pi / 100;
        const double s = std::sin(K), c = std::cos(K);
        picture.line(rp * s, rp * c, rp * s, rp * c + Lp, green);
        // The extension has a third of the peg's radius and reaches 4/3 of its shadow length, the
        // same proportion that peg_shadow_reach allows for.
        picture.line(rp / 3 * s, rp / 3 * c, rp / 3 * s, rp / 3 * c + 4.0 / 3 * Lp, green);
    }
}

void draw_plain(ui::pixel_canvas& picture) {
    begin_picture(picture, 4, white);
}

}  // namespace

bool Create_Textures() {
    // Has to come before the scene is built, since DXBuildScene copies these corners into its
    // vertices.
    set_hoop_and_peg_shadows();
    using draw = void (*)(ui::pixel_canvas&);
    // The order must follow texture_image and the file names. An entry left out would be a null
    // pointer, called in the loop below.
    constexpr draw painters[texture_image_count] = {
        draw_ball_pattern, draw_shadow_disc, draw_hoop_shadow, draw_peg_shadow, draw_plain,
        draw_plain,        draw_plain,       draw_plain,       draw_plain};
    bool all_saved = true;
    for (std::size_t k = 0; k < texture_image_count; ++k) {
        ui::pixel_canvas picture;
        painters[k](picture);
        dx_scene.texture_images[k] = picture.picture();
        // The write stands to the left of && so that it is still attempted after an earlier file
        // has failed.
        all_saved = platform::write_bmp_file(platform::data_file(texture_file_names[k]),
                                             dx_scene.texture_images[k]) &&
                    all_saved;
    }
    // Counted up even when a save failed, because the images in memory have been replaced all the
    // same.
    ++dx_scene.texture_revision;
    return all_saved;
}

// The reference is into dx_scene, so the next Create_Textures changes the picture behind it.
const ui::pixel_image& texture(texture_image which) {
    return dx_scene.texture_images[static_cast<std::size_t>(which)];
}

}  // namespace tavelin
