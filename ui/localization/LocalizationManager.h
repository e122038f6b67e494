#pragma once
// The current language and the key-to-text tables of the labels placed in the scenes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game {

class LocalizationManager {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";
    // The settings-store entry that holds the language code.
    static constexpr const char* LangKey = "lang";

    using Table = std::unordered_map<std::string, std::string>;

    // The manager, made on first use: tables read, "lang" stored as "zh" when absent, then applied.
    static LocalizationManager& GetInstance();
    // Forgets the manager so the next GetInstance builds it again; for tests that switch profiles.
    static void ResetInstance();

    // "key=text" entries split at line feeds; nothing is trimmed; a text ends at a second "=".
    // Entries without "=" are skipped and the first of repeated keys is kept.
    static Table ParseTable(std::string_view text);

    // Sets the language and stores it; any code is taken as it is.
    void setLang(const std::string& lan);
    // The Chinese table when the language is "zh", the English one for any other code; none when
    // the table lacks the key.
    std::optional<std::string> GetValue(const std::string& key) const;

    std::string language = chinese;
    Table dic1; // Chinese
    Table dic2; // English

private:
    struct Token {};

public:
    explicit LocalizationManager(Token);

private:
    static std::unique_ptr<LocalizationManager>& Slot();
};

// The language switch behind the menu's language buttons: "zh" becomes "en", anything else "zh".
void ChangeLanguage();

} // namespace Game
