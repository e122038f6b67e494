#include "engine/scene/JsonMath.h"

#include <stdexcept>

namespace nlohmann {
namespace {

void ExpectArray(const json& j, size_t n, const char* what) {
    if (!j.is_array() || j.size() != n)
        throw std::invalid_argument(std::string("expected ") + what + " as an array of " + std::to_string(n) +
                                    " numbers, got " + j.dump());
}

float Hex(const std::string& s, size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.f; }

} // namespace

void adl_serializer<glm::vec2>::from_json(const json& j, glm::vec2& v) {
    ExpectArray(j, 2, "a 2D vector");
    v = {j[0].get<float>(), j[1].get<float>()};
}

void adl_serializer<glm::vec3>::from_json(const json& j, glm::vec3& v) {
    ExpectArray(j, 3, "a 3D vector");
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

void adl_serializer<glm::vec4>::from_json(const json& j, glm::vec4& v) {
    ExpectArray(j, 4, "a 4D vector");
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

void adl_serializer<glm::quat>::from_json(const json& j, glm::quat& q) {
    if (j.is_array() && j.size() == 3) {
        q = Engine::Math::Euler(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return;
    }
    ExpectArray(j, 4, "a rotation ([x, y, z] degrees or [x, y, z, w])");
    q = glm::normalize(Engine::Math::Quat(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()));
}

void adl_serializer<Engine::Color>::from_json(const json& j, Engine::Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            throw std::invalid_argument("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + s);
        c = {Hex(s, 1), Hex(s, 3), Hex(s, 5), s.size() == 9 ? Hex(s, 7) : 1.f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1.f};
        return;
    }
    ExpectArray(j, 4, "a colour");
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

void adl_serializer<Engine::Rect>::from_json(const json& j, Engine::Rect& r) {
    ExpectArray(j, 4, "a rectangle");
    r = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

} // namespace nlohmann
