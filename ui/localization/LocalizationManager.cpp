/*
 * Reads the Chinese and English text tables, answers key lookups from the one the current language
 * selects, and keeps that language in the settings store. The first GetInstance call loads both
 * tables, logs their faults and then applies the stored language through setLang. Labels look
 * texts up with Find and report gaps through ReportMissingKey. ChangeLanguage also ends in
 * setLang, so the field and the store change together.
 */
#include "ui/localization/LocalizationManager.h"

#include <algorithm>

#include "core/Settings.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

namespace Game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view s) {
    // Each pass decodes one character: the lead byte gives the number of continuation bytes and
    // the smallest code that length may carry. The bytes C3 A9 give 3, then (3 << 6) | 0x29 =
    // 0xE9, which is above the two-byte minimum of 0x80.
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        unsigned minimum = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, minimum = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, minimum = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, minimum = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            // A character cut off by the end of the text is malformed, and this check also keeps
            // the read inside the view.
            if (i + k >= s.size()) return false;
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // The minimum catches overlong forms: C0 AF decodes to 0x2F, which fits in one byte and is
        // therefore refused.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> TextResource(const std::string& file) {
    return Engine::Resources::LoadText(file);
}

} // namespace

std::unique_ptr<LocalizationManager>& LocalizationManager::Slot() {
    static std::unique_ptr<LocalizationManager> instance;
    return instance;
}

LocalizationManager& LocalizationManager::GetInstance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<LocalizationManager>(Token{});
        // setLang stores "zh" when the entry is missing.
        const auto& settings = Settings();
        slot->setLang(settings.HasKey(LangKey) ? settings.GetString(LangKey, chinese) : chinese);
    }
    return *slot;
}

// Destroys the manager, so references from GetInstance and pointers from Find must not be kept
// across this call.
void LocalizationManager::ResetInstance() {
    Slot().reset();
}

std::string LocalizationManager::TableFile(std::string_view language) {
    return "localization/" + std::string(language) + ".txt";
}

LocalizationManager::LocalizationManager(Token) {
    const std::string zhFile = TableFile(chinese);
    const std::string enFile = TableFile(english);
    dic1 = LoadTable(zhFile, TextResource(zhFile));
    dic2 = LoadTable(enFile, TextResource(enFile));
    // Runs last because it compares the two tables filled just above.
    ReportUnpairedKeys();
}

LocalizationManager::Table LocalizationManager::ParseTable(std::string_view text, std::vector<Problem>* problems) {
    auto report = [problems](int line, std::string message) {
        if (problems) problems->push_back({line, std::move(message)});
    };
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    Table table;
    size_t start = 0;
    int line = 0;
    // After the last entry, start becomes size + 1 and ends the loop. Text ending in a line feed
    // gets one more pass with an empty entry, which is skipped.
    while (start <= text.size()) {
        ++line;
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        // A blank line in a file with CR LF endings arrives here as a lone carriage return.
        if (entry.empty() || entry == "\r") continue;
        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos) {
            report(line, "no \"=\" between key and text");
            continue;
        }
        if (eq == 0) {
            report(line, "empty key");
            continue;
        }
        if (!IsUtf8(entry)) {
            report(line, "not UTF-8 text");
            continue;
        }
        // For "k=a=b", eq is 1 and next is 3, so the value is the one character "a".
        const size_t next = entry.find('=', eq + 1);
        const std::string_view value =
            entry.substr(eq + 1, next == std::string_view::npos ? std::string_view::npos : next - eq - 1);
        const std::string key(entry.substr(0, eq));
        // emplace leaves an existing entry untouched, which is how the first text for a key wins.
        if (!table.emplace(key, std::string(value)).second)
            report(line, "key \"" + key + "\" given again; the first entry is kept");
    }
    return table;
}

LocalizationManager::Table LocalizationManager::LoadTable(const std::string& file,
                                                          const std::optional<std::string>& text) {
    if (!text) {
        Engine::Log::Error("Localization file " + file + " is missing or unreadable; its labels stay empty");
        return {};
    }
    std::vector<Problem> problems;
    Table table = ParseTable(*text, &problems);
    for (const Problem& p : problems)
        Engine::Log::Error("Localization file " + file + ", line " + std::to_string(p.line) + ": " + p.message);
    // When problems were found they have already been logged line by line, so an empty table is
    // reported here only if there were none.
    if (table.empty() && problems.empty())
        Engine::Log::Error("Localization file " + file + " holds no entries; its labels stay empty");
    return table;
}

void LocalizationManager::ReportUnpairedKeys() const {
    // A table that failed to load has already been reported as a whole.
    if (dic1.empty() || dic2.empty()) return;
    auto check = [](const Table& has, const Table& lacks, const std::string& lacksFile) {
        std::vector<std::string> missing;
        for (const auto& [key, text] : has)
            if (!lacks.count(key)) missing.push_back(key);
        // The hash table has no fixed order; sorting keeps the log the same from run to run.
        std::sort(missing.begin(), missing.end());
        for (const std::string& key : missing)
            Engine::Log::Error("Localization file " + lacksFile + " has no entry for key \"" + key + "\"");
    };
    check(dic1, dic2, TableFile(english));
    check(dic2, dic1, TableFile(chinese));
}

void LocalizationManager::setLang(const std::string& lan) {
    const bool changed = language != lan;
    language = lan;
    auto& settings = Settings();
    // The store is written only when the entry is absent or differs, so setting the same language
    // again causes no save.
    if (!settings.HasKey(LangKey) || settings.GetString(LangKey, "") != lan) {
        settings.SetString(LangKey, lan);
        // Written through at once: a switch must survive the game closing before the next profile flush.
        settings.Save();
    }
    // The language starts as "zh", so a first call with "zh" changes nothing; announced_ still
    // gets it logged once.
    if (changed || !announced_) Engine::Log::Info("LocalizationManager: language " + lan);
    announced_ = true;
}

// The pointer refers into the table itself, so it holds only while that entry exists, and it keeps
// pointing at the old language's text after a switch.
const std::string* LocalizationManager::Find(const std::string& key) const {
    const Table& table = IsChinese() ? dic1 : dic2;
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text) return std::nullopt;
    return *text;
}

// These literals repeat what TableFile builds, so a change to the path pattern must be made in
// both places.
const char* LocalizationManager::CurrentTableFile() const {
    return IsChinese() ? "localization/zh.txt" : "localization/en.txt";
}

const char* LocalizationManager::Pick(const char* zh, const char* en) {
    return GetInstance().IsChinese() ? zh : en;
}

void LocalizationManager::ReportMissingKey(const std::string& key, std::string_view context) {
    const char* file = CurrentTableFile();
    // The file name is part of the remembered entry, so a key missing from both tables is logged
    // once for each.
    if (!reportedMissing_.insert(std::string(file) + '\n' + key).second) return;
    Engine::Log::Error(std::string("Localization: no text for key \"") + key + "\" in " + file, context);
}

void ChangeLanguage() {
    auto& settings = Settings();
    // The choice is made before GetInstance, which stores "zh" on first use if nothing is there.
    // With an empty store this gives "zh"; asking the manager first would make it "en".
    const std::string next =
        settings.GetString(LocalizationManager::LangKey, "") == LocalizationManager::chinese
            ? LocalizationManager::english
            : LocalizationManager::chinese;
    // setLang stores the new code as well.
    LocalizationManager::GetInstance().setLang(next);
}

} // namespace Game
