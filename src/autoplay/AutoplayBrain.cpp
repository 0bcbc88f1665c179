#include "autoplay/AutoplayBrain.h"

#include <array>

namespace fs {

namespace {
const std::array<std::string, 3> kModes{"classic", "relaxed", "adventure"};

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

std::optional<Gesture> AutoplayBrain::TakeBreak(const AutoplayView& view) {
    if (view.screen != AutoplayScreen::Kitchen) return std::nullopt;
    return Press(view, "PauseButton");
}

std::optional<Gesture> AutoplayBrain::Decide(const AutoplayView& view) {
    switch (view.screen) {
    case AutoplayScreen::MainMenu:
        return Press(view, "NewGame");
    case AutoplayScreen::ModePanel: {
        auto g = Press(view, ModeButton(nextMode()));
        if (g && fixedMode_.empty()) ++turn_;
        return g;
    }
    case AutoplayScreen::Paused:
        return Press(view, "Resume");
    case AutoplayScreen::EndPanel:
        // One mode: straight into the next game; taking turns goes through the menu.
        return Press(view, fixedMode_.empty() ? "Quit" : "Replay");
    case AutoplayScreen::Kitchen:
        return cook_.Next(view.kitchen);
    case AutoplayScreen::None:
        break;
    }
    return std::nullopt;
}

} // namespace fs
