/*
 * Paints the scene by covering: the lawn outline goes first, then the entries in depth order, so
 * that nearer things hide farther ones without a depth buffer. Heights are added on the screen
 * while drawing, using the perspective factor of the foot. Clips are split by where they hang:
 * those on an upright are drawn at their own place in the order, those on a crown with the crown,
 * and those on the peg with the holder.
 */
#include "views3d/perspective_view.h"

#include <array>

#include "foundation/course_table.h"
#include "foundation/game_state.h"
#include "views3d/perspective_scene.h"

namespace tavelin {

namespace {

struct screen_point {
    double x = 0, y = 0;
};

// Draws the entries of one scene on one surface.
class scene_painter {
  public:
    scene_painter(ui::canvas& surface, const perspective_scene& drawn)
        : c(surface), scene(drawn), r(drawn.rotation) {}

    void draw_outline() {
        const long colour = gs.drawing_palette.line_colour;
        // Flags 1 to 4 go round the lawn from the south-west by way of the north-west, and the
        // remainder takes the last side from flag 4 back to flag 1.
        for (int i = 0; i < 4; ++i) {
            const auto& from = shown(scene::first_flag + i);
            const auto& to = shown(scene::first_flag + (i + 1) % 4);
            c.line(from.x, from.y, to.x, to.y, colour);
        }
    }

    void draw_entry(int i) {
        // The game without centre hoops has no hoops 5 and 6 to draw.
        const int hoops = hoops_on_lawn(gs.game_options.game_type);
        // i must lie in 1..32, and the tests rely on their order. Entry 0 would fall through to
        // the crowns with h = -12.
        if (i >= scene::first_upright && i < scene::first_crown) {
            if (i <= 2 * hoops) draw_upright(i);
        } else if (i < scene::first_flag) {
            const int h = i - scene::first_crown + 1;
            if (h <= hoops) draw_crown(h);
        } else if (i < scene::peg) {
            draw_flag(i - scene::first_flag + 1);
        } else if (i == scene::peg) {
            draw_peg();
        } else if (i < scene::first_clip) {
            const int b = i - scene::first_ball + 1;
            draw_perspective_ball(c, shown(i), r.sin_b, gs.ball_state.ball_colours[b]);
        } else if (i < scene::clip_holder) {
            draw_upright_clip(i - scene::first_clip + 1);
        } else if (i == scene::clip_holder) {
            draw_clip_holder();
        }
    }

  private:
    const projected_point& shown(int i) const {
        return scene.entries[static_cast<std::size_t>(i)].shown;
    }

    // The screen offset of a height h above an entry whose perspective factor is f.
    double rise(double f, double h) const { return f * h * r.sin_b; }

    // A level disc seen at tilt b appears cos b times as high as it is wide: at 60 degrees, half
    // as high.
    void disc(double x, double y, double radius, long colour) {
        c.set_fill_colour(colour);
        c.ellipse(x, y, radius, r.cos_b, colour);
    }
    void round(double x, double y, double radius, long colour) {
        c.set_fill_colour(colour);
        c.circle(x, y, radius, colour);
    }
    void polygon(std::span<const screen_point> corners, long colour) {
        // There is room for four corners, so a longer span would write past the end; the callers
        // pass three or four.
        std::array<ui::pixel_point, 4> pixels{};
        for (std::size_t k = 0; k < corners.size(); ++k)
            pixels[k] = c.to_pixels(corners[k].x, corners[k].y);
        c.set_fill_colour(colour);
        c.polygon(std::span(pixels.data(), corners.size()), colour);
    }

    void draw_upright(int u) {
        const auto& at = shown(u);
        const long colour = gs.drawing_palette.line_colour;
        const double radius = at.factor * gs.equipment_dimensions.upright_radius;
        c.filled_box(at.x - radius, at.y, at.x + radius,
                     at.y + rise(at.factor, gs.equipment_dimensions.hoop_height), colour);
        // Rounds the foot below the box. At tilt 0 the box has no height and this disc is what
        // shows.
        disc(at.x, at.y, radius, colour);
    }

