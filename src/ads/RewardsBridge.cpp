/*
 * Logs a completed advert's name and lets an interrupted one pass without a trace.
 */
#include "ads/RewardsBridge.h"

#include "engine/Log.h"

namespace fs {

void RewardsBridge::OnAdInterrupted(const std::string&) {
}

void RewardsBridge::OnAdCompleted(const std::string& name) {
    Log::Write("On ad completed " + name);
}

} // namespace fs
