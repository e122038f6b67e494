/*
 * Keeps typed settings in memory and mirrors them to one SQLite table. Opening checks the file's
 * header, integrity and schema, compiles the statements used for saving, and loads the rows into
 * values_ or, with a reason, into unreadable_; a file judged corrupt is moved aside and a new one
 * tried once. Getters and setters then work on memory under mutex_, with changes noted in dirty_
 * and deleteAllPending_. Save replays those marks against values_ in a transaction and clears them
 * once it commits. When no file can be opened, db_ stays null and the same calls work on memory
 * alone.
 */
#include "engine/persist/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// These words are stored in the kind column and compared again in LoadAll, so changing one makes
// rows already saved under it unreadable.
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

// Errors that say nothing about the file's content (locked, no permission, disk full...):
// such a file must not be moved aside.
bool IsTransient(int rc) {
    // Extended result codes carry the primary code in the low byte: SQLITE_IOERR_READ is 266, and
    // 266 & 0xff gives 10, which is SQLITE_IOERR. Without the mask such a code would reach the
    // default and its file would be taken for corrupt.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
        return true;
    default:
        return false;
    }
}

// Runs one statement to completion; the first column of the first row goes to *first.
int Exec(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool gotFirst = false;
    // Rows after the first are stepped through and discarded, because the statement has to reach
    // SQLITE_DONE to count as a success.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && !gotFirst) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *first = text ? reinterpret_cast<const char*>(text) : "";
            gotFirst = true;
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Local time as eight digits, a dash and six digits: 15 characters plus the terminator. It
// resolves only to the second, which is why MoveAside still checks for a taken name.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// SQLite takes a one-byte file for an empty database and overwrites it: anything that is not empty and
// does not start with a database header is refused before SQLite sees it.
bool HasDatabaseHeader(const fs::path& file, std::string& error) {
    static constexpr char kMagic[] = "SQLite format 3"; // and its terminating zero
    // A 99-byte file is refused even if it begins with the right text, since the header alone
    // takes 100 bytes.
    constexpr size_t kHeaderSize = 100;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return true; // absent or new: SQLite creates it
    std::ifstream in(file, std::ios::binary);
    char start[sizeof kMagic] = {};
    in.read(start, sizeof start);
    if (size < kHeaderSize || in.gcount() != static_cast<std::streamsize>(sizeof start) ||
        std::memcmp(start, kMagic, sizeof kMagic) != 0) {
        error = "not a database: " + std::to_string(size) + " bytes without a database header";
        return false;
    }
    return true;
}

// Each phrase brings its article so that it fits the reason text in LoadAll, as in "kind 'int'
// holds a text value".
const char* SqlTypeName(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return "an integer";
    case SQLITE_FLOAT:
        return "a real";
    case SQLITE_TEXT:
        return "a text";
    case SQLITE_BLOB:
        return "a blob";
    default:
        return "a null";
    }
}

