/*
 * Checks which folder holds the data by default, given XDG_DATA_HOME and HOME, and how the store
 * file's path is built from a folder. Each table row sets or unsets both variables for one test,
 * then compares the folder returned and the lines logged. A folder taken from the environment must
 * log nothing, while falling back to the working folder must log one line naming it.
 */
#include "engine/DataFolder.h"

#include "common/ScopedEnv.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs {
namespace {

using testing::ScopedEnv;

struct FolderCase {
    const char* name;
    const char* xdgDataHome; // nullptr: not set
    const char* home;
    const char* expected; // nullptr: "frying-station-data" in the working folder, logged
};

const FolderCase kFolderCases[] = {
    {"XdgWins", "/xdg/data", "/home/ana", "/xdg/data/frying-station"},
    {"HomeWithoutXdg", nullptr, "/home/ana", "/home/ana/.local/share/frying-station"},
    {"EmptyXdgIsIgnored", "", "/home/ana", "/home/ana/.local/share/frying-station"},
    {"RelativeXdgIsIgnored", "data", "/home/ana", "/home/ana/.local/share/frying-station"},
    {"NeitherSet", nullptr, nullptr, nullptr},
    {"EmptyHome", nullptr, "", nullptr},
};

class DataFolderDefault : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderDefault, FollowsTheEnvironment) {
    // Both variables are fixed before the call, as the machine running the test may have either
    // one set.
    ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    ScopedEnv home("HOME", GetParam().home);
    LogCapture log;
    const std::string folder = DefaultDataFolder();
    if (GetParam().expected) {
        EXPECT_EQ(folder, GetParam().expected);
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(folder, (std::filesystem::current_path() / "frying-station-data").string());
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("\"" + folder + "\""), std::string::npos) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(, DataFolderDefault, ::testing::ValuesIn(kFolderCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(DataFolder, StoreFileIsInTheFolder) {
    EXPECT_EQ(StoreFileIn("/d/frying-station"), "/d/frying-station/store.db");
    // A slash already at the end must not be doubled.
    EXPECT_EQ(StoreFileIn("/d/with slash/"), "/d/with slash/store.db");
    EXPECT_EQ(StoreFileIn("relative"), "relative/store.db");
}

} // namespace
} // namespace fs
