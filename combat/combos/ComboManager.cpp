/*
 * Timing and counting run on two paths that share previousKillTime and previousWeapon. Kill events
 * enter ComboCount, which updates both counts and then raises the overall event, followed by the
 * weapon event. OnFrame closes the window once it has run out, clears the counts, hides the meter
 * and otherwise moves the slider. Controllers listening to the events call back into
 * UpdateComboMeter, so the meter shows what a listener asked for, not what was counted. OnStart
 * has to run first, because it fixes the window length and makes the subscriptions.
 */
#include "combat/combos/ComboManager.h"

#include <algorithm>
#include <array>

#include "character/body/HitEntity.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/Player.h"
#include "character/player/PlayerDieManager.h"
#include "combat/ExplodableVehicle.h"
#include "combat/Weapon.h"
#include "combat/WeaponController.h"
#include "core/Settings.h"
#include "core/quality/QualityManager.h"
#include "engine/persist/SettingsStore.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "npc/EntityManager.h"

namespace Game {

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

constexpr std::array<std::string_view, 30> kWeaponNames{
    "SuperKick", "Ability",      "Any",         "None",     "Fists",    "Baton",
    "Bat",       "SmallKnife",   "Crowbar",     "GolfClub", "Knife",    "Axe",
    "Glock",     "Magnum",       "DesertEagle", "Ak74",     "M4A1",     "PKM",
    "Shotgun",   "ShortShotgun", "SPAS",        "Uzi",      "Launcher", "Blaster",
    "Lasergun",  "Railgun",      "FLASH",       "RPG",      "Minigun",  "PlasmaBlades",
};

} // namespace

// Maps an enumeration value to its place in kWeaponNames, whose order must therefore match the
// enumeration. The three lowest values are mapped one by one, and from -1 upwards the index is the
// value plus 4: -1 gives index 3, "None", and 0 gives index 4, "Fists". A value in a gap, such as
// -5, or past the table gives "?".
std::string_view WeaponNameOf(Weapons::WeaponNameList name) {
    const int v = static_cast<int>(name);
    int index = -1;
    if (v == -11) index = 0;
    else if (v == -10) index = 1;
    else if (v == -2) index = 2;
    else if (v >= -1) index = v + 4;
    if (index < 0 || index >= static_cast<int>(kWeaponNames.size())) return "?";
    return kWeaponNames[static_cast<size_t>(index)];
}

// Clears the shared pointer only if it is this object, so destroying a second manager leaves the
// first one registered.
ComboManager::~ComboManager() {
    if (instance_ == this) instance_ = nullptr;
}

ComboManager* ComboManager::Instance() {
    if (!instance_)
        if (Engine::Runtime* rt = Engine::Runtime::Current()) instance_ = rt->scene().FindObjectOfType<ComboManager>();
    return instance_;
}

// The division is between integers and happens before the multiplier: 20 pedestrians and a
// multiplier of 1.5 give 90 / 20 = 4, then 6 seconds. More than 90 pedestrians give 0.
float ComboManager::WindowForPedestrians(int countPedestrians, float mult) {
    if (countPedestrians <= 0) return 0.f;
    return mult * static_cast<float>(90 / countPedestrians);
}

std::string ComboManager::MeterText(int comboMult, std::string_view language) {
    return "X" + std::to_string(comboMult) + (language == "zh" ? " 连击 " : " COMBO ");
}

void ComboManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void ComboManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// The window is copied into maxTimeBetweenKills here, so changing MaxTimeBetweenKills afterwards
// does not alter the running one.
void ComboManager::OnStart() {
    if (DebugLog) Engine::Log::Info("Combo manager started", gameObject().name());
    killSubscription = EntityManager::Instance().PlayerKillEvent.Subscribe([this](HitEntity* e) { ComboCount(e); }, this);
    if (PlayerDieManager* deaths = PlayerDieManager::Instance())
        deathSubscription = deaths->PlayerDiedEvent.Subscribe([this](float t) { OnPlayerDie(t); }, this);
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance()) {
        player = interactions->Player();
        if (Player* hero = player.get()) weaponController = hero->GetComponent<WeaponController>();
    }
    if (AutoCalculateMaxTime)
        MaxTimeBetweenKills = WindowForPedestrians(QualityManager::CountPedestrians(), AutoCalculateMult);
    maxTimeBetweenKills = MaxTimeBetweenKills;
    if (MeterWidgetsSet())
        ShowMeter(false);
    else
        Engine::Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.",
                             gameObject().name());
}

bool ComboManager::HeroInVehicle() const {
    const PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->inVehicle;
}

