#include "ads/AdCacheTimer.h"

#include "ads/AdsBridge.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace fs {

void AdCacheTimer::Start() {
    World& world = gameObject().world();
    if (world.FindAllWithTag(kTag).size() >= 2) {
        // The first timer already runs the SDK: starting it again, or listening from an
        // object about to be freed, is what must not happen.
        world.Destroy(gameObject());
        world.LoadScene(gameScene);
        return;
    }
    gameObject().DontDestroyOnLoad();
    if (AdsBridge::enabled()) {
        AdsBridge::onReady.Add(Delegate<>::Bind<&AdCacheTimer::loadL>(this));
        AdsBridge::Initialise(world);
    } else {
        Log::Write("ADS: adverts are off");
    }
    world.LoadScene(gameScene);
}

void AdCacheTimer::Update() {
    AdsBridge::DeliverPending();
    if (!start) return;
    adTimeOut -= Time::deltaTime();
    if (adTimeOut > 0) return;
    if (AdsBridge::IsInterstitialLoaded()) {
        Log::Write("ADS: timer done, an advert is ready to show");
    } else {
        Log::Write("ADS: no advert loaded, asking for a new one");
        AdsBridge::PreloadInterstitial();
    }
    adTimeOut = timeOutMax;
}

void AdCacheTimer::loadL() {
    start = true;
}

} // namespace fs
