/*
 * Pins the reflected shape of the character tools, that is type names, field order and operations,
 * as well as a few defaults and enum numbers. Registration has to run before the types are looked
 * up by name, and each one found is then compared with a table row. A renamed, added or reordered
 * field fails here, so the table changes together with the registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/tools/CharacterToolTypes.h"
#include "character/tools/PlayerSetuperHelper.h"
#include "engine/scene/ComponentType.h"

namespace {

// Keeps registration order, which lets the caller compare order and content with a single vector
// comparison.
std::vector<std::string> FieldNames(const Engine::ComponentType& type) {
    std::vector<std::string> names;
    for (const auto& f : type.fields())
        names.push_back(f.name);
    return names;
}

TEST(CharacterToolTypes, RegistersEachToolWithItsFieldsInOrderAndItsOperations) {
    Game::RegisterCharacterToolTypes();
    struct Case {
        const char* type;
        std::vector<std::string> fields;
        std::vector<const char*> operations;
    } cases[] = {
        {"TestsHelper",
         {"CurrentHitEntity", "dmg", "damage", "CanWakeUp", "ragdoll", "adsReset"},
         {"SetDamage", "ChangeOnRagdoll", "HelpfulAds"}},
        {"PlayerKiller", {"KillButton", "KillKey"}, {"KillPlayer"}},
        {"PlayerSwitchTest", {"NewPlayerPref", "testStart", "testStop"}, {"StartTest", "StopTest"}},
        {"PlayerSetuperHelper",
         {"PlayerScript", "WeaponController", "AnimationController", "Initializer", "CameraModeType",
          "CollisionConfigName", "Rope", "SuperFly", "SuperKick", "TransformationControlsPanels"},
         {}},
    };
    for (const Case& c : cases) {
        const Engine::ComponentType* type = Engine::ComponentType::Find(c.type);
        // A missing type ends the whole test, because the checks below dereference the pointer;
        // later rows are then not examined.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(FieldNames(*type), c.fields) << c.type;
        // The count and the lookups work together: the lookups catch a missing operation, the
        // count catches an extra one. An empty list means the type must have no operations.
        EXPECT_EQ(type->operations().size(), c.operations.size()) << c.type;
        for (const char* op : c.operations)
            EXPECT_NE(type->FindOperation(op), nullptr) << c.type << "." << op;
    }
}

TEST(PlayerSetuperHelper, StartsWithTheDefaultCollisionConfigAndNoAbilities) {
    Game::PlayerSetuperHelper record;
    EXPECT_EQ(record.CollisionConfigName, "Default");
    EXPECT_FALSE(record.Rope || record.SuperFly || record.SuperKick);
    EXPECT_TRUE(record.TransformationControlsPanels.empty());
    // Fixes the underlying numbers of the enumerators, so inserting a value ahead of them is
    // noticed.
    EXPECT_EQ(static_cast<int>(Game::ControlsType::Mech), 12);
    EXPECT_EQ(static_cast<int>(Game::CameraModes::Type::ThirdPersonBig), 12);
}

} // namespace
