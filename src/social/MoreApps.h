// Opens the maker's developer page in the application store, which lists the maker's
// other games. The address is a build setting (SocialSettings), copied in by the scene.
//
//   button.onClick.Add(Delegate<>::Bind<&MoreApps::OnClick>(&moreApps));
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class MoreApps : public Behaviour {
public:
    std::string developerPage; // scene setting

    MoreApps();
    void OnClick();
};

} // namespace fs
