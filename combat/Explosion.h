#pragma once
// The explosion of a pooled explosion object. For now only its start with the initiator and the objects
// it spares; damage, force and range come with the combat work.
#include <vector>

#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

// Push multipliers per kind of object (the hero's super kick uses them too).
struct ForceMultipliers {
    float none = 1.5f;
    float car = 2.f;
    float motorcycle = 1.5f;
    float human = 5.f;
    float ragdoll = 5.f;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;

    template <class B> static void Describe(B& t) {
        t.Field("none", &ForceMultipliers::none);
        t.Field("car", &ForceMultipliers::car);
        t.Field("motorcycle", &ForceMultipliers::motorcycle);
        t.Field("human", &ForceMultipliers::human);
        t.Field("ragdoll", &ForceMultipliers::ragdoll);
        t.Field("PDO", &ForceMultipliers::PDO);
        t.Field("hevyVehicle", &ForceMultipliers::hevyVehicle);
    }
};

class Explosion : public Engine::Component {
    VANTAGE_COMPONENT("Explosion")
public:
    Engine::Ref<Game::HitEntity> Initiator;
    std::vector<Engine::Ref<Engine::SceneObject>> IgnoreObjects;

    virtual void Init(Game::HitEntity* initiator, const std::vector<Engine::SceneObject*>& ignoreObjects) {
        Initiator = initiator;
        IgnoreObjects.assign(ignoreObjects.begin(), ignoreObjects.end());
    }

    template <class B> static void Describe(B&) {}
};

} // namespace Game::Weapons
