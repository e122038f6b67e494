// A localisation table from bytes: whatever it holds, every entry read is a real "key=text" line and
// every refusal names a line of the text.
#include <algorithm>
#include <cstdlib>

#include "tests/fuzz/support/FuzzSupport.h"
#include "ui/localization/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string_view text = Fuzz::Text(data, size);
    std::vector<Game::LocalizationManager::Problem> problems;
    const Game::LocalizationManager::Table table = Game::LocalizationManager::ParseTable(text, &problems);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const auto& [key, value] : table) {
        if (key.empty() || key.find('=') != std::string::npos || key.find('\n') != std::string::npos ||
            value.find('\n') != std::string::npos)
            std::abort();
    }
    for (const auto& problem : problems)
        if (problem.line < 0 || problem.line > lines || problem.message.empty()) std::abort();
    // The loader logs what the parser listed and keeps the rest.
    const auto loaded = Game::LocalizationManager::LoadTable("localization/fuzz.txt", std::string(text));
    if (loaded.size() != table.size()) std::abort();
    return 0;
}
