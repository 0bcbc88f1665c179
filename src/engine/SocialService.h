// The platform's social service: a games network with a leaderboard screen of its own.
// A phone build installs its platform's; the desktop has none, and the default service
// says so, so the scene can hide the control that would open it.
//
//   SocialService& social = SocialService::Current();
//   if (social.available()) social.ShowLeaderboard();
//   SocialService::Install(std::make_unique<RecordingSocial>());   // tests; nullptr resets
#pragma once

#include <memory>

namespace fs {

class SocialService {
public:
    virtual ~SocialService() = default;
    // There is a service on this platform to talk to.
    virtual bool available() const = 0;
    // Asks the service to show its own leaderboard screen.
    virtual void ShowLeaderboard() = 0;

    // The service the program uses now: the installed one, else the desktop's.
    static SocialService& Current();
    static void Install(std::unique_ptr<SocialService> service);
};

// The desktop's answer: no social service here; asking for its screen shows nothing.
class DesktopSocialService : public SocialService {
public:
    bool available() const override { return false; }
    void ShowLeaderboard() override;
};

} // namespace fs
