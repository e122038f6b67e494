// Combo buffs: what each one changes and gives back, the heal and the experience share, the finisher's
// lock, stacks from the multiplier, the end of every buff on getting into a vehicle, and the meter with
// one controller per weapon.
#include "character/animation/AnimationController.h"
#include "combat/combos/RewardComboEffects.h"
#include "combat/combos/StatComboEffects.h"
#include "tests/combat/ComboFixture.h"

namespace ComboTest {
namespace {

using Game::ComboEffectTrigger;
using Game::SpecialWeaponComboController;

// A combo object: a controller (overall unless a weapon is given) and one child per buff.
struct ComboObject {
    // The world creates root and the components on it; this struct only keeps pointers, so it must
    // not be used after its ComboWorld is gone.
    Engine::SceneObject* root = nullptr;
    SpecialWeaponComboController* controller = nullptr;

    // The object is left inactive on purpose: the weapon link and the triggers have to be in place
    // when the controller activates. Call Add for each buff first and Start last. Passing a weapon
    // also turns WeaponDependent on; without one the controller is overall.
    ComboObject(ComboWorld& t, Game::Weapons::Weapon* weapon = nullptr) {
        root = t.w.Create("ComboObject");
        root->SetActive(false);
        controller = root->AddComponent<SpecialWeaponComboController>();
        controller->WeaponDependent = weapon != nullptr;
        controller->LinkedWeapon = weapon;
    }
    // Each buff gets its own child object and its own trigger, so several buffs can share a
    // threshold or differ in it. The caller may still adjust the returned effect before Start.
    template <class E> E* Add(ComboWorld& t, int threshold) {
        E* effect = t.w.Create("Buff", root)->AddComponent<E>();
        controller->comboEffectTriggers.push_back(ComboEffectTrigger{threshold, {effect}});
        return effect;
    }
    void Start(ComboWorld& t) {
        root->SetActive(true);
        // One step lets the components get through their first frame before a test sends combos.
        t.w.Step(1);
    }
};

// The default weapon is the Glock, the same one the tests hold, so a bare Info(n) counts as a
// combo of the held weapon. The victim stays null unless given.
ComboInfo Info(int mult, WeaponNameList weapon = WeaponNameList::Glock, Game::HitEntity* victim = nullptr) {
    ComboInfo info;
    info.ComboMultiplier = mult;
    info.WeaponNameInList = weapon;
    info.LastVictim = victim;
    return info;
}

TEST(SpeedBurstCombo, ThreeStacksOfTenPercentAndBackToTheExactValues) {
    ComboWorld t;
    // Uneven starting values, different for each speed, show that the buff scales what it finds
    // and restores it, and does not fall back to fixed defaults.
    t.anim->SetSpeedMults({1.1f, 0.9f});
    t.anim->SetAirSpeed(7.f);
    t.anim->ClimbingSpeed = 2.5f;
    ComboObject c(t);
    auto* speed = c.Add<Game::SpeedBurstCombo>(t, 1);
    speed->MaxStacks = 3;
    speed->EffectDuration = 2.f;
    c.Start(t);
    // Four combos against a limit of three stacks: the fourth adds nothing, so the factor is 1 + 3
    // x 0.1 = 1.3 and air speed goes from 7 to 9.1.
    for (int i = 1; i <= 4; ++i) c.controller->OnCombo(Info(i));
    EXPECT_EQ(speed->currStacks, 3);
    EXPECT_FLOAT_EQ(t.anim->SpeedMults().x, 1.1f * 1.3f);
    EXPECT_FLOAT_EQ(t.anim->SpeedMults().y, 0.9f * 1.3f);
    EXPECT_FLOAT_EQ(t.anim->AirSpeed(), 7.f * 1.3f);
    EXPECT_FLOAT_EQ(t.anim->ClimbingSpeed, 2.5f * 1.3f);
    t.Wait(2.1f);
    EXPECT_FALSE(speed->IsActive()) << "the duration is over";
    // Compared exactly, not approximately. Dividing by 1.3 again could leave a rounding error that
    // grows with every buff, so the original values have to come back unchanged.
    EXPECT_EQ(t.anim->SpeedMults(), Engine::Vector2(1.1f, 0.9f));
    EXPECT_EQ(t.anim->AirSpeed(), 7.f);
    EXPECT_EQ(t.anim->ClimbingSpeed, 2.5f);
}

TEST(DamageBurstCombo, TheLinkedWeaponHitsHarderPerStackAndBlades) {
    // Runs once with a ranged and once with a melee weapon, since both must gain the same damage.
    for (bool melee : {false, true}) {
        ComboWorld t;
        Game::Weapons::Weapon* weapon = t.Hold(WeaponNameList::Glock, melee);
        weapon->Damage = 40.f;
        ComboObject c(t, weapon);
        auto* damage = c.Add<Game::DamageBurstCombo>(t, 2);
        damage->MaxStacks = 2;
        c.Start(t);
        c.controller->OnCombo(Info(1));
        EXPECT_FLOAT_EQ(weapon->Damage, 40.f) << "below the threshold";
        // Multipliers 2 and 3 both reach the threshold of 2 and give two stacks of 10 percent: 40
        // x 1.2 = 48.
        c.controller->OnCombo(Info(2));
        c.controller->OnCombo(Info(3));
        EXPECT_FLOAT_EQ(weapon->Damage, 48.f) << melee;
        // A multiplier of 4 would pass the threshold, but the Knife is not the linked weapon. As
        // the stacks are already full, the damage stays at 48 either way.
        c.controller->OnCombo(Info(4, WeaponNameList::Knife));
        EXPECT_FLOAT_EQ(weapon->Damage, 48.f) << "another weapon's combo starts nothing";
        c.controller->StopAllEffects();
        EXPECT_FLOAT_EQ(weapon->Damage, 40.f);
    }
}

TEST(DefenceAndFallCombos, TheHeroIsHarderToHurtAndToKnockDownWhileTheyRun) {
    ComboWorld t;
    // Someone else takes the collision immunity before the buff does. Ending the buff may give
    // back only its own hold, which the last check of this test relies on.
    t.hero->SetRDCollInvul(true); // held by someone else too
    ComboObject c(t);
    auto* defence = c.Add<Game::DefenceBurstCombo>(t, 1);
    defence->MaxStacks = 2;
    defence->DefencePerStack.SetValue(Game::DamageType::Bullet, 0.1f);
    auto* fall = c.Add<Game::ImuneToFallCombo>(t, 1);
    fall->CollisionInvul = true;
    fall->ExplosionInvul = true;
    c.Start(t);
    const float before = t.hero->Defence.GetValue(Game::DamageType::Bullet);
    c.controller->OnCombo(Info(1));
    c.controller->OnCombo(Info(2));
    // Two stacks of 0.1 each add 0.2 to the bullet defence, on top of whatever the hero had
    // before.
    EXPECT_NEAR(t.hero->Defence.GetValue(Game::DamageType::Bullet), before + 0.2f, 1e-5f);
    EXPECT_TRUE(t.hero->RDExpInvul());
    c.controller->StopAllEffects();
    EXPECT_NEAR(t.hero->Defence.GetValue(Game::DamageType::Bullet), before, 1e-5f);
    EXPECT_FALSE(t.hero->RDExpInvul());
    EXPECT_TRUE(t.hero->RDCollInvul()) << "the other holder's immunity stays";
}

TEST(HPRegenCombo, AShareOfMaximumHealthGrowingWithTheMultiplierUpToHalf) {
    struct Case {
        int mult;
        float share;
    };
    // The share grows by 0.05 per multiplier step: 4 gives 0.2 and 10 gives 0.5. At 30 it would be
    // 1.5, so the limit of 0.5 applies.
    for (const Case& c : {Case{4, 0.2f}, Case{10, 0.5f}, Case{30, 0.5f}}) {
        ComboWorld t;
        ComboObject o(t);
        auto* heal = o.Add<Game::HPRegenCombo>(t, 1);
        o.Start(t);
        // Starting at 80 percent, the two larger cases end at 1.3 times the maximum, which shows
        // that the heal may pass Max.
        t.hero->Health.Current = t.hero->Health.Max * 0.8f;
        o.controller->OnCombo(Info(c.mult));
        EXPECT_NEAR(t.hero->Health.Current, t.hero->Health.Max * (0.8f + c.share), 1e-3f) << c.mult << ": not capped";
        EXPECT_FALSE(heal->IsActive()) << "no timer";
    }
}

TEST(ExperienceBurstCombo, AShareOfTheVictimsExperienceInWholePoints) {
    ComboWorld t;
    ComboObject o(t);
    auto* experience = o.Add<Game::ExperienceBurstCombo>(t, 1);
    EXPECT_EQ(experience->BonusExperience(3, 15.f), 2) << "0.15 x 15 = 2.25";
    // 30 x 0.05 would be 1.5 times the victim's experience; the share is held at 1, so the bonus
    // is 15.
    EXPECT_EQ(experience->BonusExperience(30, 15.f), 15) << "at most the victim's own";
    // 0.05 x 15 = 0.75, and the fraction is dropped, not rounded up.
    EXPECT_EQ(experience->BonusExperience(1, 15.f), 0);
}

TEST(SpecialWeaponComboController, AFinisherEndsTheOtherBuffsAndLocksTheControllerForItsDuration) {
    ComboWorld t;
    t.Hold(WeaponNameList::Glock);
    ComboObject c(t);
    auto* speed = c.Add<Game::SpeedBurstCombo>(t, 1);
    // Far longer than the test runs, so when this buff stops, the finisher must have ended it and
    // not its own timer.
    speed->EffectDuration = 30.f;
    auto* enrage = c.Add<Game::EnrageCombo>(t, 10);
    enrage->IsFinisher = true;
    enrage->EffectDuration = 5.f;
    c.Start(t);
    // Nine kills stay one short of the finisher's threshold of 10; the next kill reaches it.
    for (int i = 0; i < 9; ++i) t.Kill(t.Victim());
    EXPECT_TRUE(speed->IsActive());
    t.Kill(t.Victim());
    EXPECT_FALSE(speed->IsActive()) << "ended by the finisher";
    EXPECT_TRUE(enrage->IsActive());
    EXPECT_FALSE(c.controller->comboAllowed);
    // While the finisher runs, even a kill that meets the speed buff's threshold of 1 must not
    // start it again.
    t.Kill(t.Victim());
    EXPECT_FALSE(speed->IsActive()) << "locked";
    // Just beyond the finisher's 5 seconds, when the lock is lifted and the weapon combo has been
    // reset to 0.
    t.Pass(5.2f);
    EXPECT_TRUE(c.controller->comboAllowed);
    EXPECT_EQ(t.combos->WeaponComboInfo().ComboMultiplier, 0) << "the weapon combo starts again";
    EXPECT_FALSE(t.combos->MeterShown());
}

TEST(SpecialWeaponComboController, TheMultiplierCanBeTheStackCount) {
    ComboWorld t;
    ComboObject c(t);
    auto* enrage = c.Add<Game::EnrageCombo>(t, 1);
    // The limit of 10 lies well above the expected 5, so it cannot hide the result: multiplier 4
    // sets four stacks, and the activation itself adds one.
    enrage->MaxStacks = 10;
    enrage->MultAsStackCount = true;
    c.Start(t);
    c.controller->OnCombo(Info(4));
    EXPECT_EQ(enrage->currStacks, 5) << "the multiplier, then one more";
}

TEST(SpecialWeaponComboController, GettingIntoAVehicleOrDyingEndsEveryBuff) {
    // Either event must be enough alone, so each gets its own world. Two buffs are running to show
    // that the end is not limited to the first trigger.
    for (bool vehicle : {true, false}) {
        ComboWorld t;
        ComboObject c(t);
        auto* speed = c.Add<Game::SpeedBurstCombo>(t, 1);
        auto* enrage = c.Add<Game::EnrageCombo>(t, 1);
        c.Start(t);
        c.controller->OnCombo(Info(1));
        ASSERT_TRUE(speed->IsActive() && enrage->IsActive());
        if (vehicle)
            t.hero->PlayerGetInOutVehicleEvent(true);
        else
            t.deaths->PlayerDiedEvent(1.f);
        EXPECT_FALSE(speed->IsActive() || enrage->IsActive()) << vehicle;
    }
}

TEST(SpecialWeaponComboController, AWeaponBoundControllerWithoutAWeaponNeverStartsAnything) {
    ComboWorld t;
    ComboObject c(t);
    // The constructor turned this off because no weapon was passed. Setting it before Start gives
    // a controller that needs a weapon but has none.
    c.controller->WeaponDependent = true;
    c.controller->DebugLog = true;
    auto* enrage = c.Add<Game::EnrageCombo>(t, 1);
    c.Start(t);
    EXPECT_FALSE(c.controller->comboAllowed);
    EXPECT_TRUE(t.w.log.Contains("Не выставленно комбо-оружие! Комбо заблокированно!", Engine::LogLevel::Error));
    // The multiplier is above the threshold of 1, so only the block on the controller keeps the
    // buff from starting.
    c.controller->OnCombo(Info(3));
    EXPECT_FALSE(enrage->IsActive());
    // Removes the error this test provoked deliberately from the world's log.
    t.w.log.Clear();
}

TEST(SpecialWeaponComboController, AKillWithOneWeaponLeavesTheMeterOfAnotherAlone) {
    ComboWorld t;
    Game::Weapons::Weapon* pistol = t.Hold(WeaponNameList::Glock);
    pistol->Name = "Pistol";
    Engine::SceneObject* rifleObject = t.w.Create("Rifle");
    auto* rifle = rifleObject->AddComponent<Game::Weapons::RangedWeapon>();
    // A name other than the pistol's, so the kill below does not belong to this controller's
    // weapon.
    rifle->WeaponNameInList = WeaponNameList::M4A1;
    ComboObject onPistol(t, pistol);
    onPistol.Add<Game::EnrageCombo>(t, 1);
    onPistol.Start(t);
    ComboObject onRifle(t, rifle);
    onRifle.Add<Game::EnrageCombo>(t, 1);
    onRifle.Start(t);
    // The kill is made with the held pistol. The rifle's controller must ignore it and not hide or
    // rename the meter, which therefore shows Pistol with a multiplier of 1.
    t.Kill(t.Victim());
    EXPECT_TRUE(t.combos->MeterShown()) << "the rifle's controller hears the pistol kill too";
    EXPECT_EQ(t.combos->MeterWeaponName(), "Pistol");
    EXPECT_EQ(t.text->text, "X1 COMBO ");
}

} // namespace
} // namespace ComboTest
