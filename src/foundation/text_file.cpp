/*
 * Reads whole files under a size limit, turns their bytes into UTF-8 and measures UTF-8 text by
 * characters. read_text_file chains the steps: read_file_bytes opens, checks and reads the file,
 * then decode_text keeps valid UTF-8 or converts from Windows-1252. A failure comes back as an
 * empty optional with the reason in the caller's error, built from errno or from a classic number;
 * the file writer uses the same two builders. Decoding and counting share ascii_run_end, which
 * jumps to the next non-ASCII byte so that just those bytes need closer handling. No state is kept
 * between calls.
 */
#include "foundation/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "foundation/file_descriptor.h"
#include "foundation/number_text.h"

namespace tavelin {

namespace {

// The end of the run of ASCII bytes that starts at from.  Files are nearly all ASCII, and eight
// bytes tested at a time make decoding one a small part of reading it.
std::size_t ascii_run_end(std::string_view bytes, std::size_t from) {
    constexpr std::uint64_t high_bits = 0x8080808080808080ULL;
    while (from + 8 <= bytes.size()) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, since the position may be unaligned. A
        // word with a high bit set ends this loop, and the byte loop below finds which of its
        // bytes it was.
        std::memcpy(&word, bytes.data() + from, 8);
        if ((word & high_bits) != 0) break;
        from += 8;
    }
    while (from < bytes.size() && static_cast<unsigned char>(bytes[from]) < 0x80) ++from;
    return from;
}

// Decodes each multi-byte sequence and checks its value: minimum refuses a code written in more
// bytes than it needs, and surrogates and codes above 0x10FFFF are refused too. C3 A9 gives 3,
// then (3 << 6) | 0x29 = 0xE9, which passes; C0 80 gives 0, below 0x80, and fails.
bool is_valid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while ((i = ascii_run_end(bytes, i)) < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned minimum = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, minimum = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; testing this first keeps the loop
        // below inside the bytes.
        if (i + length > bytes.size()) return false;
        unsigned code = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Windows-1252 code points of the bytes 0x80..0x9F (0 where the code page has none).
constexpr unsigned windows_1252_high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, so code must not exceed 0xFFFF; the Windows-1252 table and 0xFFFD
// stay within that. 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A byte that is not a continuation byte of UTF-8.
bool starts_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

constexpr unsigned char byte_order_mark[] = {0xEF, 0xBB, 0xBF};

// The casts matter where char is signed: there 0xEF would be negative and never equal the mark's
// byte.
bool starts_with_byte_order_mark(std::string_view bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == byte_order_mark[0] &&
           static_cast<unsigned char>(bytes[1]) == byte_order_mark[1] &&
           static_cast<unsigned char>(bytes[2]) == byte_order_mark[2];
}

}  // namespace

// Takes the errno value as an argument, so callers must pass it before another call can change it.
// Codes not listed, such as the ELOOP of a refused symbolic link, become the path/file access
// error.
file_error file_error_from_errno(int error_number) {
    switch (error_number) {
        case ENOENT:
            return make_file_error(error_file_not_found);
        case ENOTDIR:
            return make_file_error(error_path_not_found);
        case EACCES:
        case EPERM:
        case EROFS:
            return make_file_error(error_permission_denied);
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return make_file_error(error_disk_full);
        case ENOMEDIUM:
            return make_file_error(error_disk_not_ready);
        case ENXIO:
        case ENODEV:
            return make_file_error(error_device_unavailable);
        default:
            return make_file_error(error_path_file_access);
    }
}

// An unlisted number is replaced by error_path_file_access, so the result's number can differ from
// the argument.
file_error make_file_error(int number) {
    switch (number) {
        case error_invalid_argument:
            return {number, "Invalid procedure call or argument"};
        case error_type_mismatch:
            return {number, "Type mismatch"};
        case error_file_not_found:
            return {number, "File not found"};
        case error_disk_full:
            return {number, "Disk full"};
        case error_device_unavailable:
            return {number, "Device unavailable"};
        case error_disk_not_ready:
            return {number, "Disk not ready"};
        case error_input_past_end:
            return {number, "Input past end of file"};
        case error_permission_denied:
            return {number, "Permission denied"};
        case error_path_not_found:
            return {number, "Path not found"};
        case error_invalid_file_format:
            return {number, "Invalid file format"};
        case error_printer:
            return {number, "Printer error"};
        default:
            return {error_path_file_access, "Path/File access error"};
    }
}

file_error not_a_regular_file_error() {
    return {error_path_file_access,
            make_file_error(error_path_file_access).description + "\r\nIt is not a regular file."};
}

std::string unexpected_error_text(const file_error& error) {
    return "Unexpected error #" + number_text(error.number) + " occurred: " + error.description;
}

std::string decode_text(std::string bytes) {
    if (starts_with_byte_order_mark(bytes)) bytes.erase(0, 3);
    // The choice is made for the whole text: one invalid byte makes every non-ASCII byte count as
    // Windows-1252, so a C3 A9 elsewhere in it becomes two characters. The mark is dropped first
    // and is gone in either case.
    if (is_valid_utf8(bytes)) return bytes;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t run_end = ascii_run_end(bytes, i);
        out.append(bytes, i, run_end - i);
        if (run_end == bytes.size()) break;
        const auto c = static_cast<unsigned char>(bytes[run_end]);
        unsigned code = c;
        // The run ended at a byte of 0x80 or more, so the index is 0..31. From 0xA0 up the byte
        // equals its code point; a byte the code page leaves undefined becomes U+FFFD.
        if (c < 0xA0) code = windows_1252_high[c - 0x80] ? windows_1252_high[c - 0x80] : 0xFFFD;
        append_utf8(out, code);
        i = run_end + 1;
    }
    return out;
}

