// Opens the privacy policy. Despite its name it does nothing at start: only OpenPP, from a
// button, opens the document. The address is a build setting (SocialSettings).
//
//   button.onClick.Add(Delegate<>::Bind<&LoadOnStart::OpenPP>(&privacy));
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class LoadOnStart : public Behaviour {
public:
    std::string privacyPolicy; // scene setting

    LoadOnStart();
    void OpenPP();
};

} // namespace fs
