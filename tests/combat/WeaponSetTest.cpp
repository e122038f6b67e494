// The hero's slots: which slot a new weapon goes to, the lock, equipping (also for a while), the loadout
// it writes, turning through the flat list, and the melee damage stat.
#include "character/player/PlayerManager.h"
#include "combat/DialogSlotHelpers.h"
#include "combat/MeleeWeapon.h"
#include "combat/WeaponController.h"
#include "shop/Loadout.h"
#include "shop/ShopDialogPanel.h"
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

using Game::WeaponController;
using Game::Weapons::WeaponSlot;
using Game::Weapons::WeaponSlotTypes;
using Game::Weapons::WeaponTypes;

// The defaults describe an open, empty slot: a null prefab means nothing is in it, and a null
// unlock item means nothing has to be bought first.
WeaponSlot Slot(WeaponSlotTypes type, Game::Weapons::Weapon* prefab = nullptr, Game::Items::GameItem* unlock = nullptr) {
    WeaponSlot slot;
    slot.WeaponSlotType = type;
    slot.WeaponPrefab = prefab;
    slot.BuyToUnlock = unlock;
    return slot;
}

TEST(WeaponSet, ANewWeaponGoesToTheFirstOpenEmptySlotOfItsKind) {
    CombatWorld t;
    auto* unlock = t.w.Create("Unlock")->AddComponent<Game::Items::GameItem>();
    // The ID ties the slot's lock to the shop's record of bought items. Nothing has been bought
    // under 900 when the cases run, so a slot with this item counts as locked.
    unlock->ID = 900;
    Engine::SceneObject* filler = t.w.Create("Filler");
    // A slot counts as taken as soon as it has a weapon prefab; which weapon it is does not matter
    // here.
    auto* filled = filler->AddComponent<Game::Weapons::MeleeWeapon>();
    struct Case {
        const char* name;
        std::vector<WeaponSlot> slots;
        WeaponSlotTypes wanted;
        int expected;
    };
    // Each case gives the slots in order, the kind wanted and the index expected. The first slot
    // that fits wins, so a universal slot at 0 beats an exact match at 1, and -1 means that no
    // slot is open, empty and of a fitting kind.
    const std::vector<Case> cases = {
        {"a matching slot", {Slot(WeaponSlotTypes::None), Slot(WeaponSlotTypes::Main)}, WeaponSlotTypes::Main, 1},
        {"a universal slot first", {Slot(WeaponSlotTypes::Universal), Slot(WeaponSlotTypes::Main)}, WeaponSlotTypes::Main, 0},
        {"a locked slot is skipped", {Slot(WeaponSlotTypes::Main, nullptr, unlock), Slot(WeaponSlotTypes::Main)},
         WeaponSlotTypes::Main, 1},
        {"every fitting slot taken", {Slot(WeaponSlotTypes::Main, filled)}, WeaponSlotTypes::Main, -1},
        {"no slot of the kind", {Slot(WeaponSlotTypes::Additional)}, WeaponSlotTypes::Heavy, -1},
    };
    for (const Case& c : cases) {
        Game::Weapons::WeaponSet set;
        set.Slots = c.slots;
        EXPECT_EQ(set.GetEmptySlotOfTypeInt(c.wanted), c.expected) << c.name;
    }
    // The purchase comes after the loop because it changes the answer for the locked case: the
    // same slots gave 1 before and now give 0. The index 2 below picks that case by its place in
    // the table, so a case inserted before it would break this part.
    Game::Shop::ShopManager::SetBoughtItemValue(900, 1);
    Game::Weapons::WeaponSet set;
    set.Slots = cases[2].slots;
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 0) << "bought, the slot opens";
}

// One weapon is retagged for every case, which shows that the slot kind follows the Type it has at
// the time of the call. The value 42 is no named kind and falls through to Universal instead of
// failing.
TEST(WeaponSet, AWeaponKindMapsToItsSlotKind) {
    struct Case {
        WeaponTypes type;
        WeaponSlotTypes slot;
    };
    CombatWorld t;
    auto* weapon = t.w.Create("W")->AddComponent<Game::Weapons::MeleeWeapon>();
    for (const Case& c : {Case{WeaponTypes::None, WeaponSlotTypes::None}, Case{WeaponTypes::Melee, WeaponSlotTypes::Melee},
                          Case{WeaponTypes::Pistol, WeaponSlotTypes::Additional},
                          Case{WeaponTypes::SMG, WeaponSlotTypes::Additional}, Case{WeaponTypes::Rifle, WeaponSlotTypes::Main},
                          Case{WeaponTypes::Shotgun, WeaponSlotTypes::Main}, Case{WeaponTypes::Heavy, WeaponSlotTypes::Heavy},
                          Case{static_cast<WeaponTypes>(42), WeaponSlotTypes::Universal}}) {
        weapon->Type = c.type;
        EXPECT_EQ(WeaponController::GetTargetSlot(*weapon), c.slot) << static_cast<int>(c.type);
    }
}

