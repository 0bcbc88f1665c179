/*
 * Copies the built policy address at construction; a press opens whatever the field holds then.
 */
#include "social/LoadOnStart.h"

#include "engine/Platform.h"
#include "social/SocialSettings.h"

namespace fs {

LoadOnStart::LoadOnStart() : privacyPolicy(SocialSettings::Built().privacyPolicy) {
}

void LoadOnStart::OpenPP() {
    Platform::OpenURL(privacyPolicy);
}

} // namespace fs
