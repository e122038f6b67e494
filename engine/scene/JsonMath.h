#pragma once
// JSON forms of the math types: vectors as arrays, quaternions as [x, y, z, w] or Euler degrees [x, y, z],
// colours as [r, g, b, a] or "#RRGGBB(AA)".
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

namespace Engine {

// A number from content in a field's own type. A value beyond the type's range, a fraction for an
// integer, or anything but a number is an error; never an infinity or a wrapped value.
template <class N>
N ContentNumber(const nlohmann::json& j) {
    static_assert(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>);
    if (!j.is_number()) throw std::invalid_argument(std::string("expected a number, got ") + j.type_name());
    if constexpr (std::is_floating_point_v<N>) {
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<N>::max()))
            throw std::out_of_range("number " + j.dump() + " is beyond the range of a " +
                                    (sizeof(N) == sizeof(float) ? "float" : "double"));
        return static_cast<N>(v);
    } else {
        const auto beyond = [&] {
            return std::out_of_range("number " + j.dump() + " is beyond the range " +
                                     std::to_string(std::numeric_limits<N>::min()) + " to " +
                                     std::to_string(std::numeric_limits<N>::max()));
        };
        if (j.is_number_unsigned()) {
            if (!std::in_range<N>(j.get<uint64_t>())) throw beyond();
            return static_cast<N>(j.get<uint64_t>());
        }
        if (j.is_number_integer()) {
            if (!std::in_range<N>(j.get<int64_t>())) throw beyond();
            return static_cast<N>(j.get<int64_t>());
        }
        const double v = j.get<double>();
        if (!std::isfinite(v) || v != std::trunc(v))
            throw std::invalid_argument("expected a whole number, got " + j.dump());
        // Bounds as powers of two, which doubles hold exactly.
        const double limit = std::ldexp(1.0, std::numeric_limits<N>::digits);
        if (v >= limit || v < (std::is_signed_v<N> ? -limit : 0.0)) throw beyond();
        return static_cast<N>(v);
    }
}

} // namespace Engine

namespace nlohmann {

template <>
struct adl_serializer<glm::vec2> {
    static void to_json(json& j, const glm::vec2& v) { j = json::array({v.x, v.y}); }
    static void from_json(const json& j, glm::vec2& v);
};
template <>
struct adl_serializer<glm::vec3> {
    static void to_json(json& j, const glm::vec3& v) { j = json::array({v.x, v.y, v.z}); }
    static void from_json(const json& j, glm::vec3& v);
};
template <>
struct adl_serializer<glm::vec4> {
    static void to_json(json& j, const glm::vec4& v) { j = json::array({v.x, v.y, v.z, v.w}); }
    static void from_json(const json& j, glm::vec4& v);
};
template <>
struct adl_serializer<glm::quat> {
    static void to_json(json& j, const glm::quat& q) { j = json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const json& j, glm::quat& q);
};
template <>
struct adl_serializer<Engine::Color> {
    static void to_json(json& j, const Engine::Color& c) { j = json::array({c.r, c.g, c.b, c.a}); }
    static void from_json(const json& j, Engine::Color& c);
};
template <>
struct adl_serializer<Engine::Rect> {
    static void to_json(json& j, const Engine::Rect& r) { j = json::array({r.x, r.y, r.width, r.height}); }
    static void from_json(const json& j, Engine::Rect& r);
};

} // namespace nlohmann
