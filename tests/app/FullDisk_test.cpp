// Files the game appends to along a run (--log, --store-trace) on a disk that takes no more:
// the run fails with one line naming the file, and the file is as it was before the run.
#include "common/ChildProcess.h"
#include "common/ScopedEnv.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace fs {
namespace {

// A disk with room for this many bytes in any one file: the file-size limit, with the signal
// it sends ignored so a write past it fails as on a full disk.
constexpr int kRoom = 4096;

std::vector<std::string> WithRoomFor(int bytes, const std::vector<std::string>& argv) {
    std::vector<std::string> wrapped = {
        "/bin/sh", "-c",
        "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(bytes) + " -- \"$0\" \"$@\""};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return wrapped;
}

struct AppendedFile {
    const char* name;
    const char* option;
    const char* says;
};

const AppendedFile kAppendedFiles[] = {
    {"Log", "--log", "frying-station: cannot write log file "},
    {"StoreTrace", "--store-trace", "frying-station: cannot write store trace "},
};

class FullDisk : public ::testing::TestWithParam<AppendedFile> {};

TEST_P(FullDisk, AnAppendedFileThatFillsTheDiskFailsTheRunAndIsLeftAsItWas) {
    if (std::system("command -v prlimit >/dev/null 2>&1") != 0) GTEST_SKIP() << "no prlimit";
    TempFolder folder;
    // The built-in player on a copy in memory: the store writes no file of its own.
    const testing::ScopedEnv home("XDG_DATA_HOME", (folder / "xdg").c_str());
    const std::string file = folder / "out.txt";
    const std::string before(kRoom, 'x');
    std::ofstream(file, std::ios::binary) << before;
    const ChildProcess game = ChildProcess::Run(
        WithRoomFor(kRoom, {FS_GAME_BINARY, "--headless", "--autoplay", "--mode", "classic",
                            "--frames", "600", "--seed", "3", GetParam().option, file}),
        folder / "out", folder / "err");
    EXPECT_EQ(game.status, 1) << game.err;
    EXPECT_NE(game.err.find(std::string(GetParam().says) + file + " (File too large)\n"),
              std::string::npos)
        << game.err;
    EXPECT_EQ(game.err.find("frying-station:"), game.err.rfind("frying-station:")) << "one line";
    EXPECT_TRUE(ReadWholeFile(file) == before) << "the run's part is taken back";

    // With room, the same run writes its lines after what was there.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "kept\n";
    const ChildProcess roomy =
        ChildProcess::Run({FS_GAME_BINARY, "--headless", "--autoplay", "--mode", "classic",
                           "--frames", "600", "--seed", "3", GetParam().option, file},
                          folder / "out", folder / "err");
    EXPECT_EQ(roomy.status, 0) << roomy.err;
    const std::string after = ReadWholeFile(file);
    EXPECT_EQ(after.rfind("kept\n", 0), 0u);
    EXPECT_GT(after.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(, FullDisk, ::testing::ValuesIn(kAppendedFiles),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
