#pragma once
// The one argument a named operation may take (animation events, button bindings, bridge messages).
#include <string>
#include <variant>

namespace Engine {

struct OpArg {
    std::variant<std::monostate, float, int, bool, std::string> value;

    OpArg() = default;
    OpArg(float f) : value(f) {}
    OpArg(int i) : value(i) {}
    OpArg(bool b) : value(b) {}
    OpArg(std::string s) : value(std::move(s)) {}
    OpArg(const char* s) : value(std::string(s)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value); }
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    std::string AsString() const;
};

} // namespace Engine
