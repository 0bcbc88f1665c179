/*
 * Supplies a default for each address and gathers all of them in one shared object. A macro
 * already defined by the build wins, because its #ifndef then skips the default.
 */
#include "social/SocialSettings.h"

// The build passes its settings in here alone, so changing one rebuilds one file.
#ifndef FS_SOCIAL_STORE_PAGE
#define FS_SOCIAL_STORE_PAGE "https://play.google.com/store/apps/details?id="
#endif
#ifndef FS_SOCIAL_PACKAGE_NAME
#define FS_SOCIAL_PACKAGE_NAME "org.fryingstation.game"
#endif
#ifndef FS_SOCIAL_FEEDBACK_MAIL
#define FS_SOCIAL_FEEDBACK_MAIL "feedback@fryingstation.example"
#endif
#ifndef FS_SOCIAL_DEVELOPER_PAGE
#define FS_SOCIAL_DEVELOPER_PAGE "https://play.google.com/store/apps/dev?id=fryingstation"
#endif
#ifndef FS_SOCIAL_PRIVACY_POLICY
#define FS_SOCIAL_PRIVACY_POLICY "https://fryingstation.example/privacy"
#endif

namespace fs {

const SocialSettings& SocialSettings::Built() {
    // Filled by position, so the macros must follow the order of the struct's fields; all are
    // strings, and a swap would compile. Built at the first call, then shared.
    static const SocialSettings settings{FS_SOCIAL_STORE_PAGE, FS_SOCIAL_PACKAGE_NAME,
                                         FS_SOCIAL_FEEDBACK_MAIL, FS_SOCIAL_DEVELOPER_PAGE,
                                         FS_SOCIAL_PRIVACY_POLICY};
    return settings;
}

} // namespace fs
