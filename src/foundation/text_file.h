#pragma once
// Text files of the program: written as UTF-8 with CR LF line ends, read as UTF-8 (a byte-order
// mark dropped), or as Windows-1252 when the bytes are not valid UTF-8.  Failures carry the
// classic error numbers and descriptions that the program's messages show.

#include <sys/types.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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
inline constexpr int error_device_unavailable = 68;
inline constexpr int error_disk_not_ready = 71;
inline constexpr int error_permission_denied = 70;
inline constexpr int error_path_file_access = 75;
inline constexpr int error_path_not_found = 76;
inline constexpr int error_invalid_file_format = 321;
inline constexpr int error_printer = 482;

file_error make_file_error(int number);

// The refusal of a directory, a FIFO or a device where a file is wanted.
file_error not_a_regular_file_error();

// "Unexpected error # n occurred: description", as the program reports a failure it did not
// foresee.
std::string unexpected_error_text(const file_error& error);

// The largest file the program reads: far more than a game of 499 positions takes.
inline constexpr std::size_t max_file_bytes = 8u << 20;

// Turns bytes read from a file into the program's UTF-8 text.
std::string decode_text(std::string bytes);

// The whole of a regular file of at most max_file_bytes, as bytes, or nothing with the reason in
// error.  A directory, a FIFO or a device is refused without being read.
// With follow_links false a symbolic link is refused too.
std::optional<std::string> read_file_bytes(const std::string& path, file_error& error,
                                           bool follow_links = true);

// The whole file as text, or nothing with the reason in error.
std::optional<std::string> read_text_file(const std::string& path, file_error& error,
                                          bool follow_links = true);

// The first count characters of a UTF-8 text (all of it when it is shorter), pointing into it.
std::string_view first_characters(std::string_view text, std::size_t count);
std::string_view first_characters(std::string&&, std::size_t) = delete;

// The number of characters of a UTF-8 text.
std::size_t character_count(std::string_view text);

// Writes the text so that the target holds its old text or the new one whatever happens, and no
// other file is left beside it: the text goes to an unnamed file in the target's folder (or,
// where the file system has none, a temporary file named ".NAME.tavelin.XXXXXX"), flushed to the
// disk, which is then named as the target.  A target the user may not write is refused with
// "Permission denied" and kept, even for the superuser, whom only a file with no write
// permission at all stops.  A new file gets the permissions the user's umask gives; a replaced
// one keeps its own.  Temporary files that a save which never finished left in the folder are
// removed first.  With durable false the text is not flushed to the disk first: for a file no
// later run reads.
bool write_text_file(const std::string& path, std::string_view text, file_error& error,
                     bool durable = true);
// The same with the text given in pieces, written one after another.
bool write_text_file(const std::string& path, std::initializer_list<std::string_view> pieces,
                     file_error& error, bool durable = true);

// The system calls of the writer, which tests replace to make each step fail.
struct file_writer_calls {
    int (*make_unnamed)(const char* folder, mode_t mode);  // an unnamed file in the folder
    int (*make_temporary)(char* path_template);
    ssize_t (*write)(int descriptor, const void* bytes, std::size_t count);
    int (*flush)(int descriptor);
    int (*close)(int descriptor);
    int (*link)(int descriptor, const char* to);  // names an unnamed file
    int (*rename)(const char* from, const char* to);
};
file_writer_calls& writer_calls();

// The error of a failed system call, from its errno.
file_error file_error_from_errno(int error_number);

}  // namespace tavelin
