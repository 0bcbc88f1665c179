// The desktop's advertising SDK: honest, local and offline. It never shows anything from
// outside; "loading" an advert readies our own card (AdvertCard), and showing it puts the
// card over the game until the player clicks, taps or presses the back key. One card is
// shown per load, as with a real SDK, so the advert timer's pace sets how often it comes.
//
//   AdsBridge::Install(std::make_shared<DesktopAdvertCard>());   // unless --no-ads
#pragma once

#include "ads/AdvertCard.h"
#include "ads/InterstitialSdk.h"

namespace fs {

class DesktopAdvertCard : public InterstitialSdk {
public:
    void Initialise(World& context, AdEventSink events) override;
    bool IsInterstitialLoaded() override;
    void PreloadInterstitial() override;
    void ShowInterstitial() override;

    // The card, once the SDK has started (and while its world lives).
    AdvertCard* card() const { return card_.get(); }

private:
    void Report(AdSdkEvent e) const;

    AdEventSink events_;
    Ref<AdvertCard> card_;
    bool loaded_ = false;
};

} // namespace fs
