/*
 * Builds the whole bitmap in memory, headers first and then the pixels, and opens the target only
 * when the bytes are complete. put16 and put32 write the header numbers low byte first, whatever
 * the byte order of the machine. Success is reported only after the stream has been flushed.
 */
#include "platform/bmp_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tavelin::platform {

namespace {

void put16(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    // The low half goes first, so 0x01020304 is written as 04 03 02 01.
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t pixels_per_metre = 3780;  // 96 dots an inch

}  // namespace

bool write_bmp_file(const std::string& path, const ui::pixel_image& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    // Rounds up to a multiple of 4: a width of 5 has 15 colour bytes, and (15 + 3) / 4 * 4 = 16
    // leaves one byte of padding.
    const std::uint32_t row_size = (3 * width + 3) / 4 * 4;
    const std::uint32_t pixel_bytes = row_size * height;
    const std::uint32_t offset = file_header_size + info_header_size;

    std::vector<unsigned char> bytes;
    bytes.reserve(offset + pixel_bytes);
    bytes.push_back('B');
    bytes.push_back('M');
    put32(bytes, offset + pixel_bytes);
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, info_header_size);
    put32(bytes, width);
    put32(bytes, height);  // positive: the bottom row comes first
    put16(bytes, 1);       // planes
    put16(bytes, 24);      // bits a pixel
    put32(bytes, 0);       // no compression
    put32(bytes, pixel_bytes);
    put32(bytes, pixels_per_metre);
    put32(bytes, pixels_per_metre);
    put32(bytes, 0);
    put32(bytes, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            // The colour keeps red in its low byte while the file wants blue first, so the bytes
            // go out from the high one down.
            const long colour = image.at(x, y);
            bytes.push_back(static_cast<unsigned char>((colour >> 16) & 0xFF));  // blue
            bytes.push_back(static_cast<unsigned char>((colour >> 8) & 0xFF));   // green
            bytes.push_back(static_cast<unsigned char>(colour & 0xFF));          // red
        }
        for (std::uint32_t pad = 3 * width; pad < row_size; ++pad) bytes.push_back(0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    if (file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size())) &&
        file.flush())
        return true;
    // Closed first because some systems refuse to delete an open file; the error code keeps a
    // failed removal from throwing.
    file.close();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace tavelin::platform
