#pragma once
// JSON read from outside the program: nesting is bounded, so no reader, copy or dump of a document
// can run out of stack, and every failure names the file with a line or a path.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// Deep enough for any authored hierarchy (a scene object costs two levels per generation).
inline constexpr int kMaxJsonDepth = 128;

// Parses a whole document. Throws AssetError naming the file: for bad text (a number too large
// included) the line, column and byte; for nesting deeper than kMaxJsonDepth the path where it starts.
nlohmann::json ParseJson(std::string_view text, const std::string& file);
nlohmann::ordered_json ParseOrderedJson(std::string_view text, const std::string& file);

// The same bound for a document that did not come through ParseJson (built in code, handed over).
void CheckJsonDepth(const nlohmann::json& j, const std::string& file);

// A value for an error message: its text, cut short when long.
std::string JsonSnippet(const nlohmann::json& j);

// "layers[0].states[2]" style, the form every content error uses; long paths keep their ends.
std::string JsonPathText(const std::vector<std::string>& parts);

} // namespace Engine
