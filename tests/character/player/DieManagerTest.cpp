// The death sequence: the black screen and the panels, where the hero comes back and what it costs, the
// message in the player's language and its timing, the death report, and a new death while the last
// message still runs.
#include "npc/BaseStatusNPC.h"
#include "tests/character/player/DeathRig.h"

namespace PlayerTest {
namespace {

using Game::DamageType;
using Game::Faction;

// The vehicle outranks the damage: Water alone gives Drowing, but Water in a car gives
// CarAccident. Melee, Instant and Energy damage have no cause of their own and give None.
TEST(DeathCause, ByVehicleElseByTheLastDamage) {
    struct Case {
        DamageType damage;
        bool inCar;
        DethType cause;
    };
    for (const Case& c : {Case{DamageType::Water, false, DethType::Drowing},
                          Case{DamageType::Explosion, false, DethType::Explosion},
                          Case{DamageType::Collision, false, DethType::Falling},
                          Case{DamageType::Bullet, false, DethType::Shooting},
                          Case{DamageType::MeleeHit, false, DethType::None},
                          Case{DamageType::Instant, false, DethType::None},
                          Case{DamageType::Energy, false, DethType::None},
                          Case{DamageType::Water, true, DethType::CarAccident},
                          Case{DamageType::Bullet, true, DethType::CarAccident}})
        EXPECT_EQ(Game::PlayerDieManager::DeathCause(c.damage, c.inCar), c.cause) << int(c.damage) << c.inCar;
}

TEST(SpecificRagdolls, TheFirstEntryOfTheDamageTypeWins) {
    Engine::Testing::World w;
    auto* dies = w.Create("Deaths")->AddComponent<Game::PlayerDieManager>();
    Engine::SceneObject* burnt = w.Create("Burnt");
    Engine::SceneObject* other = w.Create("Other");
    // Explosion is listed twice and the search stops at the first entry, so burnt wins. Bullet has
    // no entry and gives null, which callers must expect.
    dies->RagdolChangers = {{DamageType::Explosion, burnt}, {DamageType::Explosion, other}, {DamageType::Water, other}};
    EXPECT_EQ(dies->GetSpecificRagdoll(DamageType::Explosion), burnt);
    EXPECT_EQ(dies->GetSpecificRagdoll(DamageType::Water), other);
    EXPECT_EQ(dies->GetSpecificRagdoll(DamageType::Bullet), nullptr);
}

// GoogleTest builds a new fixture for each test, so each starts with its own world, 5000 money and
// an empty journal.
class DieManager : public ::testing::Test {
protected:
    DeathRig r;
};

// RespawnPointFor only chooses a point from the hero's position, last damage and last attacker.
// Nobody is killed here, so one living hero can go through all the rows.
TEST_F(DieManager, TheRespawnPointFollowsHowTheHeroDied) {
    struct Case {
        const char* name;
        DamageType damage;
        Faction killer;
        Vector3 at;
        bool ports;
        const char* point;
    };
    for (const Case& c : {
             // The ports stand at z -50 and -150. From -60 the north one is 10 away and the south
             // one 90, from -140 it is the reverse, and from -100 both are 50 away. The second row
             // also names a police killer, to show that drowning is looked at before the killer.
             Case{"drowned near the north port", DamageType::Water, Faction::NoneFaction, {0, 0, -60}, true, "North Port"},
             Case{"drowned near the south port", DamageType::Water, Faction::Police, {0, 0, -140}, true, "South Port"},
             Case{"drowned half way: the first port", DamageType::Water, Faction::NoneFaction, {0, 0, -100}, true, "North Port"},
             Case{"drowned without ports", DamageType::Water, Faction::NoneFaction, {0, 0, -60}, false, "Hospital"},
             Case{"shot by the police", DamageType::Bullet, Faction::Police, {0, 0, 0}, true, "Police"},
             Case{"blown up by a gang", DamageType::Explosion, Faction::Gang, {0, 0, 0}, true, "Hospital"},
             Case{"fallen", DamageType::Collision, Faction::NoneFaction, {0, 0, 0}, true, "Hospital"},
         }) {
        // The list is set again for each row, because the row without ports empties it and the
        // later ones need it back.
        r.dies->Ports = c.ports ? std::vector<Engine::Ref<Engine::SceneObject>>{r.northPort, r.southPort}
                                : std::vector<Engine::Ref<Engine::SceneObject>>{};
        r.hero->transform().SetPosition(c.at);
        r.hero->LastDamageType = c.damage;
        // NoneFaction in the table stands for no attacker at all, so the hero gets a null owner
        // and not an entity without a faction.
        r.hero->LastHitOwner = c.killer == Faction::NoneFaction ? nullptr : r.Someone(c.killer);
        const Engine::SceneObject* point = r.dies->RespawnPointFor(*r.hero);
        // An assertion that stops the test, since the next line reads the point's name.
        ASSERT_NE(point, nullptr) << c.name;
        EXPECT_EQ(point->name(), c.point) << c.name;
    }
    r.dies->PoliceRessurectPoint = nullptr;
    r.hero->LastDamageType = DamageType::Bullet;
    r.hero->LastHitOwner = r.Someone(Faction::Police);
    EXPECT_EQ(r.dies->RespawnPointFor(*r.hero), r.hospital) << "without a police point: the hospital";
}

TEST_F(DieManager, AFatalFallFadesToBlackRespawnsAtTheHospitalChargesAndReportsAFall) {
    // The crimes come first, so that the later checks for relations of 0 have something to undo.
    for (int i = 0; i < 3; ++i) r.factions->CommitedACrime();
    r.message->text = "left over";
    // Event times are not negative, so -1 means that the event has not fired.
    float diedAt = -1.f, revivedAt = -1.f;
    Engine::Subscription died = r.dies->PlayerDiedEvent.Subscribe([&](float t) { diedAt = t; });
    Engine::Subscription revived = r.dies->PlayerResurrectEvent.Subscribe([&](float t) { revivedAt = t; });

    r.Kill(DamageType::Collision);
    EXPECT_TRUE(r.hero->Dead);
    EXPECT_TRUE(r.dies->deadEventTriggered);
    EXPECT_EQ(r.Open(), "DeadPanel");
    EXPECT_EQ(r.message->text, "") << "the panel starts clean";
    EXPECT_GE(diedAt, 0.f);
    EXPECT_FLOAT_EQ(r.factions->GetPlayerRelationsValue(Faction::Police), 0.f) << "death ends the wanted state";
    EXPECT_FLOAT_EQ(r.factions->GetPlayerRelationsValue(Faction::Military), 0.f);

    // The first step darkens at once, nine frames follow.
    r.Frames(8);
    // The kill made the first of ten steps and these frames eight more, so the screen is one step
    // short of black.
    EXPECT_LT(r.Black(), 1.f);
    EXPECT_TRUE(r.hero->Dead) << "still dead while the screen darkens";
    r.Frames(1);
    EXPECT_NEAR(r.Black(), 1.f, 1e-3f) << "ten steps to black";
    EXPECT_TRUE(r.hero->Dead);
    // The revival takes a frame of its own after the tenth step. That is why other tests run 10
    // frames to reach it and 11 to be past it.
    r.Frames(1);
    EXPECT_FALSE(r.hero->Dead);
    EXPECT_FALSE(r.dies->deadEventTriggered) << "revived, he may die again";
    EXPECT_LT(r.Distance(r.hospital), 0.01f);
    EXPECT_GE(revivedAt, diedAt);
    // The 2000 are taken at the revival itself; only the line in the log waits.
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 3000);

