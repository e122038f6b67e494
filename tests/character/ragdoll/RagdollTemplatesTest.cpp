// Every humanoid template of the game falls into a ragdoll of its own that physics can hold together and
// that can get up again: checked on the shipped templates, all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/ProjectSettings.h"
#include "character/body/Human.h"
#include "character/body/PlayerSurfaceSensor.h"
#include "character/body/RagdollStatus.h"
#include "character/body/RagdollWakeUper.h"
#include "character/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectCopy.h"
#include "tests/support/Harness.h"

namespace {

using Engine::HumanBone;

// Every template file, as the template store names them ("character/Hero").
std::vector<std::string> AllTemplates() {
    const std::filesystem::path root = std::filesystem::path(VANTAGE_ASSETS_DIR) / "templates";
    std::vector<std::string> names;
    // The path below the root loses its extension and takes forward slashes on every platform:
    // templates/character/Hero.json becomes character/Hero. The order of the files is unspecified,
    // so nothing may depend on it. A missing directory throws, which fails the test rather than
    // leaving it with no templates to check.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(
                std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
    return names;
}

// The colliders a bone's body is made of: its own and those below it up to the next body.
int Colliders(const Engine::SceneObject& bone, bool top = true) {
    // A lower bone with a body of its own ends the search, because its colliders shape that body.
    // `top` exempts the bone the count starts from, which has a body as well. For example, a chest
    // with one capsule, a plain child with a box and a jointed head gives 2.
    if (!top && bone.GetComponent<Engine::Rigidbody>()) return 0;
    int n = 0;
    // Triggers give no solid shape, and only capsules, boxes and spheres are accepted, so a bone
    // that has nothing but another kind of collider counts as 0.
    for (const Engine::Collider* c : bone.GetComponents<Engine::Collider>())
        if (!c->isTrigger &&
            (dynamic_cast<const Engine::CapsuleCollider*>(c) || dynamic_cast<const Engine::BoxCollider*>(c) ||
             dynamic_cast<const Engine::SphereCollider*>(c)))
            ++n;
    for (const Engine::Transform* child : bone.transform().children())
        n += Colliders(child->gameObject(), false);
    return n;
}

void CheckRagdoll(const Game::Human& body, Engine::SceneObject& ragdoll) {
    const int bones = Engine::Layers::NameToLayer("SmallDynamic");
    // A layer name that is not set up gives a negative number; stopping here avoids a misleading
    // layer failure for every bone.
    ASSERT_GE(bones, 0);
    EXPECT_EQ(body.LayerNumber, bones) << "a fall puts the ragdoll's nodes on this layer";

    Engine::Transform* hips = Game::Human::FindHipsBone(ragdoll);
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hips->gameObject().name(), "hips");
    EXPECT_NE(hips->gameObject().GetComponent<Engine::Rigidbody>(), nullptr);

