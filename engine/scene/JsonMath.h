#pragma once
// JSON forms of the math types: vectors as arrays, quaternions as [x, y, z, w] or Euler degrees [x, y, z],
// colours as [r, g, b, a] or "#RRGGBB(AA)".
#include <nlohmann/json.hpp>

#include "engine/math/Math.h"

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
