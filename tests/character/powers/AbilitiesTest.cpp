// Super-power slots: what a slot change switches and saves, what comes back at the next start, shared
// skins, damaged stored arrays; the super-power items' switches on the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/AnimationController.h"
#include "character/player/PlayerManager.h"
#include "character/powers/PlayerAbilityManager.h"
#include "core/profile/BaseProfile.h"
#include "items/ItemsManager.h"
#include "items/SuperPowerItems.h"
#include "shop/Loadout.h"
#include "tests/support/Harness.h"

namespace {

using Game::PlayerAbilityManager;
using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;

// Shared by all the recording items, so it keeps the order of calls across them. Fresh empties it.
std::vector<std::string> journal;

// Writes its id and does not call the base class, so switching it touches neither skins nor the
// hero.
class RecordingAbility : public Game::Items::GameItemAbility {
public:
    void Enable() override { journal.push_back("on " + std::to_string(ID)); }
    void Disable() override { journal.push_back("off " + std::to_string(ID)); }
};

// Slots, loadout and profile are static and outlive a test, so the fixture clears them before and
// after each one.
class Slots : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before Fresh, which reads the loadout from the profile and would otherwise pick up
        // the previous test's.
        Game::BaseProfile::ResetState();
        Fresh();
        registry = w.Create("Items")->AddComponent<Game::Items::ItemsManager>();
        // Active and passive items have separate rows of slots; the ids 11 to 13 and 21 to 22 keep
        // them apart in the journal.
        for (int id : {11, 12, 13}) Add(id, true);
        for (int id : {21, 22}) Add(id, false);
    }
    void TearDown() override {
        // Runs while the world still exists, so the slots let go of the items before these are
        // destroyed.
        PlayerAbilityManager::Clear();
        PlayerStoreProfile::CurrentLoadout = Loadout{};
        Game::BaseProfile::ResetState();
    }
    RecordingAbility* Add(int id, bool active) {
        auto* a = w.Create("Item " + std::to_string(id), &registry->gameObject())->AddComponent<RecordingAbility>();
        a->ID = id;
        a->IsActive = active;
        return a;
    }
    // The cast is right for ids made by Add alone, since those items are RecordingAbility objects.
    RecordingAbility* Item(int id) { return static_cast<RecordingAbility*>(registry->GetItem(id)); }
    // A new run: empty slots, the loadout as the profile holds it.
    void Fresh() {
        // The items stay in the scene; what carries over to the new run is the stored loadout, or
        // an empty one if nothing was stored.
        PlayerAbilityManager::Clear();
        PlayerStoreProfile::CurrentLoadout =
            Game::BaseProfile::ResolveValue<Loadout>(PlayerStoreProfile::loadoutSavingKey, Loadout{});
        journal.clear();
    }
    // Reads the profile and not CurrentLoadout, so it shows what a restart would find.
    Loadout Stored() const { return Game::BaseProfile::GetValue<Loadout>(PlayerStoreProfile::loadoutSavingKey); }

    Engine::Testing::World w;
    Game::Items::ItemsManager* registry = nullptr;
};

TEST_F(Slots, AnOccupiedSlotIsSwitchedOffBeforeTheNewAbilityAndTheLoadoutFollows) {
    PlayerAbilityManager::AddAbility(*Item(11), 1);
    PlayerAbilityManager::AddAbility(*Item(12), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"on 11", "off 11", "on 12"}));
    // The position in the array is the slot, and 0 marks an empty one: item 12 sits in slot 1 of
    // three.
    EXPECT_EQ(Stored().ActiveSuperpowers, (std::vector<int32_t>{0, 12, 0}));
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(*Item(12)), 1);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(*Item(11)));

    // Slot 4 is the last of the five passive slots; the active row has no such index.
    PlayerAbilityManager::AddAbility(*Item(22), 4);
    EXPECT_EQ(Stored().PasiveSuperpowers, (std::vector<int32_t>{0, 0, 0, 0, 22})) << "passive ones go apart";

    Fresh();
    PlayerAbilityManager::LoadAbilities();
    EXPECT_TRUE(journal.empty()) << "loading switches nothing on";
    PlayerAbilityManager::EnableEbilities();
    // Active slots are switched on before the passive ones, each row in slot order.
    EXPECT_EQ(journal, (std::vector<std::string>{"on 12", "on 22"}));
}

TEST_F(Slots, ARemovedAbilityLeavesItsSlotEmptyAtTheNextStart) {
    PlayerAbilityManager::AddAbility(*Item(13), 0);
    PlayerAbilityManager::RemoveAbility(*Item(13));
    EXPECT_EQ(Stored().ActiveSuperpowers[0], 0);
    journal.clear();
    // This item was never added, so the call has no slot to empty but still has to switch it off.
    PlayerAbilityManager::RemoveAbility(*Item(11));
    EXPECT_EQ(journal, std::vector<std::string>{"off 11"}) << "switched off even when in no slot";

    Fresh();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    EXPECT_TRUE(journal.empty());
    // The answer -1 means that the item is in no slot.
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(*Item(13)), -1);
}