// Appends to the whole name, extension included: settings.db with -wal becomes settings.db-wal.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Moves `file` and its -wal/-shm companions to `<file>.corrupt-<timestamp>[-n]`.
// Returns the new name of the main file, or an empty path when it could not be moved.
fs::path MoveAside(const fs::path& file, std::string& error) {
    const std::string base = ".corrupt-" + Timestamp();
    fs::path dest = WithSuffix(file, base);
    std::error_code ec;
    // Tries the plain stamped name, then -2, -3 and so on. The -wal name is tested as well, so
    // that this file is not paired with the log of an earlier copy.
    for (int n = 2; fs::exists(dest, ec) || fs::exists(WithSuffix(dest, "-wal"), ec); ++n)
        dest = WithSuffix(file, base + "-" + std::to_string(n));
    fs::rename(file, dest, ec);
    // A rename error counts only while the source is still there; if the file has vanished, its
    // name is free for a fresh one anyway.
    if (ec && fs::exists(file)) {
        error = ec.message();
        return {};
    }
    // SQLite looks for the log under the database's name plus -wal, so the companions take the new
    // base name too. Left behind, they would sit beside the fresh database.
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, companion);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(dest, companion), ec);
    }
    return dest;
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& folder) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    std::error_code ec;
    // The error code is not examined: if the folder cannot be made, opening the file inside it
    // fails and is reported below.
    fs::create_directories(folder, ec);
    const fs::path file = folder / kFileName;

    std::string error;
    bool corrupt = false;
    if (store->OpenFile(file, error, corrupt)) return store;
    // A failed attempt can leave a connection and some statements behind. They are released before
    // the file is renamed, and db_ becomes null, which marks the store as memory only.
    store->Close();

    if (corrupt) {
        std::string moveError;
        const fs::path dest = MoveAside(file, moveError);
        if (dest.empty()) {
            Log::Error("Settings store: '" + file.string() + "' is unreadable (" + error +
                       ") and could not be moved aside (" + moveError +
                       "); settings are kept in memory only this session");
            return store;
        }
        Log::Error("Settings store: '" + file.string() + "' is unreadable (" + error +
                   "); moved it aside to '" + dest.string() + "' and started with empty settings");
        // OpenFile resets corrupt and sets error afresh, so a second failure is logged below with
        // its own cause. There is no third attempt.
        if (store->OpenFile(file, error, corrupt)) return store;
        store->Close();
    }
    Log::Error("Settings store: cannot open '" + file.string() + "' (" + error +
               "); settings are kept in memory only this session");
    return store;
}

