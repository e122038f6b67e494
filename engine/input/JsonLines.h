#pragma once
// Where each value of a JSON text starts, by JSON pointer ("/buttons/2/sources/0"), so a loader can
// name the line of a bad entry. Only the shallow levels that loaders report on are indexed.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Engine {

class JsonLines {
public:
    static constexpr int kMaxDepth = 6;

    JsonLines() = default;
    // Expects text that parsed as JSON; anything after a flaw is simply not indexed.
    explicit JsonLines(std::string_view text);

    // The 1-based line of the value at the pointer; 0 when it is not known.
    int LineOf(const std::string& pointer) const;

    // 1-based line and column of a byte offset (a parser's error position).
    static std::pair<int, int> LineAndColumn(std::string_view text, size_t byte);

private:
    std::unordered_map<std::string, int> lines_;
};

} // namespace Engine
