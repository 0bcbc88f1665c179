/*
 * A missing SDK or a failed query counts as no advert, so nothing is shown.
 */
#include "ads/AdsShow.h"

#include "ads/AdsBridge.h"

namespace fs {

void AdsShow::ShowAd() {
    if (AdsBridge::IsInterstitialLoaded()) AdsBridge::ShowInterstitial();
}

} // namespace fs
