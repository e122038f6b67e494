#pragma once
// The save profile: typed values by text key, cached in memory and flushed to the settings store.
// Stored layout: "v1_3_" + key holds the value's JSON text; "v1_3_SomeKeyLength" and
// "v1_3_SomeKey<i>" list every key in the order first stored. Main thread only.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/ZarvoSerializier.h"

namespace Game {

class BaseProfile {
public:
    using Value = GlobalComponent::Value;

    static constexpr const char* ArrayLengthInteline = "Length";
    static constexpr const char* KeysSerializationKey = "SomeKey";
    static constexpr const char* SerializationPrefix = "v1_3_";
    static constexpr float SerializationCooldown = 3.0f;

    class NullValueStoredExeption : public std::exception {
    public:
        const char* what() const noexcept override { return "NullValueStoredExeption"; }
    };

    // Steps of clearing progress that belong to other subsystems, run in this order.
    enum class ClearStep {
        CompletedTrainings, // TrainingManager.ClearCompletedTrainingsInfo()
        BoughtItems,        // ShopManager.ClearBoughtItems(false)
        Loadout,            // PlayerStoreProfile.ClearLoadout()
        PlayerRelations,    // FactionsManager.ClearPlayerRelations()
        PlayerInfo,         // PlayerInfoManager.ClearPlayerInfo()
        UniquePickups,      // PickUpManager.ResetUniquePickups()
    };
    static void SetClearStep(ClearStep step, std::function<void()> action);

    // ---- values ----
    // A composite passed as a shared pointer is kept as that very object.
    template <class T> static void StoreValue(T value, const std::string& key) {
        StoreRaw(Value::From(std::move(value)), key);
    }
    // Absent or empty: stores the default (written at the next flush) and returns it. A stored value
    // that could not be read gives the default too, but is kept: a default never replaces it.
    template <class T> static T ResolveValue(const std::string& key, T def) {
        GlobalComponent::Declare<T>();
        const Value* v = Cached(key);
        if (v && v->unread()) return def;
        if (v && !v->empty()) return v->To<T>();
        StoreValue(def, key);
        return def;
    }
    // Absent: logged, then read as empty (none for composites, an error for scalars). A stored value
    // that could not be read also reads as empty.
    template <class T> static T ResolveValueWitoutDefault(const std::string& key) {
        GlobalComponent::Declare<T>();
        const Value* v = Cached(key);
        if (!v) {
            LogLoadError(key);
            return Value().To<T>();
        }
        return v->To<T>();
    }
    template <class T> static T GetValue(const std::string& key) {
        GlobalComponent::Declare<T>();
        const Value* v = Cached(key);
        if (!v || v->holdsNothing()) throw NullValueStoredExeption();
        return v->To<T>();
    }
    // Asks the settings store, not the cache.
    static bool HasKey(const std::string& key);
    static void ClearValue(const std::string& key);

    // ---- arrays: key + "Length" and key + "0", key + "1", ... ----
    static bool IsArrayExist(const std::string& key);
    static bool IsArrayExist(const std::string& key, int& length);
    template <class T> static void StoreArray(const std::vector<T>& values, const std::string& key) {
        StoreValue(static_cast<int32_t>(values.size()), key + ArrayLengthInteline);
        for (size_t i = 0; i < values.size(); ++i)
            StoreValue(T(values[i]), key + std::to_string(i));
    }
    template <class T> static void StoreLastElementOfArray(T value, const std::string& key) {
        int32_t n = ResolveValue<int32_t>(key + ArrayLengthInteline, 0);
        if (n < 0) n = 0; // left by an existence check of an absent array
        StoreValue(n + 1, key + ArrayLengthInteline);
        StoreValue(std::move(value), key + std::to_string(n));
    }
    // None when the length is 0 or absent; a missing element reads as T{} and is logged.
    template <class T> static std::optional<std::vector<T>> ResolveArray(const std::string& key) {
        GlobalComponent::Declare<T>();
        const int32_t n = ResolveValue<int32_t>(key + ArrayLengthInteline, 0);
        if (n == 0) return std::nullopt;
        std::vector<T> out;
        for (int32_t i = 0; i < n; ++i) {
            const std::string element = key + std::to_string(i);
            const Value* v = Cached(element);
            if (!v) LogLoadError(element);
            out.push_back(v && !v->holdsNothing() ? v->To<T>() : T{});
        }
        return out;
    }
    static void ClearArray(const std::string& key);

    // Clears the player's progress; settings and the rest survive.
    static void ClearBaseProfileWithoutSystemSettings();
    // Deletes every entry of the settings store and forgets everything cached.
    static void ClearProfile();

    // ---- built-in settings ----
    static float SoundVolume();
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static bool SkipTraining();
    static void SetSkipTraining(bool value);

    // ---- load and flush ----
    // Registers every stored type, then replaces the cache with the stored profile (a damaged key
    // directory is rebuilt from the stored values first). Run once per process, before use.
    static void Load();
    // Takes the changes now, encodes them on the writer thread and queues their writes.
    static void ParallelThreadSerialize();
    // Encodes and writes the changes now, on this thread.
    static void MainThreadSerialize();
    // One physics step of the flush countdown.
    static void FlushTick(float stepSeconds);
    static float RemainingCooldawn();
    // Waits until the writer has queued every job it was given.
    static void WaitForWriter();
    // For quit and going to the background: waits for the writer, runs every queued write, then
    // flushes the rest now, so nothing stored is left only in memory.
    static void FlushEverything();

    // ---- inspection and tests ----
    static const std::vector<std::string>& ListOfChanges();
    static const std::vector<std::string>& ListOfKeys();
    static const std::vector<std::string>& ListOfNewKeys();
    static bool IsCached(const std::string& key);
    // Forgets all in-memory state (after waiting for the writer), as at process start.
    static void ResetState();

private:
    friend class ProfileWriter;
    static void StoreRaw(Value value, const std::string& key);
    static const Value* Cached(const std::string& key);
    static void LogLoadError(const std::string& key);
    static Value PullValue(const std::string& key);
    // An unread value that named an unknown type, decoded again if types were added since.
    static void RetryUnread(const std::string& key, Value& value);
    static void PushNewKeys();
    static void AppendDirectory(const std::vector<std::string>& keys);
    // Main thread: a write taken as `version`; skipped when a newer write or a delete came first.
    static void ApplyWrite(const std::string& key, const std::string& text, uint64_t version);
    static void Retry(const std::vector<std::string>& keys);
    static void Commit();
};

} // namespace Game
