// Makes the button on its object a positive answer to the rating panel: a click runs the
// service's PositiveFeedback, whichever service is registered then (none: nothing happens).
//
//   starsObject.AddComponent<UIButton>();
//   starsObject.AddComponent<RateButtonWrapper>();   // finds the button at its first frame
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

namespace fs {

class RateButtonWrapper : public Behaviour {
public:
    Ref<UIButton> btn;

    void Start() override;

private:
    // Keeps no state, so one listener serves every wrapper.
    static void OnClick();
};

} // namespace fs
