#include "scenes/AdvertBreak.h"

#include "ads/AdsShow.h"
#include "engine/UI.h"

namespace fs {

void BindAdvertBreak(GameObject& endPanel) {
    GameObject* quit = endPanel.FindChild("Quit");
    UIButton* button = quit ? quit->GetComponent<UIButton>() : nullptr;
    if (!button) return;
    auto& show = endPanel.AddComponent<AdsShow>();
    // After the quit itself, so the card comes up over the menu.
    button->onClick.Add(Delegate<>::Bind<&AdsShow::ShowAd>(&show));
}

} // namespace fs
