/*
 * Creates one tagged object that carries both the advert timer, told which scene is the game, and
 * the rewards bridge with its placement name.
 */
#include "scenes/StartScene.h"

#include "ads/AdCacheTimer.h"
#include "ads/RewardsBridge.h"
#include "scenes/Scenes.h"

#include "engine/World.h"

namespace fs {

void BuildStartScene(World& world) {
    GameObject& ads = world.CreateObject("AdManager");
    ads.tag = AdCacheTimer::kTag;
    ads.AddComponent<AdCacheTimer>().gameScene = kGameScene;
    ads.AddComponent<RewardsBridge>().placement = "rewardedVideo";
}

} // namespace fs
