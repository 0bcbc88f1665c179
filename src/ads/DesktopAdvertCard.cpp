/*
 * Answers each SDK call on the spot: a preload arms one showing, and the showing spends it.
 */
#include "ads/DesktopAdvertCard.h"

namespace fs {

void DesktopAdvertCard::Initialise(World& context, AdEventSink events) {
    events_ = std::move(events);
    // A second start keeps a card that still lives instead of building another.
    if (!card_) card_ = AdvertCard::Build(context);
    loaded_ = false;
    Report(AdSdkEvent::Ready);
}

bool DesktopAdvertCard::IsInterstitialLoaded() {
    // A card whose world is gone cannot be shown, whatever was loaded.
    return loaded_ && card_;
}

void DesktopAdvertCard::PreloadInterstitial() {
    loaded_ = static_cast<bool>(card_);
    Report(loaded_ ? AdSdkEvent::Loaded : AdSdkEvent::LoadFailed);
}

void DesktopAdvertCard::ShowInterstitial() {
    AdvertCard* card = card_.get();
    if (!loaded_ || !card || card->shown()) return;
    // Spent before the card appears, so the next showing needs a new preload.
    loaded_ = false;
    card->Show();
    Report(AdSdkEvent::Opened);
}

void DesktopAdvertCard::Report(AdSdkEvent e) const {
    if (events_) events_(e);
}

} // namespace fs
