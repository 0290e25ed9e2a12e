/*
 * Decides from the first line whether a file can be opened by this program, and tells the user
 * when it cannot. check_file_version reads that line from disk through examine_file, while
 * check_version_line takes one already read, or the error that prevented it. Both pass the line to
 * examine_first_line, which returns nothing for an acceptable version and otherwise a refusal.
 * accepted then turns a refusal into a beep, a warning and the result false.
 */
#include "record/file_version.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

#include "foundation/file_descriptor.h"
#include "foundation/interaction.h"
#include "foundation/line_reader.h"
#include "foundation/number_text.h"
#include "foundation/text_file.h"
#include "foundation/texts.h"

namespace tavelin {

namespace {

constexpr std::string_view header_start = "TAVELIN Version ";
constexpr long long oldest_accepted_version = 200010002;  // 2.1.2
constexpr int largest_version_part = 9999;
// A header line is a few dozen characters; reading stops here whatever the file holds.
constexpr std::size_t longest_header_line = 4096;

// Why a first line is refused: not a header (A), a malformed version (B), an old version (C) or a
// failure reading it (D).
struct refusal {
    // The letter selects the text in refusal_text. B and C quote the version there, and D reports
    // the error.
    char message = 0;
    std::string version;
    file_error error;
};

// An empty text passes as well, so the caller has to test for that separately.
bool all_digits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Expects the start text, then three numbers separated by dots, then a blank, as in "TAVELIN
// Version 2.1.2 ". The blank is required, and a line that ends right after the version is refused.
std::optional<refusal> examine_first_line(const std::string& line) {
    if (line.compare(0, header_start.size(), header_start) != 0) return refusal{'A', {}, {}};
    const std::size_t version_start = header_start.size();
    const std::size_t blank = line.find(' ', version_start);
    if (blank == std::string::npos) {
        return refusal{'D', {}, make_file_error(error_invalid_argument)};
    }
    const std::string version = line.substr(version_start, blank - version_start);
    // The dots are searched for in the whole line, so they may lie behind the version. In "2.1 -
    // a.b" the second dot is the one after a, which the comparison with blank further down
    // catches.
    const std::size_t d1 = line.find('.', version_start);
    const std::size_t d2 = d1 == std::string::npos ? d1 : line.find('.', d1 + 1);
    if (d1 == std::string::npos || d2 == std::string::npos) return refusal{'B', version, {}};
    for (char c : version) {
        if (c != '.' && (c < '0' || c > '9')) return refusal{'B', version, {}};
    }
    // Once this has passed, both dots lie before the blank, so the lengths of the three parts
    // below cannot wrap below zero.
    if (d2 > blank) {
        return refusal{'D', version, make_file_error(error_invalid_argument)};
    }
    const std::string_view text(line);
    const std::string_view parts[3] = {text.substr(version_start, d1 - version_start),
                                       text.substr(d1 + 1, d2 - d1 - 1),
                                       text.substr(d2 + 1, blank - d2 - 1)};
    long long numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].empty() || !all_digits(parts[i])) {
            // An empty part, or text that a dot after the version's blank drags into it.
            return refusal{'D', version, make_file_error(error_type_mismatch)};
        }
        const auto [end, status] =
            std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), numbers[i]);
        // The limit of 9999 keeps each part within its four decimal places of the combined value.
        // A number too long for the type is reported through status and refused in the same way.
        if (status != std::errc{} || numbers[i] > largest_version_part) {
            return refusal{'B', version, {}};
        }
    }
    // A major number above 20 is replaced by -1, which makes the combined value negative whatever
    // the other parts are, so 21.0.0 is refused like an old version.
    const long long major = numbers[0] > 20 ? -1 : numbers[0];
    // Version 2.1.2 becomes (2 * 10000 + 1) * 10000 + 2 = 200010002, so comparing the values
    // compares major, minor and revision in that order.
    const long long value = (major * 10000 + numbers[1]) * 10000 + numbers[2];
    if (value >= oldest_accepted_version) return std::nullopt;
    return refusal{'C', version, {}};
}

std::string refusal_text(const refusal& why, const std::string& path) {
    switch (why.message) {
        case 'A':
            return "File: " + path + crlf + "not recognised as a TAVELIN file." + crlf2 +
                   "File not opened.";
        case 'B':
            return "File: " + path + crlf + "The version number '" + why.version +
                   "' is not valid." + crlf2 + "File not opened.";
        case 'C':
            return "File: " + path + crlf + "is from Version " + why.version +
                   " of TAVELIN which is not compatible with the current Version " +
                   std::to_string(program_version_major) + "." +
                   std::to_string(program_version_minor) + "." +
                   std::to_string(program_version_revision) + crlf2 + "File not opened.";
        default:
            return "Error whilst opening file: " + path + crlf2 + "Unexpected error #" +
                   number_text(why.error.number) + " occurred: " + why.error.description + crlf2 +
                   "File not opened.";
    }
}

// The first line of the file, read up to its line end or the cap and no further: a device or a
// FIFO is no saved file (reading one would never end or never begin).
std::optional<refusal> examine_file(const std::string& path) {
    std::error_code status;
    const auto type = std::filesystem::status(path, status).type();
    if (type == std::filesystem::file_type::not_found) {
        return refusal{'D', {}, make_file_error(error_file_not_found)};
    }
    if (type != std::filesystem::file_type::regular) {
        return refusal{'D', {}, not_a_regular_file_error()};
    }
    // The flags cover a path that has changed since its type was looked up: opening a FIFO does
    // not wait for a writer, and a terminal does not become the controlling one.
    const file_descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const bool denied = errno == EACCES || errno == EPERM;
        return refusal{
            'D', {}, make_file_error(denied ? error_permission_denied : error_path_file_access)};
    }
    char start[longest_header_line];
    std::size_t size = 0;
    // One read may deliver less than was asked for, so reading goes on until a line end appears,
    // the buffer is full or nothing more comes. An interrupted read is simply repeated.
    while (size < sizeof start) {
        const ssize_t count = ::read(file.get(), start + size, sizeof start - size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        // Searching the new bytes is enough, because a line end in the earlier ones would already
        // have ended the loop.
        const std::string_view read(start + size, static_cast<std::size_t>(count));
        size += static_cast<std::size_t>(count);
        if (read.find_first_of("\r\n") != std::string_view::npos) break;
    }
    // An empty file has no first line to judge, so it is reported as ended too early and not as an
    // unrecognised file.
    if (size == 0) return refusal{'D', {}, make_file_error(error_input_past_end)};
    return examine_first_line(decode_text(std::string(first_line(std::string_view(start, size)))));
}

// A refusal is told with the beep and its warning.
bool accepted(const std::string& path, const std::optional<refusal>& why) {
    if (!why) return true;
    beep_if_sound();
    show_warning(refusal_text(*why, path));
    return false;
}

}  // namespace

bool check_file_version(const std::string& path) {
    return accepted(path, examine_file(path));
}

// The error counts only when there is no first line. It is then shown as an unexpected error, in
// the same words as a failure met by examine_file.
bool check_version_line(const std::string& path, const std::optional<std::string>& first_line,
                        const file_error& error) {
    return accepted(path, first_line ? examine_first_line(*first_line) : refusal{'D', {}, error});
}

}  // namespace tavelin
