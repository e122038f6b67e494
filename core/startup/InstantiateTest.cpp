/*
 * Measures how reliably objects can be spawned at a set pace. Init derives the pace from
 * DetectingTime and InstantiateObjectsCount, physics steps spawn copies until the count is
 * reached, and a failed spawn lowers Result. ObjectsInScene keeps the copies oldest first, so the
 * cap removes from the front. Init does not reset Result; it starts from the value the component
 * already holds.
 */
#include "core/startup/InstantiateTest.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace Game {

void InstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = 1.f;
    count = 0;
    // With 5 s for 500 objects the interval is 0.01 s; at a 0.02 s step Counter becomes 2.
    const float step = Engine::Time::fixedDeltaTime();
    // Spawns faster than one per step come as several per step.
    if (timer < step) Counter = step / timer;
}

void InstantiateTest::OnPhysicsStep() {
    if (IsEnd) return;
    const int perStep = static_cast<int>(Counter);
    if (timer <= 0.f && perStep >= 1) {
        for (int i = 0; i < perStep; ++i)
            if (!Spawn()) CatchInstantiate();
    }
    timer -= Engine::Time::deltaTime();
    if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
}

bool InstantiateTest::Spawn() {
    if (InstantiateObjects.empty() || InstantiatePoints.empty()) return false;
    // Needs a size above zero, as size - 1 would wrap; the empty check above ensures it.
    const auto pick = [this](size_t size) {
        return std::uniform_int_distribution<size_t>(0, size - 1)(random_);
    };
    const Engine::SceneObject* original = InstantiateObjects[pick(InstantiateObjects.size())].get();
    const Engine::SceneObject* point = InstantiatePoints[pick(InstantiatePoints.size())].get();
    if (!original || !point) return false;
    Engine::SceneObject* copy = Engine::Instantiate(
        gameObject().scene(), *original, point->transform().position(), point->transform().rotation());
    if (!copy) return false;
    copy->SetName(std::to_string(count));
    ++count;
    ObjectsInScene.emplace_back(copy);
    // Checked after adding: with a cap of 10 the eleventh copy evicts the first.
    if (static_cast<float>(ObjectsInScene.size()) > MaxObjectOnScene) {
        if (Engine::SceneObject* oldest = ObjectsInScene.front().get()) gameObject().scene().Destroy(oldest);
        ObjectsInScene.erase(ObjectsInScene.begin());
    }
    return true;
}

void InstantiateTest::CatchInstantiate() {
    Result -= kFailurePenalty;
}

void InstantiateTest::EndTesting() {
    IsEnd = true;
    CallEndTestingEvent(Result, this);
    Engine::Log::Info(gameObject().name() + " " + ScoreText(Result));
}

} // namespace Game
