// The interstitial advertising SDK as the game uses it: start it, hear that it is ready,
// ask whether an advert can be shown now, have one loaded in the background, show it.
// The program installs one in AdsBridge (the desktop's own card, or none with --no-ads);
// tests install a recording fake.
//
//   class MySdk : public InterstitialSdk { ... };          // every call returns at once
//   AdsBridge::Install(std::make_shared<MySdk>());
//
// An SDK may raise its events from any thread through the sink it is handed; the bridge
// delivers them to the game in the next frame, on the main thread.
#pragma once

#include <functional>

namespace fs {

class World;

enum class AdSdkEvent {
    Ready,         // the SDK is usable
    FailedToStart, // it never will be
    Loaded,        // an advert can be shown now
    LoadFailed,
    Opened,
    Clicked,
    Closed,
};

// Takes an event from whichever thread the SDK runs it on.
using AdEventSink = std::function<void(AdSdkEvent)>;

class InterstitialSdk {
public:
    InterstitialSdk() = default;
    virtual ~InterstitialSdk() = default;
    InterstitialSdk(const InterstitialSdk&) = delete;
    InterstitialSdk& operator=(const InterstitialSdk&) = delete;

    // context: the world an advert is shown over; events: where the SDK reports.
    virtual void Initialise(World& context, AdEventSink events) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    // Starts loading an advert and returns at once.
    virtual void PreloadInterstitial() = 0;
    // Full screen, over everything, until the player closes it.
    virtual void ShowInterstitial() = 0;
};

} // namespace fs
