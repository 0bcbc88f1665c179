#include "autoplay/SoakRun.h"

#include "common/ChildProcess.h"
#include "common/TempFolder.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace fs {
namespace {

// The short soak: a few game hours of the player and the monkey taking turns, in the
// binary as built (under the sanitizers in the test build). Nothing may crash or be
// reported, the player must get somewhere in each of its turns, and the memory in use
// must not keep growing once the run has warmed up.
TEST(SoakRun, AFewHoursOfPlayAndStormsEndCleanly) {
    TempFolder tmp;
    testing::MarkTutorialsSeenIn(tmp / "data");
    const ChildProcess c =
        ChildProcess::Run({FS_GAME_BINARY, "--soak", "14400", "--seed", "1", "--data-dir",
                           tmp / "data", "--log", tmp / "soak.log"},
                          tmp / "out", tmp / "err");
    ASSERT_EQ(c.status, 0) << c.err.substr(c.err.size() > 4000 ? c.err.size() - 4000 : 0);
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_EQ(c.err.find(report), std::string::npos) << report;

    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(c.out, m,
                          std::regex("soak: done t=14400 .* games=(\\d+) games_started=(\\d+)"
                                     " plates=(\\d+) autoplay_turns=(\\d+) stalled=0 "
                                     "monkey_turns=(\\d+)")))
        << c.out;
    EXPECT_GE(std::stoi(m[1]), 3);   // games over
    EXPECT_GE(std::stoi(m[3]), 200); // plates served
    EXPECT_GE(std::stoi(m[5]), 10);  // monkey turns

    // One sample every ten game minutes; after the first hour the memory stays put.
    std::vector<long long> anon;
    std::istringstream log(ReadWholeFile(tmp / "soak.log"));
    const std::regex sample("soak: t=(\\d+) rss_kib=\\d+ anon_kib=(\\d+) .*");
    for (std::string line; std::getline(log, line);)
        if (std::regex_match(line, m, sample) && std::stoll(m[1]) >= 3600)
            anon.push_back(std::stoll(m[2]));
    ASSERT_EQ(anon.size(), 19u);
    // Under the sanitizer its own quarantine swings a single sample by some 25 MB, so the
    // peaks of the first and the last hour are compared: a leak lifts the peak, the swing
    // does not.
    const long long warm = *std::max_element(anon.begin(), anon.begin() + 6);
    const long long last = *std::max_element(anon.end() - 6, anon.end());
    EXPECT_LE(last - warm, warm / 20) << "anonymous memory peak " << warm << " KiB -> " << last;
}

} // namespace
} // namespace fs