    void draw_crown(int h) {
        const auto& sizes = gs.equipment_dimensions;
        const double underside = sizes.hoop_height;
        // The corners lie two upright radii apart from south to north, so this height makes the
        // bar's section square.
        const double top = underside + 2 * sizes.upright_radius;
        const double fw = shown(2 * h - 1).factor;
        const double fe = shown(2 * h).factor;
        const int a = scene::first_crown_corner + 4 * (h - 1);
        const auto raised = [&](int corner, double f, double height) {
            const auto& p = shown(corner);
            return screen_point{p.x, p.y + rise(f, height)};
        };
        const screen_point p1 = raised(a, fw, underside), p2 = raised(a + 1, fw, underside),
                           p3 = raised(a + 1, fw, top), p4 = raised(a, fw, top),
                           p5 = raised(a + 2, fe, underside), p6 = raised(a + 3, fe, underside),
                           p7 = raised(a + 3, fe, top), p8 = raised(a + 2, fe, top);
        const long colour = gs.drawing_palette.upright_colours[static_cast<std::size_t>(2 * h)];
        // Corners follow one another round the face, since a crossed order would draw a bow tie
        // instead of a rectangle. With one colour for the five faces, their order among themselves
        // does not matter.
        const std::array<std::array<screen_point, 4>, 5> faces{{
            {p1, p2, p3, p4},  // west end
            {p5, p6, p7, p8},  // east end
            {p1, p4, p8, p5},  // south side
            {p2, p3, p7, p6},  // north side
            {p4, p3, p7, p8},  // top
        }};
        for (const auto& face : faces) polygon(face, colour);

        // draw_upright_clip passes over these clips, so they are drawn here, after the faces, with
        // their centres one clip size above the crown.
        for (int k = 1; k <= 4; ++k) {
            const auto& entry = scene.entries[static_cast<std::size_t>(scene::first_clip + k - 1)];
            if (entry.clip.code != clip_place_code::on_crown || entry.clip.hoop != h) continue;
            const auto& at = entry.shown;
            round(at.x, at.y + rise(at.factor, top + sizes.clip_size), at.factor * sizes.clip_size,
                  gs.ball_state.ball_colours[k]);
        }
    }

    // A pennant in the vertical plane through the staff along the lawn's x axis, from 0.6 to
    // the whole height of the staff, its tip pointing east.
    void draw_flag(int flag) {
        const auto& at = shown(scene::first_flag + flag - 1);
        const double Q = at.factor * gs.equipment_dimensions.flag_height;
        const double up = Q * r.sin_b;
        c.line(at.x, at.y, at.x, at.y + up, gs.drawing_palette.line_colour);
        // The tip is 0.6 Q to the east, turned as rotatezx would turn it: at direction 90 it moves
        // 0 across and 0.6 Q cos b down the screen. The staff's factor serves the tip too.
        const std::array<screen_point, 3> pennant{{
            {at.x, at.y + up},
            {at.x + 0.6 * Q * r.cos_a, at.y + 0.8 * up - 0.6 * Q * r.sin_a * r.cos_b},
            {at.x, at.y + 0.6 * up},
        }};
        polygon(pennant, gs.drawing_palette.flag_colours[static_cast<std::size_t>(flag)]);
    }

    // White for the lower third, then bands of a sixth each, band 4 lowest, and a top in band 1.
    void draw_peg() {
        const auto& at = shown(scene::peg);
        const auto& bands = gs.drawing_palette.peg_band_colours;
        const double N = at.factor * gs.equipment_dimensions.peg_radius;
        const double H = rise(at.factor, gs.equipment_dimensions.peg_height);
        const long white = gs.drawing_palette.line_colour;
        disc(at.x, at.y, N, white);
        c.filled_box(at.x - N, at.y, at.x + N, at.y + H, white);
        // Band 4 covers 2H/6 to 3H/6 and band 1 covers 5H/6 to H. Going upwards lets the disc
        // round the lower edge of its band over the one beneath.
        for (int j = 4; j >= 1; --j) {
            const long colour = bands[static_cast<std::size_t>(j)];
            const double bottom = at.y + (6 - j) * H / 6;
            disc(at.x, bottom, N, colour);
            c.filled_box(at.x - N, bottom, at.x + N, at.y + (7 - j) * H / 6, colour);
        }
        disc(at.x, at.y + H, N, bands[1]);
    }

