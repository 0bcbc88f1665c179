// The built-in player, the monkey and the soak run without --data-dir: they play on a copy
// of the player's store in memory and say so, and the player's file stays as it was.
#include "app/ReplayFile.h"
#include "common/ChildProcess.h"
#include "common/ScopedEnv.h"
#include "common/TempFolder.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs {
namespace {

namespace fsys = std::filesystem;

constexpr const char* kCopyLine = "Playing on a copy of the player's store in memory";

struct DemoRun {
    const char* name;
    std::vector<std::string> options;
};

const DemoRun kDemoRuns[] = {
    {"Autoplay", {"--autoplay", "--mode", "classic", "--frames", "3000"}},
    {"Monkey", {"--monkey", "--frames", "3000"}},
    {"Soak", {"--soak", "60"}},
};

class BuiltInPlayerStore : public ::testing::TestWithParam<DemoRun> {};

TEST_P(BuiltInPlayerStore, PlaysOnACopyInMemoryAndLeavesThePlayersFileAlone) {
    TempFolder folder;
    const testing::ScopedEnv home("XDG_DATA_HOME", folder.path().c_str());
    const std::string file = folder / FS_PRODUCT_FOLDER "/store.db";
    {
        auto store = SqliteStore::Open(file);
        store->SetString("ZestraScores.ClassicName0", "Player");
        store->SetInt("soundOn", 1);
    }
    const std::string before = ReadWholeFile(file);
    std::vector<std::string> argv = {FS_GAME_BINARY, "--headless",         "--seed", "5",
                                     "--record",     folder / "run.replay"};
    argv.insert(argv.end(), GetParam().options.begin(), GetParam().options.end());
    const ChildProcess game = ChildProcess::Run(argv, folder / "out", folder / "err");
    EXPECT_EQ(game.status, 0) << game.err;
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = game.err.find(kCopyLine, at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 1u) << game.err;
    EXPECT_TRUE(ReadWholeFile(file) == before) << "the player's store was written";
    EXPECT_FALSE(fsys::exists(file + "-wal"));

    // The copy held the player's values: a replay of the run starts from them.
    auto parsed = ParseReplay(ReadWholeFile(folder / "run.replay"));
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed));
    const auto& values = std::get<ReplayFile>(parsed).values;
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](const StoredValue& v) {
        return v.key == "ZestraScores.ClassicName0";
    }));
}

INSTANTIATE_TEST_SUITE_P(, BuiltInPlayerStore, ::testing::ValuesIn(kDemoRuns),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
