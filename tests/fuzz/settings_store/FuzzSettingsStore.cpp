// A settings.db whose rows are arbitrary keys, kinds and values, loaded by the profile as the game loads
// it, read by the game, flushed, and loaded again. The input is one row per line:
//   KEY <tab> KIND <tab> VALUE
// where VALUE's first character gives its SQLite type: i integer, r real, t text, b blob, n null (also a
// missing field); KEY "<null>" is a null key. The rows are the truth: every stored value must be known
// to the loaded profile, no stored value may be lost or replaced by a default (only a stored null may
// take one), rows outside the profile are untouched, and the directory written back must load as sound.
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/StoredTypes.h"
#include "engine/persist/Paths.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Equality compares type and bytes together, so integer 1 and text "1" count as different values.
struct Cell {
    int type = SQLITE_NULL;
    std::string bytes; // integers and reals in decimal
    bool operator==(const Cell&) const = default;
};
struct Row {
    std::optional<std::string> key;
    std::optional<std::string> kind;
    Cell value;
};
using Rows = std::map<std::string, std::pair<std::optional<std::string>, Cell>>; // by key, null keys left out

// kDirectory starts with this prefix too, so a prefix test alone also matches directory rows; the
// checks below pair it with IsDirectoryRow.
const std::string kPrefix = "v1_3_";
const std::string kDirectory = "v1_3_SomeKey";

fs::path g_folder;
// Counted by the log sink added in Setup. The target zeroes it just before its second load, so
// only that load's lines decide the result.
int g_damageLines = 0;