std::optional<std::string> read_file_bytes(const std::string& path, file_error& error,
                                           bool follow_links) {
    // Without blocking, so that a FIFO is refused rather than waited on.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow_links ? 0 : O_NOFOLLOW);
    file_descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        error = file_error_from_errno(errno);
        return std::nullopt;
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is given to another meanwhile.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = not_a_regular_file_error();
        return std::nullopt;
    }
    const auto too_large = [&error] {
        error = {error_invalid_file_format,
                 "Invalid file format\r\n"
                 "The file is larger than 8 MiB."};
    };
    // Tested before the reserve below, which therefore asks for no more than the limit. A file of
    // exactly max_file_bytes is accepted.
    if (static_cast<unsigned long long>(status.st_size) > max_file_bytes) {
        too_large();
        return std::nullopt;
    }
    std::string bytes;
    // Room for the whole file at once: grown as it is read, a large file would leave behind
    // the room it had outgrown.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        // A signal that interrupts the read is no failure; the same read is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = file_error_from_errno(errno);
            return std::nullopt;
        }
        // The end is where read returns nothing, not the measured size, so a file that has shrunk
        // gives just what it still holds.
        if (count == 0) break;
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<std::size_t>(count) > max_file_bytes) {
            too_large();
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

std::optional<std::string> read_text_file(const std::string& path, file_error& error,
                                          bool follow_links) {
    auto bytes = read_file_bytes(path, error, follow_links);
    if (!bytes) return std::nullopt;
    // The size limit applied to the raw bytes; text converted from Windows-1252 can come out
    // longer.
    return decode_text(std::move(*bytes));
}

std::string_view first_characters(std::string_view text, std::size_t count) {
    // A character takes a byte or more: a text of no more bytes is no longer.
    if (text.size() <= count) return text;
    // Each byte of a run of ASCII is a character: the run is passed over eight bytes at a time.
    std::size_t end = ascii_run_end(text.substr(0, count), 0);
    // Stops at the first byte of character count + 1, so the last character kept has all its
    // continuation bytes. For "héllo" and count 2 the ASCII run gives end = taken = 1; C3 raises
    // taken to 2, A9 is passed over, and the first "l" stops the loop at 3 bytes, "hé".
    for (std::size_t taken = end; end < text.size(); ++end) {
        if (starts_character(text[end]) && taken++ == count) break;
    }
    return text.substr(0, end);
}

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t run_end = ascii_run_end(text, i);
        count += run_end - i;
        if (run_end == text.size()) break;
        // Continuation bytes add nothing, so C3 A9 counts once: C3 is counted, then A9 is stepped
        // over on the next round.
        if (starts_character(text[run_end])) ++count;
        i = run_end + 1;
    }
    return count;
}

}  // namespace tavelin
