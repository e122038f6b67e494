/*
 * Runs the testers' cheats against whichever hero, map and managers exist at the moment of the
 * call. Each cheat fetches its target through an instance accessor or a cached reference and
 * quietly does nothing when that target is absent. The hero and the map are looked up when the
 * component is first enabled and again on demand, so a cheat still works if they appeared later.
 */
#include "character/player/CheatManager.h"

#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "core/tools/DevelopmentBuild.h"
#include "core/utils/GameManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "progression/LevelManager.h"
#include "progression/PlayerInfoManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

namespace {

// Everything but the layer that asks to be left out of ray casts.
constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

} // namespace

CheatManager::~CheatManager() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the
    // registered one reachable.
    if (instance_ == this) instance_ = nullptr;
}

CheatManager* CheatManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current()) instance_ = rt->scene().FindObjectOfType<CheatManager>(true);
    return instance_;
}

void CheatManager::OnCreate() {
    // The first one created keeps the slot; a later one does not replace it.
    if (!instance_) instance_ = this;
    if (Engine::SceneObject* panel = cheatPanel.get()) panel->SetActive(kDevelopmentBuild);
}

void CheatManager::OnEnable() {
    // The search runs on the first enable only. What it misses is found later by Hero() and
    // Teleport(), which repeat the lookup.
    if (found_) return;
    found_ = true;
    if (!player)
        if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
            player = interactions->Player();
    if (!miniMap) miniMap = MiniMap::Instance();
}

void CheatManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Game::Player* CheatManager::Hero() {
    if (!player)
        if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
            player = interactions->Player();
    return player.get();
}

void CheatManager::AddExperience() {
    if (LevelManager* levels = LevelManager::Instance()) levels->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth() {
    if (Game::Player* hero = Hero()) {
        // Maximum and current are both overwritten, so the bar reads full. The raised maximum
        // lasts until Player::UpdateStats sets health up from the stats again.
        hero->Health.Max = static_cast<float>(healthForAdd);
        hero->Health.Current = static_cast<float>(healthForAdd);
    }
}

void CheatManager::ResetStamina() {
    if (Game::Player* hero = Hero()) hero->stats.stamina.Set(hero->stats.stamina.Max);
}

void CheatManager::AddMoney() {
    if (PlayerInfoManager* info = PlayerInfoManager::Instance())
        info->ChangeInfoValue(PlayerInfoType::Money, moneyForAdd);
}

void CheatManager::AddGems() {
    if (PlayerInfoManager* info = PlayerInfoManager::Instance()) info->ChangeInfoValue(PlayerInfoType::Gems, GemsForAdd);
}

void CheatManager::GetWeapon() {
    AddMoney();
}

void CheatManager::CompleteTask() {
    Qwest* marked = GameEventManager::InstanceExists() ? GameEventManager::Instance().MarkedQwest : nullptr;
    BaseTask* current = marked ? marked->GetCurrentTask() : nullptr;
    if (!current) {
        if (GameManager::ShowDebugs) Engine::Log::Info("no marked qwest");
        return;
    }
    marked->MoveToTask(current->NextTask);
}

void CheatManager::Teleport() {
    // Cleared before the early returns, so an attempt without a hero, mark or ground reports false
    // instead of the previous result.
    lastTeleportHit_ = false;
    Game::Player* hero = Hero();
    MiniMap* map = miniMap.get() ? miniMap.get() : MiniMap::Instance();
    Engine::SceneObject* mark = map ? map->UserMark.get() : nullptr;
    if (!hero || !mark) return;
    // Starting high above the mark finds ground that lies above it too: a mark at height 20 casts
    // down from 1020.
    const Engine::Vector3 from = mark->transform().position() + Engine::Math::Up * TeleportRayHeight;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(from, -Engine::Math::Up, hit, Engine::Physics::kInfinity, kDefaultRaycastLayers)) return;
    lastTeleportHit_ = true;
    hero->transform().SetPosition(hit.point);
}

} // namespace Game