// The process id in the name keeps fuzzers running side by side out of each other's database. The
// only instance is a static in Setup, so the folder goes at normal exit.
struct Folder {
    Folder() {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("vantage-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The static initializer runs its lambda on the first call only, which matters for the sink: added
// once per input, it would count each damage line several times.
void Setup() {
    static const bool done = [] {
        if (!std::getenv("VANTAGE_FUZZ_LOG")) Engine::Log::SetConsoleEnabled(false);
        static Folder folder;
        g_folder = folder.path;
        Engine::Paths::SetProfileFolder(g_folder);
        Engine::Log::AddSink([](const Engine::LogEntry& e) {
            // Matches the start of the profile's log text. If that message is reworded, this
            // prefix must follow, or the check after the second load can no longer fail.
            if (e.message.rfind("BaseProfile: the key directory was damaged", 0) == 0) ++g_damageLines;
        });
        Game::RegisterStoredTypes();
        return true;
    }();
    (void)done;
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The parts are views into the text, which must outlive them. There is one part more than there
// are separators, so even empty text gives one empty part and fields[0] in Parse exists for every
// line.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(by, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::vector<Row> Parse(std::string_view input) {
    std::vector<Row> rows;
    for (std::string_view line : Split(input, '\n')) {
        // Blank lines make no row, and lines after the first 4000 rows are ignored, which bounds
        // the work per input.
        if (line.empty() || rows.size() == 4000) continue;
        const auto fields = Split(line, '\t');
        Row row;
        // A line that starts with a tab has an empty key, which is a real key and not the null
        // one.
        if (fields[0] != "<null>") row.key = std::string(fields[0]);
        if (fields.size() > 1) row.kind = std::string(fields[1]);
        // A missing or empty third field leaves the Cell at its default, a stored null.
        if (fields.size() > 2 && !fields[2].empty()) {
            const std::string_view rest = fields[2].substr(1);
            switch (fields[2][0]) {
            case 'i': {
                int64_t n = 0;
                // A failed parse leaves n at 0 and trailing characters are ignored: "i12x" stores
                // 12, while "iabc" and a number too large for 64 bits store 0.
                std::from_chars(rest.data(), rest.data() + rest.size(), n);
                row.value = {SQLITE_INTEGER, std::to_string(n)};
                break;
            }
            case 'r': {
                double d = 0;
                std::from_chars(rest.data(), rest.data() + rest.size(), d);
                // std::to_string keeps six decimals, so "r0.12345678" becomes "0.123457" before it
                // is stored. ReadStore formats reals the same way, so its two snapshots compare
                // like with like.
                row.value = {SQLITE_FLOAT, std::to_string(d)};
                break;
            }
            case 't':
                row.value = {SQLITE_TEXT, std::string(rest)};
                break;
            case 'b':
                row.value = {SQLITE_BLOB, std::string(rest)};
                break;
            default:
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// SQLITE_DONE and SQLITE_ROW are successes of sqlite3_step, so one check serves opening, preparing
// and stepping alike.
void Check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        Fail(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The explicit length keeps zero bytes inside the text, and SQLITE_TRANSIENT makes SQLite take its
// own copy during the call.
void Bind(sqlite3_stmt* stmt, int index, const std::optional<std::string>& text) {
    if (text)
        sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(stmt, index);
}

void WriteStore(const fs::path& file, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db), db, "open");
    // The value column has no declared type, so SQLite applies no conversion and a bound text "5"
    // stays text. BEGIN puts all inserts into one transaction, closed by the COMMIT below.
    Check(
        sqlite3_exec(db,
                     "PRAGMA synchronous=OFF; CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                     "BEGIN",
                     nullptr, nullptr, nullptr),
        db, "create");
    sqlite3_stmt* insert = nullptr;
    // With a repeated key the last line wins: rows a=1 and then a=2 leave one row with 2. SQLite
    // lets this primary key be null and treats nulls as distinct, so every null key adds a row.
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES(?1, ?2, ?3)", -1, &insert, nullptr),
          db, "prepare");
    for (const Row& row : rows) {
        Bind(insert, 1, row.key);
        Bind(insert, 2, row.kind);
        const std::string& v = row.value.bytes;
        switch (row.value.type) {
        case SQLITE_INTEGER:
            // Parse made these digits with std::to_string from an int64_t, so std::stoll can read
            // them back without throwing.
            sqlite3_bind_int64(insert, 3, std::stoll(v));
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(insert, 3, std::stod(v));
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text(insert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(insert, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(insert, 3);
        }
        Check(sqlite3_step(insert), db, "insert");
        // A stepped statement must be reset before it can be bound again. Reset keeps the old
        // bindings, which is why each pass binds all three columns, nulls included.
        sqlite3_reset(insert);
    }
    // The statement has to be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(insert);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// Takes a snapshot through a read-only connection of its own, so comparing cannot change the
// store. Null keys are filtered out in the query because the map key below is dereferenced without
// a test.
Rows ReadStore(const fs::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    sqlite3_stmt* select = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings WHERE key IS NOT NULL", -1, &select,
                             nullptr),
          db, "select");
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto text = [&](int column) -> std::optional<std::string> {
            if (sqlite3_column_type(select, column) == SQLITE_NULL) return std::nullopt;
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, column));
            // SQLite returns a null pointer for a blob of length zero, hence the fallback to "".
            return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(select, column)));
        };
        Cell value{sqlite3_column_type(select, 2), {}};
        if (value.type == SQLITE_INTEGER)
            value.bytes = std::to_string(sqlite3_column_int64(select, 2));
        else if (value.type == SQLITE_FLOAT)
            value.bytes = std::to_string(sqlite3_column_double(select, 2));
        else if (value.type != SQLITE_NULL)
            value.bytes = *text(2);
        rows[*text(0)] = {text(1), value};
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// True for the directory name followed by "Length" or by an index without leading zeros:
// "v1_3_SomeKeyLength" and "v1_3_SomeKey12" match. "v1_3_SomeKey", "v1_3_SomeKey007" and
// "v1_3_SomeKey1x" do not, and are held to the rules for ordinary values.
bool IsDirectoryRow(const std::string& key) {
    if (key.rfind(kDirectory, 0) != 0) return false;
    const std::string_view suffix = std::string_view(key).substr(kDirectory.size());
    if (suffix == "Length") return true;
    if (suffix.empty() || (suffix.size() > 1 && suffix[0] == '0')) return false;
    int64_t index = 0;
    auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), index);
    return ec == std::errc() && end == suffix.data() + suffix.size() && index >= 0;
}

// A stored text that means "no value": the one thing a default may replace.
bool IsStoredNull(const std::pair<std::optional<std::string>, Cell>& row) {
    // An SQL null is not meant here: only a row of kind "string" holding text can qualify. Text
    // that the strict deserializer throws on is no null either, so it has to survive unchanged.
    if (row.first != "string" || row.second.type != SQLITE_TEXT) return false;
    try {
        return Game::GlobalComponent::ZarvoSerializier::JSONDeserializeStrict(row.second.bytes).empty();
    } catch (const std::exception&) {
        return false;
    }
}

// Many inputs run in one process, so both resets come before every load.
void Load() {
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    Game::BaseProfile::Load();
}

// What game code does with keys it finds: reads with defaults, as arrays, and without.
void ReadLikeTheGame() {
    using Game::BaseProfile;
    // The keys are copied out first, so the loop does not depend on what the reads do to the
    // profile.
    const std::vector<std::string> keys = BaseProfile::ListOfKeys();
    for (const std::string& key : keys) {
        // Each read has its own try block, so one that throws does not keep the others from
        // running. Throwing is allowed here; what counts is whether a read or its default damaged
        // a row, which the comparison after the flush finds.
        try {
            (void)BaseProfile::ResolveValue<int32_t>(key, 777);
        } catch (const std::exception&) {
        }
        try {
            (void)BaseProfile::ResolveValue<std::string>(key, "default");
        } catch (const std::exception&) {
        }
        try {
            (void)BaseProfile::ResolveArray<float>(key);
        } catch (const std::exception&) {
        }
        try {
            (void)BaseProfile::GetValue<std::vector<int32_t>>(key);
        } catch (const std::exception&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup();
    const fs::path file = g_folder / Engine::SettingsStore::kFileName;
    Game::ResetSettings();
    // SQLite would take a leftover journal or write-ahead log as belonging to the new database.
    // The empty suffix removes the database itself, without which CREATE TABLE would fail on the
    // second input.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path companion = file;
        companion += suffix;
        std::error_code ec;
        fs::remove(companion, ec);
    }
    for (const auto& entry : fs::directory_iterator(g_folder))
        fs::remove_all(entry.path()); // files moved aside

    WriteStore(file, Parse(std::string_view(reinterpret_cast<const char*>(data), size)));
    // Read back from the file and not taken from the parsed rows, because SQLite has already
    // merged repeated keys.
    const Rows before = ReadStore(file);

    Load();
    // The profile is asked for keys without the prefix, so the row "v1_3_Gold" must be known as
    // "Gold".
    for (const auto& [key, row] : before)
        if (key.rfind(kPrefix, 0) == 0 && !IsDirectoryRow(key) &&
            !Game::BaseProfile::IsCached(key.substr(kPrefix.size())))
            Fail("the profile does not know the stored value " + key);
    ReadLikeTheGame();
    // The flush has to come before the second snapshot, or the comparison would not see what the
    // reads changed.
    Game::BaseProfile::MainThreadSerialize();
    Game::ResetSettings();

    const Rows after = ReadStore(file);
    for (const auto& [key, row] : before) {
        // The profile may rewrite its own directory, so these rows are not compared; the second
        // load judges them instead.
        if (key.rfind(kPrefix, 0) == 0 && IsDirectoryRow(key)) continue;
        const auto now = after.find(key);
        if (now == after.end()) Fail("the stored row " + key + " was lost");
        // A stored null inside the profile may change its content, but its row must still exist.
        // Rows without the prefix get no such exception.
        if (now->second != row && !(key.rfind(kPrefix, 0) == 0 && IsStoredNull(row)))
            Fail("the stored row " + key + " was written over");
    }

    // Arbitrary rows may well hold a damaged directory, so complaints from the first load are
    // dropped here. After the flush there is no excuse left.
    g_damageLines = 0;
    Load();
    if (g_damageLines > 0) Fail("the directory written back does not load as sound");
    Game::BaseProfile::ResetState();
    Game::ResetSettings();
    return 0;
}
