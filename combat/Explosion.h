#pragma once
// The explosion of a pooled explosion object. For now only its start with the initiator and the objects
// it spares; damage, force and range come with the combat work.
#include <vector>

#include "character/body/HitEntity.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Weapons {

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
