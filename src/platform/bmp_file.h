#pragma once
// Writing a picture as a Windows bitmap file: 24 bits a pixel, uncompressed, rows from the
// bottom up, each padded to a whole number of 4 bytes.

#include <string>

#include "platform/pixel_canvas.h"

namespace tavelin::platform {

// False when the file cannot be written; a file begun but not finished is removed.
bool write_bmp_file(const std::string& path, const ui::pixel_image& image);

}  // namespace tavelin::platform
