#pragma once
// Marks a traffic car as a robot in disguise: names the robot that comes out of it, and lends the car the
// robot's toughness, so a chasing car is as hard to stop as the robot it hides.
#include "core/pool/IInitable.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {
class HitEntity;
}

namespace Game::Vehicle {

class CarTransformer : public Engine::Component, public IInitable {
    VANTAGE_COMPONENT("CarTransformer")
public:
    Engine::Ref<Engine::SceneObject> NPCRobotPrefab;

    // The car's status takes a full copy of the robot template's health, its defences and its reward.
    // A copy each: cars hurt one another's health never, nor the template's.
    void TakeOverRobotStats();
    HitEntity* RobotTemplateStatus() const;

    void OnStart() override { TakeOverRobotStats(); }
    void Init() override { TakeOverRobotStats(); }
    void DeInit() override {}

    template <class B> static void Describe(B& t) { t.Field("NPCRobotPrefab", &CarTransformer::NPCRobotPrefab); }
};

} // namespace Game::Vehicle