// A hero with three slots: 0 holds the fists, 1 is an empty melee slot and 2 an empty additional
// slot, the kind a pistol belongs in. The pistol item has ID 102, the number the loadout checks
// look for.
struct Armoury {
    CombatWorld t;
    WeaponController* weapons = nullptr;
    Engine::SceneObject* fistsTemplate = nullptr;
    Engine::SceneObject* pistolTemplate = nullptr;
    Game::Items::GameItemWeapon* pistolItem = nullptr;

    Armoury() {
        // The current loadout is static and outlives a single test, so each armoury begins with a
        // new one; otherwise a weapon equipped earlier would still be listed.
        Game::Shop::PlayerStoreProfile::CurrentLoadout = Game::Shop::PlayerStoreProfile::NewLoadout();
        fistsTemplate = Template("Fists", false);
        pistolTemplate = Template("Pistol", true);
        Engine::SceneObject* item = t.w.Create("PistolItem");
        pistolItem = item->AddComponent<Game::Items::GameItemWeapon>();
        pistolItem->ID = 102;
        pistolItem->Weapon = pistolTemplate;
        Engine::SceneObject* hero = t.w.Create("Hero");
        // The hero is inactive until its faction and slots are set, and Initialization comes last
        // because it puts the fists from slot 0 in hand.
        hero->SetActive(false);
        hero->AddComponent<Game::HitEntity>()->Faction = Faction::Player;
        weapons = hero->AddComponent<WeaponController>();
        weapons->WeaponSet.Slots = {Slot(WeaponSlotTypes::None, fistsTemplate->GetComponent<Game::Weapons::Weapon>()),
                                    Slot(WeaponSlotTypes::Melee), Slot(WeaponSlotTypes::Additional)};
        hero->SetActive(true);
        weapons->Initialization();
    }
    // Builds an object that stays inactive and serves as a pattern; equipping puts an instance in
    // the slot. The ranged one holds 12 rounds with 24 spare, two different numbers, so a check
    // can tell which of them it was given.
    Engine::SceneObject* Template(const char* name, bool ranged) {
        Engine::SceneObject* o = t.w.Create(name);
        o->SetActive(false);
        if (ranged) {
            auto* gun = o->AddComponent<RangedWeapon>();
            gun->Type = WeaponTypes::Pistol;
            gun->AmmoCartridgeCapacity = 12;
            gun->AmmoOutOfCartridgeCount = 24;
            gun->TracerType = gun->MuzzleFireType = "None";
            t.w.Create("Muzzle", o);
        } else {
            // Fists have the weapon kind None, which maps to the slot kind None used for slot 0.
            o->AddComponent<Game::Weapons::MeleeWeapon>()->Type = WeaponTypes::None;
        }
        return o;
    }
};

// EquipWeapon takes the item, the slot index and whether the loan is temporary, and answers 0 on
// success. The pistol goes straight into the hand here because the hero was holding nothing but
// fists.
TEST(WeaponController, AWeaponEquippedWhileHoldingFistsComesInHandAndIsStored) {
    Armoury a;
    ASSERT_NE(a.weapons->CurrentWeapon.get(), nullptr);
    EXPECT_EQ(a.weapons->CurrentWeapon->Type, WeaponTypes::None) << "the fists";
    EXPECT_EQ(a.weapons->EquipWeapon(*a.pistolItem, 2, false), 0);
    EXPECT_EQ(a.weapons->CurrentWeapon.get(), a.weapons->WeaponSet.Slots[2].WeaponInstance.get());
    EXPECT_EQ(a.weapons->CurrentRangedType(), Game::Weapons::RangedWeaponType::None);
    // The count is the 24 spare rounds, not the 12 in the cartridge.
    EXPECT_EQ(a.weapons->CurrentAmmoCount(), 24);
    // Reading the loadout back from the profile, instead of looking at the one in memory, proves
    // that equipping also saved it.
    auto stored = Game::BaseProfile::ResolveValueWitoutDefault<Game::Shop::Loadout>("Loadout");
    EXPECT_EQ(stored.WeaponInSlot(2), 102);
    a.weapons->UnEquipWeapon(2);
    EXPECT_EQ(a.weapons->CurrentWeapon->Type, WeaponTypes::None);
    stored = Game::BaseProfile::ResolveValueWitoutDefault<Game::Shop::Loadout>("Loadout");
    EXPECT_EQ(stored.WeaponInSlot(2), 0);
    // Emptying a slot stores 0 under its key and keeps the entry, so a reader has to treat 0 as no
    // weapon and not rely on the key being absent.
    EXPECT_EQ(stored.Weapons.count("WeaponSlot2"), 1u);
}

