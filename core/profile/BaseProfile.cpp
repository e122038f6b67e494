/*
 * Keeps the profile as decoded values in a memory cache in front of the settings store. Load fills
 * the cache from the key directory; after that, reads are answered from the cache, and stores
 * change only the cache and the lists of changed and new keys, which the flush methods later
 * empty. Deletes and the full wipe go to the store at once. One counter in the shared state
 * numbers writes, deletes and wipes, so a queued write that has been overtaken can be recognised
 * and dropped. Stored text that cannot be decoded stays in the cache as an unread value.
 */
#include "core/profile/BaseProfile.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/profile/KeyDirectory.h"
#include "core/profile/ProfileKeyNames.h"
#include "core/profile/ProfileState.h"
#include "core/profile/StoredTypes.h"
#include "engine/platform/Log.h"

namespace Game {
namespace ProfileDetail {

// Built on the first call, so code that runs during static initialisation can already use it.
State& S() {
    static State state;
    return state;
}

std::string Entry(const std::string& key) {
    return BaseProfile::SerializationPrefix + key;
}

void AppendOnce(std::vector<std::string>& list, const std::string& key) {
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
}

// Swaps the list out, so keys added while the caller works through the result land in the emptied
// list and wait for the next flush.
std::vector<std::string> FormCheckList(std::vector<std::string>& list) {
    std::vector<std::string> taken;
    taken.swap(list);
    return taken;
}

} // namespace ProfileDetail

using namespace ProfileDetail;

namespace {
const std::string kLoadError = "BaseProfile: Error loading value with key = ";
}

// A second call for the same step replaces the first action, and an empty function switches the
// step off.
void BaseProfile::SetClearStep(ClearStep step, std::function<void()> action) {
    S().clearSteps[static_cast<size_t>(step)] = std::move(action);
}

// Changes memory only; the value reaches the settings store when a flush takes listOfChanges.
// Storing a key twice between flushes writes just the later value, because the key is listed once
// and its cache entry is overwritten.
void BaseProfile::StoreRaw(Value value, const std::string& key) {
    if (KeyDirectory::IsDirectoryKey(key)) {
        // Its entry is one of the directory's own: storing it would write over the directory.
        Engine::Log::Error("BaseProfile: the key " + key +
                           " names an entry of the key directory; it is not stored");
        return;
    }
    State& s = S();
    s.tempPrefs[key] = std::move(value);
    s.retryWhenKnown.erase(key);
    AppendOnce(s.listOfChanges, key);
    // A key seen for the first time also needs an entry in the stored directory, without which the
    // next Load would not find it there.
    if (std::find(s.listOfKeys.begin(), s.listOfKeys.end(), key) == s.listOfKeys.end()) {
        s.listOfKeys.push_back(key);
        s.listOfNewKeys.push_back(key);
    }
}

// The pointer leads into the cache itself, so it must not be kept past a ClearValue, ClearProfile
// or Load. Null means the key is absent, while an empty or unread value still gives a pointer.
const BaseProfile::Value* BaseProfile::Cached(const std::string& key) {
    auto& prefs = S().tempPrefs;
    auto it = prefs.find(key);
    if (it == prefs.end()) return nullptr;
    if (it->second.unread()) RetryUnread(key, it->second);
    return &it->second;
}

bool BaseProfile::IsCached(const std::string& key) {
    return Cached(key) != nullptr;
}

void BaseProfile::LogLoadError(const std::string& key) {
    Engine::Log::Error(kLoadError + key);
}

bool BaseProfile::HasKey(const std::string& key) {
    return Settings().HasKey(Entry(key));
}

void BaseProfile::ClearValue(const std::string& key) {
    State& s = S();
    // With the cache entry gone, a flush that still found the key listed would log an error for
    // it.
    std::erase(s.listOfChanges, key);
    if (auto it = std::find(s.listOfKeys.begin(), s.listOfKeys.end(), key); it != s.listOfKeys.end())
        s.listOfKeys.erase(it);
    s.tempPrefs.erase(key);
    s.retryWhenKnown.erase(key);
    // A delete is the key's newest version: writes of it still queued are dropped.
    s.appliedVersion[key] = ++s.sequence;
    Settings().DeleteKey(Entry(key));
}

bool BaseProfile::IsArrayExist(const std::string& key) {
    int length = 0;
    return IsArrayExist(key, length);
}

bool BaseProfile::IsArrayExist(const std::string& key, int& length) {
    // The lookup stores -1 for an absent length, so later calls find that -1 and still answer
    // false. A cleared array has length 0 and counts as existing.
    length = ResolveValue<int32_t>(key + ArrayLengthInteline, -1);
    return length != -1;
}

void BaseProfile::ClearArray(const std::string& key) {
    const int32_t n = ResolveValue<int32_t>(key + ArrayLengthInteline, 0);
    if (n == 0) return;
    for (int32_t i = 0; i < n; ++i)
        ClearValue(key + std::to_string(i));
    // The length stays as 0 instead of being deleted, so ResolveArray gives none and
    // StoreLastElementOfArray starts again at element 0.
    StoreValue<int32_t>(0, key + ArrayLengthInteline);
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    for (std::string_view name : ProfileKeys::StatsListNames)
        ClearValue(std::string(name));
    for (std::string_view name : ProfileKeys::WeaponNameListNames)
        ClearValue(std::string(name));
    for (std::string_view name : ProfileKeys::QwestProfileListNames)
        ClearValue(std::string(name));
    ClearValue("SkipTraining");
    // The actions sit at their enum index, so they run in the order of ClearStep whatever order
    // they were set in.
    for (const auto& step : S().clearSteps)
        if (step) step();
}

void BaseProfile::ClearProfile() {
    State& s = S();
    Settings().DeleteAll();
    Settings().Save();
    // Forget the cache too: otherwise values stored later would never reach the new directory.
    s.tempPrefs.clear();
    s.listOfChanges.clear();
    s.listOfKeys.clear();
    s.listOfNewKeys.clear();
    s.appliedVersion.clear();
    s.retryWhenKnown.clear();
    // Writes taken before the wipe have lower versions and are dropped by ApplyWrite, which is why
    // appliedVersion can be emptied. If the counter stood at 12, the wipe becomes 13, a queued
    // write 12 is dropped and the next write, 14, passes. The counter must not restart here, or
    // new writes would fall below wipedAt.
    s.wipedAt = ++s.sequence;
}

// Held as a double, unlike the music volume, so the getter and the setter must keep to that type
// together.
float BaseProfile::SoundVolume() {
    return static_cast<float>(ResolveValue<double>("SoundVolume", 1.0));
}
void BaseProfile::SetSoundVolume(float value) {
    StoreValue(static_cast<double>(value), "SoundVolume");
}
float BaseProfile::MusicVolume() {
    return ResolveValue<float>("MusicVolume", 1.f);
}
void BaseProfile::SetMusicVolume(float value) {
    StoreValue(value, "MusicVolume");
}
bool BaseProfile::SkipTraining() {
    return ResolveValue<bool>("SkipTraining", false);
}
void BaseProfile::SetSkipTraining(bool value) {
    StoreValue(value, "SkipTraining");
}

// The two kinds of failure differ for the caller: a missing row gives an empty value, which
// ResolveValue replaces with its default and stores, while an unreadable row gives an unread
// value, which a default does not replace.
BaseProfile::Value BaseProfile::PullValue(const std::string& key) {
    const std::string entry = Entry(key);
    auto& store = Settings();
    // A row that is there but cannot be read is kept as stored: reads fall back to their defaults,
    // and nothing writes over it until the game stores the key itself.
    auto unread = [&](std::string text, const std::string& why) {
        Engine::Log::Error(kLoadError + entry + " (" + why + ")");
        return Value::Unread(std::move(text));
    };
    // No text is at hand in this case, so the unread value carries none, and Codec<Value>::Write
    // refuses to encode it.
    if (std::string why = store.UnreadableReason(entry); !why.empty())
        return unread("", "the settings store cannot read it: " + why);
    const auto kind = store.KindOf(entry);
    if (!kind) {
        LogLoadError(entry);
        return Value();
    }
    if (*kind != Engine::SettingsStore::Kind::String)
        return unread("", "it is stored as a number, not as text");
    std::string text = store.GetString(entry);
    try {
        return GlobalComponent::ZarvoSerializier::JSONDeserializeStrict(text);
    } catch (const GlobalComponent::UnknownType& e) {
        // Perhaps a type no code has made known yet: read again once one is.
        Engine::Log::Warning("BaseProfile: value with key = " + entry + " names the unknown type \"" + e.tag +
                             "\"; it is kept as stored");
        // Remembers which state of the type registry failed, so RetryUnread decodes again only
        // after that state has changed.
        S().retryWhenKnown[key] = GlobalComponent::TypeRegistry::Generation();
        return Value::Unread(std::move(text));
    } catch (const std::exception& e) {
        return unread(std::move(text), e.what());
    }
}

// Runs on each cached read of an unread value, so it returns early unless a retry is pending and
// the registry's generation has moved on.
void BaseProfile::RetryUnread(const std::string& key, Value& value) {
    State& s = S();
    auto it = s.retryWhenKnown.find(key);
    if (it == s.retryWhenKnown.end()) return;
    const uint64_t generation = GlobalComponent::TypeRegistry::Generation();
    if (it->second == generation) return;
    // Recorded before decoding, so a type that is still unknown costs one attempt per generation
    // and not one per read.
    it->second = generation;
    try {
        // If decoding throws, the assignment does not happen and the stored text survives in the
        // value.
        value = GlobalComponent::ZarvoSerializier::JSONDeserializeStrict(value.storedText());
        s.retryWhenKnown.erase(it);
    } catch (const GlobalComponent::UnknownType&) {
        // Still not known: stays as stored.
    } catch (const std::exception& e) {
        Engine::Log::Error(kLoadError + Entry(key) + " (" + e.what() + ")");
        // The type is known now but the text does not fit it, so more types would not help and the
        // retries end.
        s.retryWhenKnown.erase(it);
    }
}

void BaseProfile::Load() {
    // Must come before the values are decoded, since a tag without a registered type leaves its
    // value unread.
    RegisterStoredTypes();
    State& s = S();
    auto& store = Settings();
    KeyDirectory::Listing directory = KeyDirectory::Read(store);
    if (!directory.damage.empty()) {
        std::string what;
        for (const std::string& clause : directory.damage)
            what += (what.empty() ? "" : "; ") + clause;
        Engine::Log::Error("BaseProfile: the key directory was damaged (" + what + "); rebuilt it with " +
                           std::to_string(directory.keys.size()) + " keys from the stored values");
        KeyDirectory::Rewrite(store, directory.keys);
        store.Save();
    } else if (directory.keys.empty()) {
        Engine::Log::Info("List of keys is empty.");
    }
    s.listOfKeys = std::move(directory.keys);
    // Cleared before the loop, because PullValue adds the new entries.
    s.retryWhenKnown.clear();
    std::unordered_map<std::string, Value> cache;
    // A key listed twice is read once; the count check comes first because emplace would run
    // PullValue before noticing the duplicate.
    for (const std::string& key : s.listOfKeys)
        if (!cache.count(key)) cache.emplace(key, PullValue(key));
    s.tempPrefs = std::move(cache);
}

const std::vector<std::string>& BaseProfile::ListOfChanges() {
    return S().listOfChanges;
}
const std::vector<std::string>& BaseProfile::ListOfKeys() {
    return S().listOfKeys;
}
const std::vector<std::string>& BaseProfile::ListOfNewKeys() {
    return S().listOfNewKeys;
}

void BaseProfile::ResetState() {
    State& s = S();
    // Lets the writer finish its jobs before the state they were taken from is replaced.
    if (s.writer) s.writer->WaitIdle();
    auto steps = s.clearSteps;
    // The writer is moved out because assigning a fresh State would destroy it; the clear steps
    // are kept since their owners set them only from outside.
    auto writer = std::move(s.writer);
    s = State();
    s.clearSteps = std::move(steps);
    s.writer = std::move(writer);
}

} // namespace Game
