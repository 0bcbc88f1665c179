#include "ads/AdEventQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace fs {
namespace {

using Events = std::vector<AdSdkEvent>;

// The frame looks at the queue without its lock while nothing was posted: an event posted
// after a drain, or after a clear, must still come out at the next drain, once.
TEST(AdEventQueue, EveryPostComesOutOnceAfterDrainsAndClears) {
    AdEventQueue queue;
    EXPECT_EQ(queue.Drain(), Events{});
    EXPECT_FALSE(queue.HasPosts());
    queue.Post(AdSdkEvent::Ready);
    queue.Post(AdSdkEvent::Loaded);
    EXPECT_TRUE(queue.HasPosts());
    EXPECT_EQ(queue.Drain(), (Events{AdSdkEvent::Ready, AdSdkEvent::Loaded}));
    EXPECT_FALSE(queue.HasPosts());
    EXPECT_EQ(queue.Drain(), Events{});
    queue.Post(AdSdkEvent::LoadFailed);
    EXPECT_EQ(queue.Drain(), Events{AdSdkEvent::LoadFailed});
    queue.Post(AdSdkEvent::Opened);
    queue.Clear();
    EXPECT_EQ(queue.Drain(), Events{});
    queue.Post(AdSdkEvent::Closed);
    EXPECT_EQ(queue.Drain(), Events{AdSdkEvent::Closed});
}

TEST(AdEventQueue, PostsFromAnotherThreadAreAllDrained) {
    AdEventQueue queue;
    constexpr int kPosts = 2000;
    std::thread sdk([&] {
        for (int i = 0; i < kPosts; ++i)
            queue.Post(AdSdkEvent::Loaded);
    });
    std::size_t seen = 0;
    for (int frame = 0; frame < 1'000'000 && seen < kPosts; ++frame)
        seen += queue.Drain().size();
    sdk.join();
    seen += queue.Drain().size();
    EXPECT_EQ(seen, static_cast<std::size_t>(kPosts));
}

} // namespace
} // namespace fs
