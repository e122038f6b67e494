#pragma once
// The current language and the key-to-text tables of the labels placed in the scenes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Game {

class LocalizationManager {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";
    // The settings-store entry that holds the language code.
    static constexpr const char* LangKey = "lang";

    using Table = std::unordered_map<std::string, std::string>;

    // Something wrong with one entry of a table file; line 0 is about the file as a whole.
    struct Problem {
        int line = 0;
        std::string message;
        bool operator==(const Problem&) const = default;
    };

    // The manager, made on first use: tables read, "lang" stored as "zh" when absent, then applied.
    static LocalizationManager& GetInstance();
    // Forgets the manager so the next GetInstance builds it again; for tests that switch profiles.
    static void ResetInstance();

    // The asset path of a language's table: "localization/<code>.txt".
    static std::string TableFile(std::string_view language);

    // "key=text" entries split at line feeds; nothing is trimmed; a text ends at a second "=".
    // Empty lines are passed over; an entry without "=", an empty key, text that is not UTF-8 and a
    // repeated key (the first is kept) are skipped and, when `problems` is given, listed there.
    // A UTF-8 byte-order mark at the start is not part of the first key.
    static Table ParseTable(std::string_view text, std::vector<Problem>* problems = nullptr);
    // The table of one file; a missing or empty file and every bad entry log an error naming the file
    // (and the line). What can be read is kept.
    static Table LoadTable(const std::string& file, const std::optional<std::string>& text);

    // Sets the language and stores it; any code is taken as it is.
    void setLang(const std::string& lan);
    // The Chinese table when the language is "zh", the English one for any other code; none when
    // the table lacks the key.
    std::optional<std::string> GetValue(const std::string& key) const;
    // The same lookup without a copy; null when the table lacks the key.
    const std::string* Find(const std::string& key) const;
    // The table file the current language reads.
    const char* CurrentTableFile() const;
    bool IsChinese() const { return language == chinese; }

    // Code-built texts carry both forms; Chinese exactly when the language is "zh".
    static const char* Pick(const char* zh, const char* en);

    // Logs, once per language and key, that a label's key has no text, naming the table file.
    void ReportMissingKey(const std::string& key, std::string_view context);

    std::string language = chinese;
    Table dic1; // Chinese
    Table dic2; // English

private:
    struct Token {};

public:
    explicit LocalizationManager(Token);

private:
    static std::unique_ptr<LocalizationManager>& Slot();
    // Keys one table holds and the other lacks.
    void ReportUnpairedKeys() const;

    std::unordered_set<std::string> reportedMissing_;
    bool announced_ = false;
};

// The language switch behind the language buttons: "zh" becomes "en", anything else "zh"; stored at once.
void ChangeLanguage();

} // namespace Game
