// The pool keeps one store per template name, so two shipped templates of one name would hand out each
// other's copies (a police car where an officer should respawn, a police seat for the hero's drive).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ProjectSettings.h"
#include "tests/support/Harness.h"

namespace {

// Every template file, as the template store names them ("vehicles/Police").
std::vector<std::string> AllTemplates() {
    const std::filesystem::path root = std::filesystem::path(VANTAGE_ASSETS_DIR) / "templates";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
    return names;
}

TEST(PoolNames, NoTwoShippedTemplatesShareTheNameTheirPoolIsKeyedBy) {
    Engine::Testing::World w;
    Vantage::RegisterAllTypes();
    Vantage::LoadProjectSettings();
    // Never pooled: the figures' model parts live inside their templates, and the traffic and radio
    // templates stand once in a scene.
    const std::set<std::string> neverPooled = {"Model", "Traffic", "Radio"};
    std::map<std::string, std::vector<std::string>> byName;
    for (const std::string& file : AllTemplates()) {
        const Engine::SceneObject* root = w.templates().Get(file);
        ASSERT_NE(root, nullptr) << file;
        byName[root->name()].push_back(file);
    }
    for (const auto& [name, files] : byName) {
        if (files.size() < 2 || neverPooled.count(name)) continue;
        std::string list;
        for (const std::string& f : files) list += " " + f;
        ADD_FAILURE() << "'" << name << "' names" << list;
    }
    EXPECT_GE(byName.size(), 20u) << "the shipped templates were read";
}

} // namespace
