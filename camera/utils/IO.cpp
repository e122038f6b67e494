/*
 * Reads and writes whole files in binary mode, so line endings stay as they are, and reports
 * failure by return value.
 */
#include "camera/utils/IO.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game {

std::optional<std::string> IO::ReadTextFile(const std::string& absolutPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(absolutPath, ec)) return std::nullopt;
    std::ifstream in(absolutPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, not none.
    return text.str();
}

bool IO::WriteTextFile(const std::string& absolutPath, const std::string& content) {
    const std::filesystem::path path(absolutPath);
    std::error_code ec;
    // A failure here is not checked, because opening the file below then fails and returns false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    // Flushing first makes errors in still buffered data show in the stream's state.
    return static_cast<bool>(out.flush());
}

} // namespace Game
