#include "core/profile/BaseProfile.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/profile/ProfileKeyNames.h"
#include "core/profile/ProfileState.h"
#include "engine/platform/Log.h"

namespace Game {
namespace ProfileDetail {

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

std::vector<std::string> FormCheckList(std::vector<std::string>& list) {
    std::vector<std::string> taken;
    taken.swap(list);
    return taken;
}

} // namespace ProfileDetail

using namespace ProfileDetail;

namespace {
const std::string kDirectory =
    std::string(BaseProfile::SerializationPrefix) + BaseProfile::KeysSerializationKey;
}

void BaseProfile::SetClearStep(ClearStep step, std::function<void()> action) {
    S().clearSteps[static_cast<size_t>(step)] = std::move(action);
}

void BaseProfile::StoreRaw(Value value, const std::string& key) {
    State& s = S();
    s.tempPrefs[key] = std::move(value);
    AppendOnce(s.listOfChanges, key);
    if (std::find(s.listOfKeys.begin(), s.listOfKeys.end(), key) == s.listOfKeys.end()) {
        s.listOfKeys.push_back(key);
        s.listOfNewKeys.push_back(key);
    }
}

const BaseProfile::Value* BaseProfile::Cached(const std::string& key) {
    auto& prefs = S().tempPrefs;
    auto it = prefs.find(key);
    return it == prefs.end() ? nullptr : &it->second;
}

bool BaseProfile::IsCached(const std::string& key) {
    return Cached(key) != nullptr;
}

void BaseProfile::LogLoadError(const std::string& key) {
    Engine::Log::Error("BaseProfile: Error loading value with key = " + key);
}

bool BaseProfile::HasKey(const std::string& key) {
    return Settings().HasKey(Entry(key));
}

void BaseProfile::ClearValue(const std::string& key) {
    State& s = S();
    std::erase(s.listOfChanges, key);
    if (auto it = std::find(s.listOfKeys.begin(), s.listOfKeys.end(), key); it != s.listOfKeys.end())
        s.listOfKeys.erase(it);
    s.tempPrefs.erase(key);
    // A delete is the key's newest version: writes of it still queued are dropped.
    s.appliedVersion[key] = ++s.sequence;
    Settings().DeleteKey(Entry(key));
}

bool BaseProfile::IsArrayExist(const std::string& key) {
    int length = 0;
    return IsArrayExist(key, length);
}

bool BaseProfile::IsArrayExist(const std::string& key, int& length) {
    length = ResolveValue<int32_t>(key + ArrayLengthInteline, -1);
    return length != -1;
}

void BaseProfile::ClearArray(const std::string& key) {
    const int32_t n = ResolveValue<int32_t>(key + ArrayLengthInteline, 0);
    if (n == 0) return;
    for (int32_t i = 0; i < n; ++i)
        ClearValue(key + std::to_string(i));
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
    s.wipedAt = ++s.sequence;
}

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

BaseProfile::Value BaseProfile::PullValue(const std::string& key) {
    const std::string entry = Entry(key);
    const std::string text = Settings().GetString(entry, "");
    try {
        Value v = GlobalComponent::ZarvoSerializier::JSONDeserialize(text);
        // A tag outside the registry, or JSON of the wrong shape, decodes as empty: report it too.
        if (v.empty() && text != "null") LogLoadError(entry);
        return v;
    } catch (const std::exception&) {
        LogLoadError(entry);
        return Value();
    }
}

void BaseProfile::Load() {
    State& s = S();
    auto& store = Settings();
    const int n = store.GetInt(kDirectory + ArrayLengthInteline, 0);
    std::vector<std::string> keys;
    if (n == 0) Engine::Log::Info("List of keys is empty.");
    for (int i = 0; i < n; ++i) {
        const std::string entry = kDirectory + std::to_string(i);
        if (store.HasKey(entry)) keys.push_back(store.GetString(entry));
    }
    s.listOfKeys = keys;
    std::unordered_map<std::string, Value> cache;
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
    if (s.writer) s.writer->WaitIdle();
    auto steps = s.clearSteps;
    auto writer = std::move(s.writer);
    s = State();
    s.clearSteps = std::move(steps);
    s.writer = std::move(writer);
}

} // namespace Game
