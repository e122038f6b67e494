#pragma once
// Knows which hero is being played: the default hero found in the scene at start-up, or a model that
// a power-up switched in for a while. Owns the hero's hidden ragdoll, tells NPCs what to attack when
// they attack the hero, and tests the hero's line of sight.
#include <cstdint>

#include "character/player/Player.h"
#include "engine/scene/ComponentType.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class AnimationController;
class WeaponController;
class StuffHelper;
class PlayerSetuperHelper;
class CameraModeInterface;
class HitEntity;

class PlayerManager : public Engine::Component {
    VANTAGE_COMPONENT("PlayerManager")
public:
    static constexpr float kDefaultSignlineRadius = 50.f;
    static constexpr const char* kDefaultCollisionConfig = "Default";

    Engine::Ref<Game::StuffHelper> DefaultStuffHelper;
    // Read by the equipment; nothing here sets it.
    Engine::Ref<Game::StuffHelper> DefaultRagdollStuffHelper;
    Engine::Ref<Game::WeaponController> DefaultWeaponController;
    Engine::Ref<Game::AnimationController> DefaulAnimationController;
    Engine::Ref<Game::Player> DefaulPlayer;
    // The layers that block the hero's sight.
    std::uint32_t PlayerSignlineMask = 0;
    float PlayerSignlineRadius = kDefaultSignlineRadius;
    Engine::Ref<Game::Player> Player;
    Engine::Ref<Game::WeaponController> WeaponController;
    Engine::Ref<Game::AnimationController> AnimationController;
    Engine::Ref<Game::StuffHelper> CurrentStuffHelper;

    ~PlayerManager() override;

    // The registered manager, else the scene's one, kept; may be none.
    static PlayerManager* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    void SetDefualtPlayer();
    PlayerSetuperHelper* GetDefaultHelper();
    // The template must carry a set-up record naming its hero and controllers; one without is refused.
    void SwitchPlayer(Engine::SceneObject* newPlayerPrefab);
    // Nothing while the default hero is active.
    void ResetPlayer();

    // Segment test from the hero to the node against PlayerSignlineMask.
    bool OnPlayerSignline(const Engine::SceneObject& target) const;
    bool OnPlayerSignline(const HitEntity& target) const;
    // Aim point to aim point over at most maxDistance: a target farther away is visible when the first
    // maxDistance metres are clear.
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;

    // Made once, inactive, from the current hero's ragdoll template; none without either.
    Engine::SceneObject* PlayerRagdoll();
    // A hidden ragdoll made from the template. It is created switched on, so that its joints keep the
    // template's rest pose whatever pose a fall copies onto it later.
    Engine::SceneObject* MakeRagdollInstance(Engine::SceneObject& ragdollTemplate);
    // The driver seat while the hero drives, the ragdoll's status while he lies, else the hero.
    HitEntity* PlayerAsTarget() const;
    bool PlayerIsDefault() const { return Player.get() == DefaulPlayer.get(); }
    bool IsOriginalPlayer() const { return currPlayerInstance.get() == defaultPlayerInstance.get(); }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;

    Engine::SceneObject* CurrentPlayerInstance() const { return currPlayerInstance.get(); }
    Engine::SceneObject* DefaultPlayerInstance() const { return defaultPlayerInstance.get(); }
    Engine::SceneObject* DefaultRagdollInstance() const { return defaultRagdollInstance.get(); }

    template <class B> static void Describe(B& t) {
        t.Field("PlayerSignlineMask", &PlayerManager::PlayerSignlineMask);
        t.Field("PlayerSignlineRadius", &PlayerManager::PlayerSignlineRadius);
        t.Field("Player", &PlayerManager::Player);
        t.Operation("ResetPlayer", &PlayerManager::ResetPlayer);
    }

private:
    // The hero leaves his car form, his vehicle and his ragdoll before a swap.
    void ReleaseCurrentHero();
    void DestroyCurrentInstance();
    void TakeControllers(const PlayerSetuperHelper& helper);
    static void InitializeHero(PlayerSetuperHelper& helper);
    // What every hero change ends with once the camera follows the new hero.
    void AfterHeroChange();

    static inline PlayerManager* instance_ = nullptr;

    Engine::Ref<Engine::SceneObject> defaultPlayerInstance;
    Engine::Ref<PlayerSetuperHelper> defaultHelper;
    Engine::Ref<Engine::SceneObject> defaultRagdollInstance;
    Engine::Ref<CameraModeInterface> defaulCameraMode;
    Engine::Ref<Engine::SceneObject> currPlayerInstance;
    Engine::Ref<Engine::SceneObject> playerRagdollInstance;
};

} // namespace Game
