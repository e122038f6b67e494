#pragma once
// Benchmark of object creation: spawns InstantiateObjectsCount copies of random templates at random
// points over DetectingTime, keeping at most MaxObjectOnScene of them; each failed spawn costs 10.
#include <random>
#include <vector>

#include "core/startup/PerformanceTest.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class InstantiateTest : public PerformanceTest {
    VANTAGE_COMPONENT("InstantiateTest")
public:
    static constexpr float kFailurePenalty = 10.f;

    std::vector<Engine::Ref<Engine::SceneObject>> InstantiateObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> InstantiatePoints;
    float MaxObjectOnScene = 0.f;
    float InstantiateObjectsCount = 0.f;
    float timer = 0.f;
    std::vector<Engine::Ref<Engine::SceneObject>> ObjectsInScene;
    float Counter = 0.f;
    int count = 0;

    template <class B> static void Describe(B& t) {
        PerformanceTest::Describe(t);
        t.Field("InstantiateObjects", &InstantiateTest::InstantiateObjects);
        t.Field("InstantiatePoints", &InstantiateTest::InstantiatePoints);
        t.Field("MaxObjectOnScene", &InstantiateTest::MaxObjectOnScene);
        t.Field("InstantiateObjectsCount", &InstantiateTest::InstantiateObjectsCount);
    }

    void Init() override;
    void EndTesting() override;
    void OnPhysicsStep() override;
    void CatchInstantiate();

private:
    // False when there is no template or point to spawn from.
    bool Spawn();

    std::mt19937 random_{std::random_device{}()};
};

} // namespace Game
