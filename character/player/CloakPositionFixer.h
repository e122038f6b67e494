#pragma once
// Moves a cloak node to another local position while the hero rides a bicycle, so the cloak clears
// the saddle, and back when he gets off.
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Game {

class CloakPositionFixer : public Engine::Component {
    VANTAGE_COMPONENT("CloakPositionFixer")
public:
    static constexpr const char* kBicycleTypeName = "DrivableBike";

    Engine::Vector3 LocalPositionOnBike{0.f};

    void OnStart() override;
    void OnFrame() override;

    bool InNormalPosition() const { return inNormalPosition; }
    const Engine::Vector3& NormalPosition() const { return normalPosition; }

    template <class B> static void Describe(B& t) {
        t.Field("LocalPositionOnBike", &CloakPositionFixer::LocalPositionOnBike);
    }

protected:
    virtual bool HeroInVehicle() const;
    // Only asked while the hero is in a vehicle.
    virtual bool HeroOnBicycle() const;

private:
    Engine::Vector3 normalPosition{0.f};
    bool inNormalPosition = false;
};

} // namespace Game
