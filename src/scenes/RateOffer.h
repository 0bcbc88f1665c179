// The end panel's offer to rate the game: its button shows while the player has never
// answered the rating panel, opens the panel through RatePopUp, and is gone for that
// showing once taken (answered or put off).
//
//   auto& offer = endPanel.AddComponent<RateOffer>();
//   offer.button = starButton.gameObject();
//   starButton.onClick.Add(Delegate<>::Bind<&RateOffer::Press>(&offer));
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class RateOffer : public Behaviour {
public:
    Ref<GameObject> button;

    void OnEnable() override;
    void Press();
};

} // namespace fs
