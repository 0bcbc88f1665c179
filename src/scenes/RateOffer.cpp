/*
 * Decides on each enable whether the button shows: without a SocialSystem, or once rated, it stays
 * hidden.
 */
#include "scenes/RateOffer.h"

#include "social/SocialSystem.h"

namespace fs {

void RateOffer::OnEnable() {
    const SocialSystem* social = SocialSystem::Instance();
    if (button) button->SetActive(social && !social->Rated());
}

void RateOffer::Press() {
    if (SocialSystem* social = SocialSystem::Instance()) social->RatePopUp();
    if (button) button->SetActive(false);
}

} // namespace fs
