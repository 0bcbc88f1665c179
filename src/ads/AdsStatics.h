// Puts the class-level state of the advert layer back to how a fresh run starts: no SDK
// installed (adverts off), nothing waiting to be delivered, nobody listening. Called only
// from ResetClassState (game/ClassState.h); a static added to a class of this folder is
// reset here too (ClassState_test checks that none is missed).
#pragma once

namespace fs {

void ResetAdsStatics();

} // namespace fs
