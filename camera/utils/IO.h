#pragma once
// Whole-file text access by absolute path.
#include <optional>
#include <string>

namespace Game {

class IO {
public:
    // The whole file, or none when it does not exist or cannot be read.
    static std::optional<std::string> ReadTextFile(const std::string& absolutPath);
    // Creates or overwrites the file (and its folder); returns whether all of it was written.
    static bool WriteTextFile(const std::string& absolutPath, const std::string& content);
};

} // namespace Game
