// --scores: both tables as the game reads them, a line per entry, and nothing else.
#include "common/ChildProcess.h"
#include "common/TempFolder.h"
#include "engine/DataFolder.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace fs {
namespace {

// A line end at the close of the text adds no empty entry, so the count equals the lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(ScoreListing, PrintsBothStoredTablesInOrderOneLineAnEntry) {
    TempFolder tmp;
    {
        // The block closes the store before the game opens the same file.
        auto store = SqliteStore::Open(StoreFileIn(tmp / "data"));
        // Stored out of order, and a name that would break a line.
        store->SetString("ZestraScores.ClassicName5", "Ana");
        // Slot 5 counts from 0, yet this entry must be listed first because its score is the
        // highest. The default 190 in slot 0 stays and moves to second place.
        store->SetInt("ZestraScores.ClassicScore5", 1470);
        store->SetString("ZestraScores.AdvName0", "Bo\nb");
        // This replaces slot 0 and with it the default 190, so second place here is 180, unlike in
        // the classic table.
        store->SetInt("ZestraScores.AdvScore0", 500);
    }
    const ChildProcess run = ChildProcess::Run(
        {FS_GAME_BINARY, "--scores", "--data-dir", tmp / "data"}, tmp / "out", tmp / "err");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::vector<std::string> lines = Lines(run.out);
    // Twenty entries for each table. The test must stop here on a mismatch, as the checks below
    // index up to 39.
    ASSERT_EQ(lines.size(), 40u) << run.out;
    EXPECT_EQ(lines[0], "classic 1 Ana 1470");
    EXPECT_EQ(lines[1], "classic 2 Zestra 190");
    EXPECT_EQ(lines[19], "classic 20 Zestra 1");
    EXPECT_EQ(lines[20], "adventure 1 Bo\\x0ab 500");
    EXPECT_EQ(lines[21], "adventure 2 Zestra 180");
    EXPECT_EQ(lines[39], "adventure 20 Zestra 1");
}

// Nothing is written to the data folder beforehand, so both tables must start with the default
// 190.
TEST(ScoreListing, AFreshStoreListsTheDefaultTables) {
    TempFolder tmp;
    const ChildProcess run = ChildProcess::Run(
        {FS_GAME_BINARY, "--scores", "--data-dir", tmp / "data"}, tmp / "out", tmp / "err");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 40u) << run.out;
    EXPECT_EQ(lines[0], "classic 1 Zestra 190");
    EXPECT_EQ(lines[20], "adventure 1 Zestra 190");
}

} // namespace
} // namespace fs
