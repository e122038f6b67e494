// The faction table: who regards whom how, the hero's standings and their thresholds, crimes and the
// cooling of the police standing, the HUD's police sliders, and the standings kept in the profile.
#include <cmath>
#include <limits>
#include <string>

#include "core/NotInitializedError.h"
#include "character/player/PlayerTypes.h"
#include "tests/character/factions/FactionsFixture.h"

namespace FactionsTest {
namespace {

// The manager is made by fw, so m has to stay declared after it.
class Factions : public ::testing::Test {
protected:
    FactionsWorld fw;
    Game::FactionsManager* m = fw.AddManager();

    float Police() { return m->GetPlayerRelationsValue(Faction::Police); }
};

// InstanceExists can be asked at any time, while Instance throws until a manager exists. A later
// manager can be used through its own pointer but does not take over as the instance.
TEST(FactionsSingleton, AskedForBeforeItExistsNamesItself) {
    FactionsWorld fw;
    EXPECT_FALSE(Game::FactionsManager::InstanceExists());
    try {
        Game::FactionsManager::Instance();
        FAIL() << "no error";
    } catch (const Game::NotInitializedError& e) {
        EXPECT_STREQ(e.what(), "FactionsManager is not initialized");
    }
    Game::FactionsManager* first = fw.AddManager();
    fw.AddManager();
    EXPECT_EQ(&Game::FactionsManager::Instance(), first) << "the first manager stays the one";
}

TEST(PlayerRelationsRow, ValueAndRelationThresholds) {
    struct Case {
        float value;
        Relations relation;
    };
    // Both thresholds are inclusive: -10 is already Hostile and 10 already Friendly, while -9.99
    // and 9.99 are still Neutral.
    for (const Case& c : {Case{-10.5f, Relations::Hostile}, Case{-10.f, Relations::Hostile},
                          Case{-9.99f, Relations::Neutral}, Case{0.f, Relations::Neutral},
                          Case{9.99f, Relations::Neutral}, Case{10.f, Relations::Friendly},
                          Case{250.f, Relations::Friendly}}) {
        Game::PlayerRelations row{Faction::Gang, c.value};
        EXPECT_EQ(row.CurrentRelations(), c.relation) << c.value;
    }
    struct Set {
        Relations relation;
        float value;
    };
    // Setting a relation writes its threshold value, or 0 for Neutral. The starting 3.5 is lost
    // even in the Neutral case, where the relation itself does not change.
    for (const Set& s : {Set{Relations::Hostile, -10.f}, Set{Relations::Neutral, 0.f}, Set{Relations::Friendly, 10.f}}) {
        Game::PlayerRelations row{Faction::Gang, 3.5f};
        row.SetCurrentRelations(s.relation);
        EXPECT_FLOAT_EQ(row.RelationValue, s.value);
    }
}

// The cases fix the order of the rules. NoneFaction is checked before equality, or NoneFaction
// with itself would be Friendly. Equality comes before the table, which has no row for Mafia.
// Pairs with Player are answered from the hero's standings, and the others from the table.
TEST_F(Factions, RelationOfTwoFactionsByTheFirstMatchingRule) {
    // Lifts Military from 0 past the threshold of 10, so that the hero has a Friendly faction to
    // ask about.
    m->ChangePlayerRelations(Faction::Military, 12.f);
    struct Case {
        Faction a, b;
        Relations expected;
    };
    for (const Case& c : {
             Case{Faction::NoneFaction, Faction::Police, Relations::Neutral},
             Case{Faction::Gang, Faction::NoneFaction, Relations::Neutral},
             Case{Faction::NoneFaction, Faction::NoneFaction, Relations::Neutral},
             Case{Faction::Mafia, Faction::Mafia, Relations::Friendly}, // equal, whatever the table says
             Case{Faction::Player, Faction::Gang, Relations::Hostile},  // the hero's standing, both ways
             Case{Faction::Gang, Faction::Player, Relations::Hostile},
             Case{Faction::Player, Faction::Military, Relations::Friendly},
             Case{Faction::Player, Faction::Yakuza, Relations::Neutral}, // no standing yet: 0
             Case{Faction::Civilian, Faction::Police, Relations::Friendly},
             Case{Faction::Police, Faction::Civilian, Relations::Friendly}, // pairs apply both ways
             Case{Faction::Police, Faction::Gang, Relations::Hostile},
             Case{Faction::Rednecks, Faction::Mafia, Relations::Neutral},   // not in the table
         })
        EXPECT_EQ(m->GetRelations(c.a, c.b), c.expected) << int(c.a) << " to " << int(c.b);
}

// A lookup can change the lists: a missing pair is added as Neutral and a missing standing as 0.
// The sizes are compared to show that asking again, in either order, finds the added row instead
// of adding another.
TEST_F(Factions, MissingPairsAndStandingsJoinTheListsOnFirstUse) {
    const size_t pairs = m->NpcRelationsList.size();
    EXPECT_EQ(m->GetNpcRelations(Faction::Rednecks, Faction::Mafia), Relations::Neutral);
    ASSERT_EQ(m->NpcRelationsList.size(), pairs + 1);
    EXPECT_TRUE(m->NpcRelationsList.back().Joins(Faction::Mafia, Faction::Rednecks));
    EXPECT_EQ(m->GetNpcRelations(Faction::Mafia, Faction::Rednecks), Relations::Neutral);
    EXPECT_EQ(m->NpcRelationsList.size(), pairs + 1) << "found the second time, either way round";
    // Equal factions have no rule of their own among NPC pairs.
    EXPECT_EQ(m->GetNpcRelations(Faction::Yakuza, Faction::Yakuza), Relations::Neutral);
    // Friendly here because the table holds a Police-Police row; GetRelations would answer the
    // same without one.
    EXPECT_EQ(m->GetNpcRelations(Faction::Police, Faction::Police), Relations::Friendly);

    const size_t standings = m->CurrentPlayerRelations().size();
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Yakuza), 0.f);
    EXPECT_EQ(m->CurrentPlayerRelations().size(), standings + 1);
    m->ChangePlayerRelations(Faction::Yakuza, 5.f);
    // The normalized value is the standing divided by the threshold: 5 / 10 = 0.5.
    EXPECT_FLOAT_EQ(m->GetPlayerRelationNormalized(Faction::Yakuza), 0.5f);
    EXPECT_EQ(m->CurrentPlayerRelations().size(), standings + 1);
}

