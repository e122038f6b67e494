/*
 * Checks three scene set-up tools: one builds lines of template instances, one places respawners'
 * templates and one sets renderer flags. Each is a component whose fields are filled in before its
 * methods are called. The respawner and renderer tools first find their targets and then act on
 * the lists they found, so the order of those calls matters. Clearing removes the placed children
 * or empties the lists, and the tests look at the result without stepping a frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/tools/PrefabsSetuper.h"
#include "core/tools/RendererSetuper.h"
#include "core/tools/RespawnerSetuper.h"
#include "core/tools/ToolTypes.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Harness.h"
#include "world/ObjectRespawnerBase.h"

namespace {

// A world with the tool types registered before any test adds them, and two templates whose tags
// tell which one an instance came from.
struct ToolsWorld {
    ToolsWorld() {
        Game::RegisterToolTypes();
        crate = w.templates().Add("tools/Crate", [](Engine::SceneObject& root) { root.SetTag("Crate"); });
        barrel = w.templates().Add("tools/Barrel", [](Engine::SceneObject& root) { root.SetTag("Barrel"); });
    }
    size_t Tagged(const char* tag) { return w.scene().FindObjectsWithTag(tag).size(); }

    Engine::Testing::World w;
    Engine::SceneObject* crate = nullptr;
    Engine::SceneObject* barrel = nullptr;
};

TEST(PrefabsSetuper, BuildsNamedLinesOfInstancesOnTheGridAndClearsThemAll) {
    ToolsWorld t;
    Engine::SceneObject* o = t.w.Create("Grid");
    o->transform().SetPosition({100, 0, 100}); // lines sit at the world origin whatever the parent
    auto* g = o->AddComponent<Game::PrefabsSetuper>();
    g->Prefab = t.crate;
    g->Lines = 2;
    g->Raws = 3;
    g->HorizontalOffset = 5;
    g->VerticalOffset = 10;
    // Taken after the grid object exists, so the difference later is only what the set-up adds.
    const size_t before = t.w.scene().objectCount();

    // The method is reached by its name here, so it must stay registered under this string.
    EXPECT_TRUE(o->SendMessage("SetupPrefs"));

    ASSERT_EQ(o->transform().childCount(), 2);
    ASSERT_EQ(g->spawned.size(), 2u);
    std::set<std::pair<float, float>> spots;
    for (int i = 0; i < 2; ++i) {
        Engine::Transform* line = o->transform().GetChild(i);
        EXPECT_EQ(line->gameObject().name(), "Line" + std::to_string(i));
        EXPECT_EQ(line->position(), Engine::Vector3(0.f));
        ASSERT_EQ(line->childCount(), 3);
        for (int j = 0; j < 3; ++j) {
            Engine::SceneObject& crate = line->GetChild(j)->gameObject();
            EXPECT_TRUE(crate.activeInHierarchy());
            EXPECT_EQ(crate.tag(), "Crate");
            EXPECT_FLOAT_EQ(crate.transform().position().y, 0.f);
            // Collected in a set because the order within a line is not checked; two crates on one
            // spot would leave fewer than six entries.
            spots.insert({crate.transform().position().x, crate.transform().position().z});
        }
    }
    // VerticalOffset spaces the lines along x and HorizontalOffset the crates along z: the last
    // crate of the second line sits at x = 1 * 10, z = 2 * 5.
    EXPECT_EQ(spots,
              (std::set<std::pair<float, float>>{{0, 0}, {0, 5}, {0, 10}, {10, 0}, {10, 5}, {10, 10}}));
    // Two line objects and six crates.
    EXPECT_EQ(t.w.scene().objectCount(), before + 8);

    g->ClearPrefs();
    EXPECT_TRUE(g->spawned.empty());
    EXPECT_EQ(o->transform().childCount(), 0);
    // The count is back at once, with no step in between, so clearing does not wait for the end of
    // a frame.
    EXPECT_EQ(t.w.scene().objectCount(), before);
}

TEST(PrefabsSetuper, UsesTheHolderWhenOneIsSet) {
    ToolsWorld t;
    Engine::SceneObject* holder = t.w.Create("Holder");
    auto* g = t.w.Create("Grid")->AddComponent<Game::PrefabsSetuper>();
    g->Prefab = t.crate;
    g->Holder = holder;
    g->Lines = 1;
    g->Raws = 2;
    g->SetupPrefs();
    // The lines hang under the holder, and the tool's own object stays without children.
    EXPECT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().GetChild(0)->childCount(), 2);
    EXPECT_EQ(g->transform().childCount(), 0);
}

TEST(RespawnerSetuper, PlacesEachRespawnersOwnTemplateElseTheDefaultAndClearsHolders) {
    ToolsWorld t;
    Engine::SceneObject* withOwn = t.w.Create("RespawnerA");
    withOwn->transform().SetPosition({3, 0, 4});
    withOwn->AddComponent<Game::ObjectRespawnerBase>()->ObjectPrefab = t.barrel;
    Engine::SceneObject* plain = t.w.Create("RespawnerB");
    plain->transform().SetPosition({-2, 1, 0});
    // No template of its own, so this one gets the tool's Prefab.
    plain->AddComponent<Game::ObjectRespawnerBase>();
    auto* s = t.w.Create("Setuper")->AddComponent<Game::RespawnerSetuper>();
    s->Prefab = t.crate;

    // Fills Holders, which the set-up then goes through; without this call there would be nothing
    // to place on.
    s->FindRespawnersResolver();
    ASSERT_EQ(s->Holders.size(), 2u);
    s->SetUpResolver();

    ASSERT_EQ(withOwn->transform().childCount(), 1);
    EXPECT_EQ(withOwn->transform().GetChild(0)->gameObject().tag(), "Barrel");
    // The instance takes the respawner's world position, not the origin.
    EXPECT_EQ(withOwn->transform().GetChild(0)->position(), Engine::Vector3(3, 0, 4));
    ASSERT_EQ(plain->transform().childCount(), 1);
    EXPECT_EQ(plain->transform().GetChild(0)->gameObject().tag(), "Crate");

    // No template at all: nothing is placed.
    s->Prefab = nullptr;
    // Both sources have to be empty for this case: the tool's default and the respawner's own
    // template.
    plain->GetComponent<Game::ObjectRespawnerBase>()->ObjectPrefab = nullptr;
    s->Holders = {plain};
    // Removes the crate placed above, which would otherwise still count as a child.
    s->ClearResolver();
    s->SetUpResolver();
    EXPECT_EQ(plain->transform().childCount(), 0);
}

TEST(RespawnerSetuper, ClearLeavesAHolderWithThreeChildrenWithNone) {
    ToolsWorld t;
    Engine::SceneObject* holder = t.w.Create("Holder");
    // Three children catch a walk by rising index that removes as it goes: once child 0 is gone,
    // index 1 is the third child and the second is skipped.
    for (int i = 0; i < 3; ++i)
        t.w.Create("Child", holder);
    auto* s = t.w.Create("Setuper")->AddComponent<Game::RespawnerSetuper>();
    s->Holders = {holder};
    s->ClearResolver();
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(t.w.scene().Find("Holder/Child"), nullptr);
}

TEST(RendererSetuper, FindsEveryRendererAndSwitchesOffTheExtras) {
    ToolsWorld t;
    auto* a = t.w.Create("A")->AddComponent<Engine::MeshRenderer>();
    Engine::SceneObject* hidden = t.w.Create("B");
    auto* b = hidden->AddComponent<Engine::MeshRenderer>();
    // A renderer on an inactive object has to be found too, hence the size of 2 below.
    hidden->SetActive(false);
    auto* s = t.w.Create("Setuper")->AddComponent<Game::RendererSetuper>();

    s->FindResolver();
    ASSERT_EQ(s->Renderers.size(), 2u);
    s->SetUpResolver();
    for (Engine::Renderer* r : {static_cast<Engine::Renderer*>(a), static_cast<Engine::Renderer*>(b)}) {
        EXPECT_FALSE(r->motionVectors);
        EXPECT_FALSE(r->useLightProbes);
        EXPECT_FALSE(r->useReflectionProbes);
        // Shadow casting is not one of the extras and stays on.
        EXPECT_TRUE(r->castShadows);
    }
    s->ClearResolver();
    EXPECT_TRUE(s->Renderers.empty());
}

TEST(RendererSetuper, CollectsTheLevelOfDetailGroupsAndLetsTheirMovingRenderersBeOccluded) {
    ToolsWorld t;
    // Whether a renderer counts as moving is read from its object's isStatic, so that is set here
    // along with the name.
    auto renderer = [&](const char* name, bool isStatic) {
        Engine::SceneObject* o = t.w.Create(name);
        o->isStatic = isStatic;
        return o->AddComponent<Engine::MeshRenderer>();
    };
    Engine::MeshRenderer* high = renderer("High", false);
    Engine::MeshRenderer* low = renderer("Low", true);
    Engine::MeshRenderer* lone = renderer("Lone", false);
    Engine::MeshRenderer* farMesh = renderer("Far", false);
    auto* group = t.w.Create("Group")->AddComponent<Engine::LODGroup>();
    // The null stands for an unfilled slot in a level and must not reach the collected list.
    group->lods = {Engine::LOD{0.5f, {high, nullptr}}, Engine::LOD{0.1f, {low}}};
    // An inactive group is found too, after the first in scene order.
    Engine::SceneObject* far = t.w.Create("FarGroup");
    auto* second = far->AddComponent<Engine::LODGroup>();
    second->lods = {Engine::LOD{0.2f, {farMesh}}};
    far->SetActive(false);
    auto* s = t.w.Create("Setuper")->AddComponent<Game::RendererSetuper>();
    s->DynamicOccludee = false;

    s->FindResolver();
    ASSERT_EQ(s->Lods.size(), 2u);
    EXPECT_EQ(s->Lods[0].get(), group);
    ASSERT_EQ(s->LodedRenderers.size(), 3u) << "the empty slot is left out";
    // The order follows the groups, then their levels, then the slots in each level: high and low
    // from the first group, farMesh from the second.
    EXPECT_EQ(s->LodedRenderers[0].get(), high);
    EXPECT_EQ(s->LodedRenderers[1].get(), low);
    EXPECT_EQ(s->LodedRenderers[2].get(), farMesh);

    // Two rules meet here: DynamicOccludee sets the flag on every renderer found, and group
    // members that are not static are then switched on. The second rule has to win, or high and
    // farMesh would end up false like lone.
    s->SetUpResolver();
    EXPECT_FALSE(lone->allowOcclusionWhenDynamic) << "as DynamicOccludee says";
    EXPECT_TRUE(high->allowOcclusionWhenDynamic) << "moving and in a group";
    EXPECT_FALSE(low->allowOcclusionWhenDynamic) << "static: left as DynamicOccludee set it";
    EXPECT_TRUE(farMesh->allowOcclusionWhenDynamic);

    s->ClearResolver();
    EXPECT_TRUE(s->Lods.empty());
    EXPECT_TRUE(s->LodedRenderers.empty());
}

} // namespace
