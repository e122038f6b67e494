/*
 * Plain data for one tab, plus the field list and the enum name table through which it is
 * described by name.
 */
#pragma once
// A tab of the stats upgrade screen: which stats it groups and its selected and unselected looks.
#include <cstdint>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

// The values are explicit and 32 bits wide, so reordering the lines does not change the numbers.
// The kinds run from 0 to 6, which leaves -1 for no kind.
enum class PanelsList : std::int32_t {
    none = -1,
    MeleeWeapon = 0,
    RangedWeapon = 1,
    Fly = 2,
    Personage = 3,
    Car = 4,
    Defence = 5,
    Special = 6,
};

struct UpgradePanel {
    std::string name;
    // A tab with no type given stays none instead of passing for MeleeWeapon, whose value is 0.
    PanelsList type = PanelsList::none;
    Engine::Ref<Engine::SceneObject> OnState;
    Engine::Ref<Engine::SceneObject> OffState;

    template <class B> static void Describe(B& t) {
        t.Field("name", &UpgradePanel::name);
        t.Field("type", &UpgradePanel::type);
        t.Field("OnState", &UpgradePanel::OnState);
        t.Field("OffState", &UpgradePanel::OffState);
    }
};

} // namespace Game

// Stands outside the namespace, hence the full names; a new enum value needs its pair here too.
VANTAGE_ENUM_NAMES(Game::PanelsList, {Game::PanelsList::none, "none"}, {Game::PanelsList::MeleeWeapon, "MeleeWeapon"},
                   {Game::PanelsList::RangedWeapon, "RangedWeapon"}, {Game::PanelsList::Fly, "Fly"},
                   {Game::PanelsList::Personage, "Personage"}, {Game::PanelsList::Car, "Car"},
                   {Game::PanelsList::Defence, "Defence"}, {Game::PanelsList::Special, "Special"})
