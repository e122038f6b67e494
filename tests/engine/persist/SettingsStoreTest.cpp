/*
 * Runs the settings store against real files in a temporary folder and checks both what it returns
 * and what it leaves on disk. Most tests write through one store, destroy it and open a second on
 * the same folder, which shows that a value went through the file and did not just stay in memory.
 * The corruption tests plant bad content at settings.db, then share one check of the moved file,
 * the log line and the replacement store. A log capture has to exist before the Open it watches.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/persist/SettingsStore.h"
#include "engine/platform/Log.h"
#include "tests/engine/persist/TempFolder.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// Returns the bytes unchanged: binary mode stops newline translation and the streambuf iterators
// skip no whitespace. A file that can't be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

// Files in the folder whose name starts with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> files;
    // rfind from position 0 can match only at the start of the name, so "settings.db" itself is
    // left out when the prefix is "settings.db.corrupt-".
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs SQL on a file directly, outside the store.
void RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    // Closed before rc is asserted: a failing ASSERT returns at once and would otherwise leave the
    // handle open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Checks that a corrupt settings.db was moved aside with one error line and a fresh store opened.
void ExpectMovedAside(const fs::path& folder, const std::string& originalContent) {
    const fs::path file = folder / "settings.db";
    LogCapture capture;
    auto store = SettingsStore::Open(folder);

    const auto moved = FilesStartingWith(folder, "settings.db.corrupt-");
    ASSERT_FALSE(moved.empty());
    const fs::path aside = moved.front();
    EXPECT_TRUE(ReadFile(aside) == originalContent) << "the bad file must be kept as it was";

    const auto entries = capture.Entries();
    // Exactly one error also means that the find_if below can't return end(), so its result is
    // dereferenced without another check.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    const auto error = std::find_if(entries.begin(), entries.end(),
                                    [](const Engine::LogEntry& e) { return e.level == LogLevel::Error; });
    EXPECT_NE(error->message.find(file.string()), std::string::npos) << error->message;
    EXPECT_NE(error->message.find(aside.string()), std::string::npos) << error->message;

    // A fresh, working, empty store.
    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("after", 5);
    store->Save();
    // Closes the first store so that the second Open reads from disk. If the replacement were not
    // a valid database, that Open would log an error of its own.
    store.reset();
    LogCapture quiet;
    store = SettingsStore::Open(folder);
    EXPECT_EQ(store->GetInt("after"), 5);
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0);
}

} // namespace

// Picks values that a careless round trip spoils: the ends of the int32 range, the smallest
// denormal, an infinity, NaN, non-ASCII text and an embedded NUL. Equality is exact even for 0.1f,
// because a float widened to double and narrowed again is the same float.
TEST(SettingsStore, TypedValuesRoundTripAcrossReopen) {
    PersistTest::TempFolder folder;
    // Used as both key and value, so it would break SQL built by pasting text instead of binding
    // parameters.
    const std::string tricky = "it's \"quoted\"; DROP TABLE settings; --";
    // The explicit length is needed: built from the literal alone, the string would end at the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = SettingsStore::Open(folder.path());
        store->SetInt("int", 42);
        store->SetInt("int.min", std::numeric_limits<int32_t>::min());
        store->SetInt("int.max", std::numeric_limits<int32_t>::max());
        store->SetFloat("float", 0.1f);
        store->SetFloat("float.denormal", std::numeric_limits<float>::denorm_min());
        store->SetFloat("float.inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a double into NULL, so this key checks that NaN still comes
        // back as a readable float.
        store->SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
        store->SetString("string", "Hello, 世界");
        store->SetString("string.empty", "");
        store->SetString("string.nul", withNul);
        store->SetString(tricky, tricky);
        store->Save();
        EXPECT_EQ(store->PendingChanges(), 0u);
    }
    LogCapture capture;
    auto store = SettingsStore::Open(folder.path());
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_EQ(store->GetInt("int"), 42);
    EXPECT_EQ(store->GetInt("int.min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("int.max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetFloat("float.denormal"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("float.inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("float.nan")));
    EXPECT_EQ(store->GetString("string"), "Hello, 世界");
    EXPECT_TRUE(store->HasKey("string.empty"));
    EXPECT_EQ(store->GetString("string.empty", "default"), "");
    EXPECT_EQ(store->GetString("string.nul"), withNul);
    EXPECT_EQ(store->GetString(tricky), tricky);
    // Three ints, four floats, three strings and the quoted key: 3 + 4 + 3 + 1 = 11.
    EXPECT_EQ(store->Keys().size(), 11u);
}

TEST(SettingsStore, MissingKeyGivesTheDefault) {
    PersistTest::TempFolder folder;
    auto store = SettingsStore::Open(folder.path());
    EXPECT_FALSE(store->HasKey("none"));
    EXPECT_EQ(store->GetInt("none"), 0);
    EXPECT_EQ(store->GetInt("none", 7), 7);
    EXPECT_EQ(store->GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("none", "x"), "x");
}

// Getters do not convert. The string "12" would parse as a number, yet GetInt on it returns the
// default -1, and GetFloat does not widen an int. The key still exists, so HasKey stays true and
// KindOf tells which getter fits.
TEST(SettingsStore, KindMismatchGivesTheDefault) {
    PersistTest::TempFolder folder;
    {
        auto store = SettingsStore::Open(folder.path());
        store->SetInt("i", 3);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "12");
        store->Save();
    }
    auto store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.f), -1.f);
    EXPECT_TRUE(store->HasKey("s"));
    EXPECT_EQ(store->KindOf("i"), SettingsStore::Kind::Int);
    EXPECT_EQ(store->KindOf("f"), SettingsStore::Kind::Float);
    EXPECT_EQ(store->KindOf("s"), SettingsStore::Kind::String);
    EXPECT_EQ(store->KindOf("none"), std::nullopt);

    // Setting another kind replaces the entry, kind and all.
    store->SetString("i", "now text");
    store->Save();
    store.reset();
    store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetString("i"), "now text");
}

TEST(SettingsStore, DeleteKeyAndDeleteAllArePersistedBySave) {
    PersistTest::TempFolder folder;
    {
        auto store = SettingsStore::Open(folder.path());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Save();
        store->DeleteKey("b");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->PendingChanges(), 1u);
        store->Save();
    }
    {
        auto store = SettingsStore::Open(folder.path());
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
        // Order matters within this save: the delete must be applied before the set of "d", or the
        // new key would be wiped with the old ones.
        store->DeleteAll();
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("d", 4); // set after DeleteAll, in the same save
        store->DeleteKey("missing");
        store->Save();
    }
    auto store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"d"}));
    EXPECT_EQ(store->GetInt("d"), 4);
}

// Destroying a store is not an implicit Save: an overwrite, a new key, a delete and a DeleteAll
// are all left pending, and none may show after reopening.
TEST(SettingsStore, UnsavedChangesAreLostOnReopen) {
    PersistTest::TempFolder folder;
    {
        auto store = SettingsStore::Open(folder.path());
        store->SetInt("kept", 1);
        store->SetString("deleted", "still here");
        store->Save();
        store->SetInt("kept", 2);
        store->SetInt("new", 3);
        store->DeleteKey("deleted");
        store->DeleteAll();
        // The overwrite, the new key and the delete no longer matter once everything goes, so they
        // collapse into one change. The set that follows counts separately, 1 + 1 = 2.
        EXPECT_EQ(store->PendingChanges(), 1u); // the DeleteAll
        store->SetInt("after", 1);
        EXPECT_EQ(store->PendingChanges(), 2u);
        // No Save: destroying the store drops these.
    }
    auto store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("new"));
    EXPECT_FALSE(store->HasKey("after"));
    EXPECT_EQ(store->GetString("deleted"), "still here");
}

TEST(SettingsStore, PendingChangesCountsChangedKeys) {
    PersistTest::TempFolder folder;
    auto store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->PendingChanges(), 0u);
    store->SetInt("a", 1);
    store->SetInt("a", 2);
    store->SetFloat("b", 1);
    EXPECT_EQ(store->PendingChanges(), 2u);
    store->Save();
    EXPECT_EQ(store->PendingChanges(), 0u);
    store->DeleteKey("nothing");
    EXPECT_EQ(store->PendingChanges(), 0u);
    store->Save(); // nothing to do
}

TEST(SettingsStore, FileReadsNaturallyWithSqlite) {
    PersistTest::TempFolder folder;
    auto store = SettingsStore::Open(folder.path());
    store->SetInt("volume", 7);
    // 0.75 is exact in binary, so SQLite prints it as 0.75; 0.1f widened to double would show
    // extra digits.
    store->SetFloat("sensitivity", 0.75f);
    store->SetString("language", "zh");
    store->Save();

    sqlite3* db = nullptr;
    // The store stays open meanwhile. In WAL mode a second connection can read what Save committed
    // even if it has not reached the main file yet.
    ASSERT_EQ(sqlite3_open_v2((folder.path() / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM settings ORDER BY key", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        // Joins the columns with a bar, as in volume|int|integer|7. SQLite's text pointer is valid
        // only until the next step or finalize, so the text is copied.
        for (int c = 0; c < 4; ++c)
            row += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    EXPECT_EQ(rows, (std::vector<std::string>{"language|string|text|zh", "sensitivity|float|real|0.75",
                                              "volume|int|integer|7"}));
    EXPECT_EQ(mode, "wal");
}

TEST(SettingsStore, OpenCreatesTheFolder) {
    PersistTest::TempFolder folder;
    const fs::path nested = folder.path() / "a" / "b";
    auto store = SettingsStore::Open(nested);
    store->SetInt("x", 1);
    store->Save();
    EXPECT_TRUE(fs::exists(nested / "settings.db"));
    EXPECT_EQ(store->FilePath(), nested / "settings.db");
}

TEST(SettingsStore, GarbageFileIsMovedAsideAndReported) {
    PersistTest::TempFolder folder;
    std::string garbage;
    // Comes to 13390 bytes, far more than SQLite's 100-byte header, so the file is refused for its
    // content and not for its length.
    for (int i = 0; i < 500; ++i)
        garbage += "this is not a database " + std::to_string(i) + "\n";
    WriteFile(folder.path() / "settings.db", garbage);
    ExpectMovedAside(folder.path(), garbage);
}

// SQLite itself would take a one-byte file for an empty database and write over it.
TEST(SettingsStore, FilesTooShortForADatabaseAreMovedAsideNotOverwritten) {
    // Each content is shorter than SQLite's 100-byte header, the longest by one byte. The third is
    // the correct 16-byte signature, so a check of the signature alone would let it pass. The
    // explicit lengths keep the NUL bytes.
    for (const std::string& content : {std::string("x"), std::string(1, '\0'),
                                       std::string("SQLite format 3\0", 16), std::string(99, 'x')}) {
        SCOPED_TRACE(std::to_string(content.size()) + " bytes");
        PersistTest::TempFolder folder;
        WriteFile(folder.path() / "settings.db", content);
        ExpectMovedAside(folder.path(), content);
    }
}

TEST(SettingsStore, BadSchemaIsMovedAside) {
    PersistTest::TempFolder folder;
    const fs::path file = folder.path() / "settings.db";
    RawExec(file, "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('a', x'00');");
    // The bytes are read as an argument, before the helper calls Open, so they are the content
    // from before the move.
    ExpectMovedAside(folder.path(), ReadFile(file));
}

TEST(SettingsStore, DamagedPagesAreMovedAside) {
    PersistTest::TempFolder folder;
    const fs::path file = folder.path() / "settings.db";
    {
        auto store = SettingsStore::Open(folder.path());
        for (int i = 0; i < 2000; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
        store->Save();
    } // closing checkpoints the WAL into the file
    std::string content = ReadFile(file);
    ASSERT_GT(content.size(), 16u * 4096u);
    // Overwrites bytes 16384 to 49151, eight blocks of 4096. The first four blocks stay intact, so
    // the header still looks right and the damage has to be found deeper in.
    for (size_t i = 4 * 4096; i < 12 * 4096; ++i)
        content[i] = static_cast<char>(0xA5 ^ (i * 7));
    WriteFile(file, content);
    ExpectMovedAside(folder.path(), content);
}

// A few bad rows must not cost the whole file. They are skipped, reported in a single warning and
// kept on disk, and nothing is moved aside.
TEST(SettingsStore, UnreadableRowsAreNamedWithTheirReasonAndLeftAsStored) {
    PersistTest::TempFolder folder;
    const fs::path file = folder.path() / "settings.db";
    {
        auto store = SettingsStore::Open(folder.path());
        store->SetInt("good", 1);
        store->Save();
    }
    // Raw SQL, because the setters can't produce such rows. They fail as an unknown kind, text
    // under int, a number above 2147483647 and a blob under string. The fifth is bad like the
    // second and is there to be overwritten later.
    RawExec(file, "INSERT INTO settings VALUES('bool', 'bool', 1), ('wrongtype', 'int', 'text'), "
                  "('big', 'int', 10000000000), ('blob', 'string', x'00ff'), ('replaced', 'int', 'x');");
    {
        LogCapture capture;
        auto store = SettingsStore::Open(folder.path());
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains("ignored 5 entries"));
        for (const char* named :
             {"'big' (the int 10000000000 is beyond 32 bits)", "'bool' (unknown kind 'bool')",
              "'wrongtype' (kind 'int' holds a text value)", "'blob' (kind 'string' holds a blob value)"})
            EXPECT_TRUE(capture.Contains(named)) << named;
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"good"}));
        EXPECT_EQ(store->UnreadableKeys(),
                  (std::vector<std::string>{"big", "blob", "bool", "replaced", "wrongtype"}));
        EXPECT_EQ(store->UnreadableReason("bool"), "unknown kind 'bool'");
        EXPECT_EQ(store->UnreadableReason("good"), "");
        EXPECT_FALSE(store->HasKey("bool"));
        // Only what the game itself sets or deletes changes in the file.
        store->SetInt("good", 2);
        store->SetString("replaced", "now readable");
        // Works on a key that HasKey denies: the delete must reach the row in the file, which the
        // reopen below confirms.
        store->DeleteKey("bool");
        store->Save();
        EXPECT_EQ(store->UnreadableKeys(), (std::vector<std::string>{"big", "blob", "wrongtype"}));
    }
    EXPECT_TRUE(FilesStartingWith(folder.path(), "settings.db.corrupt").empty());
    auto store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"good", "replaced"}));
    EXPECT_EQ(store->GetString("replaced"), "now readable");
    EXPECT_EQ(store->UnreadableKeys(), (std::vector<std::string>{"big", "blob", "wrongtype"}));
    store->DeleteAll();
    store->Save();
    EXPECT_TRUE(store->UnreadableKeys().empty());
}

// Many bad rows must not flood the log: ten are named and the rest counted, 25 - 10 = 15.
TEST(SettingsStore, AWarningNamesAFewUnreadableRowsAndCountsTheRest) {
    PersistTest::TempFolder folder;
    {
        // Leaves a file with the settings table in it, which the raw INSERT needs.
        auto store = SettingsStore::Open(folder.path());
        store->Save();
    }
    std::string sql = "INSERT INTO settings VALUES";
    // The leading zero makes text order match number order, k00 to k24, so the tenth and last key
    // named is k09.
    for (int i = 0; i < 25; ++i)
        sql += std::string(i ? "," : "") + "('k" + (i < 10 ? "0" : "") + std::to_string(i) + "', 'odd', 1)";
    RawExec(folder.path() / "settings.db", sql + ";");
    LogCapture capture;
    auto store = SettingsStore::Open(folder.path());
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("ignored 25 entries"));
    EXPECT_TRUE(capture.Contains("'k09' (unknown kind 'odd'), and 15 more"));
    EXPECT_FALSE(capture.Contains("'k10'"));
}

TEST(SettingsStore, SafeToUseFromOneOtherThread) {
    PersistTest::TempFolder folder;
    auto store = SettingsStore::Open(folder.path());
    std::atomic<bool> done{false};
    std::thread other([&] {
        for (int i = 0; i < 2000; ++i) {
            // The last pass, i = 1999, writes key other49 because 1999 % 50 is 49; the end of the
            // test looks for that pair.
            store->SetInt("other" + std::to_string(i % 50), i);
            (void)store->GetInt("main0");
        }
        done = true;
    });
    int saves = 0;
    // Testing saves == 0 gives at least one save even when the other thread finishes first.
    while (!done || saves == 0) {
        store->SetInt("main" + std::to_string(saves % 10), saves);
        (void)store->Keys();
        store->Save();
        ++saves;
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // let the other thread in
    }
    other.join();
    // Needed after the join: writes made since the loop's last Save are still pending and would be
    // lost at reset.
    store->Save();
    store.reset();
    store = SettingsStore::Open(folder.path());
    EXPECT_EQ(store->GetInt("other49"), 1999);
}

TEST(SettingsStore, UnopenableFolderFallsBackToMemoryWithOneError) {
    PersistTest::TempFolder folder;
    // A regular file in the place of a parent folder makes creating the folder fail whatever the
    // user's permissions are.
    WriteFile(folder.path() / "plain-file", "x");
    LogCapture capture;
    auto store = SettingsStore::Open(folder.path() / "plain-file" / "profile");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("memory only"));
    EXPECT_TRUE(store->FilePath().empty());
    store->SetInt("x", 3);
    EXPECT_EQ(store->GetInt("x"), 3);
    // With no file behind it, Save still clears the count and logs no second error, so frequent
    // saves do not fill the log.
    store->Save();
    EXPECT_EQ(store->PendingChanges(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(FilesStartingWith(folder.path(), "plain-file.").empty());
}
