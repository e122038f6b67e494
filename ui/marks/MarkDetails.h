#pragma once
// The authored look of one kind of screen marker, and the list of kinds looked up by name.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Game::GlobalComponent {

struct MarkDetails {
    std::string markType;
    std::string icon; // sprite path under assets/; empty keeps the view template's own
    Engine::Color color = Engine::Color::White();
    Engine::Vector3 scale{1.f};
    Engine::Vector2 offset{0.f};
    float hideDistance = 0.f;

    template <class B> static void Describe(B& t) {
        t.Field("markType", &MarkDetails::markType);
        t.Field("icon", &MarkDetails::icon);
        t.Field("color", &MarkDetails::color);
        t.Field("scale", &MarkDetails::scale);
        t.Field("offset", &MarkDetails::offset);
        t.Field("hideDistance", &MarkDetails::hideDistance);
    }
};

struct MarkListBase {
    std::vector<MarkDetails> m_Details;

    int Count() const { return static_cast<int>(m_Details.size()); }
    const MarkDetails& operator[](int index) const { return m_Details.at(static_cast<size_t>(index)); }
    // The first entry of that type (exact comparison), or -1.
    int GetIndexByType(const std::string& type) const;
    // Null for a type the list does not hold.
    const MarkDetails* GetMarkByType(const std::string& type) const;

    template <class B> static void Describe(B& t) { t.Field("m_Details", &MarkListBase::m_Details); }
};

} // namespace Game::GlobalComponent
