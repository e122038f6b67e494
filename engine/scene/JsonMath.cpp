/*
 * Reads vectors, rotations, colours and rectangles from JSON for nlohmann's get<T>(). Each reader
 * first checks the array's size or the string's form, then converts the elements through F, which
 * applies the float range check and names the failing element. Wrong input throws before the
 * target is assigned.
 */
#include "engine/scene/JsonMath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/persist/JsonLimits.h"

namespace nlohmann {
namespace {

// Has to run before F, because indexing a const JSON array past its end is undefined.
void ExpectArray(const json& j, size_t n, const char* what) {
    if (!j.is_array() || j.size() != n)
        throw std::invalid_argument(std::string("expected ") + what + " as an array of " + std::to_string(n) +
                                    " numbers, got " + Engine::JsonSnippet(j));
}

// Element i of an array already checked, named in the error.
float F(const json& j, size_t i) {
    try {
        // For [1, "a", 3] the final message is "element 1: expected a number, got string".
        return Engine::ContentNumber<float>(j[i]);
    } catch (const std::exception& e) {
        throw std::invalid_argument("element " + std::to_string(i) + ": " + e.what());
    }
}

// Two digits at the given position, scaled to 0..1: "FF" gives 1 and "80" gives 128 / 255, about
// 0.502. The caller has already checked the digits.
float Hex(const std::string& s, size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.f; }

} // namespace

void adl_serializer<glm::vec2>::from_json(const json& j, glm::vec2& v) {
    ExpectArray(j, 2, "a 2D vector");
    v = {F(j, 0), F(j, 1)};
}

void adl_serializer<glm::vec3>::from_json(const json& j, glm::vec3& v) {
    ExpectArray(j, 3, "a 3D vector");
    v = {F(j, 0), F(j, 1), F(j, 2)};
}

void adl_serializer<glm::vec4>::from_json(const json& j, glm::vec4& v) {
    ExpectArray(j, 4, "a 4D vector");
    v = {F(j, 0), F(j, 1), F(j, 2), F(j, 3)};
}

void adl_serializer<glm::quat>::from_json(const json& j, glm::quat& q) {
    // The element count alone picks the form: three are Euler degrees, four a quaternion.
    if (j.is_array() && j.size() == 3) {
        q = Engine::Math::Euler(F(j, 0), F(j, 1), F(j, 2));
        return;
    }
    ExpectArray(j, 4, "a rotation ([x, y, z] degrees or [x, y, z, w])");
    const double x = F(j, 0), y = F(j, 1), z = F(j, 2), w = F(j, 3);
    // In double: the squares of large floats overflow, and a zero quaternion has no direction at all.
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    // Written as a negated test so that a NaN length fails too.
    if (!(length > 0) || !std::isfinite(length))
        throw std::invalid_argument("a rotation [x, y, z, w] needs a length above 0, got " + j.dump());
    // Any positive length is accepted: [0, 0, 0, 2] has length 2 and becomes [0, 0, 0, 1].
    q = glm::normalize(Engine::Math::Quat(float(x / length), float(y / length), float(z / length), float(w / length)));
}

void adl_serializer<Engine::Color>::from_json(const json& j, Engine::Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Skips the leading '#'; an empty string has no first character to skip.
        const bool hex = std::all_of(s.begin() + (s.empty() ? 0 : 1), s.end(),
                                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; });
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || !hex)
            throw std::invalid_argument("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + j.dump());
        // "#FF8000" gives red 1, green about 0.502, blue 0 and, with no fourth pair, alpha 1.
        c = {Hex(s, 1), Hex(s, 3), Hex(s, 5), s.size() == 9 ? Hex(s, 7) : 1.f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        // Array values are taken as they are, without dividing by 255 or clamping.
        c = {F(j, 0), F(j, 1), F(j, 2), 1.f};
        return;
    }
    ExpectArray(j, 4, "a colour");
    c = {F(j, 0), F(j, 1), F(j, 2), F(j, 3)};
}

void adl_serializer<Engine::Rect>::from_json(const json& j, Engine::Rect& r) {
    ExpectArray(j, 4, "a rectangle");
    r = {F(j, 0), F(j, 1), F(j, 2), F(j, 3)};
}

} // namespace nlohmann
