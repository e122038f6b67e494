#pragma once
// An armed NPC's pooled weapon case: the weapons it holds and the two placeholders that go into the
// NPC's hands while the case is attached. A reused case starts with the reserves it had when first taken.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class BaseNPC;
class SmartHumanoidWeaponController;
namespace Weapons {
class Weapon;
}

class WeaponForSmartHumanoidNPC : public Engine::Component {
    VANTAGE_COMPONENT("WeaponForSmartHumanoidNPC")
public:
    Engine::Ref<Engine::SceneObject> RightHandWeaponPlaceholder;
    Engine::Ref<Engine::SceneObject> LeftHandWeaponPlaceholder;

    void Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController);
    void DeInit();
    void WeaponsInitialize();
    const std::vector<Engine::Ref<Weapons::Weapon>>& GetInitializedWeapons() const { return weaponsInCase; }
    bool WeaponsFound() const { return found; }
    // Every weapon among the case's children, found or not yet.
    std::vector<Weapons::Weapon*> WeaponsAmongChildren() const;
    void MovePlaceholder(Engine::SceneObject* placeHolder, Engine::SceneObject* toTransform);

    template <class B> static void Describe(B& t) {
        t.Field("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder);
        t.Field("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
    }

private:
    std::vector<Engine::Ref<Weapons::Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Engine::Ref<SmartHumanoidWeaponController> currentWeaponController;
    bool found = false;
};

} // namespace Game