    // Only the clips on an upright stand in the depth order; the others go with their crown or
    // the clip holder.  Clip 1 is highest.
    void draw_upright_clip(int k) {
        const auto& entry = scene.entries[static_cast<std::size_t>(scene::first_clip + k - 1)];
        if (entry.clip.code != clip_place_code::on_upright) return;
        const auto& sizes = gs.equipment_dimensions;
        const auto& at = entry.shown;
        // Clip 1 has its centre 1.1 clip sizes below the hoop's height and clip 2 has it 3.3
        // below; the spacing of 2.2 leaves a gap of 0.2 between them.
        round(at.x, at.y + rise(at.factor, sizes.hoop_height - (k - 0.5) * 2.2 * sizes.clip_size),
              at.factor * sizes.clip_size, gs.ball_state.ball_colours[k]);
    }

    // The holder stands on the peg's top; its clips hang on its west side, so a viewer in the
    // west sees them over it and one in the east sees it over them.
    void draw_clip_holder() {
        if (gs.view_state.view_direction > 180) {
            draw_holder();
            draw_peg_clips();
        } else {
            draw_peg_clips();
            draw_holder();
        }
    }

    // The holder runs from H to 4H/3, a third of the peg's height, and draw_peg_clips measures its
    // clips down from that same top.
    void draw_holder() {
        const auto& at = shown(scene::peg);
        const double N = at.factor * gs.equipment_dimensions.peg_radius / 3;
        const double H = rise(at.factor, gs.equipment_dimensions.peg_height);
        const long white = gs.drawing_palette.line_colour;
        c.filled_box(at.x - N, at.y + H, at.x + N, at.y + 4 * H / 3, white);
        disc(at.x, at.y + H, N, white);
        disc(at.x, at.y + 4 * H / 3, N, white);
    }

    void draw_peg_clips() {
        const auto& sizes = gs.equipment_dimensions;
        // At tilt 30 the spacing of 2.2 clip sizes shrinks to 1.1 on the screen and the clips
        // overlap, so clip 4 is painted first and the highest clip last.
        for (int k = 4; k >= 1; --k) {
            const auto& entry = scene.entries[static_cast<std::size_t>(scene::first_clip + k - 1)];
            if (entry.clip.code != clip_place_code::on_peg) continue;
            const auto& at = entry.shown;
            const double height = 4.0 / 3 * sizes.peg_height - (k - 0.5) * 2.2 * sizes.clip_size;
            round(at.x, at.y + rise(at.factor, height), at.factor * sizes.clip_size,
                  gs.ball_state.ball_colours[k]);
        }
    }

    // The scene is held by reference, and r refers to a part of it, so it has to outlive the
    // painter, as it does in exp3d2.
    ui::canvas& c;
    const perspective_scene& scene;
    const view_rotation& r;
};

}  // namespace

void draw_perspective_ball(ui::canvas& c, const projected_point& at, double sin_tilt, long colour) {
    const double radius = at.factor * gs.equipment_dimensions.ball_radius;
    c.set_fill_colour(colour);
    // The projected point is where the ball touches the lawn. Its centre is a radius higher, which
    // shows as radius sin b: 0 from straight above, a full radius at tilt 90.
    c.circle(at.x, at.y + radius * sin_tilt, radius, colour);
}

void exp3d2(ui::canvas& c) {
    const perspective_scene scene = build_perspective_scene();
    scene_painter painter(c, scene);
    c.cls();
    // The solid style is set before painting starts, since draw_perspective_ball and the painter's
    // shapes set a fill colour but no style.
    c.set_fill_style(ui::fill_style::solid);
    c.set_draw_width(1);
    painter.draw_outline();
    for (int p = 1; p <= scene::ordered; ++p)
        painter.draw_entry(scene.depth_order[static_cast<std::size_t>(p)]);
}

}  // namespace tavelin
