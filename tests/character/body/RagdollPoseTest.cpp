#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/body/RagdollPose.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Harness.h"

namespace {

using Engine::Vector3;

// The per-node step reaches every ragdoll node once, matched or not: a node left out would keep the
// wrong layer, or lie still while the rest of the ragdoll flies off with the hit.
TEST(RagdollPoseTest, EveryRagdollNodeTakesTheStepOnceAndTheMatchedOnesThePose) {
    Engine::Testing::World w;
    Engine::SceneObject* model = w.Create("Model");
    model->transform().SetPosition(Vector3(3, 0, 1));
    Engine::SceneObject* modelHips = w.Create("Hips", model);
    modelHips->transform().SetLocalPosition(Vector3(0, 1, 0));
    modelHips->transform().SetLocalEulerAngles(Vector3(0, 40, 0));
    Engine::SceneObject* modelSpine = w.Create("Spine", modelHips);
    modelSpine->transform().SetLocalPosition(Vector3(0, 0.3f, 0));
    modelSpine->transform().SetLocalEulerAngles(Vector3(20, 0, 0));

    // Its own rig node, its hips named its own way, a namesake spine and a cloth strip the model lacks.
    Engine::SceneObject* ragdoll = w.Create("Ragdoll");
    ragdoll->SetActive(false);
    ragdoll->AddComponent<Engine::Animator>()->avatarBones = {{"Hips", "hips"}};
    Engine::SceneObject* rig = w.Create("metarig", ragdoll);
    rig->transform().SetLocalPosition(Vector3(0, 0.02f, 0));
    Engine::SceneObject* hips = w.Create("hips", rig);
    Engine::SceneObject* spine = w.Create("Spine", hips);
    Engine::SceneObject* cloth = w.Create("Cloth", hips);
    cloth->transform().SetLocalPosition(Vector3(0.1f, 0, 0));
    ragdoll->SetActive(true);

    std::vector<std::string> stepped;
    Game::CopyPoseOntoRagdoll(model->transform(), *ragdoll,
                              [&](Engine::SceneObject& node) { stepped.push_back(node.name()); });

    EXPECT_EQ(stepped, (std::vector<std::string>{"Ragdoll", "metarig", "hips", "Spine", "Cloth"}));
    EXPECT_NEAR(Engine::Math::Distance(ragdoll->transform().position(), Vector3(3, 0, 1)), 0.f, 1e-4f);
    for (auto [node, bone] : {std::pair{hips, modelHips}, std::pair{spine, modelSpine}}) {
        SCOPED_TRACE(node->name());
        EXPECT_NEAR(Engine::Math::Distance(node->transform().position(), bone->transform().position()), 0.f,
                    1e-4f);
        EXPECT_NEAR(Engine::Math::Angle(node->transform().rotation(), bone->transform().rotation()), 0.f,
                    0.05f);
    }
    // Nodes without a counterpart keep their place on their parent.
    EXPECT_EQ(rig->transform().localPosition(), Vector3(0, 0.02f, 0));
    EXPECT_NEAR(Engine::Math::Distance(cloth->transform().localPosition(), Vector3(0.1f, 0, 0)), 0.f, 1e-5f);
}

} // namespace