    // `true` takes in inactive nodes too, so a switched-off bone cannot escape the checks.
    const std::vector<Engine::Rigidbody*> bodies = ragdoll.GetComponentsInChildren<Engine::Rigidbody>(true);
    std::set<std::string> names;
    for (Engine::Rigidbody* rb : bodies) {
        Engine::SceneObject& bone = rb->gameObject();
        SCOPED_TRACE(bone.name());
        names.insert(bone.name());
        EXPECT_EQ(bone.layer(), bones);
        EXPECT_GT(rb->mass, 0.f);
        EXPECT_FALSE(rb->isKinematic);
        EXPECT_GE(Colliders(bone), 1) << "a capsule, box or sphere gives the bone its shape";
        // The hips are the root of the joint tree: every other body hangs, directly or through
        // others, on them, and a joint here would tie the ragdoll to something outside it.
        if (&bone.transform() == hips) {
            EXPECT_EQ(bone.GetComponent<Engine::Joint>(), nullptr) << "the hips hold the rest";
            continue;
        }
        // Joined with limits to the body of the bone above it.
        auto* joint = bone.GetComponent<Engine::CharacterJoint>();
        ASSERT_NE(joint, nullptr);
        // The search starts at the bone's parent, so the bone's own body cannot be the answer.
        // Plain nodes in between are passed over: a joint has to lead to the nearest body above,
        // not just to the next node.
        const Engine::Rigidbody* parent =
            bone.transform().parent()->gameObject().GetComponentInParent<Engine::Rigidbody>();
        EXPECT_EQ(joint->connectedBody.get(), parent);
        // The twist needs a range that is not empty and the swings an opening between 0 and 180
        // degrees, both ends excluded; equal twist limits or a swing of 0 would leave the bone no
        // freedom about that axis.
        EXPECT_LT(joint->lowTwistLimit, joint->highTwistLimit);
        EXPECT_GT(joint->swing1Limit, 0.f);
        EXPECT_GT(joint->swing2Limit, 0.f);
        EXPECT_LT(joint->swing1Limit, 180.f);
        EXPECT_LT(joint->swing2Limit, 180.f);
    }
    // The names were gathered from nodes that have a body, so a bone that exists but carries none
    // is reported here as well.
    for (const char* sourced : Game::RagdollStatus::SourcedBonesNames)
        EXPECT_TRUE(names.count(sourced)) << "no body for the bone '" << sourced << "' that takes hits";

    // The get-up needs these bones of the ragdoll's skeleton; a fall copies the model's pose on them.
    const auto* animator = ragdoll.GetComponentInChildren<Engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    const Engine::SceneObject* model = body.rootModel.get();
    ASSERT_NE(model, nullptr);
    const Engine::Animator* modelAnimator = body.GetComponent<Engine::Animator>();
    // The body is const, and the cast only hands its model's root to the lookup below; nothing on
    // the template is changed.
    auto& modelRoot = const_cast<Engine::Transform&>(model->transform());
    for (HumanBone role :
         {HumanBone::Hips, HumanBone::Head, HumanBone::LeftFoot, HumanBone::RightFoot, HumanBone::LeftToes,
          HumanBone::RightToes, HumanBone::Chest, HumanBone::LeftUpperArm, HumanBone::RightUpperArm,
          HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg}) {
        SCOPED_TRACE(Engine::HumanBoneName(role));
        EXPECT_NE(animator->GetBoneTransform(role), nullptr);
        // A model without an Animator is searched with the standard humanoid avatar instead.
        const auto& avatar = modelAnimator ? modelAnimator->avatar() : Engine::Avatar::Humanoid();
        EXPECT_NE(avatar->Find(modelRoot, role), nullptr) << "the model has the bone whose pose it copies";
    }
}

void CheckWakeUper(Engine::SceneObject& wakeUperTemplate) {
    auto* wakeUper = wakeUperTemplate.GetComponent<Game::RagdollWakeUper>();
    ASSERT_NE(wakeUper, nullptr);
    auto* status = wakeUperTemplate.GetComponent<Game::RagdollStatus>();
    ASSERT_NE(status, nullptr);
    EXPECT_NE(status->BoneSource.get(), nullptr) << "without it the bones after the chest take no hits";
    // With an empty mask the wake-up object's ray could hit nothing.
    EXPECT_NE(wakeUper->RayLayerMask, 0u);
    std::shared_ptr<const Engine::AnimatorController> getUp =
        Engine::AnimatorController::Load(wakeUper->WakeUpAnimController);
    ASSERT_NE(getUp, nullptr);
    // Each get-up lasts as long as the clip its state plays: the hand-back waits that long.
    struct Way {
        const char* parameter;
        float length;
    };
    // One name has to serve twice, as the Bool parameter and as the state in layer 0, and it is
    // paired here with the length field for that way of getting up. Replacing a clip without
    // changing its field fails the last check.
    for (const Way way : {Way{"GetUpFromBack", wakeUper->WakeUpFromBackAnimationLength},
                          Way{"GetUpFromChest", wakeUper->WakeUpFromChestAnimLength}}) {
        SCOPED_TRACE(way.parameter);
        const int parameter = getUp->FindParameter(Engine::AnimatorStringToHash(way.parameter));
        // A name that is not found gives a negative index, which the conversion to size_t would
        // turn into a huge one, so the test has to stop before using it.
        ASSERT_GE(parameter, 0);
        EXPECT_EQ(getUp->parameters[static_cast<size_t>(parameter)].type,
                  Engine::AnimatorParameterType::Bool);
        const int state = getUp->FindState(0, Engine::AnimatorStringToHash(way.parameter));
        ASSERT_GE(state, 0);
        const Engine::Motion& motion = getUp->layers[0].states[static_cast<size_t>(state)].motion;
        // With exactly one clip in the state, that clip's length is the length of the get-up; a
        // blend of several would have no single length to compare.
        ASSERT_EQ(motion.children.size(), 1u);
        EXPECT_FLOAT_EQ(getUp->clips[static_cast<size_t>(motion.children[0].clip)]->length, way.length);
    }
}