    r.Seconds(0.9f);
    EXPECT_NEAR(r.Black(), 1.f, 1e-3f) << "the game shows again a second after the revival";
    EXPECT_FALSE(r.LogShows("-2000 money"));
    // These 12 frames after the 54 before make 1.1 s since the revival, just past the one-second
    // mark, so the screen has begun to clear but is not yet done.
    r.Seconds(0.2f);
    EXPECT_TRUE(r.LogShows("-2000 money")) << "the charge shows a second after it";
    EXPECT_LT(r.Black(), 1.f);
    r.Frames(9);
    EXPECT_EQ(r.Black(), 0.f) << "ten frames back";
    EXPECT_EQ(r.Open(), "GamePanel");

    EXPECT_TRUE(r.journal.deaths.empty()) << "the report waits for the message";
    // About 1.25 s have passed since the revival, so this reaches some 10.25 s, beyond the report
    // at about 9 s.
    r.Seconds(9.f);
    EXPECT_EQ(r.message->text, "");
    ASSERT_EQ(r.journal.deaths.size(), 1u);
    EXPECT_EQ(r.journal.deaths[0], DethType::Falling);
}

TEST_F(DieManager, TheMessageIsTypedHeldAndErasedOnTimeThenTheDeathIsReported) {
    r.Kill(DamageType::Explosion);
    r.Frames(10); // black: revived, and the first letter is there
    const std::string whole = DeathRig::kMessage;
    // All the times below are worked out from twenty letters, so a changed message fails here
    // first and not in some later check.
    ASSERT_EQ(whole.size(), 20u);
    EXPECT_EQ(r.message->text, "Y");
    // Times from the revival: a letter every 0.2 s of real time, the last at 3.8 s, a second held
    // after its own wait, a letter erased every 0.1 s from 5 s.
    r.Seconds(0.9f);
    // At 0.9 s the letters of 0, 0.2, 0.4, 0.6 and 0.8 s are there: five.
    EXPECT_EQ(r.message->text, whole.substr(0, 5));
    r.Seconds(3.f);
    EXPECT_EQ(r.message->text, whole) << "typed in 4 s";
    // This reaches 4.9 s. The last letter came at 3.8 s, and its wait of 0.2 s plus the second
    // held put the first erasure at 5 s.
    r.Seconds(1.f);
    EXPECT_EQ(r.message->text, whole) << "held";
    // At 5.15 s the erasures of 5.0 and 5.1 s are done, which leaves 18 letters.
    r.Seconds(0.25f);
    EXPECT_EQ(r.message->text, whole.substr(0, 18)) << "erased at twice the pace";
    // The twentieth letter goes at 5.0 + 19 * 0.1 = 6.9 s, and the clock now stands at 6.95 s.
    r.Seconds(1.8f);
    EXPECT_EQ(r.message->text, "") << "erased in 2 s";
    // The clock is at 8.9 s after this and at 9.1 s after the next wait, so the report has to fall
    // between the two.
    r.Seconds(1.95f);
    EXPECT_TRUE(r.journal.deaths.empty()) << "the report waits two seconds of game time";
    r.Seconds(0.2f);
    ASSERT_EQ(r.journal.deaths.size(), 1u);
    EXPECT_EQ(r.journal.deaths[0], DethType::Explosion);
}

TEST_F(DieManager, InChineseTheChineseMessageIsTypedACharacterAtATime) {
    // The rig was built in English; the switch still counts because the message is chosen when the
    // hero dies.
    UseLanguage("zh");
    r.Kill(DamageType::Bullet);
    r.Frames(10);
    // In UTF-8 each of these characters takes three bytes, so typing and erasing must step by
    // whole characters; a step of one byte would show a broken one.
    EXPECT_EQ(r.message->text, "你");
    r.Seconds(0.3f);
    EXPECT_EQ(r.message->text, "你倒");
    r.Seconds(0.4f);
    EXPECT_EQ(r.message->text, DeathRig::kMessageZh);
    // The four characters are complete at 0.6 s, so erasing starts at 0.6 + 0.2 + 1 = 1.8 s. The
    // clock is now at 1.85 s and one character is gone.
    r.Seconds(1.15f);
    EXPECT_EQ(r.message->text, "你倒下") << "erased a character, never half of one";
}

TEST_F(DieManager, DrowningIsFreeAndEndsAtTheNearestPort) {
    r.hero->transform().SetPosition({0, 0, -140});
    r.Kill(DamageType::Water);
    r.Frames(11);
    EXPECT_FALSE(r.hero->Dead);
    EXPECT_LT(r.Distance(r.southPort), 0.01f);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 5000);
    // With the message of twenty letters the report comes about 9 s after the revival, so 13 s see
    // the whole sequence through.
    r.Seconds(13.f);
    EXPECT_FALSE(r.LogShows("-2000 money"));
    EXPECT_EQ(r.Open(), "GamePanel");
    ASSERT_EQ(r.journal.deaths.size(), 1u);
    EXPECT_EQ(r.journal.deaths[0], DethType::Drowing);
}

