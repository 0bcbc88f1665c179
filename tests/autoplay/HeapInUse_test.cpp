#include "autoplay/HeapInUse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fs {
namespace {

// The soak judges leaks by this reading, so a reading stuck at nothing (an allocator
// that does not answer) would pass every leak: a block held must show, and go once freed.
TEST(HeapInUse, CountsABlockWhileItIsHeldAndNotOnceItIsFreed) {
    const long long before = HeapInUseKiB();
    auto block = std::make_unique<std::vector<char>>(8u << 20, 'x');
    volatile char* kept = block->data(); // the block must really be made
    kept[12345] = 'y';
    const long long held = HeapInUseKiB();
    block.reset();
    const long long after = HeapInUseKiB();
    EXPECT_GE(held - before, 8 * 1024 - 64) << before << " -> " << held;
    EXPECT_LE(after - before, 64) << before << " -> " << after;
}

} // namespace
} // namespace fs