TEST(WeaponController, ATemporaryWeaponIsNotStoredAndNeverRunsDry) {
    Armoury a;
    // Saving first puts a loadout with an empty slot 2 in the profile, so the 0 read back later is
    // a stored value that the temporary weapon left alone.
    Game::Shop::PlayerStoreProfile::SaveLoadout();
    EXPECT_EQ(a.weapons->EquipWeapon(*a.pistolItem, 2, true), 0);
    // The loan does appear in the loadout in memory, while the saved one keeps 0. A full save made
    // during the loan would therefore write the borrowed weapon too.
    EXPECT_EQ(Game::Shop::PlayerStoreProfile::CurrentLoadout.WeaponInSlot(2), 102);
    EXPECT_EQ(Game::BaseProfile::ResolveValueWitoutDefault<Game::Shop::Loadout>("Loadout").WeaponInSlot(2), 0);
    auto* gun = dynamic_cast<RangedWeapon*>(a.weapons->WeaponSet.Slots[2].WeaponInstance.get());
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->IsFiniteAmmo);
}

// The lock stops both ways of changing weapons: equipping answers -1, and choosing a slot leaves
// the same instance in hand.
TEST(WeaponController, ALockedSetChangesNothing) {
    Armoury a;
    a.weapons->LockWeponSet();
    Game::Weapons::Weapon* before = a.weapons->CurrentWeapon.get();
    EXPECT_EQ(a.weapons->EquipWeapon(*a.pistolItem, 2, false), -1);
    a.weapons->ChooseSlot(2);
    EXPECT_EQ(a.weapons->CurrentWeapon.get(), before);
    EXPECT_EQ(a.weapons->EquipWeapon(*a.pistolItem, 7, false), -1) << "outside the slots";
}

TEST(WeaponController, TheFlatListTurnsRoundBothWays) {
    Armoury a;
    std::vector<Game::Weapons::Weapon*> list;
    for (const char* n : {"A", "B", "C"}) {
        auto* w = a.t.w.Create(n)->AddComponent<Game::Weapons::MeleeWeapon>();
        a.weapons->AddWeaponInList(*w);
        list.push_back(w);
    }
    // Adding A again must not lengthen the list, or the turns below would need four steps to come
    // round.
    a.weapons->AddWeaponInList(*list[0]);
    EXPECT_EQ(a.weapons->Weapons.size(), 3u) << "listed once";
    a.weapons->InitWeapon(0);
    // False turns backwards: from index 0 it wraps to 2, the last of three. True then goes forward
    // from 2 and wraps to 0.
    a.weapons->SwitchWeapon(false);
    EXPECT_EQ(a.weapons->CurrentWeapon.get(), list[2]);
    a.weapons->SwitchWeapon(true);
    EXPECT_EQ(a.weapons->CurrentWeapon.get(), list[0]);
    EXPECT_EQ(a.weapons->GetWeapon(std::string("B")), list[1]);
    // A name that is not in the list still yields a weapon instead of null. Here that is A, which
    // is both the first in the list and the one in hand.
    EXPECT_EQ(a.weapons->GetWeapon(std::string("nothing")), list[0]);
}

TEST(WeaponController, AnUnknownPendingAttackIsReported) {
    Armoury a;
    // Building the armoury may have logged lines of its own; clearing them leaves only what
    // InvokedAttack writes when no attack has been set.
    a.t.w.log.Clear();
    a.weapons->InvokedAttack();
    EXPECT_TRUE(a.t.w.log.Contains("Unsupported attack method!"));
    a.weapons->Attack();
    EXPECT_EQ(a.weapons->PendingAttack().AttackMethod, Game::Weapons::AttackMethod::Attack);
}


