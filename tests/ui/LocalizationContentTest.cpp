// The shipped localisation files and the labels of the shipped scenes and templates agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/persist/Paths.h"
#include "engine/persist/Resources.h"
#include "ui/localization/LocalizationManager.h"

using Game::LocalizationManager;

namespace {

struct Label {
    std::string file;
    std::string key; // empty for a Text component
    std::string text;
};

// Walks the whole document, so it finds components at any depth without knowing the layout of
// scenes or templates.
void CollectLabels(const nlohmann::json& j, const std::string& file, std::vector<Label>& out) {
    if (j.is_object()) {
        const std::string type = j.value("type", std::string());
        // A missing key becomes a single space, not an empty string. An empty key would mark the
        // entry as a Text component, and the fault would slip past the table lookup.
        if (type == "LocalizationText") out.push_back({file, j.value("key", std::string(" ")), ""});
        if (type == "Text" && j.contains("text") && j["text"].is_string())
            out.push_back({file, "", j["text"].get<std::string>()});
        // Goes on into the members of a matched object too, since labels may be nested below it.
        for (const auto& [k, v] : j.items())
            CollectLabels(v, file, out);
    } else if (j.is_array()) {
        for (const auto& v : j)
            CollectLabels(v, file, out);
    }
}

std::vector<Label> ShippedLabels() {
    std::vector<Label> labels;
    const std::filesystem::path assets = Engine::Paths::AssetsFolder();
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                // Relative to the assets folder, as LoadJson is given it; the same path names the
                // file in failure messages.
                const std::string rel = std::filesystem::relative(entry.path(), assets).generic_string();
                CollectLabels(Engine::Resources::LoadJson(rel), rel, labels);
            }
    return labels;
}

// A missing file or a bad entry fails the test but does not stop it: the caller gets whatever
// could be read, down to an empty table.
LocalizationManager::Table ShippedTable(const char* language) {
    const std::string file = LocalizationManager::TableFile(language);
    std::optional<std::string> text = Engine::Resources::LoadText(file);
    EXPECT_TRUE(text) << file;
    std::vector<LocalizationManager::Problem> problems;
    LocalizationManager::Table table = LocalizationManager::ParseTable(text.value_or(""), &problems);
    for (const auto& p : problems)
        ADD_FAILURE() << file << ", line " << p.line << ": " << p.message;
    return table;
}

// Words a label shows by itself: anything beyond numbers, signs and the metre unit.
bool HoldsWords(std::string text) {
    // "120 M" becomes "120" and holds no words, while " MENU" becomes "ENU" and still counts.
    for (size_t at = text.find(" M"); at != std::string::npos; at = text.find(" M"))
        text.erase(at, 2);
    // Any byte from 0x80 up counts as a word, which covers Chinese. The unsigned type keeps such
    // bytes in the range isalpha accepts.
    for (unsigned char c : text)
        if (c >= 0x80 || std::isalpha(c)) return true;
    return false;
}

} // namespace

TEST(LocalizationContent, BothTablesReadCleanlyAndHoldTheSameKeys) {
    const auto zh = ShippedTable("zh");
    const auto en = ShippedTable("en");
    // Only the keys are compared, as the texts differ by design.
    std::set<std::string> zhKeys, enKeys;
    for (const auto& [k, v] : zh)
        zhKeys.insert(k);
    for (const auto& [k, v] : en)
        enKeys.insert(k);
    EXPECT_EQ(zhKeys, enKeys);
    // An entry such as "k=" parses without a problem and its key counts as present, so empty texts
    // need a check of their own.
    for (const auto& [k, v] : zh)
        EXPECT_FALSE(v.empty()) << "zh " << k;
    for (const auto& [k, v] : en)
        EXPECT_FALSE(v.empty()) << "en " << k;
}

TEST(LocalizationContent, EveryShippedLabelHasATextInBothLanguages) {
    const auto zh = ShippedTable("zh");
    const auto en = ShippedTable("en");
    const std::vector<Label> labels = ShippedLabels();
    int keyed = 0;
    for (const Label& l : labels) {
        // An empty key means a plain Text component: its text is shown the same in both languages,
        // so it may hold numbers and signs but no words.
        if (l.key.empty()) {
            EXPECT_FALSE(HoldsWords(l.text)) << l.file << ": the label \"" << l.text
                                             << "\" has words of its own; give it a LocalizationText key";
            continue;
        }
        ++keyed;
        EXPECT_TRUE(zh.count(l.key)) << l.file << ": key \"" << l.key << "\" is not in zh.txt";
        EXPECT_TRUE(en.count(l.key)) << l.file << ": key \"" << l.key << "\" is not in en.txt";
    }
    // Guards against a scan that finds no keyed labels, with which the loop above would pass
    // without checking anything.
    EXPECT_GT(keyed, 5);
}
