/*
 * Checks the pictures that Create_Textures draws, first as pixels in memory and then as bitmap
 * files in the data folder. Pixels are read back through texture, with row 0 at the top, whereas
 * the files store the bottom row first. The hoop shadow's expected places are derived from
 * hoop_shadow_box, so that test depends on the sun the fixture has set. The last test shows that
 * drawing and writing can succeed separately.
 */
#include "views3d/texture_images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/paths.h"
#include "views3d/rendered_fixture.h"

namespace tavelin {
namespace {

// Fills a shadow picture wherever no shadow falls; green marks the shadow itself.
constexpr long magenta = rgb(255, 0, 255);
constexpr long green = rgb(0, 128, 0);
constexpr long white = rgb(255, 255, 255);
constexpr long grey = rgb(192, 192, 192);

class texture_images : public testing::rendered_test {
  protected:
    static long pixel(texture_image image, int x, int y) { return texture(image).at(x, y); }
};

TEST_F(texture_images, are_drawn_in_their_sizes_and_colours) {
    ASSERT_TRUE(Create_Textures());
    EXPECT_EQ(texture(texture_image::ball).width, 512);
    EXPECT_EQ(pixel(texture_image::ball, 3, 3), white);
    // The height of 512 pixels spans 180 degrees, so 3.75 degrees falls at 10.7, about row 11, and
    // 176.25 degrees at 501.3.
    EXPECT_EQ(pixel(texture_image::ball, 3, 11), grey) << "the first latitude, 3.75 degrees";
    EXPECT_EQ(pixel(texture_image::ball, 500, 501), grey) << "the 47th, 176.25 degrees";

    EXPECT_EQ(texture(texture_image::ball_shadow).width, 256);
    EXPECT_EQ(pixel(texture_image::ball_shadow, 0, 0), magenta);
    EXPECT_EQ(pixel(texture_image::ball_shadow, 255, 255), magenta);
    EXPECT_EQ(pixel(texture_image::ball_shadow, 128, 128), green);
    // The corners are magenta yet the middle of the top edge is green, so the disc touches the
    // sides of its picture.
    EXPECT_EQ(pixel(texture_image::ball_shadow, 128, 2), green) << "the disc fills the square";

    // The peg stands at the middle of the bottom edge; its shadow runs up the picture.
    EXPECT_EQ(pixel(texture_image::peg_shadow, 0, 0), magenta);
    EXPECT_EQ(pixel(texture_image::peg_shadow, 128, 128), green);
    EXPECT_EQ(pixel(texture_image::peg_shadow, 128, 10), green) << "the extension's shadow";
    EXPECT_EQ(pixel(texture_image::peg_shadow, 40, 128), magenta);

    EXPECT_EQ(pixel(texture_image::hoop_shadow, 0, 0), magenta);
    for (const auto plain : {texture_image::none, texture_image::hoop, texture_image::peg,
                             texture_image::flag, texture_image::lawn}) {
        EXPECT_EQ(texture(plain).width, 4);
        for (const auto p : texture(plain).pixels) EXPECT_EQ(p, static_cast<unsigned>(white));
    }
}

TEST_F(texture_images, the_hoop_shadow_falls_away_from_the_sun) {
    // A sun in the south-east: the hoop's east upright stands at the square's east edge and
    // the shadow reaches north-west.
    Create_Textures();
    const auto box = hoop_shadow_box();
    const double r = sizes().upright_radius, off = sizes().upright_offset;
    // The picture covers the box widened by one upright radius on all sides, scaled to 256 pixels.
    // Rows count down from the north edge, hence the reversed y.
    const auto to_pixel = [&](double x, double y) {
        const double width = box.east - box.west + 2 * r;
        return std::pair{static_cast<int>((x - (box.west - r)) / width * 256),
                         static_cast<int>((box.north + r - y) / width * 256)};
    };
    const auto [ex, ey] = to_pixel(off, 0);
    EXPECT_EQ(pixel(texture_image::hoop_shadow, ex, ey), green) << "the east upright's foot";
    // A point south-east of the foot, about 1.35 radii from its centre; the three extra pixels
    // move it further towards the sun, clear of rounding.
    const auto [sx, sy] = to_pixel(off + r, -r * 0.9);
    EXPECT_EQ(pixel(texture_image::hoop_shadow, sx + 3, sy + 3), magenta) << "sunward of it";
    EXPECT_EQ(pixel(texture_image::hoop_shadow, 255, 255), magenta);
    // A copy, since the next call draws the picture again and a reference would compare the new
    // pixels with themselves.
    const auto before = texture(texture_image::hoop_shadow).pixels;
    // In radians, about 29 degrees, which moves the sun to the north-east. Create_Textures alone
    // must pick up the change.
    gs.directx_options.sun_azimuth = 0.5;
    Create_Textures();
    EXPECT_NE(texture(texture_image::hoop_shadow).pixels, before) << "drawn for the new sun";
}

TEST_F(texture_images, nine_bitmap_files_are_written_to_the_data_folder) {
    const unsigned revision = dx_scene.texture_revision;
    ASSERT_TRUE(Create_Textures());
    // One call raises the revision by one, however many pictures it draws.
    EXPECT_EQ(dx_scene.texture_revision, revision + 1);
    for (const auto& name : texture_file_names) {
        const auto path = folder / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        std::ifstream file(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
        // The bitmap headers take 14 + 40 bytes, and the pixels start at 54. Stopping here on a
        // shorter file keeps the reads below within bounds.
        ASSERT_GT(bytes.size(), 54u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        const int width = bytes[18] | bytes[19] << 8;
        // Bitmap rows are padded to a multiple of four bytes: a width of 4 gives 12 and a width of
        // 256 gives 768. Multiplying by the width below relies on the pictures being square.
        const int row = (3 * width + 3) / 4 * 4;
        EXPECT_EQ(bytes.size(), 54u + static_cast<std::size_t>(row * width)) << name;
    }
    // The bottom row comes first, blue, green, red: the shadow disc's corner is magenta, the
    // middle of its bottom row green.
    std::ifstream file(folder / "ShadTex.bmp", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ((std::vector<unsigned char>{bytes[54], bytes[55], bytes[56]}),
              (std::vector<unsigned char>{255, 0, 255}));
    // Pixel 128 of the first stored row, at three bytes a pixel, is byte 438.
    const std::size_t middle = 54 + 3 * 128;
    EXPECT_EQ((std::vector<unsigned char>{bytes[middle], bytes[middle + 1], bytes[middle + 2]}),
              (std::vector<unsigned char>{0, 128, 0}));
}

TEST_F(texture_images, are_kept_when_the_data_folder_cannot_be_written) {
    // The second folder is the one written to, and it does not exist. The call reports failure,
    // but the pictures in memory must still be drawn and the folder must not be created.
    platform::set_folders({folder, folder / "missing"});
    EXPECT_FALSE(Create_Textures());
    EXPECT_EQ(pixel(texture_image::ball_shadow, 128, 128), green);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace tavelin
