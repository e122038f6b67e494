// The profile's flush: changed values to the settings store, in the background or at once.
#include <tuple>

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/ProfileState.h"
#include "core/timing/MainThreadExecuter.h"
#include "engine/platform/Log.h"

namespace Game {

using namespace ProfileDetail;

namespace {

const char* const kFailed = "Serialization goes wrong";

std::string DirectoryEntry(const std::string& suffix) {
    return std::string(BaseProfile::SerializationPrefix) + BaseProfile::KeysSerializationKey + suffix;
}

} // namespace

// Versions are compared because background writes can arrive late. If a key was taken as 5 for the
// writer and then written directly as 6, the late 5 is below the applied 6 and is dropped.
void BaseProfile::ApplyWrite(const std::string& key, const std::string& text, uint64_t version) {
    State& s = S();
    if (version < s.wipedAt) return;
    uint64_t& applied = s.appliedVersion[key];
    if (version < applied) return;
    applied = version;
    Settings().SetString(Entry(key), text);
}

void BaseProfile::Retry(const std::vector<std::string>& keys) {
    State& s = S();
    // A key cleared in the meantime is no longer cached and is not listed again.
    for (const std::string& key : keys)
        if (s.tempPrefs.count(key)) AppendOnce(s.listOfChanges, key);
}

void BaseProfile::Commit() {
    Settings().Save();
}

// Used by the background flush, so a key can be listed before its queued value is written;
// PullValue answers such a key with an empty value.
void BaseProfile::PushNewKeys() {
    const std::vector<std::string> keys = FormCheckList(S().listOfNewKeys);
    if (keys.empty()) return;
    AppendDirectory(keys);
    Settings().Save();
}

void BaseProfile::AppendDirectory(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    auto& store = Settings();
    // Entries continue after the existing ones: with 3 keys listed and 2 new, the length becomes 5
    // and the new entries are 3 and 4. Saving is left to the caller.
    const int n = store.GetInt(DirectoryEntry(ArrayLengthInteline), 0);
    store.SetInt(DirectoryEntry(ArrayLengthInteline), n + static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        store.SetString(DirectoryEntry(std::to_string(n + static_cast<int>(i))), keys[i]);
}

void BaseProfile::ParallelThreadSerialize() {
    State& s = S();
    if (!MainThreadExecuter::Instance()) {
        // Nothing could carry the writes to the store: keep the changes for a later flush.
        Engine::Log::Error(kFailed);
    } else {
        ProfileWriter::Job job;
        std::vector<std::string> retry;
        for (const std::string& key : FormCheckList(s.listOfChanges)) {
            auto it = s.tempPrefs.find(key);
            if (it == s.tempPrefs.end()) {
                Engine::Log::Error(kFailed); // stored before the load replaced the cache
                continue;
            }
            try {
                // The copy lets the game go on changing the object while the writer encodes it.
                // The version is taken here, not when the write arrives, so it marks the age of
                // the data.
                job.push_back({key, it->second.DeepCopy(), ++s.sequence});
            } catch (const std::exception&) {
                Engine::Log::Error(kFailed);
                retry.push_back(key);
            }
        }
        Retry(retry);
        if (!s.writer) s.writer = std::make_unique<ProfileWriter>();
        s.writer->Submit(std::move(job));
    }
    PushNewKeys();
    // Restarted even when nothing could be submitted, so a lasting failure is logged once per
    // cooldown and not on each step.
    s.remainingCooldown = SerializationCooldown;
}

void BaseProfile::MainThreadSerialize() {
    State& s = S();
    std::vector<std::tuple<std::string, std::string, uint64_t>> texts;
    std::vector<std::string> retry;
    for (const std::string& key : FormCheckList(s.listOfChanges)) {
        auto it = s.tempPrefs.find(key);
        if (it == s.tempPrefs.end()) {
            Engine::Log::Error(kFailed);
            continue;
        }
        try {
            // Encoding happens right here, so no copy is needed, and the new version outranks
            // writes of the key still queued from earlier flushes.
            texts.emplace_back(key, GlobalComponent::ZarvoSerializier::JSONSerialize(it->second),
                               ++s.sequence);
        } catch (const std::exception&) {
            Engine::Log::Error(kFailed);
            retry.push_back(key);
        }
    }
    for (const auto& [key, text, version] : texts)
        ApplyWrite(key, text, version);
    // Values and their directory entries in one commit: a kill never leaves a value unlisted.
    AppendDirectory(FormCheckList(s.listOfNewKeys));
    Commit();
    // Failed keys go back on the list only after the commit, so one bad value does not hold up the
    // others.
    Retry(retry);
    s.remainingCooldown = SerializationCooldown;
}

// After a flush the countdown starts at 3 seconds, so with steps of 0.02 the next one comes after
// about 150 steps.
void BaseProfile::FlushTick(float stepSeconds) {
    State& s = S();
    s.remainingCooldown -= stepSeconds;
    if (s.remainingCooldown <= 0.f) ParallelThreadSerialize();
}

float BaseProfile::RemainingCooldawn() {
    return S().remainingCooldown;
}

void BaseProfile::WaitForWriter() {
    if (auto& writer = S().writer) writer->WaitIdle();
}

void BaseProfile::FlushEverything() {
    // Must come first: a job still being encoded would queue its writes after RunAll had finished,
    // and its keys have already left listOfChanges, so MainThreadSerialize would miss them.
    WaitForWriter();
    if (MainThreadExecuter* executer = MainThreadExecuter::Instance()) executer->RunAll();
    MainThreadSerialize();
}

} // namespace Game
