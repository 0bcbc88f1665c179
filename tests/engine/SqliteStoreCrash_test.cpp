// A game killed in the middle of saving must find, on its next start, a store that opens
// cleanly and holds every write that had returned: a child process writes and reports
// each finished write through a pipe, and is killed at a random point.
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/SplitMix64.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs {
namespace {

constexpr int kBatchSize = 40;
constexpr int kRounds = 5;

std::string SingleKey(int i) {
    return "k" + std::to_string(i);
}
std::string BatchKey(int batch, int k) {
    return "b" + std::to_string(batch) + "." + std::to_string(k);
}
std::string BatchText(int batch, int k) {
    return "name " + std::to_string(batch * 1000 + k);
}

// Runs in the child: writes until killed, reporting each write that returned.
[[noreturn]] void WriteUntilKilled(const std::string& file, int reportFd, bool batches) {
    prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive a test that failed
    Log::SetStderr(false);
    auto store = SqliteStore::Open(file);
    for (int i = 0; i < 1000000; ++i) {
        if (batches) {
            store->Batch([&] {
                for (int k = 0; k < kBatchSize; ++k) {
                    if (k % 2 == 0)
                        store->SetInt(BatchKey(i, k), i);
                    else
                        store->SetString(BatchKey(i, k), BatchText(i, k));
                }
            });
        } else {
            store->SetInt(SingleKey(i), i * 3 + 1);
        }
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(0);
}

bool ReadIndex(int fd, int& index) {
    char* at = reinterpret_cast<char*>(&index);
    std::size_t got = 0;
    while (got < sizeof index) {
        const ssize_t n = read(fd, at + got, sizeof index - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Every index the child reported before it died; -1 when it reported none.
int KillChildPartWay(const std::string& file, bool batches, SplitMix64& random) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1], batches);
    }
    close(fds[1]);

    const int killAfter = static_cast<int>(random.Range(1, batches ? 13 : 61));
    int last = -1;
    int index = 0;
    while (last + 1 < killAfter && ReadIndex(fds[0], index))
        last = index;
    // Somewhere inside the next write, or a little later.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1501)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    while (ReadIndex(fds[0], index))
        last = index; // reported before the kill landed
    close(fds[0]);
    return last;
}

struct CrashCase {
    const char* name;
    bool batches;
};

class SqliteStoreCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(SqliteStoreCrash, KilledWriterLosesNoFinishedWrite) {
    const bool batches = GetParam().batches;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    SplitMix64 random(seed);

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const std::string file = folder / "store.db";
        const int last = KillChildPartWay(file, batches, random);
        ASSERT_GE(last, 0) << "the child never finished a write";

        LogCapture log;
        auto store = SqliteStore::Open(file);
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
        EXPECT_FALSE(store->inMemoryOnly());
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos);

        if (!batches) {
            for (int i = 0; i <= last; ++i)
                ASSERT_EQ(store->GetInt(SingleKey(i), -1), i * 3 + 1);
            // The write in flight may or may not have landed, but never with another value.
            if (store->HasKey(SingleKey(last + 1))) {
                EXPECT_EQ(store->GetInt(SingleKey(last + 1), 0), (last + 1) * 3 + 1);
            }
            continue;
        }
        for (int b = 0; b <= last + 1; ++b) {
            int present = 0;
            for (int k = 0; k < kBatchSize; ++k) {
                if (!store->HasKey(BatchKey(b, k))) continue;
                ++present;
                if (k % 2 == 0)
                    EXPECT_EQ(store->GetInt(BatchKey(b, k), -1), b);
                else
                    EXPECT_EQ(store->GetString(BatchKey(b, k), ""), BatchText(b, k));
            }
            if (b <= last) {
                ASSERT_EQ(present, kBatchSize) << "finished batch " << b;
            } else {
                EXPECT_TRUE(present == 0 || present == kBatchSize)
                    << present << " keys of the batch in flight";
            }
        }
    }
}

const CrashCase kCrashCases[] = {{"SingleWrites", false}, {"Batches", true}};

INSTANTIATE_TEST_SUITE_P(, SqliteStoreCrash, ::testing::ValuesIn(kCrashCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
