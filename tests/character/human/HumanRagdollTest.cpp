// The ragdoll that replaces the body, its start, its clearing and who may fall into one.
#include "character/body/RagdollDrowning.h"
#include "character/player/PlayerDieManager.h"
#include "engine/animation/Animator.h"
#include "tests/character/human/HumanFixture.h"
#include "vehicles/TransformerForm.h"

namespace HumanTest {
namespace {

// The first argument of ReplaceOnRagdoll says whether the body may get up again, the second
// whether it is drowning.
TEST(HumanRagdollTest, TheRagdollTakesThePoseAndALimitedPushFromTheLastHit) {
    HumanRig r;
    // The template is unrotated, so the turn of 30 degrees shows whether the pose was really
    // copied: without it the dot product below would be about 0.87 instead of 1.
    r.model->transform().Find("Hips")->SetLocalEulerAngles(Vector3(0, 30, 0));
    r.body->LastDamage = 100.f;
    r.body->LastHitVector = Vector3(0, 0, 1);
    r.body->ReplaceOnRagdoll(false, false);

    Engine::SceneObject* ragdoll = r.Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_TRUE(r.KnockedDown());
    EXPECT_TRUE(ragdoll->activeInHierarchy());
    // The 100 is cut to 35 and written back to the body. Both bones then move at 7 along the hit
    // vector, a fifth of the limited value; the full 100 would give 20 at that ratio.
    EXPECT_FLOAT_EQ(r.body->LastDamage, 35.f);
    for (const char* path : {"Hips", "Hips/Spine"}) {
        SCOPED_TRACE(path);
        Engine::Transform* node = ragdoll->transform().Find(path);
        Engine::Transform* source = r.model->transform().Find(path);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(Engine::Math::Distance(node->position(), source->position()), 0.f, 1e-4f);
        EXPECT_NEAR(Engine::Math::Dot(node->forward(), source->forward()), 1.f, 1e-4f);
        // The template leaves its bones on their default layer, so this number must have been
        // assigned during the replacement.
        EXPECT_EQ(node->gameObject().layer(), 12);
        const Vector3 v = node->gameObject().GetComponent<Engine::Rigidbody>()->velocity();
        EXPECT_NEAR(Engine::Math::Distance(v, Vector3(0, 0, 7)), 0.f, 1e-3f);
    }
    // A body that cannot get up gets no wake-up object.
    EXPECT_EQ(ragdoll->GetComponentInChildren<Game::RagdollWakeUper>(true), nullptr);
}

// Clearing drops the body's reference and hides the object but keeps it alive, so the next fall
// has to bring back the very same one.
TEST(HumanRagdollTest, TheHerosOneRagdollIsReusedAndOnlyHiddenWhenCleared) {
    HumanRig r;
    r.body->ReplaceOnRagdoll(true, false);
    Engine::SceneObject* first = r.Ragdoll();
    ASSERT_NE(first, nullptr);
    r.body->ClearCurrentRagdoll();
    EXPECT_EQ(r.Ragdoll(), nullptr);
    EXPECT_FALSE(first->activeSelf());
    // The fall switched the body off and clearing the ragdoll is not relied on to switch it back,
    // so the test does it before the second fall.
    r.body->gameObject().SetActive(true);
    r.body->ReplaceOnRagdoll(true, false);
    EXPECT_EQ(r.Ragdoll(), first);
}

TEST(HumanRagdollTest, DeathByADamageTypeWithASpecialRagdollTakesOneFromThePool) {
    HumanRig r;
    // A lone Hips bone is enough here, since the ragdoll is recognised by its template and not by
    // its shape.
    Engine::SceneObject* burnt = r.w.templates().Add("test/BurntRagdoll", [](Engine::SceneObject& root) {
        root.scene().CreateObject("Hips", &root)->AddComponent<Engine::Rigidbody>();
    });
    auto* deaths = r.w.Create("Deaths")->AddComponent<Game::PlayerDieManager>();
    // Pairs a damage type with a ragdoll template; the killing hit below must carry the same type
    // to get it.
    deaths->RagdolChangers.push_back({Game::DamageType::Explosion, burnt});
    r.body->DestroyTime = 5.f;

    // 500 against a health of 100 kills with one hit, so the replacement runs from inside the
    // death.
    r.body->OnHit(Game::DamageType::Explosion, nullptr, 500.f, Vector3(0.f), Vector3(0, 1, 0));
    ASSERT_TRUE(r.body->IsDead());
    Engine::SceneObject* ragdoll = r.Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(r.pool->PrefabOf(ragdoll), burnt);
    EXPECT_FALSE(r.body->gameObject().activeSelf());
    // The removal time is absolute: the clock at death plus the DestroyTime of 5 s set above.
    EXPECT_NEAR(r.body->DestroyRagdollTimeAt(), static_cast<float>(Engine::Time::time()) + 5.f, 1e-3f);

    // Unlike the reused ragdoll of the test above, this one goes back to the pool, and the body
    // must forget it so that it does not hold an object the pool may hand out again.
    r.body->ClearCurrentRagdoll();
    EXPECT_EQ(r.pool->PrefabOf(ragdoll), nullptr); // back in its pool
    EXPECT_EQ(r.body->specificRagdoll.get(), nullptr);
}

TEST(HumanRagdollTest, ADrowningFallFloatsTheRagdollAtTheSurface) {
    HumanRig r;
    Engine::SceneObject* lake = r.w.Create("Lake");
    lake->SetLayer(Engine::Layers::NameToLayer("Water"));
    // The box spans y = -2 to 8 and so covers the standing body, while the surface is read from
    // the object's own height of 3.
    lake->transform().SetPosition(Vector3(0, 3, 0));
    auto* box = lake->AddComponent<Engine::BoxCollider>();
    box->size = Vector3(10, 10, 10);
    box->isTrigger = true;
    r.sensor->gameObject().AddComponent<Engine::SphereCollider>()->radius = 0.2f;
    // Here the water state must come from the sensor during the steps, because the ragdoll takes
    // its surface height from a real reading.
    r.w.StepPhysics(3);
    ASSERT_TRUE(r.body->IsInWater);

    r.body->ReplaceOnRagdoll(false, true);
    auto* floating = r.Ragdoll()->GetComponent<Game::RagdollDrowning>();
    ASSERT_NE(floating, nullptr);
    EXPECT_FLOAT_EQ(floating->waterHight, 3.f);
    r.body->ClearCurrentRagdoll();
    // Gives a delayed removal one step to take effect.
    r.w.StepPhysics(1);
    // The search includes inactive objects, so hiding the ragdoll would not be enough: the
    // floating component itself has to be gone, or a later fall on land could still float.
    EXPECT_EQ(r.w.scene().FindObjectOfType<Game::RagdollDrowning>(true), nullptr);
}

// Supplies nothing but the current form, which the body reads through the interface.
struct Form : Engine::Component, Game::Vehicle::ITransformerForm {
    VANTAGE_COMPONENT("TestTransformerForm")
public:
    Game::Vehicle::TransformerForm form = Game::Vehicle::TransformerForm::Robot;
    Game::Vehicle::TransformerForm CurrentForm() const override { return form; }
};

TEST(HumanRagdollTest, ATransformerFallsOnlyForGoodAndOnlyAsARobot) {
    using Game::Vehicle::TransformerForm;
    struct Case {
        const char* name;
        bool canWakeUp;
        TransformerForm form;
        bool falls;
    };
    // Both conditions must hold: the fall is for good and the form is Robot. The first two rows
    // each break one of them.
    const Case cases[] = {
        {"may get up", true, TransformerForm::Robot, false},
        {"for good as a car", false, TransformerForm::Car, false},
        {"for good as a robot", false, TransformerForm::Robot, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanRig r;
        r.body->IsTransformer = true;
        auto* form = r.body->gameObject().AddComponent<Form>();
        form->form = c.form;
        // The flag and the interface are set together, as the flag marks the body as a transformer
        // and this tells its form.
        r.body->Transformer = form;
        r.body->ReplaceOnRagdoll(c.canWakeUp, false);
        EXPECT_EQ(r.KnockedDown(), c.falls);
    }
}

TEST(HumanRagdollTest, APushedFallPushesTheHips) {
    HumanRig r;
    // This overload takes a push between the two flags. No damage was recorded beforehand, so the
    // movement measured below comes from the push.
    r.body->ReplaceOnRagdoll(true, Vector3(0, 0, 10), false);
    Engine::Rigidbody* hips =
        r.Ragdoll()->transform().Find("Hips")->gameObject().GetComponent<Engine::Rigidbody>();
    EXPECT_GT(hips->velocity().z, 0.1f);
    // The bones have no joint between them and no step has run, so the spine must still be at rest
    // along z.
    EXPECT_NEAR(r.Ragdoll()
                    ->transform()
                    .Find("Hips/Spine")
                    ->gameObject()
                    .GetComponent<Engine::Rigidbody>()
                    ->velocity()
                    .z,
                0.f, 1e-4f);
}

// Templates name their hips bone as their skeleton does; the avatar's hips role finds it either way.
TEST(HumanRagdollTest, TheHipsAreFoundByTheSkeletonsHipsRoleWhateverTheirName) {
    // Works on a copy, so the renamed bone does not leak into the avatar that Humanoid() hands to
    // other users.
    auto avatar = std::make_shared<Engine::Avatar>(*Engine::Avatar::Humanoid());
    avatar->boneNames[static_cast<int>(Engine::HumanBone::Hips)] = "mixamorig:Hips";
    for (const char* hipsName : {"Hips", "mixamorig:Hips"}) {
        SCOPED_TRACE(hipsName);
        HumanRig r;
        Engine::SceneObject* ragdoll = r.w.Create("Variant");
        // Puts the hips one level deeper, so a look at the root's direct children would miss them.
        Engine::SceneObject* rig = r.w.Create("metarig", ragdoll);
        Engine::SceneObject* hips = r.w.Create(hipsName, rig);
        hips->AddComponent<Engine::Rigidbody>();
        // The plain name must be found without an animator; the other one can be matched just
        // through the avatar that maps the role to it.
        if (std::string(hipsName) != "Hips") ragdoll->AddComponent<Engine::Animator>()->SetAvatar(avatar);
        EXPECT_EQ(Game::Human::FindHipsBone(*ragdoll), &hips->transform());
    }
    // No bone of that role: none, not some other bone.
    HumanRig r;
    Engine::SceneObject* bare = r.w.Create("Bare");
    r.w.Create("Spine", bare);
    EXPECT_EQ(Game::Human::FindHipsBone(*bare), nullptr);
}

// A ragdoll rig names its bones its own way ("hips" under "metarig"); the pose still reaches them.
TEST(HumanRagdollTest, ARagdollNamedItsOwnWayTakesTheModelsPoseByBoneRole) {
    HumanRig r;
    r.model->transform().Find("Hips")->SetLocalEulerAngles(Vector3(0, 40, 0));
    r.model->transform().Find("Hips/Spine")->SetLocalEulerAngles(Vector3(20, 0, 0));
    Engine::SceneObject* ragdoll = r.w.Create("OwnRig");
    ragdoll->SetActive(false);
    // Maps each role to this rig's own bone name. Names differ in case and paths differ by
    // "metarig", so neither a name nor a path match would connect the two skeletons.
    ragdoll->AddComponent<Engine::Animator>()->avatarBones = {{"Hips", "hips"}, {"Spine", "spine"}};
    Engine::SceneObject* rig = r.w.Create("metarig", ragdoll);
    // The small offset makes a plain copy of local positions miss its target. That is why the
    // checks below compare positions and rotations in world space.
    rig->transform().SetLocalPosition(Vector3(0, 0.02f, 0));
    Engine::SceneObject* hips = r.w.Create("hips", rig);
    hips->AddComponent<Engine::Rigidbody>();
    Engine::SceneObject* spine = r.w.Create("spine", hips);
    ragdoll->SetActive(true);

    // Called directly on a prepared object, without the rest of the fall, so the result shows the
    // pose copy alone.
    r.body->CopyTransformRecurse(r.model->transform(), *ragdoll);
    for (auto [node, bone] : {std::pair{hips, "Hips"}, std::pair{spine, "Hips/Spine"}}) {
        SCOPED_TRACE(bone);
        const Engine::Transform* source = r.model->transform().Find(bone);
        EXPECT_NEAR(Engine::Math::Distance(node->transform().position(), source->position()), 0.f, 1e-4f);
        EXPECT_NEAR(Engine::Math::Angle(node->transform().rotation(), source->rotation()), 0.f, 0.05f);
        EXPECT_EQ(node->layer(), r.body->LayerNumber);
    }
    // The rig's own node has no counterpart in the model: it keeps its place on the root.
    EXPECT_EQ(rig->transform().localPosition(), Vector3(0, 0.02f, 0));
    // The layer, unlike the pose, also reaches nodes that have no matching bone.
    EXPECT_EQ(rig->layer(), r.body->LayerNumber);
}

} // namespace
} // namespace HumanTest

namespace HumanTest {
namespace {

TEST(HumanModelTest, TheLastAnimatorBelowTheBodysOwnIsTheModel) {
    HumanRig r;
    Engine::SceneObject& o = r.body->gameObject();
    // Three animators compete: the body's own, which must be skipped, the model's, and that of the
    // cloak, created after the model and therefore last.
    o.AddComponent<Engine::Animator>();
    r.model->AddComponent<Engine::Animator>();
    Engine::SceneObject* cloak = r.w.Create("Cloak", &o);
    cloak->AddComponent<Engine::Animator>();
    // The rig has already set a model; it must be empty for Initialization to search.
    r.body->rootModel = nullptr;
    r.body->Initialization(true);
    EXPECT_EQ(r.body->rootModel.get(), cloak);
    // An authored model is kept.
    r.body->rootModel = r.model;
    // The cloak would win a new search, so keeping the model proves that none took place.
    r.body->Initialization(true);
    EXPECT_EQ(r.body->rootModel.get(), r.model);
}

} // namespace
} // namespace HumanTest