TEST_F(DieManager, ShotByThePoliceTheHeroComesBackAtThePolicePointAndPays) {
    // The killer's faction decides where he comes back, while the reported cause follows the
    // damage: a bullet is Shooting whoever fired it.
    r.Kill(DamageType::Bullet, r.Someone(Faction::Police));
    r.Frames(11);
    EXPECT_LT(r.Distance(r.police), 0.01f);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 3000);
    r.Seconds(13.f);
    ASSERT_EQ(r.journal.deaths.size(), 1u);
    EXPECT_EQ(r.journal.deaths[0], DethType::Shooting);
}

TEST_F(DieManager, ADeathInAVehicleIsACarAccidentOnce) {
    // The flag is set by hand and the sequence started directly, without a fatal hit, as only the
    // cause matters here.
    r.dies->dieInCar = true;
    r.dies->OnPlayerDie();
    EXPECT_FALSE(r.dies->dieInCar) << "read once";
    r.Seconds(13.f);
    // The first sequence has run out by now. If the vehicle flag were still set, this death too
    // would be reported as CarAccident and not as Drowing.
    r.hero->LastDamageType = DamageType::Water;
    r.dies->OnPlayerDie();
    r.Seconds(13.f);
    EXPECT_EQ(r.journal.deaths, (std::vector<DethType>{DethType::CarAccident, DethType::Drowing}));
}

