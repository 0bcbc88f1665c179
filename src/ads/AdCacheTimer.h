// Starts the advertising SDK when the game starts, opens the game's scene, and from then
// on keeps an advert loaded: a first look 2 s after the SDK is ready, then one every
// timeOutMax seconds, asking for a new advert whenever none is loaded. It lives for the
// whole run and counts time in menus and pauses too.
//
//   GameObject& o = world.CreateObject("AdManager");      // a root object of the first scene
//   o.tag = AdCacheTimer::kTag;
//   o.AddComponent<AdCacheTimer>().gameScene = 1;
//
// A second timer (the first scene loaded again) removes itself and only opens the game's
// scene: the SDK is started once, and no listener is left on the removed timer.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class AdCacheTimer : public Behaviour {
public:
    static constexpr const char* kTag = "AdManager";

    bool start = false;     // the SDK is ready; the pacing runs only while set
    float timeOutMax = 150; // seconds between two looks
    float adTimeOut = 2;    // seconds left until the next look
    int gameScene = 1;      // scene setting: the scene loaded at start

    void Start() override;
    void Update() override;

private:
    void loadL();
};

} // namespace fs
