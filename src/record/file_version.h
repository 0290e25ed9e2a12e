#pragma once
// The version test of a saved file's first line.

#include <string>

namespace tavelin {

// Reads the file's first line and accepts it when it names TAVELIN version 2.1.2 or later (a
// major number above 20 counts as -1).  Otherwise sounds the refusal beep and shows why.
bool check_file_version(const std::string& path);

}  // namespace tavelin
