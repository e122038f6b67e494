/*
 * Converts the argument to whichever type the operation asks for. Each method tries its own type
 * first, then the others, and an empty argument gives 0, false or an empty string.
 */
#include "engine/scene/OpArg.h"

#include <cstdlib>

namespace Engine {

float OpArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.f : 0.f;
    // Text without a leading number gives 0, and trailing text is ignored: "2.5s" gives 2.5.
    if (auto* s = std::get_if<std::string>(&value)) return std::strtof(s->c_str(), nullptr);
    return 0.f;
}

int OpArg::AsInt() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&value)) return std::atoi(s->c_str());
    return 0;
}

bool OpArg::AsBool() const {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    // The match is exact, so "True" and "2" are false.
    if (auto* s = std::get_if<std::string>(&value)) return *s == "true" || *s == "1";
    // Goes through AsInt, so 0.5 counts as false.
    return AsInt() != 0;
}

std::string OpArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    // Prints six decimals: 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&value)) return std::to_string(*f);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return {};
}

} // namespace Engine
