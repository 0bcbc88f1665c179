/*
 * Registers one service, completes its store link at the first frame and runs the rating panel.
 * Each answer takes the same path: the stored flag is set, a link opens, the panel closes, and a
 * delayed routine ends the rating. The stored flag gates only RatePopUp, while the in-progress
 * flag lives in memory.
 */
#include "social/SocialSystem.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "social/LinkEscape.h"
#include "social/SocialSettings.h"

namespace fs {

namespace {
// A saved key: under another name, players who have already answered would be asked again.
constexpr const char* kRatedKey = "Rated";
constexpr double kRateTailSeconds = 1.0;
} // namespace

Ref<SocialSystem> SocialSystem::instance;

SocialSystem* SocialSystem::Instance() {
    return instance.get();
}

SocialSystem::SocialSystem()
    : shareLinkAndroid(SocialSettings::Built().storePage),
      Email(SocialSettings::Built().feedbackMail) {
}

void SocialSystem::Awake() {
    if (SocialSystem* current = Instance(); current && current != this) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().DontDestroyOnLoad();
}

void SocialSystem::Start() {
    // A copy on its way out never touches the link; the service completes it once in its life.
    if (Instance() != this || linkCompleted_) return;
    // Appended here, not in the constructor, because the scene sets the package name after
    // construction. With the header's default the link ends in "com.company.game"; linkCompleted_
    // keeps a second append out.
    shareLinkAndroid += AndroidPackageName;
    linkCompleted_ = true;
}

bool SocialSystem::Rated() const {
    return Engine::Current().store().GetInt(kRatedKey, 0) == 1;
}

void SocialSystem::RatePopUp() {
    if (!Rated()) OpenRatePanel();
}

void SocialSystem::OpenRatePanel() {
    // A tail still running from the last close would clear the flag under an open panel.
    StopRoutine(tail_);
    tail_ = {};
    // Set even when no panel is assigned, so the flag then stays up until CloseRatePanel runs.
    rateInProgress_ = true;
    if (rateCanvasAndroid) rateCanvasAndroid->SetActive(true);
}

void SocialSystem::CloseRatePanel() {
    if (rateCanvasAndroid) rateCanvasAndroid->SetActive(false);
    // Each close restarts the tail: closes at 0 s and 0.5 s clear the flag at 1.5 s, not at 1 s.
    StopRoutine(tail_);
    tail_ = StartRoutine(DelayedState(kRateTailSeconds));
}

void SocialSystem::WriteRated() {
    Engine::Current().store().SetInt(kRatedKey, 1);
}

void SocialSystem::PositiveFeedback() {
    // Recorded on the press itself, since nothing here learns whether the player went on to rate.
    WriteRated();
    Platform::OpenURL(shareLinkAndroid);
    CloseRatePanel();
}

void SocialSystem::NeutralFeedback() {
    WriteRated();
    SendEmail(Email, SubjectNormalRate);
    CloseRatePanel();
}

void SocialSystem::NegativeFeedback() {
    WriteRated();
    SendEmail(Email, SubjectNegativeRate);
    CloseRatePanel();
}

void SocialSystem::SendEmail(const std::string& recipient, const std::string& subjectTail) {
    // With the default texts on Android, a neutral answer gives "Game Title (Android) - Normal
    // rate", whose blanks and brackets are then escaped.
    const std::string subject =
        MailSubject + " (" + Platform::platformName() + ") - " + subjectTail;
    Platform::OpenURL("mailto:" + recipient + "?subject=" + MyEscapeURL(subject));
}

std::string SocialSystem::MyEscapeURL(const std::string& text) {
    return EscapeForLink(text);
}

Routine SocialSystem::DelayedState(double seconds) {
    co_await WaitForSeconds(seconds);
    rateInProgress_ = false;
}

} // namespace fs
