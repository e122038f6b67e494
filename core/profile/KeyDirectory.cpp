/*
 * Checks the stored key list against the rows that are really in the settings store, and writes a
 * new list. Read sorts the prefixed rows into directory entries and value rows, compares the
 * entries with the stored length, and returns the keys together with what was wrong. It changes
 * nothing; Rewrite is the part that alters the store, and it leaves saving to the caller.
 * EntryIndex decides for all three functions what counts as an entry, so they agree on which rows
 * belong to the directory.
 */
#include "core/profile/KeyDirectory.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>

#include "core/profile/BaseProfile.h"

namespace Game::KeyDirectory {
namespace {

const std::string kPrefix = BaseProfile::SerializationPrefix;
const std::string kDirectory = kPrefix + BaseProfile::KeysSerializationKey;
const std::string kLength = kDirectory + BaseProfile::ArrayLengthInteline;

// The index of a directory entry: decimal, without leading zeros, as the flush writes it.
std::optional<int64_t> EntryIndex(std::string_view suffix) {
    // "0" is an index but "07" is not, so a row ending in "SomeKey07" stays an ordinary value row.
    if (suffix.empty() || (suffix.size() > 1 && suffix[0] == '0')) return std::nullopt;
    int64_t index = 0;
    auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), index);
    // The whole suffix must be a number: "7b" stops early, and a number beyond 64 bits reports an
    // error.
    if (ec != std::errc() || end != suffix.data() + suffix.size() || index < 0) return std::nullopt;
    return index;
}

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

Listing Read(const Engine::SettingsStore& store) {
    std::vector<std::string> rows = store.Keys();
    // Unreadable rows still hold a place, so their keys are listed too and not taken for absent.
    const std::vector<std::string> unreadable = store.UnreadableKeys();
    rows.insert(rows.end(), unreadable.begin(), unreadable.end());

    // Ordered by number, so entry 2 comes before entry 10, which sorting the row names would
    // reverse.
    std::map<int64_t, std::string> entries;
    size_t badEntries = 0;
    std::vector<std::string> valueKeys;
    for (const std::string& row : rows) {
        if (row.rfind(kPrefix, 0) != 0 || row == kLength) continue;
        if (row.rfind(kDirectory, 0) == 0) {
            if (auto index = EntryIndex(std::string_view(row).substr(kDirectory.size()))) {
                if (store.KindOf(row) == Engine::SettingsStore::Kind::String)
                    entries.emplace(*index, store.GetString(row));
                else
                    ++badEntries;
                continue;
            }
        }
        // Also reached by keys that merely begin like the directory: "SomeKeyring" has no index
        // and is a value.
        valueKeys.push_back(row.substr(kPrefix.size()));
    }
    // Gives the unlisted keys appended below a fixed order.
    std::sort(valueKeys.begin(), valueKeys.end());

    Listing listing;
    std::vector<std::string>& damage = listing.damage;
    const bool hasLength = store.KindOf(kLength) == Engine::SettingsStore::Kind::Int;
    const int64_t length = hasLength ? store.GetInt(kLength) : 0;
    // A length that exists in another form is told apart from one that is absent, and absence
    // counts only when entries or values exist, so an empty store is sound.
    if (!hasLength && (store.HasKey(kLength) || !store.UnreadableReason(kLength).empty()))
        damage.push_back("its length is not an int");
    else if (!hasLength && (!entries.empty() || !valueKeys.empty()))
        damage.push_back("its length is missing");
    if (length < 0) damage.push_back("its length is " + std::to_string(length));
    // With length 5 and entries 0, 1, 2 and 7, three lie within: two are reported missing and one
    // beyond. A missing or negative length puts every entry beyond it.
    const size_t within = static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first < length; }));
    // Testing for a positive length first keeps a negative one from turning into a huge unsigned
    // number.
    if (length > 0 && static_cast<uint64_t>(length) > within)
        damage.push_back(std::to_string(static_cast<uint64_t>(length) - within) + " of its " +
                         std::to_string(length) + " entries are missing");
    if (entries.size() > within)
        damage.push_back(Count(entries.size() - within, "entry lies", "entries lie") + " beyond its length");
    if (badEntries > 0) damage.push_back(Count(badEntries, "entry is", "entries are") + " not a text");

    std::unordered_set<std::string> listed;
    // Entries beyond the length are kept as well, since their keys may still be good.
    for (const auto& [index, key] : entries) {
        listing.keys.push_back(key);
        listed.insert(key);
    }
    size_t unlisted = 0;
    for (const std::string& key : valueKeys)
        if (!listed.count(key)) {
            ++unlisted;
            listing.keys.push_back(key);
        }
    if (unlisted > 0)
        damage.push_back(Count(unlisted, "stored value is", "stored values are") + " not listed");
    return listing;
}

bool IsDirectoryKey(std::string_view profileKey) {
    const std::string_view name = BaseProfile::KeysSerializationKey;
    if (profileKey.substr(0, name.size()) != name) return false;
    // Cannot run past the end, as the name was just matched in full.
    const std::string_view suffix = profileKey.substr(name.size());
    return suffix == BaseProfile::ArrayLengthInteline || EntryIndex(suffix).has_value();
}

void Rewrite(Engine::SettingsStore& store, const std::vector<std::string>& keys) {
    for (const std::string& row : store.Keys())
        if (row.rfind(kDirectory, 0) == 0 && row != kLength) {
            auto index = EntryIndex(std::string_view(row).substr(kDirectory.size()));
            // Only surplus entries go: shrinking from five keys to three deletes 3 and 4, while 0
            // to 2 are overwritten below.
            if (index && *index >= static_cast<int64_t>(keys.size())) store.DeleteKey(row);
        }
    // Unreadable entries are deleted whatever their index; those still needed are written afresh
    // below.
    for (const std::string& row : store.UnreadableKeys())
        if (row.rfind(kDirectory, 0) == 0 && EntryIndex(std::string_view(row).substr(kDirectory.size())))
            store.DeleteKey(row);
    store.SetInt(kLength, static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        store.SetString(kDirectory + std::to_string(i), keys[i]);
}

} // namespace Game::KeyDirectory
