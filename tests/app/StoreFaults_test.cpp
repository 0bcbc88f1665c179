// The player's store under a failing disk and a player without write access, as the game
// meets them: a read that fails while the store is opened or checked never costs the file,
// and a run that cannot write it leaves nothing beside it.
#include "common/ChildProcess.h"
#include "common/FailingReads.h"
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs {
namespace {

namespace fsys = std::filesystem;

std::vector<std::string> StoreLines(const std::string& err) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1)
        if (err.compare(start, 11, "Store file ") == 0)
            lines.push_back(err.substr(start, end - start));
    return lines;
}

// Enough values for the check and the load to read several pages.
void WriteStoreWithValues(const std::string& file) {
    auto store = SqliteStore::Open(file);
    store->Batch([&] {
        for (int i = 0; i < 300; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    });
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

ChildProcess StartWithFailingReads(const TempFolder& folder, const std::string& reads) {
    return RunWithFailingReads(
        {FS_GAME_BINARY, "--headless", "--frames", "1", "--data-dir", folder / "data"}, "store.db",
        reads, folder / "out", folder / "err");
}

TEST(StoreOnAFailingDisk, AnyFailedReadAtStartLeavesTheStoreWhereItIsWithOneLine) {
    TempFolder folder;
    const std::string file = folder / "data/store.db";
    WriteStoreWithValues(file);
    const std::string before = ReadWholeFile(file);
    // Every single read in turn, until one past the last read the start makes; then every
    // read from the one the check makes of page 2 onwards, and all of them.
    std::vector<std::string> cases;
    for (int n = 1; n <= 40; ++n)
        cases.push_back(std::to_string(n));
    cases.insert(cases.end(), {"4-", "1-"});
    int singleReadsThatFailed = 0;
    for (const std::string& reads : cases) {
        SCOPED_TRACE("failing reads " + reads);
        const ChildProcess game = StartWithFailingReads(folder, reads);
        EXPECT_EQ(game.status, 0) << game.err;
        const std::vector<std::string> lines = StoreLines(game.err);
        ASSERT_LE(lines.size(), 1u) << game.err;
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find("I/O error"), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find("moved"), std::string::npos) << lines[0];
            if (reads.find('-') == std::string::npos) ++singleReadsThatFailed;
        }
        EXPECT_EQ(FolderNames(folder / "data"), std::vector<std::string>{"store.db"});
        EXPECT_TRUE(ReadWholeFile(file) == before) << "the store was written";
    }
    EXPECT_GE(singleReadsThatFailed, 4) << "the check's own reads were among those failed";
    EXPECT_LT(singleReadsThatFailed, 40) << "every read of the start was tried";

    LogCapture log;
    auto store = SqliteStore::Open(file);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(store->GetString("key299", ""), std::string(100, 'v'));
}

// A player without write access to the file: the store is opened in a child process that,
// when the tests run as root, becomes nobody first.
TEST(StoreWithoutWriteAccess, AReadOnlyRunLeavesNoSideFilesBehind) {
    TempFolder folder;
    const std::string file = folder / "data/store.db";
    WriteStoreWithValues(file);
    // Anyone may make files in the folder and read the store; nobody but its owner may write.
    fsys::permissions(folder.path(), fsys::perms::all);
    fsys::permissions(folder / "data", fsys::perms::all);
    fsys::permissions(file,
                      fsys::perms::owner_read | fsys::perms::group_read | fsys::perms::others_read);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        const auto store = SqliteStore::Open(file);
        const bool readOnlyWithValues =
            store->readOnly() && store->GetString("key299", "") == std::string(100, 'v');
        _exit(readOnlyWithValues ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become nobody, 4: not read-only play";
    EXPECT_EQ(FolderNames(folder / "data"), std::vector<std::string>{"store.db"});
}

} // namespace
} // namespace fs
