#pragma once
// Files written where another user may be able to plant names: every temporary file is created
// afresh under an unpredictable name (never opened through an existing name or a symbolic link)
// and renamed over its target, so that the old file stays whole until the new one is.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tavelin::platform {

// Replaces the file at `path` with `bytes`; on failure the file is as it was and `error` says why.
bool replace_file(const std::filesystem::path& path, std::string_view bytes,
                  std::error_code& error);

// Whether a new file can be created in the folder (the probe is created and removed at once).
bool folder_accepts_new_files(const std::filesystem::path& folder);

}  // namespace tavelin::platform
