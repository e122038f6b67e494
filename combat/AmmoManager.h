#pragma once
// The hero's reserve ammunition: one shared container per kind that every gun of that kind draws from
// and returns to. A container's amount is stored as the bought amount of its ammunition item in the
// shop's money ledger, so purchases, pickups and shots all meet in one number.
#include <string>
#include <vector>

#include "combat/AmmoService.h"
#include "combat/WeaponTypes.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "items/GameItem.h"


namespace Game::Weapons {

class JointAmmoContainer : public Engine::Component {
    VANTAGE_COMPONENT("JointAmmoContainer")
public:
    Engine::Ref<Items::GameItemAmmo> GameItemAmmo;

    int AmmoCount() const { return ammoCount; }
    void SetAmmoCount(int count) { ammoCount = count; }
    virtual int GetAmmoCount() const { return ammoCount; }
    AmmoTypes Type() const;
    // Writes the amount into the ledger.
    void SaveAmmo();
    // Reads the amount back from the ledger, replacing the one in memory.
    void UpdateAmmo();

    template <class B> static void Describe(B& t) {
        t.Field("GameItemAmmo", &JointAmmoContainer::GameItemAmmo);
        t.Field("ammoCount", &JointAmmoContainer::ammoCount);
    }

protected:
    int ammoCount = 0;
};

// A container whose amount is the hero's stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
    VANTAGE_COMPONENT("EnergyAmmoContainer")
public:
    bool IsPlayer = false;

    int GetAmmoCount() const override;
    void OnCreate() override;

    template <class B> static void Describe(B& t) {
        JointAmmoContainer::Describe(t);
        t.Field("IsPlayer", &EnergyAmmoContainer::IsPlayer);
    }

private:
    Engine::Ref<Engine::Component> staminaOwner; // the hero whose stamina this counts
};

class AmmoManager : public Engine::Component, public IAmmoService {
    VANTAGE_COMPONENT("AmmoManager")
public:
    ~AmmoManager() override;

    // The registered manager, else the scene's first one, kept; may be none.
    static AmmoManager* Instance();

    void Init();
    JointAmmoContainer* GetContainer(AmmoTypes neededType);
    // One stack of the kind, saved at once.
    void AddAmmo(AmmoTypes neededType) override;
    void UpdateAmmo(AmmoTypes neededType);
    // Every container reads its ledger amount again (after the ledger was cleared).
    void UpdateAllAmmo();
    void AddContainer(Items::GameItemAmmo& incAmmoItem);
    void CreateContainer(Items::GameItemAmmo& incAmmoItem);
    const std::vector<Engine::Ref<JointAmmoContainer>>& Containers() const { return ammoContainers; }

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B&) {}

private:
    void EnsureInit() {
        if (!inited) Init();
    }
    // The HUD counter of the gun in hand, when it draws on this kind.
    static void RefreshHeroCounter(AmmoTypes type);

    static inline AmmoManager* instance_ = nullptr;
    std::vector<Engine::Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

} // namespace Game::Weapons