TEST_F(Factions, CrimesLowerThePoliceAndTheirFriendsUntilHostileAndAlwaysRestartTheDelay) {
    // -9.5 is still Neutral, so the crime takes its full point and ends at -10.5. The check looks
    // at the standing before the crime, which is why the value can end up a little past -10.
    m->ChangePlayerRelations(Faction::Police, -9.5f);
    m->CommitedACrime();
    EXPECT_FLOAT_EQ(Police(), -10.5f);
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Military), -1.f) << "a friend of the police follows";
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Gang), -10.f) << "an enemy of the police does not";
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Civilian), -1.f);

    // Five seconds lie within the delay of twenty, so nothing has cooled when the second crime
    // comes.
    fw.Wait(5.f);
    m->CommitedACrime();
    EXPECT_FLOAT_EQ(Police(), -10.5f) << "hostile police are not made more so";
    EXPECT_NEAR(m->LastCrimeTime(), Engine::Time::time(), 0.03) << "but the cooling waits again";
}

TEST_F(Factions, TwelveCrimesFromNeutralStopAtTenWithFiveStarsThenCoolAfterTwentySeconds) {
    // Ten crimes bring the standing to -10, which is Hostile, so the last two take nothing.
    for (int i = 0; i < 12; ++i) m->CommitedACrime();
    EXPECT_FLOAT_EQ(Police(), -10.f);
    EXPECT_FLOAT_EQ(fw.stars->value, 5.f);
    EXPECT_FLOAT_EQ(fw.points->value, 10.f);

    // At 19.5 s the delay still holds. At 21 s about one second of cooling has passed, and the two
    // bounds leave room for when the slow timer ticks. Ten points at half a point a second need 20
    // s, so by 41 s the standing is back at 0.
    fw.Wait(19.5f);
    EXPECT_FLOAT_EQ(Police(), -10.f) << "nothing cools within the police's attention";
    fw.Wait(1.5f);
    EXPECT_GE(Police(), -9.5f);
    EXPECT_LT(Police(), -8.f) << "half a point a second from then on";
    fw.Wait(20.f);
    EXPECT_NEAR(Police(), 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(fw.stars->value, 0.f);
    EXPECT_FLOAT_EQ(fw.points->value, 0.f);
    EXPECT_NEAR(m->GetPlayerRelationsValue(Faction::Military), 0.f, 1e-4f)
        << "the police's friends fell and warm with them";
    // Five more seconds would add 2.5 points if the cooling ran on past 0.
    fw.Wait(5.f);
    EXPECT_NEAR(Police(), 0.f, 1e-4f) << "cooling stops at the first step that reaches 0";
}

// Five attacks on one person cost a single point, because the manager remembers whom it has
// counted. Going back to the pool has to erase that memory: the same object comes out again as a
// new person, and attacking them would otherwise cost nothing.
TEST_F(Factions, TheSameVictimCountsOnceUntilItGoesBackToItsPool) {
    Game::HitEntity* civilian = fw.Person(Faction::Civilian);
    for (int i = 0; i < 5; ++i) m->PlayerAttackHuman(civilian);
    EXPECT_FLOAT_EQ(Police(), -1.f);
    EXPECT_TRUE(m->IsCountedVictim(*civilian));

    fw.pool->ReturnToPool(civilian);
    EXPECT_FALSE(m->IsCountedVictim(*civilian));
    Game::HitEntity* again = fw.Person(Faction::Civilian);
    ASSERT_EQ(again, civilian) << "the pool hands the same person out";
    m->PlayerAttackHuman(again);
    EXPECT_FLOAT_EQ(Police(), -2.f);
}

// What makes an attack a crime is that the table has the victim's faction Friendly with the
// police. Hostile and Neutral victims cost nothing, and neither does a null one.
TEST_F(Factions, OnlyVictimsThePoliceProtectAreCrimes) {
    m->PlayerAttackHuman(fw.Person(Faction::Gang));
    m->PlayerAttackHuman(fw.Person(Faction::Yakuza)); // not in the table: neutral
    m->PlayerAttackHuman(nullptr);
    EXPECT_FLOAT_EQ(Police(), 0.f);
    m->PlayerAttackHuman(fw.Person(Faction::Police));
    EXPECT_FLOAT_EQ(Police(), -1.f) << "police officers are protected through the Police-Police pair";
}

TEST_F(Factions, AFriendlyGangFollowsEveryCrime) {
    // This second manager is called through its own pointer, since Instance() stays with the
    // fixture's. Gang starts at -10 and goes on to -12, so a friend of the police keeps falling
    // past the hostile threshold, where the police themselves stop.
    FactionsWorld other;
    auto pairs = FactionsWorld::DefaultPairs();
    pairs[2].TheirRelations = Relations::Friendly; // Gang-Police
    Game::FactionsManager* friends = other.AddManager(pairs);
    friends->CommitedACrime();
    friends->CommitedACrime();
    EXPECT_FLOAT_EQ(friends->GetPlayerRelationsValue(Faction::Gang), -12.f);
}

TEST_F(Factions, DeathSetsThePoliceAndTheirFriendsNeutral) {
    // Four crimes put Police, Civilian and Military at -4. The overload that takes a relation sets
    // the standing, where the one that takes a number adds to it. The second call does the same
    // for the factions Friendly with the police, so Gang keeps its -10.
    for (int i = 0; i < 4; ++i) m->CommitedACrime();
    m->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    m->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    EXPECT_FLOAT_EQ(Police(), 0.f);
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Military), 0.f);
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Gang), -10.f);
    EXPECT_FLOAT_EQ(fw.stars->value, 0.f);
}

