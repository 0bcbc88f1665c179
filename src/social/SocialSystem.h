// The social kit's service: asks the player to rate the game, turns the answer into a
// store page or a feedback mail, and keeps the game's store link for sharing. One for the
// whole run: the first survives scene changes, a later copy removes its own object.
//
//   social.rateCanvasAndroid = ratePanel;              // the scene author's panel
//   button.onClick.Add(Delegate<>::Bind<&SocialSystem::RatePopUp>(&social));
//   if (SocialSystem* s = SocialSystem::Instance()) share(s->GetShareLink());
//
// "Rated" (1 after any answer) keeps RatePopUp quiet for good; OpenRatePanel always shows
// the panel. Links go out through Platform::OpenURL, built from the settings below only.
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class SocialSystem : public Behaviour {
public:
    static SocialSystem* Instance();

    std::string AndroidPackageName = "com.company.game"; // scene setting
    // The store's page of an application, up to its "id="; after the first frame the
    // game's own page (AndroidPackageName appended once).
    std::string shareLinkAndroid;
    std::string MailSubject = "Game Title";            // scene setting
    std::string Email;                                 // scene setting
    std::string SubjectNormalRate = "Normal rate";     // scene setting
    std::string SubjectNegativeRate = "Negative rate"; // scene setting
    Ref<GameObject> rateCanvasAndroid;                 // the rating panel; scene setting

    SocialSystem();

    void Awake() override;
    void Start() override;

    void RatePopUp();
    void OpenRatePanel();
    void CloseRatePanel();
    void PositiveFeedback();
    void NeutralFeedback();
    void NegativeFeedback();
    const std::string& GetShareLink() const { return shareLinkAndroid; }
    // The panel is open, or was closed less than a second ago.
    bool RateInProgress() const { return rateInProgress_; }
    // The player has answered the panel once (any answer).
    bool Rated() const;

private:
    friend void ResetSocialStatics();
    static Ref<SocialSystem> instance;

    void SendEmail(const std::string& recipient, const std::string& subjectTail);
    static std::string MyEscapeURL(const std::string& text);
    Routine DelayedState(double seconds);
    void WriteRated();

    bool rateInProgress_ = false;
    bool linkCompleted_ = false;
    RoutineHandle tail_;
};

} // namespace fs