TEST_F(Slots, ASkinStaysWhileAnotherSlottedAbilityBringsIt) {
    auto* suit = w.Create("Suit", &registry->gameObject())->AddComponent<Game::Items::GameItemSkin>();
    Item(11)->RelatedSkins.push_back(suit);
    Item(21)->RelatedSkins.push_back(suit);
    // Both go into slot 0 without pushing each other out, because one is active and the other
    // passive.
    PlayerAbilityManager::AddAbility(*Item(11), 0);
    PlayerAbilityManager::AddAbility(*Item(21), 0);
    // The question leaves the named item itself out: item 11 is still slotted at the last check
    // below, yet the suit may go once item 21 no longer brings it.
    EXPECT_FALSE(PlayerAbilityManager::SkinCanBeRemoved(*suit, *Item(11)));
    PlayerAbilityManager::RemoveAbility(*Item(21));
    EXPECT_TRUE(PlayerAbilityManager::SkinCanBeRemoved(*suit, *Item(11)));
}

TEST_F(Slots, StoredArraysLongerThanTheSlotsAreReadOnlyAsFarAsThereAreSlots) {
    Loadout damaged;
    // Six entries for three active slots and seven for five passive ones. The surplus holds real
    // ids, so reading too far would put "on 12", or a second "on 21", into the journal.
    damaged.ActiveSuperpowers = {11, 0, 13, 12, 12, 12};
    damaged.PasiveSuperpowers = {21, 22, 0, 0, 0, 21, 22};
    Game::BaseProfile::StoreValue(damaged, PlayerStoreProfile::loadoutSavingKey);
    Fresh();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    // The zeros in between are skipped, and items keep the slots they were stored in.
    EXPECT_EQ(journal, (std::vector<std::string>{"on 11", "on 13", "on 21", "on 22"}));
    PlayerAbilityManager::SaveAbilities();
    EXPECT_EQ(Stored().ActiveSuperpowers.size(), 3u) << "saved back in its proper size";
    EXPECT_EQ(Stored().PasiveSuperpowers.size(), 5u);
}

TEST(SuperPowerItems, SwitchTheDefaultHerosPowersAndTheirButtons) {
    Engine::Testing::World w;
    Engine::SceneObject* body = w.Create("Hero");
    auto* anim = body->AddComponent<Game::AnimationController>();
    auto* players = w.Create("Players")->AddComponent<Game::PlayerManager>();
    // Both links are set by hand, to the same controller, since no hero component stands in this
    // scene to supply them.
    players->DefaulAnimationController = anim;
    players->AnimationController = anim;
    Engine::SceneObject* flyButton = w.Create("FlyButton");
    Engine::SceneObject* ropeButton = w.Create("RopeButton");
    // Both buttons start switched off, so finding them active after Enable is the items' doing.
    flyButton->SetActive(false);
    ropeButton->SetActive(false);

    Engine::SceneObject* items = w.Create("Items");
    auto* fly = w.Create("Fly", items)->AddComponent<Game::GameItemFly>();
    fly->FlyButton = flyButton;
    // Neither this item nor the rope for flight has a button, so switching them on also covers a
    // missing one.
    auto* shield = w.Create("Shield", items)->AddComponent<Game::GameItemFly>();
    shield->CollisionInvulnerInFly = true;
    auto* rope = w.Create("Rope", items)->AddComponent<Game::GameItemRope>();
    rope->ShotRopeButton = ropeButton;
    auto* ropeInFlight = w.Create("RopeInFlight", items)->AddComponent<Game::GameItemRope>();
    ropeInFlight->UseInFly = true;
    auto* climb = w.Create("Climb", items)->AddComponent<Game::GameItemWallClimb>();

    // The items are of three different classes, and a braced list needs one element type, hence
    // the casts to the common base.
    for (Game::Items::GameItemAbility* a : {static_cast<Game::Items::GameItemAbility*>(fly), static_cast<Game::Items::GameItemAbility*>(shield),
                                     static_cast<Game::Items::GameItemAbility*>(rope),
                                     static_cast<Game::Items::GameItemAbility*>(ropeInFlight),
                                     static_cast<Game::Items::GameItemAbility*>(climb)})
        a->Enable();
    EXPECT_TRUE(anim->UseSuperFly);
    EXPECT_TRUE(anim->RDCollInvulOnFly);
    EXPECT_TRUE(anim->useRope);
    EXPECT_TRUE(anim->UseRopeWhileFlying);
    EXPECT_TRUE(anim->EnableClimbWalls);
    EXPECT_TRUE(flyButton->activeSelf());
    EXPECT_TRUE(ropeButton->activeSelf());

    // The shield and the rope for flight stay enabled. Flying itself goes off all the same, while
    // the shield's own flag has to survive.
    fly->Disable();
    rope->Disable();
    climb->Disable();
    EXPECT_FALSE(anim->UseSuperFly);
    EXPECT_FALSE(anim->useRope);
    EXPECT_FALSE(anim->EnableClimbWalls);
    EXPECT_FALSE(flyButton->activeSelf());
    EXPECT_FALSE(ropeButton->activeSelf());
    EXPECT_TRUE(anim->RDCollInvulOnFly) << "the upgrade is a slot of its own";
}

} // namespace
