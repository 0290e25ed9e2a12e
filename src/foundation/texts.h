#pragma once
// Texts that every message of the program is built with.

#include <string>

namespace tavelin {

inline const std::string crlf = "\r\n";
inline const std::string crlf2 = crlf + crlf;  // a blank line inside a message

inline constexpr int program_version_major = TAVELIN_VERSION_MAJOR;
inline constexpr int program_version_minor = TAVELIN_VERSION_MINOR;
inline constexpr int program_version_revision = TAVELIN_VERSION_PATCH;
inline const std::string program_title = "TAVELIN Version 2.1.7";
inline const std::string ownership_notice = "Copyright (C) 2026 the TAVELIN developers";

}  // namespace tavelin
