#pragma once
// The persistent key-value settings store: typed entries (32-bit int, 32-bit float, text) by key,
// kept in `settings.db` (SQLite, WAL) in the profile folder.
//
// Reads come from an in-memory map loaded at Open. Set/Delete change memory only and mark the key
// dirty; Save() writes every pending change in ONE transaction. A completed Save() survives the
// process being killed right after (synchronous=FULL); an interrupted one leaves the last saved
// state. Unsaved changes are dropped when the store is destroyed (no implicit save).
//
// Getting a key stored with another kind returns the default. A row the store cannot read (an unknown
// kind, a value of the wrong type) is reported with its key and why, and left in the file as it is
// until that key is set or deleted. An unreadable or corrupt file (a file too short to hold a
// database header counts) is moved aside (`settings.db.corrupt-<timestamp>`, with its -wal/-shm),
// reported by one error line, and a fresh empty store is opened; it is never silently wiped.
//
// Used on the main thread; every public method also takes a mutex, so one other thread may call in.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.db";

    // Opens (creating the folder and file if needed) `<folder>/settings.db`. Never returns null:
    // when even a fresh file cannot be opened it logs an error and keeps the settings in memory only.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& folder);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float def = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetString(const std::string& key, const std::string& value);

    enum class Kind { Int, Float, String };
    // The kind the key is stored with; empty when absent (or unreadable).
    std::optional<Kind> KindOf(const std::string& key) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes all pending changes in one transaction. On failure it logs one error line, rolls back
    // and keeps the changes pending, so a later Save() tries again.
    void Save();

    // Every key, sorted.
    std::vector<std::string> Keys() const;
    // Keys of rows in the file that could not be read, sorted; and why one could not.
    std::vector<std::string> UnreadableKeys() const;
    std::string UnreadableReason(const std::string& key) const;
    // Keys changed since the last successful Save, plus one for a pending DeleteAll.
    size_t PendingChanges() const;

    // The database file (empty when the store fell back to memory only).
    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    SettingsStore() = default;
    bool OpenFile(const std::filesystem::path& file, std::string& error, bool& corrupt);
    bool Prepare(std::string& error);
    bool LoadAll(std::string& error, bool& corrupt);
    void Close();
    void Set(const std::string& key, Value value);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> dirty_; // keys set or deleted since the last Save
    bool deleteAllPending_ = false;
    std::map<std::string, std::string> unreadable_; // key -> why, for rows left as they are
};

} // namespace Engine
