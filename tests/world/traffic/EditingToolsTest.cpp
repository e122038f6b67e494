// The editing tools: linking nodes by hand, taking placed nodes back, migrating old links, and putting
// light groups on crossings and workpieces. Doing any of it twice never doubles a link or a group.
#include <gtest/gtest.h>

#include <stdexcept>

#include "NodeScene.h"
#include "engine/scene/ObjectCopy.h"
#include "world/TrafficManager.h"
#include "world/traffic/RoadMapPreprocessor.h"
#include "world/traffic/TrafficLight.h"
#include "world/traffic/tools/NodeHelper.h"
#include "world/traffic/tools/TrafficLightsGenerator.h"
#include "world/traffic/tools/TrafficNodeClick.h"
#include "world/traffic/tools/TrafficPointClick.h"

namespace {

using Engine::Vector3;
using Game::Traffic::NodeHelper;
using Game::Traffic::TrafficLight;
using Game::Traffic::TrafficLightsGenerator;
using Game::Traffic::TrafficNodeClick;
using Game::Traffic::TrafficPointClick;
using TrafficTest::Node;
using TrafficTest::NodeLink;
using TrafficTest::NodeScene;

// The reference saves the tests from writing s.w. It has to be declared after the scene, because
// members are built in order of declaration and it binds to a part of that scene.
class Tools : public ::testing::Test {
protected:
    NodeScene s;
    Engine::Testing::World& w = s.w;
};

TEST_F(Tools, LinkingByHandNeedsBothNodesAndNeverAddsALinkTwice) {
    Node* a = s.Add("A", 0, 0);
    Node* b = s.Add("B", 10, 0);
    auto* click = w.Create("Tool")->AddComponent<TrafficNodeClick>();
    click->sourceNode = a;
    click->sourceNodeIsSet = true;
    // With only the source chosen the call adds nothing and leaves the choice alone, so the user
    // can still pick the second node.
    click->CreateLink();
    EXPECT_TRUE(a->NodeLinks.empty());
    EXPECT_TRUE(click->sourceNodeIsSet) << "the choice is kept";

    // A finished call clears both choices, also in the second round where the link already exists.
    // That is why each round sets all the fields again.
    for (int round = 0; round < 2; ++round) {
        click->sourceNode = a;
        click->sourceNodeIsSet = true;
        click->linkedNode = b;
        click->linkedNodeIsSet = true;
        click->newLink.SpacerLineWidth = 2;
        click->CreateLink();
        EXPECT_FALSE(click->sourceNodeIsSet || click->linkedNodeIsSet);
        EXPECT_EQ(click->sourceNode.get(), nullptr);
    }
    ASSERT_EQ(a->NodeLinks.size(), 1u);
    EXPECT_EQ(a->NodeLinks[0].Link.get(), b);
    EXPECT_FLOAT_EQ(a->NodeLinks[0].SpacerLineWidth, 2);
    EXPECT_TRUE(b->NodeLinks.empty()) << "one way: curing mirrors it";
    EXPECT_TRUE(w.log.Contains("New link added in: A to: B"));

    // Curing the linked pair twice leaves one link each way.
    auto* pre = w.Create("Preprocessor")->AddComponent<Game::Traffic::RoadMapPreprocessor>();
    // The hand-made link runs only from a to b. The first curing adds the way back, and the second
    // finds both and adds nothing.
    pre->CureNodes({a, b});
    pre->CureNodes({a, b});
    EXPECT_EQ(a->NodeLinks.size(), 1u);
    EXPECT_EQ(b->NodeLinks.size(), 1u);

    click->sourceNode = b;
    click->sourceNodeIsSet = true;
    click->DeleteLink();
    EXPECT_TRUE(b->NodeLinks.empty());
    EXPECT_TRUE(w.log.Contains("Last link in: Bwas been deleted."));
    // The source node is not set again: deleting keeps the choice, unlike creating. The second
    // call therefore still names B, whose list is now empty.
    click->DeleteLink();
    EXPECT_TRUE(w.log.Contains("B don't have links."));
}

TEST_F(Tools, FindLinkGivesTheLastEntryNamingTheNode) {
    Node* a = s.Add("A", 0, 0);
    Node* b = s.Add("B", 10, 0);
    // Node b is listed twice with widths 1 and 3, so the width tells which entry was found: the
    // search gives the later one. A null node matches none of these entries.
    std::vector<NodeLink> links{{b, 1}, {a, 2}, {b, 3}};
    ASSERT_NE(NodeHelper::FindLink(links, b), nullptr);
    EXPECT_FLOAT_EQ(NodeHelper::FindLink(links, b)->SpacerLineWidth, 3);
    EXPECT_EQ(NodeHelper::FindLink(links, nullptr), nullptr);
}

TEST_F(Tools, TakingBackThePlacedNodesMovesTheLastOneBack) {
    // Asked for before the scene has such a tool, the lookup gives null and logs an error, and it
    // does not throw.
    EXPECT_EQ(TrafficPointClick::Instance(), nullptr);
    EXPECT_TRUE(
        w.log.Contains("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене", Engine::LogLevel::Error));

    auto* tool = w.Create("Placing")->AddComponent<TrafficPointClick>();
    EXPECT_EQ(TrafficPointClick::Instance(), tool);
    tool->CtrlZ(); // nothing placed
    Engine::SceneObject* vehicles = w.Create("VehicleNodes");
    Node* first = s.Add("Road 1", 0, 0, vehicles);
    // The placed objects are kept in order as the list to undo, and CarsNode is the node placed
    // last. The test fills both by hand in place of clicks.
    tool->tmpArray.push_back(&first->gameObject());
    tool->CarsNode = first;
    tool->CtrlZ();
    EXPECT_TRUE(tool->tmpArray.empty());
    EXPECT_EQ(tool->CarsNode.get(), nullptr) << "the only node went, and nothing took its place";

    Node* a = s.Add("Road 2", 0, 0, vehicles);
    Node* b = s.Add("Road 3", 10, 0, vehicles);
    NodeScene::Link(a, b);
    tool->tmpArray = {&a->gameObject(), &b->gameObject()};
    tool->CarsNode = b;
    // Only the list of the last node is emptied. The link from a to b stays, so the clearing works
    // on one side only.
    tool->ClearLastLinks();
    EXPECT_TRUE(b->NodeLinks.empty());
    EXPECT_EQ(a->NodeLinks.size(), 1u);
    // Undoing removes the last object from the list and from the scene and makes the one before it
    // current. The lookup below comes with no frame between, so the object must be gone at once.
    tool->CtrlZ();
    EXPECT_EQ(tool->CarsNode.get(), a);
    EXPECT_EQ(w.scene().Find("VehicleNodes/Road 3"), nullptr);
}

TEST_F(Tools, MigratingOldLinksTwiceAddsEachOnce) {
    Engine::SceneObject* manager = w.Create("Traffic");
    manager->AddComponent<Game::Traffic::TrafficManager>();
    Node* a = s.Add("A", 0, 0, manager);
    Node* b = s.Add("B", 10, 0, manager);
    Node* c = s.Add("C", 0, 10, manager);
    // The old list names b and c, while the new list already holds c. Migration keeps c where it
    // is and appends b, giving c, b; the second run finds both and adds nothing.
    a->Links = {b, c};
    NodeScene::LinkOneWay(a, c); // already linked by hand
    auto& traffic = *manager->GetComponent<Game::Traffic::TrafficManager>();
    traffic.ProblemFixer();
    traffic.ProblemFixer();
    EXPECT_EQ(NodeScene::Targets(a), (std::vector<Node*>{c, b}));
}

// A crossing's group template: one light per direction of travel.
Engine::SceneObject* LightPack(Engine::Testing::World& w, const std::string& name) {
    // The last part of the template's name matters, since it turns up in the names of the
    // generated groups. The light sits on a child and not on the root.
    return w.templates().Add("test/" + name, [](Engine::SceneObject& root) {
        root.scene().CreateObject("Along Z", &root)->AddComponent<TrafficLight>();
    });
}

// Two crossings lie 100 units apart, one with three roads and one with four. Each arm is linked to
// its centre alone, so it has a single road and must not get a group.
class Generator : public Tools {
protected:
    Generator() {
        vehicles = w.Create("VehicleNodes");
        Node* centre3 = s.Add("T", 0, 0, vehicles);
        for (Vector3 at : {Vector3(-20, 0, 0), Vector3(20, 0, 0), Vector3(0, 0, 20)})
            NodeScene::Link(centre3, s.Add("Arm", at.x, at.z, vehicles));
        Node* centre4 = s.Add("Cross", 100, 0, vehicles);
        for (Vector3 at : {Vector3(80, 0, 0), Vector3(120, 0, 0), Vector3(100, 0, 20), Vector3(100, 0, -20)})
            NodeScene::Link(centre4, s.Add("Arm", at.x, at.z, vehicles));
        generator = w.Create("Lights Tool")->AddComponent<TrafficLightsGenerator>();
        generator->TripleTrafficLights = LightPack(w, "Triple");
        generator->FourthTrafficLights = LightPack(w, "Fourth");
    }
    std::vector<std::string> Groups() {
        std::vector<std::string> names;
        // Before the first generation there is no container, and the list is simply empty.
        // Otherwise the names come in the order of the children, which the tests compare as well.
        Engine::SceneObject* container = w.scene().Find("Traffic Lights");
        if (!container) return names;
        for (Engine::Transform* t : container->transform().children())
            names.push_back(t->gameObject().name());
        return names;
    }
    Engine::SceneObject* vehicles = nullptr;
    TrafficLightsGenerator* generator = nullptr;
};

TEST_F(Generator, EachCrossingGetsTheGroupForItsRoadsAndGeneratingAgainReplacesThem) {
    EXPECT_THROW(
        {
            try {
                // The container of nodes is not set yet. The inner catch checks the message and
                // throws again, because the outer check needs to see the exception to confirm its
                // type.
                generator->GenerateTrafficLightsPacks();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Vehicle nodes container not found!");
                throw;
            }
        },
        std::runtime_error);
    generator->VehicleNodesContainer = vehicles;
    // The second round must replace the groups of the first; if it added to them, the list would
    // hold four names. Each name joins the crossing, the template and the clone suffix.
    for (int round = 0; round < 2; ++round) {
        generator->GenerateTrafficLightsPacks();
        EXPECT_EQ(Groups(), (std::vector<std::string>{"T_Triple(Clone)", "Cross_Fourth(Clone)"}));
    }
    Engine::SceneObject* cross = w.scene().Find("Traffic Lights/Cross_Fourth(Clone)");
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->transform().position(), Vector3(100, 0, 0));
}

