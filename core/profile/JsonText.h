#pragma once
// The text side of the value encoding: numbers, strings and a lenient parse.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::GlobalComponent {

using Json = nlohmann::json;

// A value that has no JSON form (a NaN, an enum without registered names, ...).
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not JSON; carries the parser's message.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 7 significant digits, more where 7 would not read back as the same float (the extremes take 9);
// ".0" added to integral texts.
void AppendFloat(std::string& out, float value);
// Up to 15 significant digits, ".0" added to integral texts.
void AppendDouble(std::string& out, double value);
// A quoted JSON string: standard escapes, control characters as \u00xx, everything above 127 as
// lowercase \uxxxx UTF-16 units, so stored texts are plain ASCII.
void AppendQuoted(std::string& out, std::string_view utf8);

// Parses JSON, also accepting the older escapes \a and \0 and raw control characters in strings.
Json ParseLenient(std::string_view text);

} // namespace Game::GlobalComponent
