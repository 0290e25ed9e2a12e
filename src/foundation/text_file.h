#pragma once
// Text files of the program: written as UTF-8 with CR LF line ends, read as UTF-8, or as
// Windows-1252 when the bytes are not valid UTF-8.  Failures carry the classic error numbers and
// descriptions that the program's messages show.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

struct file_error {
    int number = 0;
    std::string description;
};

// The classic numbers of the failures the file routines report.
inline constexpr int error_invalid_argument = 5;
inline constexpr int error_type_mismatch = 13;
inline constexpr int error_file_not_found = 53;
inline constexpr int error_input_past_end = 62;
inline constexpr int error_disk_full = 61;
inline constexpr int error_permission_denied = 70;
inline constexpr int error_path_file_access = 75;
inline constexpr int error_path_not_found = 76;
inline constexpr int error_invalid_file_format = 321;
inline constexpr int error_printer = 482;

file_error make_file_error(int number);

// "Unexpected error # n occurred: description", as the program reports a failure it did not
// foresee.
std::string unexpected_error_text(const file_error& error);

// Turns bytes read from a file into the program's UTF-8 text.
std::string decode_text(std::string bytes);

// The whole file as text, or nothing with the reason in error.
std::optional<std::string> read_text_file(const std::string& path, file_error& error);

// The first line of a file (without its line end); a file with no line at all is a failure.
std::optional<std::string> read_first_line(const std::string& path, file_error& error);

// The first count characters of a UTF-8 text (all of it when it is shorter).
std::string first_characters(std::string_view text, std::size_t count);

// The number of characters of a UTF-8 text.
std::size_t character_count(std::string_view text);

// Splits a text at CR LF (or a lone LF or CR) into its lines; a final line end ends the last line.
std::vector<std::string> split_lines(std::string_view text);

// Writes the text through a temporary file renamed over the target, so that a failure leaves the
// old file as it was.
bool write_text_file(const std::string& path, std::string_view text, file_error& error);

}  // namespace tavelin
