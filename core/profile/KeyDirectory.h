#pragma once
// The profile's key directory in the settings store: "v1_3_SomeKeyLength" (an int) and
// "v1_3_SomeKey<i>" (texts), listing every profile key in the order first stored. It is an index of
// the value rows "v1_3_<key>", and the rows are the truth: a directory found damaged (its length
// missing, wrong or beyond its entries, entries missing or unreadable, value rows it does not list)
// is rebuilt from the entries and rows that are there.
#include <string>
#include <string_view>
#include <vector>

#include "engine/persist/SettingsStore.h"

namespace Game::KeyDirectory {

struct Listing {
    // The directory's keys in index order (repeats kept); when damaged, followed by every value row
    // it did not list, in key order.
    std::vector<std::string> keys;
    // What was wrong, one short clause each; empty for a sound directory.
    std::vector<std::string> damage;
};

// Reads the directory against the store's rows, in time proportional to the rows present (never to
// the length the directory claims).
Listing Read(const Engine::SettingsStore& store);

// Makes `keys` the whole directory (entries beyond it are deleted). Does not save.
void Rewrite(Engine::SettingsStore& store, const std::vector<std::string>& keys);

// Whether a profile key's entry would be one of the directory's own ("SomeKeyLength", "SomeKey7").
bool IsDirectoryKey(std::string_view profileKey);

} // namespace Game::KeyDirectory
