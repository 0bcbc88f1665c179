/*
 * Drops the bridge's SDK pointer, then empties its event queue and listener list.
 */
#include "ads/AdsStatics.h"

#include "ads/AdsBridge.h"

namespace fs {

void ResetAdsStatics() {
    AdsBridge::sdk = nullptr;
    AdsBridge::pending.Clear();
    AdsBridge::onReady.Clear();
}

} // namespace fs
