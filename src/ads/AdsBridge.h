// The game's one way to the advertising SDK. The program installs the SDK it has (none
// turns adverts off); the advert behaviours call the bridge, never the SDK itself.
//
//   AdsBridge::Install(std::make_shared<DesktopAdvertCard>());   // at start-up
//   AdsBridge::onReady.Add(Delegate<>::Bind<&Timer::SdkReady>(this));
//   AdsBridge::Initialise(world);
//   AdsBridge::DeliverPending();          // in a frame: onReady is raised here, if due
//
// The SDK may report from any thread; its events wait in `pending` until DeliverPending
// runs on the main thread, so game code only ever hears them inside a frame. A call into
// the SDK that fails is written to the log and the game goes on.
#pragma once

#include "ads/AdEventQueue.h"
#include "ads/InterstitialSdk.h"
#include "engine/Event.h"

#include <memory>

namespace fs {

class AdsBridge {
public:
    static std::shared_ptr<InterstitialSdk> sdk; // none: adverts are off
    static AdEventQueue pending;                 // the SDK's events, not yet delivered
    static Event<> onReady;                      // the SDK became usable

    static void Install(std::shared_ptr<InterstitialSdk> installed);
    static bool enabled() { return sdk != nullptr; }

    static void Initialise(World& context);
    static bool IsInterstitialLoaded();
    static void PreloadInterstitial();
    static void ShowInterstitial();
    // Main thread, in a frame: hands the SDK's events so far to the game.
    static void DeliverPending();
};

} // namespace fs
