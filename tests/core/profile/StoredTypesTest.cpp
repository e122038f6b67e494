// A profile written by one process with a sample of every stored kind loads in fresh processes with
// every value intact, whatever order each touches the kinds in; and the reads write over nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/persist/SettingsStore.h"
#include "tests/core/profile/StoredSamples.h"
#include "tests/support/Harness.h"

namespace {

// The exit status stays -1 unless the child ended normally.
struct ChildRun {
    int status = -1;
    std::string output;
};

// Runs the child through the shell and returns its exit status and standard output. Only the
// output path is quoted here, so the caller quotes the paths inside args. Each run overwrites
// child.out.
ChildRun RunChild(const std::string& args, const std::filesystem::path& folder) {
    const auto out = folder / "child.out";
    const std::string cmd = std::string(STORED_TYPES_CHILD_PATH) + " " + args + " > '" + out.string() + "'";
    ChildRun run;
    const int rc = std::system(cmd.c_str());
    // WEXITSTATUS has a meaning only after WIFEXITED, so every other ending becomes -1, which no
    // exit code can equal.
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

std::map<std::string, std::string> StoredRows(const std::filesystem::path& folder) {
    auto store = Engine::SettingsStore::Open(folder);
    std::map<std::string, std::string> rows;
    // KeyOf gives "stored.0" and so on, and the rows carry "v1_3_" before it. Other rows are left
    // out of the comparison.
    for (const std::string& key : store->Keys())
        if (key.rfind("v1_3_stored.", 0) == 0) rows[key] = store->GetString(key);
    return rows;
}

} // namespace

TEST(StoredTypes, EveryStoredKindReadsBackInAFreshProcessWhateverOrderCodeTouchesItIn) {
    const auto folder = Engine::Testing::MakeTempFolder("vantage-stored-types");
    const std::string where = "'" + folder.string() + "'";
    int kinds = 0;
    ProfileTest::ForEachKind([&]<class T>(int) { ++kinds; });

    const ChildRun writer = RunChild("write " + where, folder);
    ASSERT_EQ(writer.status, 0) << writer.output;
    const auto written = StoredRows(folder);
    // Every kind has its own key, so a kind that was not stored makes the map smaller.
    ASSERT_EQ(written.size(), static_cast<size_t>(kinds));

    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ChildRun read = RunChild("read " + where + " " + std::to_string(seed), folder);
        EXPECT_EQ(read.status, 0) << read.output;
        int ok = 0;
        std::istringstream lines(read.output);
        // Counting the "ok" lines also catches a child that exits with 0 without reading every
        // kind.
        for (std::string line; std::getline(lines, line);)
            ok += line.rfind("ok ", 0) == 0;
        EXPECT_EQ(ok, kinds) << read.output;
    }
    // Each reader flushes before it exits, so a default stored by a read would show here.
    EXPECT_EQ(StoredRows(folder), written) << "a read wrote a stored value over";
    std::filesystem::remove_all(folder);
}
