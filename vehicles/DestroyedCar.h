#pragma once
// The wreck an exploded car leaves: its wheels fly off to the sides and are put back on before the wreck
// goes back to the pool, so the next use starts whole.
#include <vector>

#include "core/pool/IInitable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Game::Vehicle {

class DestroyedCar : public Engine::Component {
    VANTAGE_COMPONENT("DestroyedCar")
public:
    struct StartedTranform {
        Engine::Ref<Engine::SceneObject> Object;
        Engine::Vector3 LocalPosition{0.f};
        Engine::Quaternion LocalRotation{1, 0, 0, 0};
    };

    std::vector<Engine::Ref<Engine::Rigidbody>> LeftWheels;
    std::vector<Engine::Ref<Engine::Rigidbody>> RightWheels;
    float WheelPushStrength = 10.f;

    // Records the wheels' places on the first use, then throws them off.
    void Init();
    // Puts the wheels back after `delay` seconds and gives the wreck back to the pool.
    void DeInitWithDelay(float delay);

    const std::vector<StartedTranform>& StartedTranforms() const { return startedTranforms; }

    template <class B> static void Describe(B& t) {
        t.Field("LeftWheels", &DestroyedCar::LeftWheels);
        t.Field("RightWheels", &DestroyedCar::RightWheels);
        t.Field("WheelPushStrength", &DestroyedCar::WheelPushStrength);
    }

private:
    Engine::Routine DeInitAfter(float delay);
    void PutWheelsBack();

    std::vector<StartedTranform> startedTranforms;
};

} // namespace Game::Vehicle
