/*
 * Posts gather in one vector under the mutex, and an atomic flag tells the reader whether locking
 * is worthwhile.
 */
#include "ads/AdEventQueue.h"

namespace fs {

void AdEventQueue::Post(AdSdkEvent event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(event);
    posted_.store(true, std::memory_order_release);
}

std::vector<AdSdkEvent> AdEventQueue::Drain() {
    std::vector<AdSdkEvent> out;
    // A post landing just after this look is not lost: it waits for the next drain.
    if (!HasPosts()) return out;
    const std::lock_guard lock(mutex_);
    out.swap(events_);
    posted_.store(false, std::memory_order_relaxed);
    return out;
}

void AdEventQueue::Clear() {
    const std::lock_guard lock(mutex_);
    events_.clear();
    posted_.store(false, std::memory_order_relaxed);
}

} // namespace fs
