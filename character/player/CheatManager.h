#pragma once
// The testers' cheats: experience, health, money and gems, a stamina refill, the marked quest's next task
// and a jump to the map's own mark. The panel is shown only in a development build.
#include "character/player/Player.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/minimap/MiniMap.h"

namespace Game {

class CheatManager : public Engine::Component {
    VANTAGE_COMPONENT("CheatManager")
public:
    // Where the teleport's ray starts above the mark.
    static constexpr float TeleportRayHeight = 1000.f;

    Engine::Ref<Engine::SceneObject> cheatPanel;
    int expForAdd = 1000000;
    int healthForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    Engine::Ref<Game::Player> player;
    Engine::Ref<MiniMap> miniMap;

    ~CheatManager() override;
    // The scene's cheats; none when the scene has none.
    static CheatManager* Instance();

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    void GetWeapon();
    void CompleteTask();
    // Does nothing when the ray below the mark meets nothing, or there is no mark: the hero stays put.
    void Teleport();
    // Whether the last teleport found ground to put the hero on.
    bool LastTeleportHit() const { return lastTeleportHit_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("cheatPanel", &CheatManager::cheatPanel);
        t.Field("expForAdd", &CheatManager::expForAdd);
        t.Field("healthForAdd", &CheatManager::healthForAdd);
        t.Field("moneyForAdd", &CheatManager::moneyForAdd);
        t.Field("GemsForAdd", &CheatManager::GemsForAdd);
        t.Field("player", &CheatManager::player);
        t.Field("miniMap", &CheatManager::miniMap);
        t.Operation("AddExperience", &CheatManager::AddExperience);
        t.Operation("AddHealth", &CheatManager::AddHealth);
        t.Operation("ResetStamina", &CheatManager::ResetStamina);
        t.Operation("AddMoney", &CheatManager::AddMoney);
        t.Operation("AddGems", &CheatManager::AddGems);
        t.Operation("GetWeapon", &CheatManager::GetWeapon);
        t.Operation("CompleteTask", &CheatManager::CompleteTask);
        t.Operation("Teleport", &CheatManager::Teleport);
    }

private:
    Game::Player* Hero();
    static inline CheatManager* instance_ = nullptr;
    bool found_ = false;
    bool lastTeleportHit_ = false;
};

} // namespace Game
