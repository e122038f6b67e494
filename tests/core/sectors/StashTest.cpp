// The stash: objects filed by sector follow their sector's activity; the authoring tool's collection.
#include <gtest/gtest.h>

#include "core/sectors/IStashable.h"
#include "core/sectors/StashHelper.h"
#include "core/sectors/StashManager.h"
#include "tests/core/sectors/SectorFixture.h"

namespace SectorTest {
namespace {

using Engine::LogLevel;
using Engine::Vector3;

// A minimal stashable component whose kind each test can set.
class Stashable : public Engine::Component, public Game::IStashable {
    VANTAGE_COMPONENT("SectorTestStashable")
public:
    Game::StashableKind kind = Game::StashableKind::PhysicalProp;
    Game::StashableKind StashKind() const override { return kind; }
};

class StashFixture : public SectorFixture {
protected:
    Game::StashManager* stash = nullptr;

    // The offset from the centre is far below half a sector, so the object surely lies in the
    // given sector.
    Engine::SceneObject* Prop(int sector, const char* name = "Prop") {
        Engine::SceneObject* o = w.Create(name);
        o->transform().SetPosition(Center(sector) + Vector3(10, 2, -10));
        return o;
    }
    // Fills the authored list while the stash object is inactive, so the list is complete before
    // the stash starts. Null entries are allowed.
    void MakeStash(std::vector<Engine::SceneObject*> authored) {
        auto* o = w.Create("Stash");
        o->SetActive(false);
        stash = o->AddComponent<Game::StashManager>();
        for (auto* a : authored)
            stash->ObjectsToManage.emplace_back(a);
        o->SetActive(true);
    }
};

// The viewer starts in 45, so 34 and 35 are active while 64 and 75 are not. On starting, the stash
// files the authored objects by sector, skips the null one, empties the list and sets each
// object's state.
TEST_F(StashFixture, AuthoredObjectsFollowTheirSectors) {
    Make({50, 0, -10}, false);
    Engine::SceneObject* near = Prop(34, "Near");
    Engine::SceneObject* far = Prop(64, "Far");
    Engine::SceneObject* ahead = Prop(75, "Ahead");
    Engine::SceneObject* gone = Prop(35, "Gone");
    MakeStash({near, nullptr, far, ahead, gone});
    w.StepPhysics(1); // the stash starts before the first step
    EXPECT_TRUE(near->activeSelf());
    EXPECT_FALSE(far->activeSelf());
    EXPECT_FALSE(ahead->activeSelf());
    EXPECT_TRUE(stash->ObjectsToManage.empty());
    EXPECT_EQ(stash->ManagedCount(34), 1u);

    // Its sector 35 is among those switched off by the move below, so the stash meets the dead
    // entry there.
    w.scene().Destroy(gone); // a destroyed entry is skipped when its sector goes
    Move({0, 0, 20});
    w.StepPhysics(125); // 45 -> 55 with the look-ahead to 65
    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(far->activeSelf());
    EXPECT_TRUE(ahead->activeSelf());
}

// AddObjectInMap applies the sector's current state at once, without a step: 56 is in the ring
// around 45, 58 is not. Around 48 it is the other way round, as that ring covers columns 7 to 9,
// and a look-ahead towards +x does not bring 56 back.
TEST_F(StashFixture, ObjectsAddedAtRunTimeTakeTheirSectorsState) {
    Make(Center(45), false);
    MakeStash({});
    w.StepPhysics(1);
    Engine::SceneObject* inside = Prop(56);
    Engine::SceneObject* outside = Prop(58);
    stash->AddObjectInMap(inside);
    stash->AddObjectInMap(outside);
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(outside->activeSelf());

    Teleport(Center(48));
    w.StepPhysics(101);
    EXPECT_FALSE(inside->activeSelf());
    EXPECT_TRUE(outside->activeSelf());
}

// An object off the grid is filed under -1 and compared with the viewer's own sector when it is
// added. The state it gets then stays, so two objects in the -1 list can differ, as the last lines
// show.
TEST_F(StashFixture, ObjectsOffTheGridAreActiveOnlyIfTheViewerIsOffItToo) {
    Make(Center(45), false);
    MakeStash({});
    w.StepPhysics(1);
    Engine::SceneObject* lost = w.Create("Lost");
    lost->transform().SetPosition({900, 0, 0});
    w.log.Clear();
    stash->AddObjectInMap(lost);
    EXPECT_FALSE(lost->activeSelf());
    EXPECT_TRUE(w.log.Contains("Out of sector net", LogLevel::Error));
    EXPECT_EQ(stash->ManagedCount(-1), 1u);

    Teleport({-900, 0, 0});
    w.StepPhysics(101);
    EXPECT_FALSE(lost->activeSelf()); // no sector change ever toggles the -1 list
    Engine::SceneObject* lostToo = w.Create("LostToo");
    lostToo->transform().SetPosition({0, 0, 900});
    stash->AddObjectInMap(lostToo);
    EXPECT_TRUE(lostToo->activeSelf());
}

// Existing entries keep their place and null ones are dropped. New objects follow, props below the
// city first, then the other kinds from anywhere in the scene. Inactive objects and disabled
// components are passed over.
TEST_F(StashFixture, AuthoringCollectsPropsBelowTheCityThenTheRestOfTheScene) {
    Make(Center(45), false);
    auto* city = w.Create("City");
    auto kindOf = [&](const char* name, Game::StashableKind kind, Engine::SceneObject* parent) {
        Engine::SceneObject* o = w.Create(name, parent);
        o->AddComponent<Stashable>()->kind = kind;
        return o;
    };
    using K = Game::StashableKind;
    Engine::SceneObject* light = kindOf("Light", K::TrafficLight, nullptr);
    Engine::SceneObject* area = kindOf("Area", K::EffectArea, nullptr);
    Engine::SceneObject* spawner = kindOf("Spawner", K::Respawner, city);
    Engine::SceneObject* propA = kindOf("PropA", K::PhysicalProp, city);
    Engine::SceneObject* propB = kindOf("PropB", K::PhysicalProp, city);
    kindOf("StrayProp", K::PhysicalProp, nullptr);              // not below the city
    kindOf("OffProp", K::PhysicalProp, city)->SetActive(false); // inactive
    kindOf("OffLight", K::TrafficLight, nullptr)->GetComponent<Stashable>()->SetEnabled(false);

    // The object stays inactive, since a starting stash would empty the list that the helper is to
    // extend.
    auto* o = w.Create("Stash");
    o->SetActive(false);
    stash = o->AddComponent<Game::StashManager>();
    auto* helper = o->AddComponent<Game::StashHelper>();
    stash->RootCity = city;
    // PropB and Area are listed already and must not be added twice.
    stash->ObjectsToManage = {propB, nullptr, area};
    helper->UpdateObjects();

    std::vector<Engine::SceneObject*> got;
    for (auto& r : stash->ObjectsToManage)
        got.push_back(r.get());
    // Two kept entries, then the three new ones, which matches the 3, 2 and 5 in the log message.
    EXPECT_EQ(got, (std::vector<Engine::SceneObject*>{propB, area, propA, spawner, light}));
    EXPECT_TRUE(w.log.Contains("Added 3/2 Managing objects found. \nManaging objects: 5", LogLevel::Info));
}

// With no stash in the scene, Instance returns null instead of throwing as the sector manager
// does. After the stash is destroyed it must return null again, not a stale pointer.
TEST_F(StashFixture, InstanceIsFoundInTheSceneOnFirstUse) {
    EXPECT_EQ(Game::StashManager::Instance(), nullptr);
    Make(Center(45), false);
    auto* o = w.Create("Stash");
    o->SetActive(false);
    stash = o->AddComponent<Game::StashManager>();
    o->SetActive(true);
    EXPECT_EQ(Game::StashManager::Instance(), stash);
    w.scene().Destroy(o);
    w.Step();
    EXPECT_EQ(Game::StashManager::Instance(), nullptr);
}

} // namespace
} // namespace SectorTest

#include "core/sectors/SectorTypes.h"

namespace SectorTest {
namespace {

// Loads both managers from the template instead of building them by hand. The types have to be
// registered before the load, and the camera has to exist by then so that the manager finds its
// viewer.
TEST(SectorsTemplate, LoadsIntoAWorkingGridAndStash) {
    Game::RegisterSectorTypes();
    Engine::Testing::World w;
    auto* camera = w.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->transform().SetPosition({50, 0, -50});
    w.Load(Engine::Json::parse(R"({"objects": [{"template": "core/Sectors"}]})"));
    w.Step();
    Game::SectorManager& sectors = Game::SectorManager::Instance();
    EXPECT_EQ(sectors.ViewerSector(), 45);
    EXPECT_EQ(sectors.StartPoint(), Engine::Vector3(-500, 0, -500));
    ASSERT_NE(Game::StashManager::Instance(), nullptr);
    // The template puts both managers on one object.
    EXPECT_EQ(&Game::StashManager::Instance()->gameObject(), &sectors.gameObject());
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace SectorTest
