#include "engine/DataFolder.h"

#include "common/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fs {
namespace {

using testing::ScopedEnv;

struct FolderCase {
    const char* name;
    const char* xdgDataHome; // nullptr: not set
    const char* home;
    const char* expected;
};

const FolderCase kFolderCases[] = {
    {"XdgWins", "/xdg/data", "/home/ana", "/xdg/data/frying-station"},
    {"HomeWithoutXdg", nullptr, "/home/ana", "/home/ana/.local/share/frying-station"},
    {"EmptyXdgIsIgnored", "", "/home/ana", "/home/ana/.local/share/frying-station"},
    {"RelativeXdgIsIgnored", "data", "/home/ana", "/home/ana/.local/share/frying-station"},
    {"NeitherSet", nullptr, nullptr, "./frying-station-data"},
    {"EmptyHome", nullptr, "", "./frying-station-data"},
};

class DataFolderDefault : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderDefault, FollowsTheEnvironment) {
    ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(DefaultDataFolder(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, DataFolderDefault, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, StoreFileIsInTheFolder) {
    EXPECT_EQ(StoreFileIn("/d/frying-station"), "/d/frying-station/store.db");
    EXPECT_EQ(StoreFileIn("/d/with slash/"), "/d/with slash/store.db");
    EXPECT_EQ(StoreFileIn("relative"), "relative/store.db");
}

} // namespace
} // namespace fs
