// A skeleton that names its bones its own way plays the standard clips through its authored avatar.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimWorld.h"
#include "engine/platform/Log.h"

using namespace Engine;
using AnimTest::AnimWorld;
using AnimTest::Clip;
using AnimTest::Json;

namespace {

Json Controller(Json clip) {
    return {{"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Bend"}, {"clip", clip}}}}}}}};
}

// The standard skeleton with its hips and spine renamed, the way a ragdoll rig names them.
Animator& RenamedHumanoid(AnimWorld& world, std::map<std::string, std::string> avatar) {
    SceneObject* body = world.scene().CreateObject("Rig");
    Engine::BuildHumanoidSkeleton(*body);
    body->transform().Find("Hips")->gameObject().SetName("hips");
    body->transform().Find("hips/Spine")->gameObject().SetName("spine");
    // Authored fields are read before the object first becomes active.
    body->SetActive(false);
    auto* a = body->AddComponent<Animator>();
    a->avatarBones = std::move(avatar);
    body->SetActive(true);
    return *a;
}

TEST(Avatar, AuthoredBoneNamesFindTheRolesAndTheStandardClipsPlayOnThem) {
    AnimWorld world;
    Animator& a = RenamedHumanoid(world, {{"Hips", "hips"}, {"Spine", "spine"}});
    EXPECT_EQ(a.GetBoneTransform(HumanBone::Hips), a.transform().Find("hips"));
    // Roles left out keep the standard names.
    EXPECT_EQ(a.GetBoneTransform(HumanBone::Chest), a.transform().Find("hips/spine/Chest"));

    // The clip turns "Hips/Spine" through 90 degrees over a second.
    a.SetController(AnimatorController::FromJson(Controller(Clip("bend", 1, false)), "bend.json"));
    world.Step(60);
    const Transform* spine = a.transform().Find("hips/spine");
    EXPECT_NEAR(Math::Angle(spine->localRotation(), Math::Euler(0, 90, 0)), 0.f, 1.f);
}

TEST(Avatar, AnUnknownRoleIsNamedAndTheRestStands) {
    AnimWorld world;
    LogCapture log;
    Animator& a = RenamedHumanoid(world, {{"Hips", "hips"}, {"Tail", "tail"}});
    EXPECT_TRUE(log.Contains("'Tail' is no bone role", LogLevel::Error));
    EXPECT_EQ(a.GetBoneTransform(HumanBone::Hips), a.transform().Find("hips"));
}

} // namespace
