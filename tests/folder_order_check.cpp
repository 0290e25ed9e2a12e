// Reads the includes of every source file under the folder given and fails, naming the file and
// the line, when one points up the order of the game's folders: a folder includes only its own
// and lower folders.  The Qt side (app and platform/qt) sits on top, beside each other.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>

namespace {

constexpr std::array<std::string_view, 10> order = {
    "platform", "foundation",      "physics", "record",      "laws",
    "tools",    "computer_player", "views3d", "main_window", "app"};

// The place in the order of a path relative to src/; nothing for a path outside the folders.
std::optional<std::size_t> rank_of(const std::string& path) {
    if (path.starts_with("platform/qt/")) return order.size() - 1;
    const std::string top = path.substr(0, path.find('/'));
    const auto found = std::find(order.begin(), order.end(), top);
    if (found == order.end()) return std::nullopt;
    return static_cast<std::size_t>(found - order.begin());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: folder_order_check <source folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int upward = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string path = entry.path().lexically_relative(root).generic_string();
        const auto own = rank_of(path);
        if (!own) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include_line)) continue;
            const auto included = rank_of(match[1].str());
            if (included && *included > *own) {
                std::cerr << "src/" << path << ":" << number << ": includes " << match[1]
                          << ", which lies in a higher folder\n";
                ++upward;
            }
        }
    }
    if (files == 0) {
        std::cerr << "no source files under " << root << "\n";
        return 1;
    }
    return upward == 0 ? 0 : 1;
}
