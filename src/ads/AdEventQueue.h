// The SDK's events on their way to the main thread: Post from any thread, Drain in the
// frame. The game itself never touches another thread; this queue is the one place
// where the SDK's thread and ours meet.
//
//   queue.Post(AdSdkEvent::Ready);                   // the SDK's thread
//   for (AdSdkEvent e : queue.Drain()) Handle(e);    // the main thread, in a frame
#pragma once

#include "ads/InterstitialSdk.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace fs {

class AdEventQueue {
public:
    void Post(AdSdkEvent event);
    // Everything posted so far, oldest first; the queue is empty afterwards.
    std::vector<AdSdkEvent> Drain();
    // Something was posted since the last drain: the frame's quick look, without the lock.
    bool HasPosts() const { return posted_.load(std::memory_order_acquire); }
    void Clear();

private:
    std::mutex mutex_;
    std::vector<AdSdkEvent> events_;
    // Set under the lock with every post: the frame's look at an empty queue (nearly every
    // frame) takes no lock and makes no vector.
    std::atomic<bool> posted_{false};
};

} // namespace fs
