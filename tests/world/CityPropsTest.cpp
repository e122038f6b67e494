// The city's street props in the real Game scene: every kind is there, standing, off the carriageways,
// and each is switched with its sector by the stash.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/sectors/SectorManager.h"
#include "core/sectors/StashManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "tests/world/CityFixture.h"
#include "world/PseudoDynamicObject.h"

namespace Vantage::Testing {
namespace {

using Game::GlobalComponent::PseudoDynamicObject;

// Walks every object below the loaded city and picks out the props by their PseudoDynamicObject
// component. The first test checks how each prop stands and tallies it by name; the second
// compares its active flag with the sector manager's answer for its position. Neither test moves
// or switches anything.
TEST_F(CityScene, LampPostsBenchesBinsAndSignsStandReadyToBeKnockedLoose) {
    std::map<std::string, int> kinds;
    for (Engine::SceneObject* o : Below(city)) {
        auto* prop = o->GetComponent<PseudoDynamicObject>();
        if (!prop) continue;
        SCOPED_TRACE(o->transform().Path());
        const std::string name = o->name();
        // Cuts the name at its last space, so "Lamp Post 12" counts as "Lamp Post". A name without
        // a space is kept whole, because substr takes npos as "to the end".
        ++kinds[name.substr(0, name.find_last_of(' '))];
        EXPECT_NE(o->GetComponent<Engine::BoxCollider>(), nullptr) << "the kick and the cars meet its own collider";
        EXPECT_EQ(o->GetComponent<Engine::Rigidbody>(), nullptr) << "no physics while it stands";
        const std::string layer = Engine::Layers::LayerToName(o->layer());
        EXPECT_TRUE(layer == "BigDynamic" || layer == "SmallDynamic") << layer;
        const float x = std::abs(o->transform().position().x);
        // abs folds both sides of the avenue into one band: x = -12 fails like 12, while exactly
        // 10 or 17 passes.
        EXPECT_FALSE(x > 10.f && x < 17.f) << "on the avenue's carriageway";
        EXPECT_NEAR(o->transform().position().y, 0.f, 1e-4f) << "its foot on the ground";
        EXPECT_GE(prop->StayImpulse, 100.f);
    }
    for (const char* kind : {"Lamp Post", "Bench", "Bin", "Sign"}) EXPECT_GT(kinds[kind], 0) << kind;
}

TEST_F(CityScene, EveryPropIsSwitchedWithItsSector) {
    Game::StashManager* stash = Game::StashManager::Instance();
    ASSERT_NE(stash, nullptr);
    const Game::SectorManager& sectors = Game::SectorManager::Instance();
    int props = 0, off = 0;
    for (Engine::SceneObject* o : Below(city)) {
        if (!o->GetComponent<PseudoDynamicObject>()) continue;
        SCOPED_TRACE(o->name());
        ++props;
        const int sector = sectors.GetSector(o->transform().position());
        EXPECT_GT(stash->ManagedCount(sector), 0u) << "not in the stash";
        EXPECT_EQ(o->activeSelf(), sectors.IsInActiveSector(o->transform().position()));
        off += o->activeSelf() ? 0 : 1;
    }
    EXPECT_GT(props, 0);
    // Without a prop that is off, the comparison above would hold in a scene where nothing is ever
    // switched.
    EXPECT_GT(off, 0) << "the far end of the avenue starts switched off";
}

} // namespace
} // namespace Vantage::Testing