TEST_F(Generator, WorkpiecesGetConfiguredGroupsInAlternatingPhaseAlignedToThem) {
    generator->WorkpieceName = "Light Spot";
    generator->ConfigurateWorkpiecePrefab =
        w.templates().Add("test/Configured", [](Engine::SceneObject& root) {
            root.AddComponent<TrafficLight>();
            // The anchor sits 2 units off the root and is turned by 90 degrees. A group is right
            // when its anchor, not its root, lies on the workpiece: for the first spot the group
            // itself has to be turned by -90 degrees.
            Engine::SceneObject* anchor = root.scene().CreateObject("Light Spot", &root);
            anchor->transform().SetLocalPosition(Vector3(2, 0, 0));
            anchor->transform().SetLocalRotation(Engine::Math::Euler(0, 90, 0));
        });
    const Vector3 spots[] = {{10, 0, 0}, {0, 0, 30}, {-5, 0, -5}};
    for (size_t i = 0; i < 3; ++i) {
        Engine::SceneObject* spot = w.Create("Light Spot");
        spot->transform().SetPositionAndRotation(spots[i],
                                                 Engine::Math::Euler(0, 45.f * static_cast<float>(i), 0));
    }
    // The first round switches the workpieces off, so the second one has to find inactive objects
    // too and still end up with three groups.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        generator->GenerateTrafficLightsOnWorkpiece();
        Engine::SceneObject* container = w.scene().Find("Traffic Lights");
        ASSERT_NE(container, nullptr);
        ASSERT_EQ(container->transform().childCount(), 3) << "workpieces switched off are used again";
        for (size_t i = 0; i < 3; ++i) {
            Engine::SceneObject& group = container->transform().children()[i]->gameObject();
            // The phase alternates in the order of the workpieces: false, true, false.
            EXPECT_EQ(group.GetComponent<TrafficLight>()->RedFirst, i % 2 == 1);
            const Engine::Transform& anchor = *group.transform().Find("Light Spot");
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(anchor.position()[k], spots[i][k], 1e-4f);
            EXPECT_NEAR(Engine::Math::Angle(anchor.rotation(),
                                            Engine::Math::Euler(0, 45.f * static_cast<float>(i), 0)),
                        0, 0.01f);
        }
    }
    int shown = 0;
    // Only root objects are counted. The anchors inside the groups carry the same name, but they
    // lie below the container and must not be mistaken for workpieces.
    for (Engine::SceneObject* o : w.scene().roots())
        shown += o->name() == "Light Spot" && o->activeSelf();
    EXPECT_EQ(shown, 0) << "the workpieces are switched off";
}

TEST_F(Generator, ClearingLinksDropsTheObjectsThatWereDestroyed) {
    Engine::SceneObject* o = w.Create("Group");
    auto* light = o->AddComponent<TrafficLight>();
    Engine::SceneObject* kept = w.Create("Kept", o);
    Engine::SceneObject* gone = w.Create("Gone", o);
    // The object about to be destroyed is listed twice, so clearing must drop every dead entry and
    // not stop after the first. The light stands outside the generator's own container and is
    // reached all the same.
    light->LightAndObjects = {{Game::Traffic::TrafficLightColor::Red, 1, {kept, gone, gone}}};
    w.scene().DestroyImmediate(gone);
    generator->ClearTrafficLightsLinks();
    ASSERT_EQ(light->LightAndObjects[0].Objects.size(), 1u);
    EXPECT_EQ(light->LightAndObjects[0].Objects[0].get(), kept);
}

} // namespace
