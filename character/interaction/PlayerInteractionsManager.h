#pragma once
// The hero's relation to vehicles. For now only what the test tools, the hero and the death sequence use:
// the singleton, the hero, whether and in what the hero sits, forgetting the vehicle, the death while
// seated, the buttons' switch and where the hero is for distance searches; the vehicle choice and
// getting in and out come with the interaction work.
#include "character/interaction/PlayerInteractionsService.h"
#include "character/player/PlayerDieManager.h"
#include "character/player/PlayerManager.h"
#include "core/marking/PlayerLocator.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace Game {

class PlayerInteractionsManager : public Engine::Component, public IPlayerInteractions, public IPlayerLocator {
    VANTAGE_COMPONENT("PlayerInteractionsManager")
public:
    ~PlayerInteractionsManager() override {
        if (instance_ == this) instance_ = nullptr;
        IPlayerInteractions::ClearInstance(this);
    }

    // The registered manager, else the scene's first one, registered; may be none.
    static PlayerInteractionsManager* Instance() {
        if (!instance_)
            if (Engine::Runtime* rt = Engine::Runtime::Current())
                instance_ = rt->scene().FindObjectOfType<PlayerInteractionsManager>();
        return instance_;
    }

    bool inVehicle = false;
    // Seated (not walking to or getting into) the last drivable vehicle.
    bool sitInVehicle = false;
    Engine::Ref<Engine::SceneObject> LastDrivableVehicle;

    // The hero died while seated. Taking him out comes with the vehicle sequences; the death sequence
    // runs already, so a death in a vehicle is never left without a respawn.
    virtual void DieInCar() {
        if (PlayerDieManager* deaths = PlayerDieManager::Instance()) {
            deaths->dieInCar = true;
            deaths->OnPlayerDie();
        }
    }

    // Shows or hides the get-in and get-out buttons; the buttons come with the button work.
    virtual void SwitchInOutVehicleButtons(bool /*vehicleIn*/, bool /*vehicleOut*/, bool /*wait*/) {}

    // The driven vehicle's position, else the lying hero's hips, else the hero's.
    Engine::Vector3 GetPlayerPosition() const override {
        if (inVehicle)
            if (const Engine::SceneObject* vehicle = LastDrivableVehicle.get()) return vehicle->transform().position();
        const Game::Player* hero = Player();
        if (!hero) return Engine::Vector3(0.f);
        if (const Engine::Transform* hips = hero->GetRagdollHips()) return hips->position();
        return hero->transform().position();
    }

    // The get-in and get-out buttons back to the on-foot state; the buttons come with the interaction work.
    virtual void ResetGetInOutButtons() {}

    // Takes the hero out of his vehicle at once; the getting out itself comes with the hero's vehicle side.
    virtual void InstantExitVehicle(bool /*withAnimation*/) {
        if (!inVehicle) return;
        static bool logged = false;
        if (!logged) Engine::Log::Warning("InstantExitVehicle: getting out is not built yet", gameObject().name());
        logged = true;
    }

    // The hero sits in his vehicle and nothing is moving him in or out of it.
    virtual bool IsPossibleGetOut() const { return inVehicle && sitInVehicle && LastDrivableVehicle; }

    // Takes the hero out of his vehicle by its kind; `isRaggdol` for a crash that already made him a
    // ragdoll. The exits themselves come with the hero's vehicle side.
    virtual void GetOutFromVehicle(bool /*isRaggdol*/) {
        if (!IsPossibleGetOut()) return;
        static bool logged = false;
        if (!logged) Engine::Log::Warning("GetOutFromVehicle: getting out is not built yet", gameObject().name());
        logged = true;
    }

    // The hero model's hips back under his own skeleton; comes with the seat hand-over.
    virtual void ResetCharacterHipsParent() {}

    // Swaps the hero's skeleton with the one seated in the vehicle (or back); comes with the seat hand-over.
    virtual void SwitchSkeletons(bool /*on*/, bool /*isAnimatorRebind*/) {}

    // Forgets the vehicle; the get-in buttons it would also hide come with the button work.
    virtual void ResetLastDrivableVehicle() { LastDrivableVehicle = nullptr; }

    // The player manager's current hero; none without one.
    Game::Player* Player() const {
        PlayerManager* pm = PlayerManager::Instance();
        return pm ? pm->Player.get() : nullptr;
    }

    Engine::SceneObject* PlayerObject() const override {
        Game::Player* hero = Player();
        return hero ? &hero->gameObject() : nullptr;
    }
    bool InVehicle() const override { return inVehicle; }
    bool LastDrivableVehicleHasRadio() const override { return false; }

    void OnCreate() override {
        if (!instance_) instance_ = this;
        if (!IPlayerInteractions::Instance()) IPlayerInteractions::SetInstance(this);
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
        IPlayerInteractions::ClearInstance(this);
    }

    template <class B> static void Describe(B&) {}

private:
    static inline PlayerInteractionsManager* instance_ = nullptr;
};

} // namespace Game