// Returns false with corrupt telling Open whether to move the file aside or leave it where it is.
// The order matters: the header before SQLite touches the file, the checks before anything is
// written, the table before the statements that name it, and the rows last.
bool SettingsStore::OpenFile(const fs::path& file, std::string& error, bool& corrupt) {
    corrupt = false;
    if (!HasDatabaseHeader(file, error)) {
        corrupt = true;
        return false;
    }
    auto fail = [&](int rc, const std::string& what) {
        error = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        corrupt = !IsTransient(rc);
        return false;
    };
    // NOMUTEX drops SQLite's own lock on the connection, so once the store is open, mutex_ is what
    // keeps two Save calls from using db_ at the same time.
    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_busy_timeout(db_, 2000);

    // Read-only checks first, so that a file taken for corrupt is moved aside untouched.
    std::string check;
    // The check gives a single row "ok" or rows describing damage; Exec keeps the first, which is
    // enough for the message.
    if ((rc = Exec(db_, "PRAGMA integrity_check", &check)) != SQLITE_OK) return fail(rc, "integrity check");
    if (check != "ok") {
        error = "integrity check failed: " + check;
        corrupt = true;
        return false;
    }
    // The table, if there is one, must be exactly (key TEXT PRIMARY KEY, kind, value).
    {
        sqlite3_stmt* info = nullptr;
        if ((rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(settings)", -1, &info, nullptr)) != SQLITE_OK)
            return fail(rc, "schema");
        std::vector<std::string> columns;
        bool keyIsPrimary = false;
        // In table_info, column 1 is the name and column 5 the 1-based position in the primary
        // key, 0 for a column outside it. A missing table yields no rows, so columns stays empty
        // and the table is created further down.
        while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
            columns.emplace_back(name ? name : "");
            if (columns.back() == "key" && sqlite3_column_int(info, 5) == 1) keyIsPrimary = true;
        }
        sqlite3_finalize(info);
        if (rc != SQLITE_DONE) return fail(rc, "schema");
        if (!columns.empty() &&
            (columns != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary)) {
            std::string found;
            for (const auto& c : columns)
                found += (found.empty() ? "" : ", ") + c;
            error = "bad schema: table 'settings' has columns (" + found +
                    "), expected (key TEXT PRIMARY KEY, kind, value)";
            corrupt = true;
            return false;
        }
    }
    std::string mode;
    if ((rc = Exec(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc, "journal mode");
    if (mode != "wal") {
        error = "journal mode is '" + mode + "', not 'wal'";
        return false; // not a statement about the content
    }
    // FULL: the WAL is synced at every commit, so a completed Save() survives a crash right after.
    if ((rc = Exec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "synchronous");

    if ((rc = Exec(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind TEXT, value)")) !=
        SQLITE_OK)
        return fail(rc, "create table");

    if (!Prepare(error)) {
        corrupt = true;
        return false;
    }
    if (!LoadAll(error, corrupt)) return false;
    // Set only after every step has succeeded, so FilePath() stays empty for a memory-only store.
    file_ = file;
    return true;
}

// Compiles the statements once for Save to rerun. The table must exist by now, as SQLite resolves
// its name while compiling. If one fails, those already made are left for Close to finalize.
bool SettingsStore::Prepare(std::string& error) {
    struct Item {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    // BEGIN IMMEDIATE takes the write lock at once, so a competing writer is noticed before any
    // row changes. The upsert updates the row of an existing key instead of failing on the primary
    // key.
    const Item items[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM settings"},
    };
    for (const Item& item : items) {
        if (sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.stmt, nullptr) !=
            SQLITE_OK) {
            error = std::string("prepare '") + item.sql + "': " + sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// A row that cannot be read does not fail the load; only a failing statement does. If that happens
// midway, both maps are emptied so that no partial set of settings remains.
bool SettingsStore::LoadAll(std::string& error, bool& corrupt) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        error = std::string("read: ") + sqlite3_errmsg(db_);
        corrupt = !IsTransient(rc);
        return false;
    }
    values_.clear();
    unreadable_.clear();
    int nullKeys = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        const std::string_view kind = kindText ? kindText : "";
        // Read before the value is fetched as text, because such a fetch may convert the value and
        // leave its reported type undefined.
        const int type = sqlite3_column_type(select, 2);
        // SQLite allows NULL in a TEXT PRIMARY KEY column. With no key to list them under, such
        // rows are only counted.
        if (!keyText) {
            ++nullKeys;
            continue;
        }
        // Taking the length from SQLite keeps a key with an embedded zero whole.
        const std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        std::string why;
        Value value;
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // The column can hold 64 bits: 3000000000 exceeds 2147483647, so why is filled in and
            // the narrowed value assigned next is discarded.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                why = "the int " + std::to_string(v) + " is beyond 32 bits";
            value = static_cast<int32_t>(v);
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            value = static_cast<float>(sqlite3_column_double(select, 2));
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN(); // SQLite stores NaN as NULL
        } else if (kind == kKindString && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else if (kind != kKindInt && kind != kKindFloat && kind != kKindString) {
            why = "unknown kind '" + std::string(kind) + "'";
        } else {
            why = "kind '" + std::string(kind) + "' holds " + SqlTypeName(type) + " value";
        }
        if (why.empty())
            values_.insert_or_assign(key, std::move(value));
        else
            unreadable_.insert_or_assign(key, std::move(why));
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        error = std::string("read: ") + sqlite3_errmsg(db_);
        corrupt = !IsTransient(rc);
        values_.clear();
        unreadable_.clear();
        return false;
    }
    if (!unreadable_.empty() || nullKeys > 0) {
        // One line, naming each row (up to a few) and why it was not read.
        constexpr size_t kNamed = 10;
        std::string rows;
        size_t named = 0;
        // With 12 unreadable rows, ten are named and the text goes on with "and 2 more".
        for (const auto& [key, why] : unreadable_) {
            if (named++ == kNamed) break;
            rows += (rows.empty() ? "" : ", ") + ("'" + key + "' (" + why + ")");
        }
        if (unreadable_.size() > kNamed)
            rows += ", and " + std::to_string(unreadable_.size() - kNamed) + " more";
        if (nullKeys > 0) rows += (rows.empty() ? "" : ", ") + std::to_string(nullKeys) + " without a key";
        Log::Warning("Settings store: ignored " + std::to_string(unreadable_.size() + nullKeys) +
                     " entries it cannot read, left as stored: " + rows);
    }
    return true;
}

// Statements go first, because sqlite3_close_v2 keeps a connection alive until its last statement
// is finalized. Finalizing null does nothing and the pointers are reset, so this works after a
// partly failed open and again from the destructor.
void SettingsStore::Close() {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SettingsStore::~SettingsStore() {
    Close();
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    // get_if gives null for another alternative, so a key stored as the float 2.5 returns def and
    // is not converted.
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

// Callers must not hold mutex_, which is not recursive. Erasing the key from unreadable_ keeps it
// out of both maps at once, and the next Save replaces the row that could not be read. The key is
// marked even when its value is unchanged.
void SettingsStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    unreadable_.erase(key);
    values_.insert_or_assign(key, std::move(value));
    dirty_.insert(key);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Set(key, static_cast<int32_t>(value));
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::optional<SettingsStore::Kind> SettingsStore::KindOf(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (std::holds_alternative<int32_t>(it->second)) return Kind::Int;
    if (std::holds_alternative<float>(it->second)) return Kind::Float;
    return Kind::String;
}

bool SettingsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // The + makes both erases run, where || could skip the second. A key in neither map needs no
    // new mark: it has no known row, or its deletion is already pending.
    const bool existed = values_.erase(key) + unreadable_.erase(key) != 0;
    if (deleteAllPending_)
        dirty_.erase(key); // the pending DeleteAll removes it from the file anyway
    else if (existed)
        dirty_.insert(key);
}

// Earlier marks are dropped because emptying the table covers them; keys set afterwards are marked
// anew. Rows that could not be read are deleted as well.
void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    unreadable_.clear();
    dirty_.clear();
    deleteAllPending_ = true;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> SettingsStore::UnreadableKeys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(unreadable_.size());
    // unreadable_ is an ordered map, so no sort is needed here, unlike in Keys().
    for (const auto& [key, why] : unreadable_)
        keys.push_back(key);
    return keys;
}

std::string SettingsStore::UnreadableReason(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = unreadable_.find(key);
    return it == unreadable_.end() ? std::string() : it->second;
}

size_t SettingsStore::PendingChanges() const {
    std::lock_guard lock(mutex_);
    // After DeleteAll and one SetInt the result is 2.
    return dirty_.size() + (deleteAllPending_ ? 1 : 0);
}

void SettingsStore::Save() {
    std::lock_guard lock(mutex_);
    if (dirty_.empty() && !deleteAllPending_) return;
    if (!db_) { // memory only: the open error was already reported
        // Dropping the marks brings PendingChanges() back to 0; the values themselves stay in
        // values_ for the session.
        dirty_.clear();
        deleteAllPending_ = false;
        return;
    }

    const char* failedAt = nullptr;
    // Resetting right after the step lets the statement be bound and run again, and leaves it
    // inactive when COMMIT runs.
    auto run = [&](sqlite3_stmt* stmt, const char* what) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) failedAt = what;
        return rc == SQLITE_DONE;
    };

    bool ok = run(begin_, "begin");
    // The table is emptied before any key is written, so values set after DeleteAll survive it.
    if (ok && deleteAllPending_) ok = run(deleteAll_, "delete all");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        const auto found = values_.find(key);
        // A marked key missing from values_ was deleted since the last save.
        if (found == values_.end()) {
            sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = run(delete_, "delete");
            continue;
        }
        // SQLITE_STATIC makes SQLite read the bytes in place: the key lives in dirty_ and the
        // value in values_, and neither changes while mutex_ is held. All three parameters are
        // bound for each row, as a reset keeps the old bindings.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const Value& value = found->second;
        if (const auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_text(upsert_, 2, kKindInt, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(upsert_, 2, kKindFloat, -1, SQLITE_STATIC);
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, kKindString, -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = run(upsert_, "write");
    }
    if (ok) ok = run(commit_, "commit");

    if (!ok) {
        // Message and step name are copied before the rollback, which can replace both the
        // connection's message and failedAt.
        const std::string message = sqlite3_errmsg(db_);
        const std::string where = failedAt ? failedAt : "?";
        // A failed BEGIN opened no transaction, and some errors, such as a full disk, can make
        // SQLite roll back by itself. Autocommit is then on and a ROLLBACK would fail.
        if (!sqlite3_get_autocommit(db_)) run(rollback_, "rollback");
        Log::Error("Settings store: saving to '" + file_.string() + "' failed at " + where + " (" + message +
                   "); " + std::to_string(dirty_.size()) + " changes stay pending");
        return;
    }
    dirty_.clear();
    deleteAllPending_ = false;
}

} // namespace Engine
