#include "autoplay/SoakRun.h"

#include "autoplay/HeapInUse.h"
#include "common/ChildProcess.h"
#include "common/ScopedEnv.h"
#include "common/TempFolder.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

namespace fs {
namespace {

// The short soak: a few game hours of the player and the monkey taking turns, in the
// binary as built (under the sanitizers in the test build). Nothing may crash or be
// reported, the player must get somewhere in each of its turns, and the memory in use
// must not keep growing once the run has warmed up.
TEST(SoakRun, AFewHoursOfPlayAndStormsEndCleanly) {
    TempFolder tmp;
    testing::MarkTutorialsSeenIn(tmp / "data");
    // The sanitizer's quarantine of freed blocks fills at the pace the game frees memory, so
    // a game that frees little would still be filling it after the warm-up hour; a small
    // quarantine is full within minutes, whatever the pace.
    const char* asked = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string(asked ? asked : "") + ":quarantine_size_mb=16";
    const testing::ScopedEnv quarantine("ASAN_OPTIONS",
                                        kUnderAddressSanitizer ? asan.c_str() : asked);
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

    // One sample every ten game minutes; after the first hour the memory stays put. The
    // live heap is the allocator's own count, the same in every run of the seed: a leak
    // lifts it. The anonymous pages follow it only loosely: under the sanitizer they hold
    // its quarantine of freed blocks (kept small above, full early in the first hour) and
    // drop whenever its allocator, on a wall-clock timer, hands free pages back.
    // So the middle sample of the hour after the warm-up is set against that of the last
    // hour, and a single sample may swing either way.
    struct Sample {
        long long anonKiB;
        long long heapKiB;
    };
    std::vector<Sample> samples;
    std::istringstream log(ReadWholeFile(tmp / "soak.log"));
    const std::regex sample("soak: t=(\\d+) rss_kib=\\d+ anon_kib=(\\d+) heap_kib=(\\d+) .*");
    for (std::string line; std::getline(log, line);)
        if (std::regex_match(line, m, sample) && std::stoll(m[1]) >= 3600)
            samples.push_back({std::stoll(m[2]), std::stoll(m[3])});
    ASSERT_EQ(samples.size(), 19u);
    const auto median = [&](std::size_t from, long long Sample::*field) {
        std::vector<long long> v;
        for (std::size_t i = from; i < from + 7; ++i)
            v.push_back(samples[i].*field);
        std::nth_element(v.begin(), v.begin() + 3, v.end());
        return v[3];
    };
    const long long heapWarm = median(0, &Sample::heapKiB);
    const long long heapLast = median(samples.size() - 7, &Sample::heapKiB);
    // A few hundred bytes a minute, a plate's worth of objects kept per plate, or a scene
    // kept per game, is past this; the middle sample of an hour moves by tens of KiB.
    EXPECT_LE(heapLast - heapWarm, 64) << "live heap " << heapWarm << " KiB -> " << heapLast;
    const long long anonWarm = median(0, &Sample::anonKiB);
    const long long anonLast = median(samples.size() - 7, &Sample::anonKiB);
    EXPECT_LE(anonLast - anonWarm, anonWarm / (kUnderAddressSanitizer ? 4 : 20))
        << "anonymous memory " << anonWarm << " KiB -> " << anonLast;
}

} // namespace
} // namespace fs
