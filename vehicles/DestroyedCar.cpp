/*
 * Throws a wreck's wheels off sideways and later reassembles it for the pool. Init detaches the
 * wheels and pushes them, and DeInitWithDelay starts a routine that waits, puts them back and
 * returns the wreck. Both halves rely on the places recorded by the first Init.
 */
#include "vehicles/DestroyedCar.h"

#include "core/pool/PoolManager.h"

namespace Game::Vehicle {

void DestroyedCar::Init() {
    // Recording must come before the throw: once a wheel is detached, its local position is its
    // world position. Later uses keep the first record.
    if (startedTranforms.empty()) {
        auto record = [this](const std::vector<Engine::Ref<Engine::Rigidbody>>& wheels) {
            for (const auto& w : wheels)
                if (Engine::Rigidbody* body = w.get()) {
                    const Engine::Transform& t = body->transform();
                    startedTranforms.push_back({&body->gameObject(), t.localPosition(), t.localRotation()});
                }
        };
        record(LeftWheels);
        record(RightWheels);
    }
    const Engine::Vector3 right = transform().right();
    auto throwOff = [](const std::vector<Engine::Ref<Engine::Rigidbody>>& wheels,
                       const Engine::Vector3& push) {
        for (const auto& w : wheels)
            if (Engine::Rigidbody* body = w.get()) {
                body->transform().SetParent(nullptr, true);
                body->AddForce(push);
            }
    };
    throwOff(LeftWheels, -right * WheelPushStrength);
    throwOff(RightWheels, right * WheelPushStrength);
}

void DestroyedCar::DeInitWithDelay(float delay) {
    StartRoutine(DeInitAfter(delay));
}

Engine::Routine DestroyedCar::DeInitAfter(float delay) {
    co_await Engine::WaitSeconds{delay};
    // The thrown wheels are no longer children of the wreck, so they must be attached again before
    // it goes back or they would stay behind in the scene.
    PutWheelsBack();
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&gameObject());
}

void DestroyedCar::PutWheelsBack() {
    for (const StartedTranform& s : startedTranforms)
        if (Engine::SceneObject* wheel = s.Object.get()) {
            Engine::Transform& t = wheel->transform();
            t.SetParent(&transform(), false);
            t.SetLocalPosition(s.LocalPosition);
            t.SetLocalRotation(s.LocalRotation);
            if (auto* body = wheel->GetComponent<Engine::Rigidbody>()) {
                // Clears the motion left from the throw, so that it does not carry over into the
                // next use.
                body->SetVelocity(Engine::Vector3(0.f));
                body->SetAngularVelocity(Engine::Vector3(0.f));
            }
        }
}

} // namespace Game::Vehicle
