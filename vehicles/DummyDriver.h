#pragma once
// The placeholder of an NPC at the wheel of a traffic or police car. For now what the vehicle body calls:
// the seat status it hands the body, and throwing the driver out as a ragdoll when the car sinks; seating
// the driver and the exits come with the NPC drivers.
#include "character/body/HitEntity.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Vehicle {

class DummyDriver : public Engine::Component {
    VANTAGE_COMPONENT("DummyDriver")
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000.f;

    bool DriverDead = false;
    // The seated driver's status object's component.
    Engine::Ref<HitEntity> DriverStatus;

    bool HaveDriver() const { return driverOnVehicle; }
    void SetSeated(bool seated) { driverOnVehicle = seated; }

    // Throws the driver out as a ragdoll; for now the seat is only given up.
    virtual void DropRagdoll(HitEntity* disturber, const Engine::Vector3& direction, bool canWakeUp,
                             bool isOnWater, float waterHight);

    // The hero takes the vehicle: the driver leaves his seat (forced when pulled out, as a pushed ragdoll
    // when asked). For now the seat is only given up; the walking NPC comes with the NPC drivers.
    virtual void InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll);

    template <class B> static void Describe(B& t) { t.Field("DriverDead", &DummyDriver::DriverDead); }

private:
    bool driverOnVehicle = false;
    bool droppedLogged = false;
    bool exitLogged = false;
};

} // namespace Game::Vehicle
