// A light group's cycle on the shared clock: the halved end colours, the two halves of the period, joining
// late, and the blocking boxes that exist for drivers only while their colours show.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "tests/support/Harness.h"
#include "world/traffic/TrafficLight.h"

namespace {

using Color = Game::Traffic::TrafficLightColor;
using Game::Traffic::LightObjects;
using Game::Traffic::TrafficLight;

// The fixture gives this index the name TrafficLight uses for obstacles, so the blockers and the
// look-ahead below agree on one layer.
constexpr int kObstacleLayer = 17;

// Counts the physics steps in which a box on the obstacle layer stays in its trigger, as a driver's
// look-ahead does.
class LookAhead : public Engine::Component {
    VANTAGE_COMPONENT("TestLookAhead")
public:
    int blockedSteps = 0;
    void OnTriggerStay(Engine::Collider& other) override {
        if (other.gameObject().layer() == kObstacleLayer) ++blockedSteps;
    }
};

class Lights : public ::testing::Test {
protected:
    // Layer names are shared by the whole program, not held by the test's world. The destructor
    // has to reset them, or later tests would find layer 17 still named.
    Lights() { Engine::Layers::SetName(kObstacleLayer, TrafficLight::TrafficObstaclesLayerName); }
    ~Lights() override { Engine::Layers::ResetToDefaults(); }

    // Red 20, yellow 3, green 20 as authored; the blocker stops its lane through red and yellow.
    TrafficLight* MakeLight(bool redFirst, bool active = true) {
        Engine::SceneObject* o = w.Create("Crossing " + std::to_string(made++));
        // The object stays inactive until its entries are filled in. TrafficLight reads
        // LightAndObjects as it starts, and an empty list would be taken for a light without
        // times.
        o->SetActive(false);
        auto* light = o->AddComponent<TrafficLight>();
        light->RedFirst = redFirst;
        Engine::SceneObject* red = w.Create("Red", o);
        Engine::SceneObject* yellow = w.Create("Yellow", o);
        Engine::SceneObject* green = w.Create("Green", o);
        Engine::SceneObject* blocker = w.Create("Blocker", o);
        blocker->SetLayer(kObstacleLayer);
        blocker->AddComponent<Engine::BoxCollider>()->isTrigger = true;
        // The blocker belongs to two entries, so it has to stay on when red gives way to yellow
        // and go off only with green.
        light->LightAndObjects = {{Color::Red, 20, {red, blocker}},
                                  {Color::Yellow, 3, {yellow, blocker}},
                                  {Color::Green, 20, {green}}};
        if (active) o->SetActive(true);
        return light;
    }
    // Frames of one physics step each until game time reaches `t`.
    void StepTo(double t) {
        // Adding up steps of 0.02 can end a hair short of `t`. The slack of 1e-6 keeps that from
        // costing one more step. Time only moves forward, so a `t` already passed does nothing and
        // callers must ask for rising times.
        while (w.clock().time() + 1e-6 < t)
            w.Step(1, 0.02f);
    }
    // Looks the lamp up among this light's own children, as both lights use the same names.
    // activeSelf is the lamp's own flag and doesn't depend on its parent.
    static bool Shown(TrafficLight* light, const char* lamp) {
        return light->gameObject().transform().Find(lamp)->gameObject().activeSelf();
    }

