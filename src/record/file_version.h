#pragma once
// The version test of a saved file's first line.

#include <optional>
#include <string>

#include "foundation/text_file.h"

namespace tavelin {

// Reads the file's first line and accepts it when it names TAVELIN version 2.1.2 or later (a
// major number above 20 counts as -1).  Otherwise sounds the refusal beep and shows why.
bool check_file_version(const std::string& path);

// The same test of a first line already read from the file at path; with no line, error says why
// the reading failed.
bool check_version_line(const std::string& path, const std::optional<std::string>& first_line,
                        const file_error& error);

}  // namespace tavelin
