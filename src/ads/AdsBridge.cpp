/*
 * Calls to the SDK pass a null check and then Call, so with none installed they do nothing. Events
 * come back the other way: the callback given in Initialise queues them, and DeliverPending raises
 * onReady or logs a failure. Install must come before Initialise, which otherwise returns without
 * starting anything.
 */
#include "ads/AdsBridge.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace fs {

std::shared_ptr<InterstitialSdk> AdsBridge::sdk;
AdEventQueue AdsBridge::pending;
Event<> AdsBridge::onReady;

namespace {
// An SDK is outside code: whatever it throws ends that call alone, in the log.
template <class F> void Call(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Write(std::string("ADS: ") + what + " failed: " + e.what());
    }
}
} // namespace

void AdsBridge::Install(std::shared_ptr<InterstitialSdk> installed) {
    sdk = std::move(installed);
    // Events left by the previous SDK must not be delivered as the new one's.
    pending.Clear();
}

void AdsBridge::Initialise(World& context) {
    if (!sdk) return;
    Call("starting the advert SDK",
         [&] { sdk->Initialise(context, [](AdSdkEvent e) { pending.Post(e); }); });
}

bool AdsBridge::IsInterstitialLoaded() {
    // Stays false without an SDK or when the query throws a std::exception.
    bool loaded = false;
    if (sdk) Call("asking for a loaded advert", [&] { loaded = sdk->IsInterstitialLoaded(); });
    return loaded;
}

void AdsBridge::PreloadInterstitial() {
    if (sdk) Call("loading an advert", [] { sdk->PreloadInterstitial(); });
}

void AdsBridge::ShowInterstitial() {
    if (sdk) Call("showing an advert", [] { sdk->ShowInterstitial(); });
}

void AdsBridge::DeliverPending() {
    if (!pending.HasPosts()) return; // nearly every frame
    // Drain hands over its own vector, so an event posted while a listener runs waits for the next
    // call.
    for (AdSdkEvent e : pending.Drain()) {
        switch (e) {
        case AdSdkEvent::Ready:
            onReady.Raise();
            break;
        case AdSdkEvent::FailedToStart:
            Log::Write("ADS: the advert SDK did not start");
            break;
        case AdSdkEvent::LoadFailed:
            Log::Write("ADS: an advert failed to load");
            break;
        default: // loaded, opened, clicked, closed: the game has nothing to do with them
            break;
        }
    }
}

} // namespace fs
