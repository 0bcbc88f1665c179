#include "ads/AdEventQueue.h"

namespace fs {

void AdEventQueue::Post(AdSdkEvent event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::vector<AdSdkEvent> AdEventQueue::Drain() {
    std::vector<AdSdkEvent> out;
    const std::lock_guard lock(mutex_);
    out.swap(events_);
    return out;
}

void AdEventQueue::Clear() {
    const std::lock_guard lock(mutex_);
    events_.clear();
}

} // namespace fs
