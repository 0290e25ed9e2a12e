#pragma once
// The pictures the rendered view textures its scene with, drawn by the program itself: the
// ball's pattern, the shadows of a ball, a hoop and the peg for the present sun on the
// transparent magenta, and plain white.  Each is kept for the device and saved as a bitmap
// file in the data folder.

#include <array>
#include <string>

#include "views3d/rendered_scene.h"

namespace tavelin {

// The files of the images, in the order of texture_image.
inline const std::array<std::string, texture_image_count> texture_file_names{
    "BallTex.bmp", "ShadTex.bmp", "HoopShad.bmp", "PegShad.bmp", "NoTex.bmp",
    "HoopTex.bmp", "PegTex.bmp",  "FlagTex.bmp",  "LawnTex.bmp"};

// Draws every image in that order, keeps it in dx_scene and saves it; sets the hoop and peg
// shadow outlines.  The images are kept whether or not the files could be written: false when
// one of them could not.
bool Create_Textures();

const ui::pixel_image& texture(texture_image which);

}  // namespace tavelin