    Engine::Testing::World w;
    int made = 0;
};

TEST_F(Lights, TheEndColoursAreHalvedAndThePeriodIsRedTwoYellowsAndGreen) {
    TrafficLight* light = MakeLight(true);
    ASSERT_EQ(light->LightAndObjects.size(), 3u);
    // Red and green were given as 20 and end up as 10, while yellow in the middle keeps its 3. One
    // pass through the entries takes 10 + 3 + 10 = 23 s.
    EXPECT_FLOAT_EQ(light->LightAndObjects[0].ActiveTime, 10);
    EXPECT_FLOAT_EQ(light->LightAndObjects[1].ActiveTime, 3);
    EXPECT_FLOAT_EQ(light->LightAndObjects[2].ActiveTime, 10);
    EXPECT_FLOAT_EQ(light->cycle(), 23);
}

TEST_F(Lights, BothGroupsOfACrossingRunTheSharedClockHalfAPeriodApart) {
    TrafficLight* redFirst = MakeLight(true);
    TrafficLight* greenFirst = MakeLight(false);
    // The entries are run forwards and then backwards, so an end colour shows for two halves in a
    // row. Red first gives red to 10, yellow to 13, green to 33, yellow to 36, then red to 56. The
    // times lie half a second inside these borders, and 23.5 and 46.5 check that nothing changes
    // where the direction turns.
    const struct {
        double t;
        Color redFirst, greenFirst;
    } schedule[] = {
        {0.5, Color::Red, Color::Green},      {9.5, Color::Red, Color::Green},
        {10.5, Color::Yellow, Color::Yellow}, {12.5, Color::Yellow, Color::Yellow},
        {13.5, Color::Green, Color::Red},     {22.5, Color::Green, Color::Red},
        {23.5, Color::Green, Color::Red},     {32.5, Color::Green, Color::Red},
        {33.5, Color::Yellow, Color::Yellow}, {36.5, Color::Red, Color::Green},
        {45.5, Color::Red, Color::Green},     {46.5, Color::Red, Color::Green},
        {55.5, Color::Red, Color::Green},     {56.5, Color::Yellow, Color::Yellow},
        {59.5, Color::Green, Color::Red},
    };
    for (const auto& s : schedule) {
        StepTo(s.t);
        SCOPED_TRACE(s.t);
        EXPECT_EQ(redFirst->currentColor(), s.redFirst);
        EXPECT_EQ(greenFirst->currentColor(), s.greenFirst);
        // For each light the lamp of the current colour must be on and the other two off, so a
        // lamp left burning after a change is caught too.
        for (TrafficLight* light : {redFirst, greenFirst}) {
            const Color c = light->currentColor();
            EXPECT_EQ(Shown(light, "Red"), c == Color::Red);
            EXPECT_EQ(Shown(light, "Yellow"), c == Color::Yellow);
            EXPECT_EQ(Shown(light, "Green"), c == Color::Green);
            EXPECT_EQ(Shown(light, "Blocker"), c != Color::Green) << "drivers stop through red and yellow";
        }
    }
}

// A red-first light enabled at `enabledAt`, and the colours it shows afterwards.
struct LateCase {
    double enabledAt;
    // The times must rise, because the test steps one world through them and can't go back.
    std::vector<std::pair<double, Color>> then;
};
const LateCase kLate[] = {
    {5, {{9.5, Color::Red}, {10.5, Color::Yellow}, {13.5, Color::Green}}},
    // Joined in the first half of green, the end of the entries repeats only what was left: 3 more.
    {20, {{22.5, Color::Green}, {25.5, Color::Green}, {26.5, Color::Yellow}, {29.5, Color::Red}}},
};

// GoogleTest finds this function by its name and argument type and uses it to print the parameter.
// Without it a failure would show the bytes of the struct.
void PrintTo(const LateCase& c, std::ostream* os) {
    *os << "enabled at " << c.enabledAt << " s";
}

class LateLights : public Lights, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateLights, ALightEnabledLateJoinsTheScheduleWithWhatIsLeftOfItsColour) {
    // The clock runs before the light exists, so the light can't have counted the time itself and
    // must take its place in the cycle from the shared clock.
    StepTo(GetParam().enabledAt);
    TrafficLight* light = MakeLight(true);
    for (const auto& [t, colour] : GetParam().then) {
        StepTo(t);
        EXPECT_EQ(light->currentColor(), colour) << "at " << t;
    }
}
INSTANTIATE_TEST_SUITE_P(JoiningAt, LateLights, ::testing::ValuesIn(kLate),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                             // GoogleTest wants test names that are unique and made of letters,
                             // digits and underscores. The cast drops the decimals, giving 5s and
                             // 20s; two cases within the same second would collide.
                             return std::to_string(static_cast<int>(info.param.enabledAt)) + "s";
                         });

TEST_F(Lights, ADisabledLightHoldsItsColourAndResynchronisesWhenEnabledAgain) {
    TrafficLight* light = MakeLight(true);
    StepTo(1);
    light->SetEnabled(false);
    StepTo(15);
    // By the clock this light would be green from 13 s on. Red shows that a disabled light doesn't
    // follow the time.
    EXPECT_EQ(light->currentColor(), Color::Red);
    light->SetEnabled(true);
    // No step lies between enabling and this check, so the colour must be set as part of enabling
    // and not in the next frame.
    EXPECT_EQ(light->currentColor(), Color::Green) << "15 s in, a red-first light shows green";
    // Enabled at 15 s, green has 8 s left until 23 and repeats those 8 until 31. Yellow then lasts
    // until 34, so 33.5 still falls within it.
    StepTo(33.5);
    EXPECT_EQ(light->currentColor(), Color::Yellow);
}

TEST_F(Lights, ADriversLookAheadMeetsTheBlockerOnlyWhileItsColourShows) {
    TrafficLight* light = MakeLight(false); // green first: the blocker is off until 10 s
    Engine::SceneObject* car = w.Create("Car");
    // Car and blocker are both left where they were created. With gravity on, the car would fall
    // out of the blocker's box before the light changed.
    car->AddComponent<Engine::Rigidbody>()->useGravity = false;
    car->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    auto* look = car->AddComponent<LookAhead>();
    StepTo(9.5);
    EXPECT_EQ(look->blockedSteps, 0);
    StepTo(12.5);
    // The blocker comes on at 10 s, and 2.5 s at 0.02 a step make about 125 steps. Asking for more
    // than 100 leaves room for a late start but not for a trigger that reports only once.
    EXPECT_GT(look->blockedSteps, 100);
    (void)light;
}

TEST_F(Lights, ALightWithoutTimesSaysSoAndStaysDark) {
    Engine::SceneObject* o = w.Create("Broken");
    o->SetActive(false);
    auto* light = o->AddComponent<TrafficLight>();
    Engine::SceneObject* lamp = w.Create("Red", o);
    // The only entry has time 0, so the cycle has no length and there is no place in it to work
    // out from the clock. The light reports this when it is activated.
    light->LightAndObjects = {{Color::Red, 0, {lamp}}};
    o->SetActive(true);
    EXPECT_TRUE(w.log.Contains("LightAndObjects gives no time", Engine::LogLevel::Error));
    w.Step(10, 0.02f);
    EXPECT_FALSE(lamp->activeSelf());
}

} // namespace
