// The maker's addresses the social kit links to: the store's page of an application (its
// query key "id=" last, the package name follows), the game's package name, the feedback
// mail address, the maker's developer page and the privacy policy. They are build settings,
// never anything a player types: a packager sets them with CMake
// (-DFS_SOCIAL_STORE_PAGE=..., -DFS_SOCIAL_PACKAGE_NAME=..., -DFS_SOCIAL_FEEDBACK_MAIL=...,
// -DFS_SOCIAL_DEVELOPER_PAGE=..., -DFS_SOCIAL_PRIVACY_POLICY=...), and the scene author
// copies them into the kit's behaviours.
//
//   const SocialSettings& s = SocialSettings::Built();
//   social.AndroidPackageName = s.packageName;
#pragma once

#include <string>

namespace fs {

struct SocialSettings {
    std::string storePage;
    std::string packageName;
    std::string feedbackMail;
    std::string developerPage;
    std::string privacyPolicy;

    // The values this build was made with.
    static const SocialSettings& Built();
};

} // namespace fs
