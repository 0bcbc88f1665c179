#include "autoplay/SoakMemory.h"

#include "autoplay/HeapInUse.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

SoakMemory Reading(long long rss, long long anon, long long heap) {
    return {rss, anon, heap};
}

TEST(SoakMemorySummary, WarmAndPeakComeAfterTheWarmUpEachFigureWithItsOwnPeak) {
    SoakMemorySummary s(3600);
    s.Add(0, Reading(10, 20, 30));
    s.Add(1800, Reading(900, 900, 900)); // filling pools: not a peak
    EXPECT_EQ(s.warm().rssKiB, 900);     // none after the warm-up yet: the last
    EXPECT_EQ(s.peak().heapKiB, 0);
    s.Add(3600, Reading(100, 200, 300));
    s.Add(4200, Reading(150, 190, 310));
    s.Add(4800, Reading(120, 250, 305));
    EXPECT_EQ(s.first().anonKiB, 20);
    EXPECT_EQ(s.warm().rssKiB, 100);
    EXPECT_EQ(s.warm().heapKiB, 300);
    EXPECT_EQ(s.peak().rssKiB, 150);
    EXPECT_EQ(s.peak().anonKiB, 250);
    EXPECT_EQ(s.peak().heapKiB, 310);
    EXPECT_EQ(s.last().rssKiB, 120);
    EXPECT_EQ(s.last().heapKiB, 305);
}

// A week of samples is a thousand; what the run keeps of them must not grow with them,
// or the soak's own record is the leak it reports.
TEST(SoakMemorySummary, AMillionReadingsHoldNoMoreThanTheFirstFew) {
    SoakMemorySummary s(3600);
    for (long long t = 0; t < 10; ++t)
        s.Add(t * 600, Reading(t, t, t));
    const long long before = HeapInUseKiB();
    for (long long t = 10; t < 1000000; ++t)
        s.Add(t * 600, Reading(t, t, t));
    EXPECT_LE(HeapInUseKiB() - before, 16);
    EXPECT_EQ(s.last().heapKiB, 999999);
}

} // namespace
} // namespace fs
