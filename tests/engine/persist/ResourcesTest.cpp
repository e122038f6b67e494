/*
 * Exercises Resources against a temporary assets folder that VANTAGE_ASSETS points to. Tests write
 * files with Write, read them back as text, JSON or typed assets, and use ErrorOf to turn an
 * AssetError into a message they can search. Typed loading goes through loaders registered per
 * type and a shared cache. Both are static, so the fixture clears the cache after each test, and
 * loaders that capture locals are unregistered by the test itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "tests/engine/persist/EnvVar.h"
#include "tests/engine/persist/TempFolder.h"

using Engine::AssetError;
using Engine::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : assets_("VANTAGE_ASSETS", folder_.path().c_str()) {}
    // The cache outlives the fixture, so without this an asset loaded in one test could be handed
    // to the next.
    ~ResourcesTest() override { Resources::ClearCache(); }

    void Write(const std::string& relative, const std::string& content) {
        const fs::path file = folder_.path() / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before it is read. Binary mode keeps the line breaks as given, which the
        // position checks depend on.
        std::ofstream(file, std::ios::binary) << content;
    }

    // Runs `call` and returns the AssetError's message, or "" when nothing was thrown.
    template <class F> static std::string ErrorOf(F&& call) {
        // Only AssetError is caught; any other exception escapes and fails the test.
        try {
            call();
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }

    // Must be declared before assets_, whose constructor argument reads its path. Destruction runs
    // the other way, so the variable is restored before the folder object goes.
    PersistTest::TempFolder folder_;
    PersistTest::EnvVar assets_;
};

// Records the path its loader was given. Clip has the same shape but is a separate type, so one
// path can be cached under both.
struct Mesh {
    std::string source;
};
struct Clip {
    std::string source;
};

} // namespace

TEST_F(ResourcesTest, LoadTextReadsFilesAndReturnsNulloptQuietly) {
    Write("texts/hello.txt", "Hello\n你好\n");
    Engine::LogCapture capture;
    EXPECT_EQ(Resources::LoadText("texts/hello.txt"), "Hello\n你好\n");
    EXPECT_EQ(Resources::LoadText("texts/missing.txt"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("texts"), std::nullopt); // a folder is not a text asset
    // Missing files and folders are an ordinary answer here, so nothing may be logged.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(Resources::Exists("texts/hello.txt"));
    EXPECT_FALSE(Resources::Exists("texts/missing.txt"));
}

TEST_F(ResourcesTest, ListGivesSortedRelativePathsByExtension) {
    Write("scenes/b.json", "{}");
    Write("scenes/a.json", "{}");
    Write("scenes/notes.txt", "");
    Write("scenes/sub/c.json", "{}");
    // The files were written b first, so the order comes from sorting. The file in scenes/sub is
    // left out because listing does not descend.
    EXPECT_EQ(Resources::List("scenes", ".json"),
              (std::vector<std::string>{"scenes/a.json", "scenes/b.json"}));
    // The extension works with or without its dot.
    EXPECT_EQ(Resources::List("scenes", "json"),
              (std::vector<std::string>{"scenes/a.json", "scenes/b.json"}));
    // Without an extension the count is a.json, b.json and notes.txt.
    EXPECT_EQ(Resources::List("scenes").size(), 3u);
    EXPECT_TRUE(Resources::List("nothing-here", ".json").empty());
}

TEST_F(ResourcesTest, LoadJsonParses) {
    Write("config/camera.json", R"({"distance": 4.5, "names": ["a", "b"]})");
    const auto json = Resources::LoadJson("config/camera.json");
    EXPECT_EQ(json["distance"].get<double>(), 4.5);
    EXPECT_EQ(json["names"].size(), 2u);
}

TEST_F(ResourcesTest, LoadJsonErrorNamesTheFileAndPosition) {
    Write("config/broken.json", "{\n  \"a\": 1,\n  \"b\": ]\n}\n");
    const std::string message = ErrorOf([] { Resources::LoadJson("config/broken.json"); });
    EXPECT_NE(message.find("config/broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    // In the third line the stray bracket follows two spaces, the quoted name, a colon and a
    // space, which puts it at column 8 counting from 1.
    EXPECT_NE(message.find("column 8"), std::string::npos) << message;

    const std::string missing = ErrorOf([] { Resources::LoadJson("config/missing.json"); });
    EXPECT_NE(missing.find("config/missing.json"), std::string::npos) << missing;
}

// A number too large to parse once escaped without a line; nesting past the bound names where it starts.
TEST_F(ResourcesTest, LoadJsonRefusesHugeNumbersAndDeepNestingWithLineOrPath) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // 1e400 is beyond the largest double, about 1.8e308. The last text never closes its brackets,
    // so the depth must be noticed before the end of the input is.
    const Case cases[] = {
        {"{\n  \"a\": [1,\n    1e400]\n}", "line 3,"},
        {"{\"a\": -123456789012345678901234567890e9999}", "line 1"},
        {"{\"objects\": [{\"children\": " + std::string(200, '[') + std::string(200, ']') + "}]}",
         "JSON nested deeper than 128 levels at objects[0].children[0][0][0][0][0]...[0][0][0]"},
        {std::string(100000, '['), "JSON nested deeper than 128 levels at [0][0][0]"},
    };
    for (const Case& c : cases) {
        Write("scenes/bad.json", c.text);
        const std::string message = ErrorOf([] { Resources::LoadJson("scenes/bad.json"); });
        EXPECT_NE(message.find("scenes/bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    // At the bound itself a document still reads.
    Write("scenes/deep.json", std::string(128, '[') + std::string(128, ']'));
    // 128 nested arrays are accepted; one more level would be refused.
    EXPECT_TRUE(Resources::LoadJson("scenes/deep.json").is_array());
}

TEST_F(ResourcesTest, PathsEscapingTheAssetsFolderAreRefused) {
    Write("inside.txt", "x");
    // The second path starts inside the folder, but texts/.. cancels out and leaves
    // ../outside.txt. The empty path must show up in the message as a pair of quotes.
    for (const std::string path : {"../outside.txt", "texts/../../outside.txt", "/etc/passwd", ""}) {
        SCOPED_TRACE(path);
        const std::string message = ErrorOf([&] { Resources::LoadText(path); });
        ASSERT_FALSE(message.empty());
        EXPECT_NE(message.find("'" + path + "'"), std::string::npos) << message;
        // Exists throws for such a path instead of answering false.
        EXPECT_FALSE(ErrorOf([&] { Resources::Exists(path); }).empty());
        EXPECT_FALSE(ErrorOf([&] { Resources::LoadJson(path); }).empty());
        EXPECT_FALSE(ErrorOf([&] { Resources::Load<Mesh>(path); }).empty());
    }
    EXPECT_FALSE(ErrorOf([] { Resources::List("..", ".json"); }).empty());
    try {
        Resources::LoadText("../x");
        FAIL();
    } catch (const AssetError& e) {
        // The error carries the path as the caller wrote it.
        EXPECT_EQ(e.path(), "../x");
    }
}

TEST_F(ResourcesTest, TypedCacheLoadsOncePerTypeAndPath) {
    int meshLoads = 0, clipLoads = 0;
    // The loaders capture the counters by reference, so they must be unregistered before this test
    // returns.
    Resources::RegisterLoader<Mesh>([&](const std::string& path) {
        ++meshLoads;
        return std::make_shared<Mesh>(Mesh{path});
    });
    Resources::RegisterLoader<Clip>([&](const std::string& path) {
        ++clipLoads;
        return std::make_shared<Clip>(Clip{path});
    });
    const auto first = Resources::Load<Mesh>("meshes/car.mesh");
    // The path is normalized before the lookup, so ./ in the middle reaches the same entry.
    const auto second = Resources::Load<Mesh>("meshes/./car.mesh");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->source, "meshes/car.mesh");
    EXPECT_EQ(meshLoads, 1);
    EXPECT_EQ(Resources::Load<Clip>("meshes/car.mesh")->source, "meshes/car.mesh");
    EXPECT_EQ(clipLoads, 1);

    Resources::ClearCache();
    const auto third = Resources::Load<Mesh>("meshes/car.mesh");
    EXPECT_EQ(meshLoads, 2);
    // first still holds the old mesh, so its address cannot be reused and the comparison proves a
    // new object.
    EXPECT_NE(third, first);
    Resources::UnregisterLoader<Mesh>();
    Resources::UnregisterLoader<Clip>();
    EXPECT_FALSE(ErrorOf([] { Resources::Load<Clip>("other.clip"); }).empty());
}

TEST_F(ResourcesTest, TypedCacheWithoutLoaderOrWithFailingLoader) {
    struct Unregistered {};
    EXPECT_NE(ErrorOf([] { Resources::Load<Unregistered>("x.bin"); }).find("x.bin"), std::string::npos);

    struct Texture {};
    int calls = 0;
    // The return type is spelled out because a lambda returning only nullptr would be deduced as
    // nullptr_t.
    Resources::RegisterLoader<Texture>([&](const std::string& path) -> std::shared_ptr<Texture> {
        ++calls;
        if (path == "bad.png") throw AssetError(path, "Asset 'bad.png': not a PNG");
        return nullptr;
    });
    // The loader's own AssetError reaches the caller with its message unchanged.
    EXPECT_EQ(ErrorOf([] { Resources::Load<Texture>("bad.png"); }), "Asset 'bad.png': not a PNG");
    EXPECT_EQ(Resources::Load<Texture>("none.png"), nullptr);
    EXPECT_EQ(Resources::Load<Texture>("none.png"), nullptr);
    // One call for bad.png and two for none.png: a null result is not kept either, so the second
    // request runs the loader again.
    EXPECT_EQ(calls, 3); // failures are not cached
    Resources::UnregisterLoader<Texture>();
}

TEST_F(ResourcesTest, LoadersMayLoadOtherAssets) {
    struct Material {
        std::string text;
    };
    struct Model {
        std::shared_ptr<Material> material;
    };
    Write("materials/red.txt", "red");
    Resources::RegisterLoader<Material>([](const std::string& path) {
        return std::make_shared<Material>(Material{Resources::LoadText(path).value_or("")});
    });
    Resources::RegisterLoader<Model>([](const std::string&) {
        // Load is entered again while the outer Load is still running its loader, so the cache has
        // to allow that.
        return std::make_shared<Model>(Model{Resources::Load<Material>("materials/red.txt")});
    });
    EXPECT_EQ(Resources::Load<Model>("models/box.model")->material->text, "red");
    // The model's material is the very object in the cache, not a second copy. These loaders
    // capture nothing, so leaving them registered refers to no dead locals.
    EXPECT_EQ(Resources::Load<Model>("models/box.model")->material,
              Resources::Load<Material>("materials/red.txt"));
}
