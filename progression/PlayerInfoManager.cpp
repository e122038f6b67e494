/*
 * Keeps one bounded item per value type. SetInfoValue and ChangeInfoValue both find the item, move
 * it, offer it to the profile and then tell the listeners. Scene events drive the rest: loading
 * the menu or game scene adds the listeners that total received gems and money, and unloading it
 * drops all listeners and saves. A lookup throws when the type has no item, so OnCreate fills the
 * items before it finishes.
 */
#include "progression/PlayerInfoManager.h"

#include <stdexcept>
#include <utility>

#include "core/NotInitializedError.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/game/UIGame.h"

namespace Game {
namespace {
constexpr const char* kGameScene = "Game";
constexpr const char* kMenuScene = "Menu";

bool HoldsListeners(const std::string& scene) {
    return scene == kGameScene || scene == kMenuScene;
}
} // namespace

const std::vector<PlayerInfoType> PlayerInfoManager::NotClearedInfo = {
    PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney, PlayerInfoType::TotalSpentMoney,
    PlayerInfoType::TotalTimeInGame};

const std::map<PlayerInfoType, PlayerInfoManager::InfoItem>& PlayerInfoManager::ItemDefaultValues() {
    static const std::map<PlayerInfoType, InfoItem> defaults = [] {
        std::map<PlayerInfoType, InfoItem> d;
        d.emplace(PlayerInfoType::VipLvL, InfoItem(0, 0, VipLvLmaxValue, 1.f, 1));
        d.emplace(PlayerInfoType::LvL, InfoItem(1, 1, LevelMaxValue, 1.f, 1));
        // The last argument is the saving threshold: money moved by 999 since the last write isn't
        // yet due for saving, by 1000 it is. The one before is the bonus percent per VIP level, so
        // at VIP 3 a gain of 200 becomes 200 + 200 * 30 / 100 = 260.
        d.emplace(PlayerInfoType::Money, InfoItem(0, 0, MoneyMaxValue, MoneyVipMultipler, 1000));
        d.emplace(PlayerInfoType::Experience, InfoItem(0, 0, UniversalMaxValue, ExpVipMultipler, 1000));
        // The lower bound is negative, so this total may drop below 0, and its multiplier of 0
        // means a VIP bonus would add nothing.
        d.emplace(PlayerInfoType::TotalSpentMoney, InfoItem(0, -UniversalMaxValue, UniversalMaxValue, 0.f, 1000));
        return d;
    }();
    return defaults;
}

std::string PlayerInfoManager::InfoKey(PlayerInfoType type) {
    return std::string(PlayerInfoTypeName(type)) + SavedInfoSubstring;
}

PlayerInfoManager::~PlayerInfoManager() {
    if (instance_ == this) instance_ = nullptr;
}

PlayerInfoManager& PlayerInfoManager::Live() {
    if (!instance_) throw NotInitializedError("PlayerInfoManager");
    return *instance_;
}

const PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) const {
    auto it = InfoItems.find(type);
    if (it == InfoItems.end())
        throw std::out_of_range("PlayerInfoManager: no value of type " + std::to_string(static_cast<int>(type)));
    return it->second;
}

PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) {
    // The const_cast only takes off the const that as_const put on, letting both overloads share
    // one lookup and one error.
    return const_cast<InfoItem&>(std::as_const(*this).Item(type));
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const {
    return Item(type).Value();
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    Item(type).SetValue(value);
    CallChangeEvents(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler) {
    Item(type).ChangeCurrentValue(amount, useVipMultipler);
    CallChangeEvents(type);
}

int PlayerInfoManager::GetAmountWithVipBonus(PlayerInfoType type, int amount) const {
    return Item(type).CalculateAmountWithVipBonus(amount);
}

bool PlayerInfoManager::IsReachedMaximumValue(PlayerInfoType type) const {
    return Item(type).IsReachedMaximumValue();
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType type) const {
    return Item(type).GetMaxValue();
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener,
                                               const Engine::Object* owner) {
    // Indexing makes an empty event for a type heard for the first time.
    infoEvents[type].Add(std::move(listener), owner);
}

void PlayerInfoManager::AddSpendMoney(int money) {
    // A change rather than read-plus-amount, so a huge sum cannot wrap before it is clamped.
    ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money, false);
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type) {
    SaveItemInfoValue(type);
    // The value is read after the save step and straight from the item, so listeners get the
    // clamped result. A type nobody listens to has no entry and raises nothing.
    if (auto it = infoEvents.find(type); it != infoEvents.end()) it->second.Raise(Item(type).Value());
}

void PlayerInfoManager::OnCreate() {
    // A later copy leaves before subscribing or loading anything, so the first manager's values
    // and listeners stay as they are.
    if (instance_ && instance_ != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance_ = this;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime) {
        sceneLoaded_ = runtime->scenes().sceneLoaded.Subscribe(
            [this](const std::string& name) { OnSceneLoaded(name); }, this);
        sceneUnloaded_ = runtime->scenes().sceneUnloaded.Subscribe(
            [this](const std::string& name) { OnSceneUnloaded(name); }, this);
    }
    InitInfoDictionary();
    // The root is kept rather than this object alone, as the manager may sit deeper in a
    // hierarchy. A manager in a scene other than the runtime's current one isn't kept.
    if (runtime && &runtime->scene() == &scene())
        runtime->scenes().KeepAcrossLoads(&transform().root().gameObject());
}

void PlayerInfoManager::OnDestroy() {
    sceneLoaded_.Unsubscribe();
    sceneUnloaded_.Unsubscribe();
    pausePanel_.Unsubscribe();
    // A later copy being destroyed must not unregister the first manager.
    if (instance_ == this) instance_ = nullptr;
}

void PlayerInfoManager::OnSceneLoaded(const std::string& scene) {
    if (!HoldsListeners(scene)) return;
    // The received statistics count what was asked for: after the VIP bonus, before clamping.
    AddOnValueChangedEvent(
        PlayerInfoType::Gems,
        [this](int) {
            // The listener's argument is the new total, so the gain is taken from the item.
            // Spending gives a negative change and is left out of the statistic.
            const int change = Item(PlayerInfoType::Gems).GetLastValueChange();
            if (change > 0) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change, false);
        },
        this);
    AddOnValueChangedEvent(
        PlayerInfoType::Money,
        [this](int) {
            // With money already at its maximum, a gain of 500 leaves the balance alone but still
            // adds 500 here.
            const int change = Item(PlayerInfoType::Money).GetLastValueChange();
            if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change, false);
        },
        this);
    if (scene == kGameScene)
        if (UIGame* screen = UIGame::Instance())
            pausePanel_ = screen->OnPausePanelOpen.Subscribe([this] { OnPausePanelOpen(); }, this);
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& scene) {
    if (!HoldsListeners(scene)) return;
    // The manager outlives the scene and adds its own listeners again on the next load; if the old
    // ones stayed, a gain of 100 would be counted as 200.
    infoEvents.clear();
    SaveAllInfoValues(false);
}

} // namespace Game
