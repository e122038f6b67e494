#pragma once
// The hero's relation to vehicles: which vehicle the get-in button offers (chosen every 0.1 s among those
// the hero's sensor reports), the get-in and get-out buttons, the navigation obstacles put on vehicles
// while he walks to one, and the sequences that move him into a vehicle and out of it again: the pull
// onto the enter point, the pose blended onto the driver skeleton, the exits by kind and speed, death in
// the seat and the instant enter and exit of the transforming car. Vehicles are reached only through
// IDrivableVehicle, so every vehicle kind plugs in.
#include <string>
#include <vector>

#include "character/interaction/PlayerInteractionsService.h"
#include "character/interaction/PlayerVehicleOffers.h"
#include "character/player/PlayerDieManager.h"
#include "character/player/PlayerManager.h"
#include "core/marking/PlayerLocator.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/DrivableVehicleMarker.h"

namespace Game {

// The get-in button's sprite per vehicle kind (paths under assets/; empty leaves the image as it is).
struct SpritesForGetInButton {
    std::string Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat, Aircraft;

    template <class B> static void Describe(B& t) {
        t.Field("Car", &SpritesForGetInButton::Car);
        t.Field("Motorbike", &SpritesForGetInButton::Motorbike);
        t.Field("Bicycle", &SpritesForGetInButton::Bicycle);
        t.Field("Tank", &SpritesForGetInButton::Tank);
        t.Field("Copter", &SpritesForGetInButton::Copter);
        t.Field("Mech", &SpritesForGetInButton::Mech);
        t.Field("Boat", &SpritesForGetInButton::Boat);
        t.Field("Aircraft", &SpritesForGetInButton::Aircraft);
    }
    // The sprite of that kind; none for Any, None and unknown kinds.
    const std::string* Of(VehicleType type) const;
};

class PlayerInteractionsManager : public Engine::Component,
                                  public IPlayerInteractions,
                                  public IPlayerLocator,
                                  public IPlayerVehicleOffers {
    VANTAGE_COMPONENT("PlayerInteractionsManager")
public:
    static constexpr float DropFromSpeedCar = 15.f;
    static constexpr float DropFromSpeedMoto = 7.f;
    static constexpr float DropFromSpeedFastMoto = 20.f;
    static constexpr float waitingTimeForVehicleButtons = 5.f;
    static constexpr float distanceForDisableGetIn = 6.f;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float JumpOutFromAircraftAnimationLenght = 1.05f;
    static constexpr int GetInMotorcycleAnimationLength = 2;
    static constexpr float SlowUpdatePeriod = 0.1f;
    static constexpr float CarTweakTimeOut = 3.f;
    static constexpr float TwoWheelerTweakTimeOut = 1.f;
    static constexpr float PullArrivalSqrDistance = 0.1f;
    static constexpr const char* kMissingButtonsWarning = "GetOutButton or GetInButton is not set";

    Engine::Ref<Engine::SceneObject> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10.f;
    float RotatePlayerToVehicleSpeed = 1.f;
    bool MovePlayerToVehicle = false;
    Engine::Ref<Engine::SceneObject> GetInVehicleButton;
    SpritesForGetInButton GetInSprites;
    Engine::Ref<Engine::SceneObject> GetOutVehicleButton;
    Engine::Ref<Engine::SceneObject> GetInMetroButton;
    Engine::Ref<Engine::SceneObject> skeletonOfCharacter;
    Engine::Ref<Engine::SceneObject> characterHips;
    Engine::Ref<Engine::SceneObject> skeletonInVehicle;
    Engine::Ref<Engine::SceneObject> driverHips;
    float TweakingTic = 0.2f;
    float tweakTimer = 0.f;
    float tweakTimeOut = 0.f;
    bool forceEnter = false;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    bool inVehicle = false;
    // Seated (not walking to or getting into) the last drivable vehicle.
    bool sitInVehicle = false;

    PlayerInteractionsManager();
    ~PlayerInteractionsManager() override;

    // The registered manager, else the scene's first one, registered; may be none.
    static PlayerInteractionsManager* Instance();
    // The vehicle body on that object; none for an object without one.
    static Vehicle::IDrivableVehicle* VehicleOf(Engine::SceneObject* object);

    // The player manager's current hero; none without one.
    Game::Player* Player() const;
    Vehicle::IDrivableVehicle* LastVehicle() const { return VehicleOf(LastDrivableVehicle.get()); }
    Engine::Transform* SkeletonOfCharacter() const;
    Engine::Transform* CharacterHips() const;
    Engine::Transform* SkeletonInVehicle() const;
    Engine::Transform* DriverHips() const;
    // Off during a massacre task and while the hero's gun reloads.
    bool InteractionsAllowed() const;

    // --- the vehicle choice and the buttons (PlayerInteractionsManager.cpp) -------------------------------
    void SlowUpdate();
    void ChooseNearestVehicle();
    void NewNearestVehicle(Vehicle::IDrivableVehicle& vehicle) override;
    void AddObstacle(Vehicle::IDrivableVehicle& vehicle) override;
    void ShowGetInMetroButton() override;
    void RemoveObstacles();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    size_t NearestVehicleCount() const { return nearestVehicles.size(); }
    virtual void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void SwitchSpriteOnGetInButton(VehicleType vehicleType);
    // The vehicle was destroyed with the hero inside: the buttons go back to the on-foot state.
    virtual void ResetGetInOutButtons();
    // Forgets the vehicle, drops pending button switches and hides both buttons at once.
    virtual void ResetLastDrivableVehicle();
    bool IsAbleToInteractWithVehicle() const;
    bool IsDrivingAVehicle() const;
    Engine::Vector3 GetPlayerPosition() const override;
    float DistanceToPlayer(const Engine::Vector3& position) const;

    // --- getting in and out (PlayerVehicleSequences.cpp, PlayerVehicleExits.cpp) -------------------------
    // The get-in button.
    void GetIntoVehicle();
    void GetInOutCar(bool goIn);
    void GetInOutMoto(bool goIn, bool isRagdoll);
    void GetInOutBike(bool goIn);
    void GetInOutTank(bool isIn);
    void GetInOutHelicopter(bool goIn);
    void GetInOutAircraft(bool isIn);
    void GetInOutMech(bool goIn);
    void InteractionWithVehicle(bool isInstantSit);
    void MovePlayerToVehicleFunction();
    void TweakStep();
    static void MoveCharacterToSitPosition(Engine::Transform& character, const Engine::Transform& sample, float tic);
    void TweakingSkeleton(Engine::Transform& character, const Engine::Transform& sample, float tic);
    void StopTweakingSkeleton();
    Engine::Transform* GetDriverHips(Vehicle::IDrivableVehicle& vehicle);
    virtual void SwitchSkeletons(bool on, bool isAnimatorRebind);
    virtual void ResetCharacterHipsParent();
    virtual bool IsPossibleGetOut() const;
    // The get-out button (false); true when a two-wheeler's rider fell off as a ragdoll.
    virtual void GetOutFromVehicle(bool isRaggdol);
    void GetOutFromVehicleButton() { GetOutFromVehicle(false); }
    // One key for both: in when a vehicle is offered, out when seated.
    void GetInOrOutOfVehicle();
    bool IsReplaceOnRagdollAfterAnimation() const;
    // The hero died while seated.
    virtual void DieInCar();
    void InstantEnterVehicle(Vehicle::IDrivableVehicle& vehicle, bool isTransformer);
    // Takes the hero out of the vehicle he sits in at once; none when he sits in none.
    virtual Vehicle::IDrivableVehicle* InstantExitVehicle(bool isTransformer);

    // IPlayerInteractions.
    Engine::SceneObject* PlayerObject() const override;
    bool InVehicle() const override { return inVehicle; }
    bool LastDrivableVehicleHasRadio() const override;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    template <class B> static void Describe(B& t) {
        t.Field("MovePlayerToVehicleSpeed", &PlayerInteractionsManager::MovePlayerToVehicleSpeed);
        t.Field("RotatePlayerToVehicleSpeed", &PlayerInteractionsManager::RotatePlayerToVehicleSpeed);
        t.Field("GetInVehicleButton", &PlayerInteractionsManager::GetInVehicleButton);
        t.Field("GetInSprites", &PlayerInteractionsManager::GetInSprites);
        t.Field("GetOutVehicleButton", &PlayerInteractionsManager::GetOutVehicleButton);
        t.Field("GetInMetroButton", &PlayerInteractionsManager::GetInMetroButton);
        t.Field("TweakingTic", &PlayerInteractionsManager::TweakingTic);
        t.Operation("GetIntoVehicle", &PlayerInteractionsManager::GetIntoVehicle);
        t.Operation("GetOutFromVehicle", &PlayerInteractionsManager::GetOutFromVehicleButton);
        t.Operation("GetInOrOutOfVehicle", &PlayerInteractionsManager::GetInOrOutOfVehicle);
        t.Operation("ResetLastDrivableVehicle", &PlayerInteractionsManager::ResetLastDrivableVehicle);
    }

private:
    Engine::Routine ApplyButtonAfterWait(bool getIn, bool show);
    void SetButton(Engine::SceneObject* button, bool show);
    void CommonExitTail(Vehicle::IDrivableVehicle& vehicle, bool isRaggdol);
    void RadioOn(Vehicle::IDrivableVehicle& vehicle);
    void RadioOff(Vehicle::IDrivableVehicle& vehicle);
    void LogSitInCar(Vehicle::IDrivableVehicle& vehicle);
    void SetMiniMapTarget(Engine::SceneObject* target);
    void RefreshQuestArrow();
    Engine::Transform* PullTarget(Vehicle::IDrivableVehicle& vehicle);

    static inline PlayerInteractionsManager* instance_ = nullptr;
    std::vector<Engine::Ref<Engine::Component>> nearestVehicles;
    std::vector<Engine::Ref<Engine::Component>> vehiclesWithObstacles;
    SlowUpdateProc slowUpdateProc;
};

} // namespace Game
