#pragma once
// What a dying body needs of the pickup manager: money, health packs and ammunition placed at a point.
// The manager registers itself here while it lives.
#include "combat/WeaponTypes.h"
#include "engine/math/Math.h"

namespace Game {

enum class HealthPackType { Random = -1, Small = 0, Medium = 1, Large = 2 };

class IPickupDropper {
public:
    virtual ~IPickupDropper() = default;
    virtual void GenerateMoneyOnPoint(const Engine::Vector3& position) = 0;
    virtual void GenerateHealthPackOnPoint(const Engine::Vector3& position, HealthPackType type) = 0;
    virtual void GenerateBulletsOnPoint(const Engine::Vector3& position, Weapons::AmmoTypes type) = 0;
    // Transformer games drop energy; a dropper without it drops nothing.
    virtual void GenerateEnergyOnPoint(const Engine::Vector3& /*position*/) {}

    static IPickupDropper* Instance() { return instance_; }
    static void SetInstance(IPickupDropper* dropper) { instance_ = dropper; }
    static void ClearInstance(IPickupDropper* dropper) {
        if (instance_ == dropper) instance_ = nullptr;
    }

private:
    static inline IPickupDropper* instance_ = nullptr;
};

} // namespace Game
