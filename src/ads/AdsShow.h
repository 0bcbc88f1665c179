// Shows the loaded advert, if there is one; bound in the scene to a button where the
// player takes a natural break (the end panel's way back to the menu).
//
//   button.onClick.Add(Delegate<>::Bind<&AdsShow::ShowAd>(&adsShow));
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class AdsShow : public Behaviour {
public:
    void ShowAd();
};

} // namespace fs
