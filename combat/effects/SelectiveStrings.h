#pragma once
// The lists a designer picks a text field's value from (effect keys, weapon kinds, damage and smoke phases,
// mark kinds), each beginning with "None". A field names its list by the list's name.
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/ComponentType.h"

namespace Game::Weapons {

struct SelectiveStringTagsContainer {
    static std::span<const std::string_view> VisualEffect();
    static std::span<const std::string_view> WeaponTypeTag();
    static std::span<const std::string_view> Phase();
    static std::span<const std::string_view> MarkType();
    // The list of that name; empty for an unknown name.
    static std::span<const std::string_view> Find(std::string_view listName);
    static bool Contains(std::string_view listName, std::string_view value);
};

// What marks a text field as chosen from one of the lists.
struct SelectiveStringAttribute {
    std::string ValidTagsContainerName;
    explicit SelectiveStringAttribute(std::string listName) : ValidTagsContainerName(std::move(listName)) {}
    std::span<const std::string_view> Choices() const { return SelectiveStringTagsContainer::Find(ValidTagsContainerName); }
};

// An authoring aid: two fields picked from the effect and weapon lists.
class SelectiveStringTest : public Engine::Component {
    VANTAGE_COMPONENT("SelectiveStringTest")
public:
    std::string VisualEffectType;
    std::string WeaponType;

    static const SelectiveStringAttribute& VisualEffectTypeChoices();
    static const SelectiveStringAttribute& WeaponTypeChoices();

    template <class B> static void Describe(B& t) {
        t.Field("VisualEffectType", &SelectiveStringTest::VisualEffectType);
        t.Field("WeaponType", &SelectiveStringTest::WeaponType);
    }
};

} // namespace Game::Weapons
