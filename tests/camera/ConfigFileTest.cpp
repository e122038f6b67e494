/*
 * Writes configuration JSON by hand or through Serialize, loads it into components, and checks
 * values, order and logged errors. Rec and F build the tagged envelope for hand-written files, and
 * Write puts the text where ConfigFile points. The file has to be there before AddComponent,
 * because the tests read its values straight after the component is created. A bad entry is
 * expected to cost only itself: the code default stays and its neighbours still load.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "camera/config/CarConfig.h"
#include "camera/config/CollisionConfig.h"
#include "camera/config/ParamSetBuilder.h"
#include "camera/utils/IO.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {
namespace {

using ConfigFiles = CameraWorld;

// An ofstream creates no folders, so the parent must exist first. Opening truncates, which lets
// the loops below rewrite one path, and the temporary stream closes at the end of the statement,
// so the text is readable once Write returns.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A stored value in the file's envelope, as the writer makes it.
std::string Rec(const std::string& tag, const std::string& values) {
    // Rec("Range", F(75) + "," + F(20) + "," + F(100)) gives a list of four: the tag, then value,
    // min and max. The values must come wrapped and comma-separated, and at least one is needed,
    // since the comma after the tag is always written.
    return R"({"$content":[{"$content":")" + tag + R"(","$type":"string"},)" + values +
           R"(],"$type":"list<any>"})";
}
// dump() keeps a decimal point, so F(75) holds 75.0 and not the integer 75.
std::string F(float v) {
    return R"({"$content":)" + nlohmann::json(v).dump() + R"(,"$type":"float"})";
}

// The edits are made on car only, while back starts from the code defaults. Tank's duration, for
// example, can move from 0.25 to 1.5 in back only by way of the file.
TEST_F(ConfigFiles, WriteThenReadKeepsEveryStoredValue) {
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    car->SetFloat("Bike", "FOV", 0.1f);
    car->SetVector3("Tank", "TargetOffset", {1.5f, -2, 3});
    car->SetVector2("Helicopter", "DeadZone", {0.25f, 7});
    car->SetBool("Default", "AutoReset", false);
    *car->Transitions.Find("Tank") = 1.5f;
    // This path is not the one a new CarConfig loads from, so back is still at its defaults until
    // Deserialize. Nothing here creates the out folder; the test relies on Serialize for that.
    const std::string path = (assets / "out" / "car.json").string();
    car->Serialize(path);

    auto* back = w.Create("back")->AddComponent<CarConfig>();
    back->Deserialize(path);
    for (const auto& [mode, set] : *car->Params) {
        const ParamSet* other = back->Params->Find(mode);
        // Stops the test before a null set is dereferenced; the equal sizes asserted next keep
        // at(i) in range on both sides.
        ASSERT_TRUE(other) << mode;
        ASSERT_EQ(other->size(), set.size());
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(other->at(i).first, set.at(i).first);
            nlohmann::json a, b;
            // The stored values are of mixed kinds, so each is turned into text; the two resulting
            // arrays can be compared whole and printed when they differ.
            for (const auto& v : set.at(i).second->Serialize())
                a.push_back(v.To<std::string>());
            for (const auto& v : other->at(i).second->Serialize())
                b.push_back(v.To<std::string>());
            EXPECT_EQ(a, b) << mode << "/" << set.at(i).first;
        }
    }
    EXPECT_FLOAT_EQ(*back->Transitions.Find("Tank"), 1.5f);
    EXPECT_FALSE(back->GetBool("Default", "AutoReset"));
}

TEST_F(ConfigFiles, FileLayoutKeepsOrderAndEnvelope) {
    auto* cfg = w.Create("c")->AddComponent<CollisionConfig>();
    const std::string path = (assets / "c.json").string();
    cfg->Serialize(path);
    const std::string text = *IO::ReadTextFile(path);
    // Position 0 means the file begins with exactly this text. That fixes the key order and the
    // order inside a range: tag, then value 0.5, min 0.0, max 10.0. A reload would not show this,
    // because a reader that looks keys up by name accepts them in another order too.
    EXPECT_EQ(text.find(R"({"Default":{"MinDistance":{"$content":[{"$content":"Range","$type":"string"},)"
                        R"({"$content":0.5,"$type":"float"},{"$content":0.0,"$type":"float"},)"
                        R"({"$content":10.0,"$type":"float"}],"$type":"list<any>"},"ReturnSpeed")"),
              0u)
        << text.substr(0, 300);
    // A selection stores its index first and its option names after it; index 0 here is "Simple".
    EXPECT_NE(text.find(R"("CollisionAlgorithm":{"$content":[{"$content":"Selection","$type":"string"},)"
                        R"({"$content":0,"$type":"int"},{"$content":"Simple","$type":"string"},)"),
              std::string::npos);
    // Durations are bare numbers under one typed dict, unlike parameters, which each carry an
    // envelope of their own.
    EXPECT_NE(text.find(R"("Transitions":{"Default":0.25,"Transformer":0.25,"$type":"dict<string,float>"})"),
              std::string::npos);
    EXPECT_LT(text.find("\"Default\""), text.find("\"Transformer\""));
}

// With a single mode there is nothing to glide to, so the duration of 0.25 set below is left out
// of the file.
TEST_F(ConfigFiles, SingleModeWritesNoTransitions) {
    auto* c = w.Create("c")->AddComponent<Config>();
    // Params is optional and must hold a value before anything is inserted through it.
    c->Params.emplace();
    c->Params->Insert("Default", ParamSetBuilder().Range("FOV", 1, 0, 2).Build());
    c->Transitions.Insert("Default", 0.25f);
    const std::string path = (assets / "one.json").string();
    c->Serialize(path);
    EXPECT_EQ(IO::ReadTextFile(path)->find("Transitions"), std::string::npos);
}

TEST_F(ConfigFiles, PartialFileOverlaysOneValueAndAppendsFileOnlyModes) {
    // Bike exists in the code and gets one key; Zoo and Alpha exist only in the file. They stand
    // in reverse alphabetical order, so a reader that sorted its keys would fail the at(4) and
    // at(5) checks.
    Write(ConfigFile("CarConfig"), R"({"Bike":{"FOV":)" + Rec("Range", F(75) + "," + F(20) + "," + F(100)) +
                                       R"(,"$type":"dict<string,any>"},"Zoo":{"Distance":)" +
                                       Rec("Range", F(3) + "," + F(0) + "," + F(10)) +
                                       R"(,"$type":"dict<string,any>"},"Alpha":{"Spring":)" +
                                       Rec("Range", F(1) + "," + F(0) + "," + F(1)) +
                                       R"(,"$type":"dict<string,any>"},"$type":"dict<string,any>"})");
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    EXPECT_FLOAT_EQ(car->GetFloat("Bike", "FOV"), 75);
    EXPECT_FLOAT_EQ(car->GetFloat("Bike", "Distance"), 2);
    EXPECT_FLOAT_EQ(car->GetFloat("Default", "FOV"), 60);
    // The value is laid over the existing entry, so FOV keeps index 0 and does not move to the
    // end.
    EXPECT_EQ(car->Params->Find("Bike")->at(0).first, "FOV");
    // File-only modes come after the code's, in the file's order, and can be switched into.
    ASSERT_EQ(car->Params->size(), 6u);
    EXPECT_EQ(car->Params->at(4).first, "Zoo");
    EXPECT_EQ(car->Params->at(5).first, "Alpha");
    EXPECT_FLOAT_EQ(car->GetFloat("Zoo", "Distance"), 3);
    // The file has no Transitions section, so loading must give Zoo a duration itself, or Find
    // would have nothing to return here.
    EXPECT_FLOAT_EQ(*car->Transitions.Find("Zoo"), 0.25f);
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(ConfigFiles, BadEntriesAreReportedAndSkipped) {
    // Each entry is malformed in its own way: one number where a range takes three, an unknown
    // tag, a bare float in place of a list, and the text "nan" as a value. Tank, further down, is
    // a float where a mode's dict belongs.
    const std::string shortRange = Rec("Range", F(1));
    const std::string unknownTag = Rec("Colour", F(1));
    const std::string notAList = F(3);
    const std::string nanText = Rec("Range", R"({"$content":"nan","$type":"string"},)" + F(0) + "," + F(1));
    Write(ConfigFile("CarConfig"), R"({"Default":{"FOV":)" + shortRange + R"(,"Distance":)" + unknownTag +
                                       R"(,"Spring":)" + notAList + R"(,"RotationSpeedX":)" + nanText +
                                       R"(,"FollowCoef":)" + Rec("Range", F(4) + "," + F(0) + "," + F(10)) +
                                       R"(,"$type":"dict<string,any>"},"Tank":)" + F(1) +
                                       R"(,"$type":"dict<string,any>"})");
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 4);
    EXPECT_TRUE(w.log.Contains("bad parameter 'FOV' of mode 'Default'"));
    // The short range held 1, so 60 shows that no part of it was applied.
    EXPECT_FLOAT_EQ(car->GetFloat("FOV"), 60);
    EXPECT_FLOAT_EQ(car->GetFloat("RotationSpeedX"), 8);
    EXPECT_FLOAT_EQ(car->GetFloat("FollowCoef"), 4); // the good entry after the bad ones still applies
    EXPECT_EQ(car->GetCurrentMode(), "Default");
}

// A value that cannot be decoded at all once made the whole file be dropped without a word.
TEST_F(ConfigFiles, OneUndecodableValueIsNamedAndTheRestOfTheFileKept) {
    // Both values are labelled float but cannot become one: "abc" is no number, and 1e39 fits a
    // double yet exceeds the largest float, about 3.4e38.
    const std::string badFloat = Rec("Range", R"({"$content":"abc","$type":"float"},)" + F(0) + "," + F(10));
    const std::string hugeFloat = Rec("Range", R"({"$content":1e39,"$type":"float"},)" + F(0) + "," + F(10));
    // Sound entries stand after the bad ones at each level: FollowCoef within a mode, Bike after
    // Default, and Helicopter among the durations. Each shows that reading went on.
    Write(ConfigFile("CarConfig"),
          R"({"Default":{"FOV":)" + badFloat + R"(,"Distance":)" + hugeFloat + R"(,"FollowCoef":)" +
              Rec("Range", F(4) + "," + F(0) + "," + F(10)) + R"(,"$type":"dict<string,any>"},"Bike":{"FOV":)" +
              Rec("Range", F(70) + "," + F(20) + "," + F(100)) +
              R"(,"$type":"dict<string,any>"},"Transitions":{"Bike":{"$content":[],"$type":"float"},"Tank":1e39,)"
              R"("Helicopter":0.5,"$type":"dict<string,float>"},"$type":"dict<string,any>"})");
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    const std::string file = ConfigFile("CarConfig").string();
    for (const std::string& line : {"bad parameter 'FOV' of mode 'Default' in " + file,
                                    "bad parameter 'Distance' of mode 'Default' in " + file,
                                    "bad duration of 'Bike' in " + file, "bad duration of 'Tank' in " + file})
        EXPECT_TRUE(w.log.Contains(line)) << line;
    // Two parameters and two durations make exactly four; a fifth error would mean that a bad
    // value spoiled a neighbour as well.
    EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 4);
    EXPECT_FLOAT_EQ(car->GetFloat("FOV"), 60);
    EXPECT_FLOAT_EQ(car->GetFloat("Distance"), 2);
    EXPECT_FLOAT_EQ(car->GetFloat("FollowCoef"), 4);
    EXPECT_FLOAT_EQ(car->GetFloat("Bike", "FOV"), 70);
    EXPECT_FLOAT_EQ(*car->Transitions.Find("Helicopter"), 0.5f);
    EXPECT_FLOAT_EQ(*car->Transitions.Find("Tank"), 0.25f);
}

TEST_F(ConfigFiles, TextThatCannotBeAConfigurationIsNamed) {
    // Every list that is opened is closed again, so the text is balanced and only its depth of
    // 2000 makes it unusable. A reader that recursed per level without a limit could run out of
    // stack.
    std::string deep = R"({"Default":{"FOV":)";
    for (int i = 0; i < 2000; ++i) deep += R"({"$type":"list<any>","$content":[)";
    for (int i = 0; i < 2000; ++i) deep += "]}";
    deep += "}}";
    const std::string tooLarge = "{\"Default\":\n{\"FOV\": 1e999}}";
    for (const std::string& text : {std::string("[1,2]"), std::string("not json"), deep, tooLarge}) {
        // Without this the errors of earlier cases would add up and the count of 1 would fail from
        // the second case on.
        w.log.Clear();
        Write(ConfigFile("CarConfig"), text);
        auto* car = w.Create("car")->AddComponent<CarConfig>();
        EXPECT_EQ(w.log.Count(Engine::LogLevel::Error), 1) << text.substr(0, 40);
        EXPECT_TRUE(w.log.Contains(ConfigFile("CarConfig").string())) << text.substr(0, 40);
        EXPECT_FLOAT_EQ(car->GetFloat("FOV"), 60);
    }
    // The log still holds the messages of the last case only, so tooLarge has to stay at the end
    // of the list.
    EXPECT_TRUE(w.log.Contains("line 2")) << "a number too large to read is placed by its line";
}

TEST_F(ConfigFiles, UnusableTextKeepsDefaults) {
    // The wrapped int is well formed as a value but is no table of modes. A size of 4 shows that
    // nothing was added to or taken from the code's modes.
    for (const std::string& text : {std::string("not json"), std::string("[1,2]"), std::string(""),
                                    std::string(R"({"$content":5,"$type":"int"})")}) {
        Write(ConfigFile("CarConfig"), text);
        auto* car = w.Create("car")->AddComponent<CarConfig>();
        EXPECT_FLOAT_EQ(car->GetFloat("FOV"), 60) << text;
        EXPECT_EQ(car->Params->size(), 4u);
    }
}

TEST_F(ConfigFiles, AbsentFileFallsBackToResource) {
    Write(ConfigFile("CarConfig"), R"({"Tank":{"FOV":)" + Rec("Range", F(33) + "," + F(20) + "," + F(100)) +
                                       R"(,"$type":"dict<string,any>"},"$type":"dict<string,any>"})");
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    // AddComponent has already read 33 from the file. Overwriting it with 1 makes sure that the 33
    // below comes from the second read, the one that falls back from the absent path.
    car->Params->Find("Tank")->Find("FOV")->get()->Set(RangeParam(1, 0, 2));
    car->Deserialize((assets / "nowhere.json").string());
    EXPECT_FLOAT_EQ(car->GetFloat("Tank", "FOV"), 33);
    EXPECT_EQ(Config::ResourceDirRel(), "Config/");
    EXPECT_EQ(car->DefaultConfigPath(), (assets / "Config" / "CarConfig.json").string());
}

TEST_F(ConfigFiles, HandMadeTransitionsOfAnyNumbersAreRead) {
    // An int and a numeric string stand where the writer would put bare floats; both convert, to 2
    // and 0.5.
    Write(ConfigFile("CarConfig"),
          R"({"Transitions":{"Bike":{"$content":2,"$type":"int"},"Tank":{"$content":"0.5","$type":"string"},)"
          R"("$type":"dict<string,any>"},"$type":"dict<string,any>"})");
    auto* car = w.Create("car")->AddComponent<CarConfig>();
    EXPECT_FLOAT_EQ(*car->Transitions.Find("Bike"), 2);
    EXPECT_FLOAT_EQ(*car->Transitions.Find("Tank"), 0.5f);
    // Durations share the top level with the modes, so the reader must set this key aside, or it
    // would turn up as a fifth mode.
    EXPECT_FALSE(car->Params->Contains("Transitions"));
}

} // namespace
} // namespace Game::Testing