TEST(RagdollTemplatesTest, EveryHumanoidHasARagdollWithJointedBonesAndAWayToGetUp) {
    Engine::Testing::World w;
    // Types and settings come before the first template: its components are made from the
    // registered types, and the layer checks look up names that the project settings provide.
    Vantage::RegisterAllTypes();
    Vantage::LoadProjectSettings();
    int humanoids = 0;
    for (const std::string& name : AllTemplates()) {
        Engine::SceneObject* root = w.templates().Get(name);
        ASSERT_NE(root, nullptr) << name;
        // A template may hold no humanoid, and is then passed over, or several, each of which is
        // checked with its own ragdoll and wake-up object.
        for (Game::Human* body : root->GetComponentsInChildren<Game::Human>(true)) {
            SCOPED_TRACE(name);
            ++humanoids;
            // A missing ragdoll ends the whole test here, whereas an ASSERT inside the two Check
            // functions leaves only that function and the loop goes on with the next one.
            ASSERT_NE(body->Ragdoll.get(), nullptr);
            // As the game uses it: a copy in the scene, its skeleton description read.
            CheckRagdoll(*body, *Engine::Instantiate(w.scene(), *body->Ragdoll));
            ASSERT_NE(body->RagdollWakeUper.get(), nullptr) << "a knocked-down humanoid gets up";
            CheckWakeUper(*body->RagdollWakeUper);
        }
    }
    // Without this the test would also pass if no humanoid had been found at all.
    EXPECT_GE(humanoids, 1) << "the hero at least";
    // Catches trouble that was only logged while templates were loaded or copied and that broke
    // none of the checks above.
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

// What the hero asked of the ragdoll work besides falling: his own steps and splashes, and the surface
// sensor that runs his drowning check while he drives.
TEST(RagdollTemplatesTest, TheHeroPlaysHisOwnStepsAndSplashesAndHisSurfaceSensorKnowsHim) {
    Engine::Testing::World w;
    Vantage::RegisterAllTypes();
    Vantage::LoadProjectSettings();
    Engine::SceneObject* root = w.templates().Get("character/Hero");
    ASSERT_NE(root, nullptr);
    auto* hero = root->GetComponent<Game::Player>();
    ASSERT_NE(hero, nullptr);
    // Both lists must have entries, or the loops below would pass without looking at a single
    // clip.
    ASSERT_FALSE(hero->footsteps.empty());
    ASSERT_FALSE(hero->SwimSplashes.empty());
    // A clip that failed to load is null and counts as length 0, so it fails the check instead of
    // crashing the test.
    for (const auto& clip : hero->footsteps)
        EXPECT_GT(clip ? clip->length() : 0.f, 0.f);
    for (const auto& clip : hero->SwimSplashes)
        EXPECT_GT(clip ? clip->length() : 0.f, 0.f);
    auto* sensor = root->GetComponentInChildren<Game::PlayerSurfaceSensor>(true);
    ASSERT_NE(sensor, nullptr);
    // The sensor sits somewhere below the root, and its reference must lead back to this very
    // Player component, not to another copy.
    EXPECT_EQ(sensor->player.get(), hero);
}

} // namespace
