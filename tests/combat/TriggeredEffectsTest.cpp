// Effects that follow the hero: rocket-suit flames that burn while he flies and end with their object,
// speed lines that come closer the faster he goes, and the lists a designer picks effect keys from.
#include "character/animation/AnimationController.h"
#include "character/player/PlayerManager.h"
#include "combat/effects/SelectiveStrings.h"
#include "combat/effects/SpeedEffect.h"
#include "combat/effects/TriggerableVFX.h"
#include "combat/effects/VfxKinds.h"
#include "combat/effects/VisualEffectsManager.h"
#include "engine/physics/Rigidbody.h"
#include "tests/combat/CombatFixture.h"

namespace CombatTest {
namespace {

using Game::Weapons::SelectiveStringTagsContainer;
using Game::Weapons::SpeedEffect;
using Game::Weapons::TrailedVFX;
using Game::Weapons::VFXTriggerableOnFly;
using Game::Weapons::VisualEffectsManager;

// One key serves as the effect's type, as the boots' request and as part of the lookup in Live, so
// all three have to stay the same string.
constexpr const char* kBoots = "Trailed_Effect/Item_Effect/Rocket_Suit/Boots_Fire";

// A manager that knows one trailed effect, and a hero's animation controller whose flight events drive it.
struct SuitWorld {
    CombatWorld t;
    VisualEffectsManager* manager = nullptr;
    Game::AnimationController* anim = nullptr;
    SuitWorld() {
        Engine::SceneObject* fire = t.w.Create("BootsFire");
        // The flames are a template: the object stays inactive and the manager is given it as the
        // pattern for this key.
        fire->SetActive(false);
        auto* trailed = fire->AddComponent<TrailedVFX>();
        trailed->EffectType = kBoots;
        auto* pack = t.w.Create("Flames", fire)->AddComponent<Game::Weapons::ParticleSystemsPack>();
        auto* flames = pack->gameObject().AddComponent<Engine::ParticleSystem>();
        // Without this the particles could start by themselves, and IsPlaying would no longer
        // prove that take-off lit them.
        flames->playOnAwake = false;
        pack->ParticleSystems = {flames};
        trailed->ParticleSystemsPacks.emplace_back(pack);
        Engine::SceneObject* m = t.w.Create("Effects");
        m->SetActive(false);
        manager = m->AddComponent<VisualEffectsManager>();
        manager->VisualEffects = {{false, fire}};
        m->SetActive(true);
        anim = t.w.Create("HeroBody")->AddComponent<Game::AnimationController>();
        auto* players = t.w.Create("Players")->AddComponent<Game::PlayerManager>();
        // The boots are never handed the controller directly. This field is the link the fixture
        // provides, so it must be set before Boots() takes the step that starts them.
        players->DefaulAnimationController = anim;
    }
    // The suit's boots: the effect on its own object, started with it.
    VFXTriggerableOnFly* Boots() {
        // The key is set before the step because the effect initialises itself during it; the
        // boots come back ready to react to flight events.
        auto* boots = t.w.Create("Boots")->AddComponent<VFXTriggerableOnFly>();
        boots->VisualEffect = kBoots;
        t.w.Step(1);
        return boots;
    }
    // Finds the effect registered for these boots' own transform. It gives null when none is
    // registered, since a dynamic_cast of null is null again.
    TrailedVFX* Live(VFXTriggerableOnFly& boots) const {
        return dynamic_cast<TrailedVFX*>(
            manager->FindInitedEffect(VisualEffectsManager::GetInitializationKey(kBoots, &boots.transform())));
    }
};

// The flames pointer is taken during the flight and kept, because after landing the lookup no
// longer finds the effect although it still exists and can be asked whether it plays.
TEST(TriggerableEffects, TheBootsBurnFromTakeOffToLanding) {
    SuitWorld s;
    VFXTriggerableOnFly* boots = s.Boots();
    ASSERT_TRUE(boots->IsInitialized());
    EXPECT_EQ(s.Live(*boots), nullptr) << "nothing burns on the ground";
    s.anim->StartSuperFlyEvent();
    TrailedVFX* flames = s.Live(*boots);
    ASSERT_NE(flames, nullptr);
    EXPECT_TRUE(flames->IsPlaying());
    s.anim->StopSuperFlyEvent();
    EXPECT_FALSE(flames->IsPlaying());
    EXPECT_EQ(s.Live(*boots), nullptr) << "the fading trail is no longer the boots' own";
}

TEST(TriggerableEffects, OnceDeinitialisedTheFlightNoLongerLightsThem) {
    SuitWorld s;
    VFXTriggerableOnFly* boots = s.Boots();
    // Others may be on the manager's list as well, so the check compares the size before and after
    // instead of expecting an empty list.
    const size_t registered = s.manager->OnDeinitializationAction.size();
    ASSERT_GE(registered, 1u);
    boots->Deinitialization();
    EXPECT_FALSE(boots->IsInitialized());
    EXPECT_EQ(s.manager->OnDeinitializationAction.size(), registered - 1) << "it leaves the manager's list";
    s.anim->StartSuperFlyEvent();
    EXPECT_EQ(s.Live(*boots), nullptr);

    // Initialised a second time, the boots are back on the manager's list, which is how the
    // manager's own end can reach them.
    boots->Initialization();
    s.manager->Deinitialisation();
    EXPECT_FALSE(boots->IsInitialized()) << "the manager's own end ends it too";
}

// The key is set on the inactive template and the pooled copy takes it over. The suit goes back in
// mid-flight, with no landing event, so the return to the pool alone has to end the effect.
TEST(TriggerableEffects, BootsOnAPooledObjectStopWhenItGoesBack) {
    SuitWorld s;
    Engine::SceneObject* suitTemplate = s.t.w.Create("Suit");
    suitTemplate->SetActive(false);
    suitTemplate->AddComponent<VFXTriggerableOnFly>()->VisualEffect = kBoots;
    Engine::SceneObject* suit = Game::PoolManager::Instance().GetFromPool(*suitTemplate);
    s.t.w.Step(1);
    auto* boots = suit->GetComponent<VFXTriggerableOnFly>();
    ASSERT_TRUE(boots->IsInitialized());
    s.anim->StartSuperFlyEvent();
    Game::PoolManager::Instance().ReturnToPool(suit);
    EXPECT_FALSE(boots->IsInitialized());
}

// Depth runs in a straight line from -8 at speed 5 to -4 at speed 20 and is held at both ends. For
// 12.5 the share is 7.5 / 15 = 0.5, so the depth is -8 + 0.5 * 4 = -6.
TEST(SpeedLines, TheyComeCloserWithSpeedBetweenFiveAndTwenty) {
    SpeedEffect lines;
    struct Case {
        float speed, depth;
    };
    for (const Case c : {Case{0.f, -8.f}, Case{5.f, -8.f}, Case{12.5f, -6.f}, Case{20.f, -4.f}, Case{40.f, -4.f}})
        EXPECT_FLOAT_EQ(lines.DepthForSpeed(c.speed), c.depth) << c.speed << " m/s";
}

TEST(SpeedLines, AFastHerosLinesShakeAroundTheirDepthAndASlowOnesStayBack) {
    CombatWorld t;
    Engine::SceneObject* hero = t.w.Create("Hero");
    auto* body = hero->AddComponent<Engine::Rigidbody>();
    // With gravity off the body keeps exactly the speed it was given, so the depth depends on that
    // number alone.
    body->useGravity = false;
    auto* player = hero->AddComponent<Game::Player>();
    player->rigidbody = body;
    t.w.Create("Players")->AddComponent<Game::PlayerManager>()->Player = player;
    Engine::SceneObject* effect = t.w.Create("SpeedLines");
    auto* speed = effect->AddComponent<SpeedEffect>();
    Engine::SceneObject* line = t.w.Create("Line", effect);
    speed->lines = {line};

    body->SetVelocity(Vector3(0, 0, 30));
    t.w.Step(1);
    EXPECT_FLOAT_EQ(effect->transform().localPosition().z, speed->maxZPos);
    EXPECT_NEAR(line->transform().localPosition().z, speed->lineLocalZPos, speed->deltaZ + 1e-4f);
    // Euler angles may come back as 359 for a roll of -1. DeltaAngle turns that into a signed
    // angle, so the limit works on both sides of zero.
    const float roll = Engine::Math::DeltaAngle(0.f, effect->transform().eulerAngles().z);
    EXPECT_LE(std::fabs(roll), speed->deltaRot + 1e-3f);

    // A speed of 2 lies below the lower bound of 5, so the effect returns fully to its far depth
    // within one step.
    body->SetVelocity(Vector3(0, 0, 2));
    t.w.Step(1);
    EXPECT_FLOAT_EQ(effect->transform().localPosition().z, speed->minZPos);
}

// An unknown list name gives an empty list and not an error. The fixed 46 includes the leading
// None, so adding an effect key means raising both counts here.
TEST(SelectiveStrings, EveryListStartsWithNoneAndTheEffectListHoldsEveryKey) {
    for (const char* name : {"VisualEffect", "WeaponTypeTag", "Phase", "MarkType"}) {
        const auto list = SelectiveStringTagsContainer::Find(name);
        ASSERT_FALSE(list.empty()) << name;
        EXPECT_EQ(list.front(), "None") << name;
    }
    EXPECT_EQ(SelectiveStringTagsContainer::VisualEffect().size(), 46u);
    EXPECT_TRUE(SelectiveStringTagsContainer::Contains("VisualEffect", "Hit_Effect/Sparks"));
    EXPECT_TRUE(SelectiveStringTagsContainer::Contains("Phase", "Smoke/Heavy"));
    EXPECT_FALSE(SelectiveStringTagsContainer::Contains("WeaponTypeTag", "Bat"));
    EXPECT_TRUE(SelectiveStringTagsContainer::Find("Colours").empty());
    EXPECT_EQ(Game::Weapons::SelectiveStringTest::VisualEffectTypeChoices().Choices().size(), 46u);
}

} // namespace
} // namespace CombatTest
