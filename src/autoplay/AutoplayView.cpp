/*
 * Answers lookups on a finished view: screen names for display, the open drawer, and buttons or
 * fields by name. The searches run front to back and return the first match, or null (-1 for the
 * drawer) when there is none.
 */
#include "autoplay/AutoplayView.h"

namespace fs {

const char* AutoplayScreenName(AutoplayScreen screen) {
    switch (screen) {
    case AutoplayScreen::MainMenu:
        return "main menu";
    case AutoplayScreen::ModePanel:
        return "mode panel";
    case AutoplayScreen::Kitchen:
        return "kitchen";
    case AutoplayScreen::Paused:
        return "pause panel";
    case AutoplayScreen::EndPanel:
        return "end panel";
    case AutoplayScreen::NameEntry:
        return "name entry";
    case AutoplayScreen::Scores:
        return "scores screen";
    case AutoplayScreen::Advert:
        return "advert";
    case AutoplayScreen::RatePanel:
        return "rating panel";
    case AutoplayScreen::Settings:
        return "settings screen";
    case AutoplayScreen::None:
        break;
    }
    // Reached by None and by a value outside the enumeration, so the caller gets a printable
    // string either way.
    return "none";
}

int KitchenView::openDrawer() const {
    for (std::size_t i = 0; i < drawers.size(); ++i)
        if (drawers[i].open) return static_cast<int>(i);
    return -1;
}

namespace {
// The pointer leads into the caller's vector, so it holds only while that view lives and its list
// is unchanged.
const ButtonView* Named(const std::vector<ButtonView>& buttons, const std::string& name) {
    for (const ButtonView& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}
} // namespace

const ButtonView* AutoplayView::Button(const std::string& name) const {
    return Named(buttons, name);
}

const ButtonView* ShopView::Button(const std::string& name) const {
    return Named(buttons, name);
}

const FieldView* AutoplayView::Field(const std::string& name) const {
    for (const FieldView& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace fs
