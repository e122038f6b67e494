#pragma once
// Counts the hero's kills made in quick succession: the overall combo (any kill within the window) and
// the weapon combo (consecutive kills with one weapon or ability). Each kill is announced to the combo
// effect controllers and the quests' combo tasks; they ask it to show its meter on the HUD.
#include <string>
#include <string_view>

#include "combat/combos/BaseComboEffect.h"
#include "combat/combos/ComboInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game {

class HitEntity;
class Player;
class WeaponController;

class ComboManager : public Engine::Component {
    VANTAGE_COMPONENT("ComboManager")
public:
    using BaseComboEffect = Game::BaseComboEffect;
    using ComboDelegate = Engine::Event<const ComboInfo&>;

    bool DebugLog = false;
    // The window when it is not worked out from the pedestrian setting; then the worked-out one.
    float MaxTimeBetweenKills = 3.f;
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1.f;
    Engine::Ref<Engine::SceneObject> ComboPanel;
    Engine::Ref<Engine::Text> ComboMeterText;
    Engine::Ref<Engine::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;
    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;

    ~ComboManager() override;

    // The scene's manager, looked up on first use; none when the scene has none.
    static ComboManager* Instance();

    // The window from the pedestrian-count setting: 90 divided by the count, whole seconds; no
    // pedestrians gives no window rather than a division by zero.
    static float WindowForPedestrians(int countPedestrians, float mult);

    void ComboCount(HitEntity* enemy);
    void OnPlayerDie(float deathTime);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    void UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff);
    float TimeLeft() const;
    float KillingDellay() const;
    float MaxTimeInForce() const { return maxTimeBetweenKills; }
    // The name of the weapon whose combo the meter shows; empty while it is hidden.
    const std::string& MeterWeaponName() const { return meterWeaponName; }
    bool MeterShown() const;

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }

    // The text the meter shows for a multiplier in a language.
    static std::string MeterText(int comboMult, std::string_view language);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &ComboManager::DebugLog);
        t.Field("MaxTimeBetweenKills", &ComboManager::MaxTimeBetweenKills);
        t.Field("AutoCalculateMaxTime", &ComboManager::AutoCalculateMaxTime);
        t.Field("AutoCalculateMult", &ComboManager::AutoCalculateMult);
        t.Field("ComboPanel", &ComboManager::ComboPanel);
        t.Field("ComboMeterText", &ComboManager::ComboMeterText);
        t.Field("ComboMeterSlider", &ComboManager::ComboMeterSlider);
        t.Field("ComboMeterUpdateCooldown", &ComboManager::ComboMeterUpdateCooldown);
        t.Operation("ResetAllCombos", &ComboManager::ResetAllCombos);
    }

private:
    bool MeterWidgetsSet() const;
    void ShowMeter(bool show);
    bool HeroInVehicle() const;

    static inline ComboManager* instance_ = nullptr;

    Engine::Ref<Player> player;
    Engine::Ref<WeaponController> weaponController;
    Weapons::WeaponNameList previousWeapon = Weapons::WeaponNameList::None;
    float maxTimeBetweenKills = 0.f;
    // 0: no combo running.
    float previousKillTime = 0.f;
    float previousComboMeterUpdateTime = 0.f;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
    std::string meterWeaponName;
    Engine::Subscription killSubscription;
    Engine::Subscription deathSubscription;
};

// Hangs combo effect objects authored elsewhere in the scene under the manager.
class CombosPlaceholder : public Engine::Component {
    VANTAGE_COMPONENT("CombosPlaceholder")
public:
    void OnStart() override;
    template <class B> static void Describe(B&) {}
};

// The enumeration's value name, as the logs and the meter's listeners name weapons.
std::string_view WeaponNameOf(Weapons::WeaponNameList name);

} // namespace Game
