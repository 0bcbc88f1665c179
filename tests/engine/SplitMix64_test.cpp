#include "engine/SplitMix64.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace fs {
namespace {

// The published SplitMix64 sequence for seed 0: a wrong constant or shift changes it, and
// with it every replay's random choices.
TEST(SplitMix64, FollowsTheReferenceSequence) {
    SplitMix64 random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.Next(), 0x06C45D188009454FULL);
}

struct RangeCase {
    const char* name;
    std::int64_t min, max;
};

class SplitMix64Range : public ::testing::TestWithParam<RangeCase> {};

// Every value of a small range comes up, none outside it, about as often as each other.
TEST_P(SplitMix64Range, CoversExactlyTheHalfOpenRange) {
    const auto [name, min, max] = GetParam();
    SplitMix64 random(42);
    std::map<std::int64_t, int> seen;
    const int draws = 4000 * static_cast<int>(max - min);
    for (int i = 0; i < draws; ++i)
        ++seen[random.Range(min, max)];
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(max - min));
    EXPECT_EQ(seen.begin()->first, min);
    EXPECT_EQ(seen.rbegin()->first, max - 1);
    for (const auto& [value, count] : seen)
        EXPECT_NEAR(count, 4000, 400) << value;
}

INSTANTIATE_TEST_SUITE_P(Ranges, SplitMix64Range,
                         ::testing::Values(RangeCase{"Dice", 1, 7}, RangeCase{"Coin", 0, 2},
                                           RangeCase{"BelowZero", -3, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SplitMix64, AnEmptyOrReversedRangeGivesItsMinimumAndDrawsNothing) {
    SplitMix64 random(7), untouched(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -5), 5);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Next(), untouched.Next());
}

TEST(SplitMix64, UnitStaysBelowOne) {
    SplitMix64 random(3);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float u = random.Unit();
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.999f);
}

// Three quarters of all 64-bit values: a plain % would give the lowest third of the range
// half of all draws instead of a third.
TEST(SplitMix64, AWideSpanIsNotSkewedTowardsLowValues) {
    SplitMix64 random(9);
    const std::uint64_t span = 3ULL << 62;
    int lowThird = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i)
        if (random.Below(span) < span / 3) ++lowThird;
    EXPECT_NEAR(lowThird, draws / 3, draws / 50);
}

} // namespace
} // namespace fs
