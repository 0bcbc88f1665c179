#include "autoplay/AutoplayBrain.h"

#include "ads/AdvertCard.h"
#include "engine/UI.h"

#include <array>

namespace fs {

namespace {
const std::array<std::string, 3> kModes{"classic", "relaxed", "adventure"};
// Names people really type, the awkward ones included; none is over the field's limit.
const std::array<std::string, 8> kNames{"Ana",           "Zoë Łukasz", "李小龍", "😀 Chef 🍳",
                                        "'; DROP TABLE", "שרה כהן",    " ",      "O'Brien \"Bo\""};
// The tutorial's panel that is read while the cheese cooks.
constexpr const char* kCookingPanel = "PanelShowOven2";
// Every this many visits of the main menu, a look at the scores first.
constexpr std::size_t kScoresEvery = 4;
// And now and then a look at the settings, on another visit than the scores'.
constexpr std::size_t kSettingsEvery = 8;
constexpr std::size_t kSettingsVisit = 5;

std::string ModeButton(const std::string& mode) {
    if (mode == "relaxed") return "Relaxed";
    if (mode == "adventure") return "Adventure";
    return "Classic";
}
} // namespace

AutoplayBrain::AutoplayBrain(std::string mode) : fixedMode_(std::move(mode)) {
}

const std::string& AutoplayBrain::nextMode() const {
    return fixedMode_.empty() ? kModes[turn_ % kModes.size()] : fixedMode_;
}

std::optional<Gesture> AutoplayBrain::Press(const AutoplayView& view, const std::string& button) {
    const ButtonView* b = view.Button(button);
    if (!b) return std::nullopt;
    return Gesture::Tap(PointerTarget::OnCanvas(*b), "press " + button);
}

std::optional<Gesture> AutoplayBrain::OnMainMenu(const AutoplayView& view) {
    const std::size_t visit = menuVisits_++;
    if (visit % kScoresEvery == kScoresEvery - 1)
        if (auto g = Press(view, "Scores")) return g;
    if (visit % kSettingsEvery == kSettingsVisit)
        if (auto g = Press(view, "Settings")) return g;
    return Press(view, "NewGame");
}

// Reduced motion on and off again, then back: the player looks, and leaves the run's volume
// and window as they were.
std::optional<Gesture> AutoplayBrain::OnSettings(const AutoplayView& view) {
    if (settingsPresses_ < 2) {
        ++settingsPresses_;
        if (auto g = Press(view, "ReducedMotion")) return g;
    }
    settingsPresses_ = 0;
    return Press(view, "SettingsBack");
}

std::optional<Gesture> AutoplayBrain::OnScores(const AutoplayView& view) {
    // The other table first, then back to the menu.
    sawOtherTab_ = !sawOtherTab_;
    if (sawOtherTab_)
        if (auto g = Press(view, "AdventureTab")) return g;
    sawOtherTab_ = false;
    return Press(view, "Back");
}

std::optional<Gesture> AutoplayBrain::EnterName(const AutoplayView& view) {
    const FieldView* field = view.Field("NameField");
    if (!field) return std::nullopt;
    const std::string& wanted = kNames[names_ % kNames.size()];
    const std::string fits = field->characterLimit > 0
                                 ? UIInputField::TruncateCharacters(
                                       wanted, static_cast<std::size_t>(field->characterLimit))
                                 : wanted;
    if (field->text == fits) {
        auto g = Press(view, "Submit");
        if (g) ++names_;
        return g;
    }
    if (!field->focused) return Gesture::Tap(PointerTarget::OnCanvas(*field), "focus the name");
    const int erase = static_cast<int>(UIInputField::CountCharacters(field->text));
    return Gesture::Type(erase, fits, "type a name");
}

std::optional<Gesture> AutoplayBrain::FollowTutorial(const KitchenView& k) {
    const TutorialView& t = k.tutorial;
    if (!t.continueButton) return std::nullopt;
    // The panel about the bar asks to wait while the cheese cooks with the kitchen running;
    // once it is cooked the kitchen stops again for the read on.
    if (t.panel == kCookingPanel && !k.paused) return std::nullopt;
    return Gesture::Tap(PointerTarget::OnCanvas(*t.continueButton), "continue the tutorial");
}

std::optional<Gesture> AutoplayBrain::TakeBreak(const AutoplayView& view) {
    // A game already held by another screen (the shop) has its pause button covered, and
    // a tutorial does not let the game be paused.
    if (view.screen != AutoplayScreen::Kitchen || view.kitchen.paused ||
        view.kitchen.tutorial.running)
        return std::nullopt;
    return Press(view, "PauseButton");
}

std::optional<Gesture> AutoplayBrain::Decide(const AutoplayView& view) {
    switch (view.screen) {
    case AutoplayScreen::MainMenu:
        return OnMainMenu(view);
    case AutoplayScreen::Scores:
        return OnScores(view);
    case AutoplayScreen::Settings:
        return OnSettings(view);
    case AutoplayScreen::NameEntry:
        return EnterName(view);
    case AutoplayScreen::ModePanel: {
        auto g = Press(view, ModeButton(nextMode()));
        if (g && fixedMode_.empty()) ++turn_;
        return g;
    }
    case AutoplayScreen::Paused:
        return Press(view, "Resume");
    case AutoplayScreen::Advert:
        return Press(view, AdvertCard::kCloseButton);
    case AutoplayScreen::RatePanel:
        // Never an answer: each one opens a store page or a mail.
        return Press(view, "RateLater");
    case AutoplayScreen::EndPanel:
        if (auto g = Press(view, "EnterName")) return g;
        // One mode: straight into the next game; taking turns goes through the menu.
        return Press(view, fixedMode_.empty() ? "Quit" : "Replay");
    case AutoplayScreen::Kitchen:
        if (auto g = FollowTutorial(view.kitchen)) return g;
        if (view.kitchen.tutorial.running) return std::nullopt;
        if (auto g = helper_.Next(view.kitchen)) return g;
        if (auto g = shopper_.Next(view.kitchen)) return g;
        return cook_.Next(view.kitchen);
    case AutoplayScreen::None:
        break;
    }
    return std::nullopt;
}

} // namespace fs
