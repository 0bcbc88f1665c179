/*
 * Looks its button up once, in Start, so a button added to the object later stays without the
 * listener.
 */
#include "social/RateButtonWrapper.h"

#include "social/SocialSystem.h"

namespace fs {

void RateButtonWrapper::Start() {
    btn = gameObject().GetComponent<UIButton>();
    if (btn) btn->onClick.Add(Delegate<>::Bind<&RateButtonWrapper::OnClick>());
}

void RateButtonWrapper::OnClick() {
    if (SocialSystem* social = SocialSystem::Instance()) social->PositiveFeedback();
}

} // namespace fs
