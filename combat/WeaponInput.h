#pragma once
// The hero's weapon controls read from the virtual buttons that keys, mouse, gamepad and the on-screen
// weapon buttons all feed: reload, a slot by number, and the next or previous weapon (also by the wheel).
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class WeaponController;

class WeaponInput : public Engine::Component {
    VANTAGE_COMPONENT("WeaponInput")
public:
    static constexpr const char* ReloadButton = "Reload";
    static constexpr const char* NextButton = "NextWeapon";
    static constexpr const char* PreviousButton = "PreviousWeapon";
    static constexpr const char* ScrollAxis = "WeaponScroll";
    // "WeaponSlot1" chooses slot 0, and so on.
    static constexpr const char* SlotButtonPrefix = "WeaponSlot";
    static constexpr int SlotButtons = 8;

    Engine::Ref<Game::WeaponController> Weapons;

    void OnFrame() override;

    template <class B> static void Describe(B& t) { t.Field("Weapons", &WeaponInput::Weapons); }

private:
    float lastScroll = 0.f;
};

} // namespace Game
