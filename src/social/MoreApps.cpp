/*
 * Starts with the built page address; a scene may replace it before the click reads it.
 */
#include "social/MoreApps.h"

#include "engine/Platform.h"
#include "social/SocialSettings.h"

namespace fs {

MoreApps::MoreApps() : developerPage(SocialSettings::Built().developerPage) {
}

void MoreApps::OnClick() {
    Platform::OpenURL(developerPage);
}

} // namespace fs