TEST_F(Factions, TheSlidersShowOnlyAWantedStanding) {
    EXPECT_FLOAT_EQ(fw.stars->maxValue, 5.f);
    EXPECT_FLOAT_EQ(fw.points->maxValue, 10.f);
    struct Case {
        float standing, stars, points;
    };
    // The points are the distance below 0, and the stars are half of that rounded down: -3.9 gives
    // 1.95 and so 1 star, -9.5 gives 4.75 and so 4. A standing above 0 leaves both sliders at 0.
    for (const Case& c : {Case{0.f, 0.f, 0.f}, Case{-1.f, 0.f, 1.f}, Case{-2.f, 1.f, 2.f}, Case{-3.9f, 1.f, 3.9f},
                          Case{-4.f, 2.f, 4.f}, Case{-9.5f, 4.f, 9.5f}, Case{-10.f, 5.f, 10.f},
                          Case{-14.f, 5.f, 10.f}, // the sliders stop at their maxima
                          Case{3.f, 0.f, 0.f}, Case{12.f, 0.f, 0.f}}) {
        // Goes back to 0 first, because the next call adds to the standing and the cases would
        // otherwise pile up.
        m->ChangePlayerRelations(Faction::Police, Relations::Neutral);
        m->ChangePlayerRelations(Faction::Police, c.standing);
        EXPECT_FLOAT_EQ(fw.stars->value, c.stars) << c.standing;
        EXPECT_FLOAT_EQ(fw.points->value, c.points) << c.standing;
    }
}

