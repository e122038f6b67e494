/*
 * Pins what the configuration components build in code: modes, key order, values, limits and
 * durations. No test here writes a file to the temp assets folder, so a new component holds pure
 * code defaults. The last test lays each shipped JSON file over one component and compares it with
 * a second, untouched one of the same type. Keys and Modes return names in stored order, so a
 * comparison fails on a changed order as well as on a changed name.
 */
#include "camera/config/CarConfig.h"
#include "camera/config/CollisionConfig.h"
#include "camera/config/DeadConfig.h"
#include "camera/config/FlyConfig.h"
#include "camera/config/ThirdPersonConfigBIG.h"
#include "camera/utils/IO.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {
namespace {

using DefaultConfigs = CameraWorld;

std::vector<std::string> Keys(const ParamSet& s) {
    std::vector<std::string> k;
    for (const auto& [key, p] : s)
        k.push_back(key);
    return k;
}
// Params is dereferenced unchecked, so the configuration must already have its modes.
std::vector<std::string> Modes(const Config& c) {
    std::vector<std::string> k;
    for (const auto& [mode, s] : *c.Params)
        k.push_back(mode);
    return k;
}

TEST_F(DefaultConfigs, ThirdPersonModesAndDifferences) {
    auto* c = w.Create("tp")->AddComponent<ThirdPersonConfigBIG>();
    // The order matters beyond this test, since it is also the order in which a configuration is
    // written to its file.
    EXPECT_EQ(Modes(*c), (std::vector<std::string>{"Default", "Crouch", "Aim", "Sprint", "Ragdoll",
                                                   "MeleeAim", "WallClimb", "BigFoot", "MechSpider",
                                                   "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"}));
    EXPECT_EQ(Keys(*c->Params->Find("Default")),
              (std::vector<std::string>{"FOV", "Distance", "RotationSpeedX", "RotationSpeedY", "RotationYMax",
                                        "RotationYMin", "TargetOffset", "FollowCoef", "Spring",
                                        "DefaultYRotation", "AutoYRotation", "DeadZone", "Orthographic"}));
    // Holds just the values in which the listed modes differ; other keys are not compared here.
    struct Row {
        const char* mode;
        float fov, follow, yMax, yMin;
    };
    // Aim and MeleeAim narrow FOV to 40 and stop following, WallClimb and SuperFlySprint only stop
    // following, and SuperFlyNearWalls also cuts the pitch to 50 either way. Sprint, BigFoot,
    // MechSpider and SuperFly have no row, so a change to their values goes unnoticed here.
    for (const Row r :
         {Row{"Default", 60, 1, 80, -80}, Row{"Crouch", 60, 1, 80, -80}, Row{"Ragdoll", 60, 1, 80, -80},
          Row{"Aim", 40, 0, 80, -80}, Row{"MeleeAim", 40, 0, 80, -80}, Row{"WallClimb", 60, 0, 80, -80},
          Row{"SuperFlySprint", 60, 0, 80, -80}, Row{"SuperFlyNearWalls", 60, 0, 50, -50}}) {
        EXPECT_FLOAT_EQ(c->GetFloat(r.mode, "FOV"), r.fov) << r.mode;
        EXPECT_FLOAT_EQ(c->GetFloat(r.mode, "FollowCoef"), r.follow) << r.mode;
        EXPECT_FLOAT_EQ(c->GetFloat(r.mode, "RotationYMax"), r.yMax) << r.mode;
        EXPECT_FLOAT_EQ(c->GetFloat(r.mode, "RotationYMin"), r.yMin) << r.mode;
        EXPECT_FLOAT_EQ(c->GetFloatMin(r.mode, "RotationYMax"), 0) << r.mode; // limits stay
        EXPECT_FLOAT_EQ(*c->Transitions.Find(r.mode), 0.25f);
    }
}

TEST_F(DefaultConfigs, AimGlidesToFortyWithinAQuarterSecond) {
    auto* c = w.Create("tp")->AddComponent<ThirdPersonConfigBIG>();
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 60);
    EXPECT_TRUE(c->SetCameraMode("Aim"));
    // Half of the 0.25 s duration. The bounds ask only for a value strictly between 60 and 40, so
    // they hold for another easing curve too.
    c->Update(0.125f);
    EXPECT_GT(c->GetFloat("FOV"), 40);
    EXPECT_LT(c->GetFloat("FOV"), 60);
    // 0.125 is exact in binary, so the two steps add up to 0.25 without rounding and the
    // transition is over.
    c->Update(0.125f);
    EXPECT_FLOAT_EQ(c->GetFloat("FOV"), 40);
}

TEST_F(DefaultConfigs, FlyAndCarShareKeysButFlyHasNoDefaultPitch) {
    auto* fly = w.Create("fly")->AddComponent<FlyConfig>();
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    EXPECT_EQ(Modes(*fly), (std::vector<std::string>{"Default", "Glide"}));
    EXPECT_EQ(Modes(*car), (std::vector<std::string>{"Default", "Bike", "Tank", "Helicopter"}));
    // Takes the one key that fly lacks out of the car's 20; the remaining 19 must match in name
    // and order. erase needs the key to be found, since erasing end() is undefined.
    std::vector<std::string> carKeys = Keys(*car->Params->Find("Default"));
    EXPECT_EQ(carKeys.size(), 20u);
    carKeys.erase(std::find(carKeys.begin(), carKeys.end(), "DefaultYRotation"));
    EXPECT_EQ(Keys(*fly->Params->Find("Glide")), carKeys);
    EXPECT_TRUE(fly->GetBool("Glide", "AutoReset"));
    EXPECT_FALSE(fly->GetBool("Glide", "Orthographic"));
    EXPECT_FLOAT_EQ(fly->GetFloat("Glide", "SpeedRollback"), 0.03f);
    EXPECT_FLOAT_EQ(fly->GetFloatMin("Glide", "AutoTurnMinSpeed"), 0.1f);
    EXPECT_FLOAT_EQ(car->GetFloat("Helicopter", "AutoTurnAcceleration"), 1.1f);
}