TEST_F(DieManager, ASecondReportOfTheSameDeathStartsNothing) {
    r.Kill(DamageType::Collision);
    r.Frames(3);
    // Three frames in, the hero is still dead and deadEventTriggered still set, so this call must
    // be ignored. A second sequence would charge again, leaving 1000, and report twice.
    r.dies->OnPlayerDie();
    r.Seconds(14.f);
    EXPECT_FALSE(r.hero->Dead);
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 3000) << "charged once";
    EXPECT_EQ(r.journal.deaths.size(), 1u);
}

TEST_F(DieManager, ADeathWhileTheLastMessageRunsStartsItsOwnSequence) {
    r.Kill(DamageType::Collision);
    r.Frames(11);
    // The revival has cleared deadEventTriggered, so a new death is accepted, though the old
    // message still has almost two seconds to type.
    r.Seconds(2.f); // the message is half typed
    ASSERT_FALSE(r.message->text.empty());
    r.hero->transform().SetPosition({0, 0, -60});
    r.Kill(DamageType::Water);
    EXPECT_TRUE(r.hero->Dead);
    // The first report was still waiting for its message to end. The new death cuts that message
    // off, so the report is made at once or it would be lost.
    EXPECT_EQ(r.journal.deaths, (std::vector<DethType>{DethType::Falling})) << "the first death is reported now";
    EXPECT_EQ(r.message->text, "");
    EXPECT_EQ(r.Open(), "DeadPanel");

    r.Frames(11);
    EXPECT_FALSE(r.hero->Dead) << "never left dead";
    EXPECT_LT(r.Distance(r.northPort), 0.01f);
    r.Seconds(13.f);
    EXPECT_EQ(r.Open(), "GamePanel") << "back to the game's panel, not the death panel";
    EXPECT_EQ(r.Black(), 0.f);
    EXPECT_EQ(r.message->text, "");
    EXPECT_EQ(r.journal.deaths, (std::vector<DethType>{DethType::Falling, DethType::Drowing}));
    EXPECT_EQ(Game::PlayerInfoManager::Money(), 3000) << "the drowning was free";
}

TEST_F(DieManager, AFadeThatNeverMovesStillRevivesTheHero) {
    // With a speed of 0 the alpha never gets nearer to BlackScreenLevel. A loop waiting for black
    // would leave the hero dead for good, so the sequence has to move on after one frame.
    r.dies->FadeSpeed = 0.f;
    r.Kill(DamageType::Collision);
    r.Frames(1);
    EXPECT_FALSE(r.hero->Dead);
    r.Seconds(1.5f);
    EXPECT_EQ(r.Black(), 0.f);
    EXPECT_EQ(r.Open(), "GamePanel");
}

TEST_F(DieManager, EnemiesAroundTheBodyGoBackToThePoolUnderTheBlackScreen) {
    Engine::SceneObject* npcTemplate = r.w.templates().Add("test/DeathNpc", [](Engine::SceneObject& root) {
        root.AddComponent<Game::BaseStatusNPC>();
    });
    Game::PoolManager& pool = Game::PoolManager::Instance();
    // Measured from the origin, this one stands about 28 units away and the next one 170.
    Engine::SceneObject* near = pool.GetFromPool(*npcTemplate, {20, 0, 20}, Engine::Math::Identity());
    Engine::SceneObject* far = pool.GetFromPool(*npcTemplate, {0, 0, 170}, Engine::Math::Identity());
    Game::EntityManager& registry = Game::EntityManager::Instance();
    // Both are registered, so a difference in their fate comes from the distance and not from one
    // being unknown to the registry.
    registry.Register(*near->GetComponent<Game::HitEntity>());
    registry.Register(*far->GetComponent<Game::HitEntity>());

    r.Kill(DamageType::Bullet, near->GetComponent<Game::HitEntity>());
    // Halfway through the fade the nearby enemy must still be there, as the player would see it
    // vanish.
    r.Frames(5);
    EXPECT_TRUE(near->activeSelf()) << "not before the screen is black";
    r.Frames(6);
    // Going back to the pool shows as an inactive object, which is not destroyed, so the pointer
    // can still be read.
    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(far->activeSelf());
}

} // namespace
} // namespace PlayerTest
