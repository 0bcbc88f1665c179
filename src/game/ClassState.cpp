/*
 * Runs one reset per subsystem and keeps no state of its own; a new subsystem with statics needs
 * its header and its call added here, or its values carry over into the next scene.
 */
#include "game/ClassState.h"

#include "ads/AdsStatics.h"
#include "adventure/AdventureStatics.h"
#include "audio/AudioStatics.h"
#include "game/GameStatics.h"
#include "helpchef/HelpChefStatics.h"
#include "kitchen/KitchenStatics.h"
#include "orders/OrdersStatics.h"
#include "play/PlayStatics.h"
#include "scores/ScoresStatics.h"
#include "social/SocialStatics.h"
#include "tutorial/TutorialStatics.h"

namespace fs {

void ResetClassState() {
    ResetPlayStatics();
    ResetGameStatics();
    ResetKitchenStatics();
    ResetOrdersStatics();
    ResetAdventureStatics();
    ResetScoresStatics();
    ResetAudioStatics();
    ResetHelpChefStatics();
    ResetTutorialStatics();
    ResetAdsStatics();
    ResetSocialStatics();
}

} // namespace fs