// A dialog panel that records what its slots asked of it.
struct RecordingPanel : Game::Shop::ShopDialogPanel {
    VANTAGE_COMPONENT("TestRecordingPanel")
public:
    // One list takes the calls from every slot, so it shows their order across slots as well as
    // their number.
    std::vector<std::string> calls;
    bool CheckAvailable(Game::Shop::DialogSlotHelper& slot, Game::Items::GameItem*) override {
        calls.push_back("available " + std::to_string(slot.SlotIndex));
        // The answer about availability also sets BuyFirst as a side effect, and the slot reads it
        // later when clicked. A refresh therefore has to come before the first click.
        slot.BuyFirst = slot.SlotIndex == 2; // the weapon panel marks slots to buy here
        return true;
    }
    std::string GetImage(Game::Shop::DialogSlotHelper& slot) override {
        calls.push_back("image " + std::to_string(slot.SlotIndex));
        // An empty path means that the slot has no item picture, the case in which the icon must
        // be hidden.
        return slot.SlotIndex == 0 ? "" : "icons/pistol.png";
    }
    bool CheckHighlighted(Game::Shop::DialogSlotHelper& slot, Game::Items::GameItem*) override {
        // This query is not recorded, so the expected call lists hold no entry for it.
        return slot.SlotIndex == 1;
    }
    void ProceedSlot(Game::Shop::DialogSlotHelper& slot) override { calls.push_back("place " + std::to_string(slot.SlotIndex)); }
    void BuySlot(Game::Shop::DialogSlotHelper& slot) override { calls.push_back("buy " + std::to_string(slot.SlotIndex)); }
    template <class B> static void Describe(B&) {}
};

TEST(DialogSlots, ThePanelRefreshShowsIconFrameAndWatermarkAndAClickBuysOrPlaces) {
    CombatWorld t;
    auto* panel = t.w.Create("Panel")->AddComponent<RecordingPanel>();
    std::vector<Game::Weapons::DialogWeaponSlotHelper*> slots;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* o = t.w.Create("Slot" + std::to_string(i));
        auto* slot = o->AddComponent<Game::Weapons::DialogWeaponSlotHelper>();
        slot->SlotIndex = i;
        slot->DialogPanel = panel;
        slot->Button = o->AddComponent<Engine::Button>();
        // Starting from false makes the later check meaningful: the refresh must have switched the
        // button on.
        slot->Button->interactable = false;
        slot->ButtonIcon = t.w.Create("Frame", o)->AddComponent<Engine::Image>();
        slot->ItemIcon = t.w.Create("Icon", o)->AddComponent<Engine::Image>();
        slot->WaterMark = t.w.Create("Mark", o);
        // The panel walks this list in order, which fixes the order of the calls expected below.
        panel->DialogHelpers.push_back(slot);
        slots.push_back(slot);
    }
    panel->UpdatePanel(nullptr);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"available 0", "image 0", "available 1", "image 1",
                                                      "available 2", "image 2"}));
    struct Want {
        bool icon, mark;
        Engine::Color frame;
    };
    // Slot 0 has no picture, so its icon is hidden and the watermark shows. Slot 1 has one and is
    // highlighted, so it has no watermark. Slot 2 has a picture but must be bought first, so it
    // shows both.
    const Want want[] = {{false, true, slots[0]->AvailavleColor},
                         {true, false, slots[1]->HighlightedColor},
                         {true, true, slots[2]->AvailavleColor}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(slots[i]->Button->interactable);
        EXPECT_EQ(slots[i]->ItemIcon->gameObject().activeSelf(), want[i].icon);
        EXPECT_EQ(slots[i]->WaterMark->activeSelf(), want[i].mark);
        EXPECT_EQ(slots[i]->ButtonIcon->color, want[i].frame);
    }
    EXPECT_EQ(slots[1]->ItemIcon->spritePath, "icons/pistol.png");
    // Dropping the refresh calls leaves just the two clicks. Slot 1 was not marked for buying and
    // is placed, while slot 2 still carries its mark and is bought.
    panel->calls.clear();
    slots[1]->OnClick();
    slots[2]->OnClick();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"place 1", "buy 2"}));
}

// The slot looks the controller up on every call: it gives null while the player manager has none
// and finds it once the field is set. The address compared is the controller's own slot, not a
// copy, and index 3 is one past the last of three.
TEST(DialogSlots, AWeaponSlotStandsForTheDefaultControllersSlot) {
    Armoury a;
    auto* players = a.t.w.Create("Players")->AddComponent<Game::PlayerManager>();
    auto* slot = a.t.w.Create("DialogSlot")->AddComponent<Game::Weapons::DialogWeaponSlotHelper>();
    slot->SlotIndex = 2;
    EXPECT_EQ(slot->RelatedSlot(), nullptr) << "no hero yet";
    players->DefaultWeaponController = a.weapons;
    EXPECT_EQ(slot->RelatedSlot(), &a.weapons->WeaponSet.Slots[2]);
    slot->SlotIndex = 3;
    EXPECT_EQ(slot->RelatedSlot(), nullptr) << "beyond the hero's slots";
}

} // namespace
} // namespace CombatTest