TEST(FactionsProfile, StandingsAreSavedWithoutPoliceAndCiviliansAndReadBackOverTheDefaults) {
    FactionsWorld fw;
    Game::FactionsManager* m = fw.AddManager();
    // These amounts are added to the defaults, so Gang goes from -10 to -6. Mafia has no default
    // and joins the end of the list, which is why it comes last in the saved arrays.
    m->ChangePlayerRelations(Faction::Gang, 4.f);
    m->ChangePlayerRelations(Faction::Police, -3.f);
    m->ChangePlayerRelations(Faction::Civilian, 2.f);
    m->ChangePlayerRelations(Faction::Mafia, 7.f);
    m->SavePlayerRelations();
    // The standings are stored as two arrays matched by index, so their order and length have to
    // agree.
    const auto factions = Game::BaseProfile::ResolveArray<int32_t>("PlayerRelationsFactions");
    const auto values = Game::BaseProfile::ResolveArray<float>("PlayerRelationsValues");
    ASSERT_TRUE(factions && values);
    EXPECT_EQ(*factions, (std::vector<int32_t>{int(Faction::Gang), int(Faction::Military), int(Faction::Mafia)}));
    EXPECT_EQ(*values, (std::vector<float>{-6.f, 0.f, 7.f}));

    // The next scene starts from what was saved, police and civilians from their defaults.
    Game::FactionsManager* next = fw.AddManager();
    EXPECT_FLOAT_EQ(next->GetPlayerRelationsValue(Faction::Gang), -6.f);
    EXPECT_FLOAT_EQ(next->GetPlayerRelationsValue(Faction::Mafia), 7.f);
    EXPECT_FLOAT_EQ(next->GetPlayerRelationsValue(Faction::Police), 0.f);
    EXPECT_FLOAT_EQ(next->GetPlayerRelationsValue(Faction::Civilian), 0.f);
}

TEST(FactionsProfile, AStoredCivilianStandingIsIgnored) {
    FactionsWorld fw;
    // Saving leaves these two factions out, but a stored array may still hold them. Loading skips
    // them as well, so they start from their defaults of 0 and not from -8, while Mafia beside
    // them is read.
    Game::BaseProfile::StoreArray(std::vector<int32_t>{int(Faction::Civilian), int(Faction::Police), int(Faction::Mafia)},
                                  "PlayerRelationsFactions");
    Game::BaseProfile::StoreArray(std::vector<float>{-8.f, -8.f, 3.f}, "PlayerRelationsValues");
    Game::FactionsManager* m = fw.AddManager();
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Civilian), 0.f);
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Police), 0.f);
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Mafia), 3.f);
}

