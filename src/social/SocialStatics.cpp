/*
 * Reaches both private references as a friend of their classes; once emptied, the next
 * SocialSystem to wake becomes the service.
 */
#include "social/SocialStatics.h"

#include "social/LanguageManagerSocial.h"
#include "social/SocialSystem.h"

namespace fs {

void ResetSocialStatics() {
    SocialSystem::instance = nullptr;
    LanguageManagerSocial::instance = nullptr;
}

} // namespace fs
