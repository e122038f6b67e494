#include "ui/localization/LocalizationManager.h"

#include "core/Settings.h"
#include "engine/persist/Resources.h"

namespace Game {
namespace {

std::string TextResource(const std::string& language) {
    return Engine::Resources::LoadText("localization/" + language + ".txt").value_or("");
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
        auto& settings = Settings();
        if (!settings.HasKey(LangKey)) settings.SetString(LangKey, chinese);
        slot->setLang(settings.GetString(LangKey, chinese));
    }
    return *slot;
}

void LocalizationManager::ResetInstance() {
    Slot().reset();
}

LocalizationManager::LocalizationManager(Token)
    : dic1(ParseTable(TextResource(chinese))), dic2(ParseTable(TextResource(english))) {}

LocalizationManager::Table LocalizationManager::ParseTable(std::string_view text) {
    Table table;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        const size_t next = entry.find('=', eq + 1);
        const std::string_view value =
            entry.substr(eq + 1, next == std::string_view::npos ? std::string_view::npos : next - eq - 1);
        table.emplace(std::string(entry.substr(0, eq)), std::string(value));
    }
    return table;
}

void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    Settings().SetString(LangKey, lan);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    const Table& table = language == chinese ? dic1 : dic2;
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

void ChangeLanguage() {
    auto& settings = Settings();
    const std::string next =
        settings.GetString(LocalizationManager::LangKey, "") == LocalizationManager::chinese
            ? LocalizationManager::english
            : LocalizationManager::chinese;
    settings.SetString(LocalizationManager::LangKey, next);
    LocalizationManager::GetInstance().setLang(next);
}

} // namespace Game