TEST(FactionsProfile, DamagedArraysReadWhatBothHoldAndDefaultTheRestWithAnError) {
    struct Case {
        std::vector<int32_t> factions;
        std::vector<float> values;
        float gang, military, mafia;
        bool error;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int gang = int(Faction::Gang), military = int(Faction::Military), mafia = int(Faction::Mafia);
    // Entries are read in pairs up to the end of the shorter array, and a faction that gets none
    // keeps its default: -10 for Gang, 0 for Military and Mafia. A bad entry costs just itself:
    // after the unknown 99, Mafia still takes the 3 at its own index. A repeated faction is the
    // one irregular case that logs no error.
    for (const Case& c : {
             Case{{gang, military, mafia}, {1.f, 2.f, 3.f}, 1.f, 2.f, 3.f, false},
             Case{{gang, military, mafia}, {1.f}, 1.f, 0.f, 0.f, true},       // values shorter
             Case{{gang}, {1.f, 2.f, 3.f}, 1.f, 0.f, 0.f, true},              // values longer
             Case{{gang, military}, {}, -10.f, 0.f, 0.f, true},                // no values at all
             Case{{99, mafia}, {1.f, 3.f}, -10.f, 0.f, 3.f, true},             // not a faction
             Case{{gang, mafia}, {nan, 3.f}, -10.f, 0.f, 3.f, true},           // not a number
             Case{{mafia, mafia}, {3.f, 5.f}, -10.f, 0.f, 3.f, false},         // the first of a repeat
         }) {
        // A new world for each case wipes the profile and starts a new log, so an error counted
        // below belongs to this case.
        FactionsWorld fw;
        // Stored before the manager is added, because it reads the arrays during its set-up.
        Game::BaseProfile::StoreArray(c.factions, "PlayerRelationsFactions");
        // With no values the array is left out altogether, so that case covers a missing array and
        // not an empty one.
        if (!c.values.empty()) Game::BaseProfile::StoreArray(c.values, "PlayerRelationsValues");
        Game::FactionsManager* m = fw.AddManager();
        const std::string what = "case with " + std::to_string(c.factions.size()) + " factions, " +
                                 std::to_string(c.values.size()) + " values";
        EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Gang), c.gang) << what;
        EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Military), c.military) << what;
        EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Mafia), c.mafia) << what;
        EXPECT_EQ(fw.w.log.Count(Engine::LogLevel::Error) > 0, c.error) << what;
        if (c.error) {
            bool named = false;
            // Both stored names begin with PlayerRelations, so the search accepts an error about
            // either array.
            for (const Engine::LogEntry& e : fw.w.log.Entries())
                named = named || e.message.find("PlayerRelations") != std::string::npos;
            EXPECT_TRUE(named) << "the error names the stored array: " << what;
        }
    }
}

TEST(FactionsProfile, ClearingProgressClearsTheStandings) {
    FactionsWorld fw;
    Game::FactionsManager* m = fw.AddManager();
    m->ChangePlayerRelations(Faction::Mafia, 7.f);
    m->SavePlayerRelations();
    // Shows that there is something to clear; without it the checks after the clearing could pass
    // on a profile that was empty all along.
    ASSERT_TRUE(Game::BaseProfile::ResolveArray<int32_t>("PlayerRelationsFactions"));
    // The game's type registration puts the standings' step into clearing the progress.
    Game::RegisterPlayerTypes();
    // Without the registration before it, this call would leave the two arrays in place.
    Game::BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_FALSE(Game::BaseProfile::ResolveArray<int32_t>("PlayerRelationsFactions"));
    EXPECT_FALSE(Game::BaseProfile::ResolveArray<float>("PlayerRelationsValues"));
    // Mafia is not among the defaults, so a new manager gives 0 where it would have loaded 7.
    EXPECT_FLOAT_EQ(fw.AddManager()->GetPlayerRelationsValue(Faction::Mafia), 0.f);
}

} // namespace
} // namespace FactionsTest