TEST_F(DefaultConfigs, CollisionDefaults) {
    auto* c = w.Create("col")->AddComponent<CollisionConfig>();
    EXPECT_EQ(Modes(*c), (std::vector<std::string>{"Default", "Transformer"}));
    // A read by key alone goes to the current mode, Default after creation, and a selection
    // answers with the option's text and not its index.
    EXPECT_EQ(c->GetSelection("CollisionAlgorithm"), "Simple");
    EXPECT_EQ(c->GetString("Transformer", "IgnoreCollisionTag"), "Player");
    EXPECT_EQ(c->GetString("TransparentCollisionTag"), "CameraTransparent");
    EXPECT_EQ(c->GetVector2("ConeRadius"), Engine::Vector2(0.5f, 1));
    EXPECT_FLOAT_EQ(c->GetFloat("NearClipPlane"), 0.01f);
    // Only the number of keys is pinned, so adding a parameter to this mode means changing the 16
    // as well.
    EXPECT_EQ(Keys(*c->Params->Find("Transformer")).size(), 16u);
}

TEST_F(DefaultConfigs, DeadDefaults) {
    auto* c = w.Create("dead")->AddComponent<DeadConfig>();
    EXPECT_EQ(Modes(*c), (std::vector<std::string>{"Default"}));
    EXPECT_EQ(Keys(*c->Params->Find("Default")),
              (std::vector<std::string>{"FOV", "Distance", "RotationSpeed", "Angle", "TargetOffset",
                                        "Collision", "Orthographic"}));
    // Limits are checked along with values because the shipped files must repeat the same min and
    // max, as the last test requires.
    EXPECT_FLOAT_EQ(c->GetFloat("Distance"), 2.f);
    EXPECT_FLOAT_EQ(c->GetFloatMin("RotationSpeed"), -10.f);
    EXPECT_FLOAT_EQ(c->GetFloat("Angle"), 50.f);
    EXPECT_FLOAT_EQ(c->GetFloatMax("Angle"), 80.f);
    EXPECT_TRUE(c->GetBool("Collision"));
    EXPECT_FALSE(c->GetBool("Orthographic"));
    // The sole mode still has a duration in memory, although a file with one mode leaves durations
    // out.
    EXPECT_FLOAT_EQ(*c->Transitions.Find("Default"), 0.25f);
}

// The shipped files are authored tuning laid over the code defaults: they may change values, but every
// mode and key of the defaults stays, with its kind and range, and every range value lies in its range.
TEST_F(DefaultConfigs, ShippedFilesOverlayTheCodeDefaultsWithinTheirRanges) {
    // VANTAGE_ASSETS_DIR is a compile-time macro for the real assets; the environment variable
    // VANTAGE_ASSETS points at the temp folder during the test.
    const std::filesystem::path shipped = std::filesystem::path(VANTAGE_ASSETS_DIR) / "Config";
    // A failed ASSERT returns from this lambda only, so the other configurations are still
    // checked.
    auto check = [&](Config& c) {
        SCOPED_TRACE(c.ClassName());
        // Builds a second component of c's own runtime type as the reference. A dynamic_cast to a
        // reference throws on a mismatch, so there is no null to test.
        auto& defaults = dynamic_cast<Config&>(*w.Create("defaults")->AddComponent(c.type()));
        c.Deserialize((shipped / (std::string(c.ClassName()) + ".json")).string());
        // Equal modes, and equal keys further down, are asserted because the loops dereference
        // what Find returns for each name.
        ASSERT_EQ(Modes(c), Modes(defaults));
        for (const std::string& mode : Modes(defaults)) {
            SCOPED_TRACE(mode);
            const ParamSet& authored = *c.Params->Find(mode);
            const ParamSet& code = *defaults.Params->Find(mode);
            ASSERT_EQ(Keys(authored), Keys(code));
            for (const auto& [key, param] : code) {
                SCOPED_TRACE(key);
                const Param& a = **authored.Find(key);
                EXPECT_EQ(a.Type(), param->Type());
                // Only a Range carries min and max, so the other kinds are done after the type
                // check.
                if (param->Type() != ConfigValue::Range) continue;
                const auto& r = static_cast<const RangeParam&>(a);
                const auto& d = static_cast<const RangeParam&>(*param);
                // Exact comparison, without the tolerance of EXPECT_FLOAT_EQ: a limit in the file
                // must read back as the very float the code uses.
                EXPECT_EQ(r.min, d.min);
                EXPECT_EQ(r.max, d.max);
                EXPECT_GE(r.value, r.min);
                EXPECT_LE(r.value, r.max);
            }
        }
    };
    check(*w.Create("a")->AddComponent<CarConfig>());
    check(*w.Create("b")->AddComponent<ThirdPersonConfigBIG>());
    check(*w.Create("c")->AddComponent<FlyConfig>());
    check(*w.Create("d")->AddComponent<CollisionConfig>());
    check(*w.Create("e")->AddComponent<DeadConfig>());
}

} // namespace
} // namespace Game::Testing
