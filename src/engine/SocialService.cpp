/*
 * Hands out the installed social service, or a built-in desktop one when none is installed.
 */
#include "engine/SocialService.h"

#include "engine/Log.h"

namespace fs {

namespace {
std::unique_ptr<SocialService>& Installed() {
    static std::unique_ptr<SocialService> service;
    return service;
}
} // namespace

SocialService& SocialService::Current() {
    static DesktopSocialService desktop;
    SocialService* s = Installed().get();
    return s ? *s : desktop;
}

void SocialService::Install(std::unique_ptr<SocialService> service) {
    // Destroys the service installed before, so a reference taken from Current() must not be kept
    // across this call.
    Installed() = std::move(service);
}

void DesktopSocialService::ShowLeaderboard() {
    Log::Write("No social service on this platform: no leaderboard to show");
}

} // namespace fs