// With kills by Glock, Glock and Uzi inside the window, the overall count goes 1, 2, 3 and the
// weapon count 1, 2, 1.
void ComboManager::ComboCount(HitEntity* enemy) {
    // A destroyed vehicle neither adds to a combo nor extends its window.
    if (!enemy || dynamic_cast<Weapons::IExplodableVehicle*>(enemy)) return;
    const float now = Now();
    Weapons::WeaponNameList by = Weapons::WeaponNameList::None;
    // The second test lets the first kill after a reset count, however long ago the previous one
    // was.
    if (now - previousKillTime <= maxTimeBetweenKills || previousWeapon == Weapons::WeaponNameList::None) {
        by = enemy->KilledByAbillity;
        // An ability recorded on the victim takes precedence; the weapon in hand is credited only
        // when there is none. The controller is looked up again here in case OnStart found no hero
        // or no controller.
        if (by == Weapons::WeaponNameList::None) {
            if (!weaponController)
                if (Player* hero = player.get()) weaponController = hero->GetComponent<WeaponController>();
            if (const WeaponController* weapons = weaponController.get())
                if (const Weapons::Weapon* current = weapons->CurrentWeapon.get()) by = current->WeaponNameInList;
        }
        ++overallComboInfo.ComboMultiplier;
        overallComboInfo.WeaponNameInList = by;
        overallComboInfo.LastVictim = enemy;
        weaponComboInfo.ComboMultiplier = by == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.WeaponNameInList = by;
        weaponComboInfo.LastVictim = enemy;
    }
    // Stored before the events are raised, so a listener that resets a combo does not have its
    // reset overwritten afterwards.
    previousKillTime = now;
    previousWeapon = by;
    OverallComboEvent(overallComboInfo);
    // In a vehicle the weapon combo is still counted but not announced, so its listeners hear
    // nothing until a kill on foot.
    if (!HeroInVehicle()) WeaponComboEvent(weaponComboInfo);
    if (DebugLog) {
        const std::string victim = enemy->gameObject().name();
        Engine::Log::Info(victim + " killed. X" + std::to_string(overallComboInfo.ComboMultiplier) +
                              " overallCOMBO by " + std::string(WeaponNameOf(overallComboInfo.WeaponNameInList)),
                          gameObject().name());
        Engine::Log::Info(victim + " killed. X" + std::to_string(weaponComboInfo.ComboMultiplier) +
                              " weaponCOMBO by " + std::string(WeaponNameOf(weaponComboInfo.WeaponNameInList)),
                          gameObject().name());
    }
}

void ComboManager::OnPlayerDie(float) { ResetAllCombos(); }

void ComboManager::OnFrame() {
    const float now = Now();
    // This stays true on every frame between combos, so the resets must remain harmless when
    // repeated.
    if (now - previousKillTime > maxTimeBetweenKills) ResetAllCombos();
    const float left = TimeLeft();
    // Returning previousKillTime to 0 marks that no combo is running, which also keeps this branch
    // from running again before the next kill.
    if (left <= 0.001f && previousKillTime != 0.f) {
        UpdateComboMeter(0, {}, true);
        previousKillTime = 0.f;
    }
    // The slider shows the share of the window that is left: one second after a kill in a 4 second
    // window it stands at 0.75. A window of zero length gives 0 instead of a division by zero.
    if (Engine::Slider* slider = ComboMeterSlider.get(); slider && slider->gameObject().activeInHierarchy())
        slider->SetValueWithoutNotify(maxTimeBetweenKills > 0.f ? left / maxTimeBetweenKills : 0.f);
}

float ComboManager::TimeLeft() const {
    // Without a running combo there is no window to run out.
    if (previousKillTime == 0.f) return 0.f;
    return std::max(0.f, previousKillTime + maxTimeBetweenKills - Now());
}

float ComboManager::KillingDellay() const { return Now() - previousKillTime; }

void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, {}, true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

// Leaves the overall count alone, but clearing previousWeapon makes the next kill start the weapon
// combo at 1.
void ComboManager::ResetWeaponCombo() {
    previousWeapon = Weapons::WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = Weapons::WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    previousWeapon = Weapons::WeaponNameList::None;
    overallComboInfo.WeaponNameInList = Weapons::WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
}

bool ComboManager::MeterWidgetsSet() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }

// Compares each widget's own state first, so the repeated hiding between combos does not switch
// objects that are already off.
void ComboManager::ShowMeter(bool show) {
    if (Engine::SceneObject* panel = ComboPanel.get(); panel && panel->activeSelf() != show) panel->SetActive(show);
    if (Engine::Text* text = ComboMeterText.get(); text && text->gameObject().activeSelf() != show)
        text->gameObject().SetActive(show);
    if (Engine::Slider* slider = ComboMeterSlider.get(); slider && slider->gameObject().activeSelf() != show)
        slider->gameObject().SetActive(show);
}

bool ComboManager::MeterShown() const {
    const Engine::SceneObject* panel = ComboPanel.get();
    return panel && panel->activeInHierarchy();
}

// Does nothing unless all three widgets are set, which is what makes the unchecked use of
// ComboMeterText below valid.
void ComboManager::UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff) {
    if (!MeterWidgetsSet()) return;
    if (DebugLog) Engine::Log::Info("Обновляю стату на экране.", gameObject().name());
    const float now = Now();
    if (turnOff) {
        ShowMeter(false);
        ComboMeterText->text.clear();
        meterWeaponName.clear();
    } else {
        // When two listeners ask within the cooldown, for instance in the same frame, the first
        // one's text and weapon name stay and the second request is dropped.
        if (now - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
        ShowMeter(true);
        meterWeaponName = weaponName;
        ComboMeterText->text = MeterText(comboMult, Settings().GetString("lang"));
        // Only shown counts are throttled: the hiding that runs every frame between combos would
        // otherwise swallow a kill made later in the same frame.
        previousComboMeterUpdateTime = now;
    }
}

// Without a manager in the scene the object keeps its present parent.
void CombosPlaceholder::OnStart() {
    if (ComboManager* manager = ComboManager::Instance())
        transform().SetParent(&manager->transform(), true);
}

} // namespace Game
