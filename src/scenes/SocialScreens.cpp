#include "scenes/SocialScreens.h"

#include "engine/Platform.h"
#include "engine/UI.h"
#include "scenes/BackKeyClick.h"
#include "scenes/PointerHover.h"
#include "scenes/RateOffer.h"
#include "scenes/ShareNotice.h"
#include "scenes/UiFactory.h"
#include "social/LanguageManagerSocial.h"
#include "social/RateButtonWrapper.h"
#include "social/ShareSystem.h"
#include "social/SocialSettings.h"
#include "social/SocialSystem.h"
#include "social/StarScript.h"
#include "social/TranslatedTextSocial.h"

#include <array>

namespace fs {

namespace {
constexpr Color kInk{0.15f, 0.1f, 0.08f, 1};
// Above every screen of the game: the panel can open over the end panel.
constexpr int kSocialCanvasOrder = 40;

void AddKitLanguage(World& world) {
    GameObject& o = world.CreateObject("LanguageManagerSocial");
    o.SetActive(false);
    auto& kit = o.AddComponent<LanguageManagerSocial>();
    kit.useDeviceLanguage = true;
    kit.defaultFont = Font{"DejaVu Sans"};
    kit.specialFonts = {
        {Font{"WenQuanYi Micro Hei"},
         {"Japanese", "Korean", "Chinese", "ChineseTraditional", "ChineseSimplified"}}};
    o.SetActive(true); // loads the kit's file before its texts are placed
}

// A text of the kit, placed with its text so the panel reads right on the frame it opens.
UIText& KitText(GameObject& parent, const std::string& name, const std::string& key, Vector2 pos,
                Vector2 size, float fontSize) {
    UIText& t = ui::Label(parent, name, "", pos, size, fontSize, kInk);
    if (const LanguageManagerSocial* kit = LanguageManagerSocial::Instance()) {
        if (const auto it = kit->fields.find(key); it != kit->fields.end()) t.text = it->second;
        if (!kit->UseCustomFont) t.font = kit->GetFont();
    }
    t.gameObject().AddComponent<TranslatedTextSocial>().key = key;
    return t;
}

UIButton& KitButton(GameObject& parent, const std::string& name, const std::string& key,
                    Vector2 pos, Vector2 size, const Delegate<>& onClick) {
    GameObject& o = ui::Panel(parent, name, pos, size, {1, 1, 1, 1}, "Sprites/UI/button");
    KitText(o, "Label", key, {0, 0}, size, size.y * 0.38f);
    auto& b = o.AddComponent<UIButton>();
    b.onClick.Add(onClick);
    return b;
}

// The five stars are one control: a press on them is a positive answer.
void Stars(GameObject& panel) {
    // A soft tray holds the five together, so they read as the one control they are.
    GameObject& row =
        ui::Panel(panel, "RateStars", {0, 40}, {760, 150}, {1, 1, 1, 1}, "Sprites/UI/hud_pill");
    row.AddComponent<UIButton>();
    row.AddComponent<RateButtonWrapper>();
    auto& light = row.AddComponent<StarScript>();
    light.normalColor = {1.0f, 0.93f, 0.8f, 1};
    light.pressedColor = {1.0f, 0.76f, 0.16f, 1};
    constexpr std::array<float, 5> kX{-280, -140, 0, 140, 280};
    for (std::size_t i = 0; i < kX.size(); ++i) {
        GameObject& star = ui::Panel(row, "Star" + std::to_string(i + 1), {kX[i], 0}, {124, 124},
                                     light.normalColor, "Sprites/Social/star");
        star.GetComponent<UIImage>()->raycastTarget = false; // the row takes the press
        light.stars.emplace_back(star.GetComponent<UIImage>());
    }
    auto& hover = row.AddComponent<PointerHover>();
    hover.onEnter.Add(Delegate<>::Bind<&StarScript::OnMouseOverStart>(&light));
    hover.onExit.Add(Delegate<>::Bind<&StarScript::OnMouseOverEnd>(&light));
}

GameObject& RatePanel(GameObject& canvas, SocialSystem& social) {
    GameObject& panel = ui::ModalPanel(canvas, "RatePanel", {1120, 720});
    panel.SetActive(false);
    KitText(panel, "Title", "rate_title", {0, 250}, {980, 100}, 66);
    KitText(panel, "Message", "rate_message", {0, 160}, {980, 70}, 44);
    Stars(panel);
    KitButton(panel, "RateYes", "rate_yes", {-330, -120}, {300, 110},
              Delegate<>::Bind<&SocialSystem::PositiveFeedback>(&social));
    KitButton(panel, "RateOk", "rate_ok", {0, -120}, {300, 110},
              Delegate<>::Bind<&SocialSystem::NeutralFeedback>(&social));
    KitButton(panel, "RateNo", "rate_no", {330, -120}, {300, 110},
              Delegate<>::Bind<&SocialSystem::NegativeFeedback>(&social));
    UIButton& later = KitButton(panel, "RateLater", "rate_later", {0, -240}, {280, 84},
                                Delegate<>::Bind<&SocialSystem::CloseRatePanel>(&social));
    panel.AddComponent<BackKeyClick>().button = later; // the back key puts it off too
    return panel;
}
} // namespace

void BuildSocialScreens(World& world, GameObject& menu, GameObject& endPanel) {
    AddKitLanguage(world);

    // The panel lives under the service, so the two survive a scene change together.
    GameObject& service = world.CreateObject("SocialSystem");
    service.SetActive(false);
    auto& social = service.AddComponent<SocialSystem>();
    const SocialSettings& settings = SocialSettings::Built();
    social.AndroidPackageName = settings.packageName;
    social.MailSubject = Platform::productName();
    GameObject& canvas = world.CreateObject("SocialCanvas", &service);
    canvas.AddComponent<Canvas>().sortOrder = kSocialCanvasOrder;
    social.rateCanvasAndroid = RatePanel(canvas, social);
    auto& share = service.AddComponent<ShareSystem>();
    service.SetActive(true);

    UIButton& rateButton = ui::Button(menu, "Rate", "social_menu_rate", {-700, -440}, {380, 100},
                                      Delegate<>::Bind<&SocialSystem::OpenRatePanel>(&social));
    UIButton& shareButton = ui::Button(menu, "Share", "social_menu_share", {700, -440}, {380, 100},
                                       Delegate<>::Bind<&ShareSystem::ShareGame>(&share));
    UIText& note = ui::TextLabel(menu, "ShareNote", "social_share_copied", {700, -355}, {460, 56},
                                 36, {1, 0.9f, 0.6f, 1});
    // Beside the menu's foot in any window: a narrow one would cut them at its sides.
    ui::KeepToEdge(rateButton.gameObject(), {-1, 0});
    ui::KeepToEdge(shareButton.gameObject(), {1, 0});
    ui::KeepToEdge(note.gameObject(), {1, 0});
    note.gameObject().SetActive(false);
    auto& notice = menu.AddComponent<ShareNotice>();
    notice.note = note.gameObject();
    shareButton.onClick.Add(Delegate<>::Bind<&ShareNotice::Shared>(&notice));

    // Under the name entry's button, clear of the title and the card's edge.
    GameObject& offerObj = ui::Panel(endPanel, "RateOffer", {-75, -150}, {92, 92}, {1, 1, 1, 1},
                                     "Sprites/Social/rate_button");
    // A star alone could be a score; its word beside it says what it does.
    UIText& caption =
        ui::TextLabel(offerObj, "Caption", "social_menu_rate", {156, 0}, {200, 50}, 34);
    caption.alignment = TextAnchor::MiddleLeft;
    auto& offerButton = offerObj.AddComponent<UIButton>();
    auto& offer = endPanel.AddComponent<RateOffer>();
    offer.button = offerObj;
    offerButton.onClick.Add(Delegate<>::Bind<&RateOffer::Press>(&offer));
}

} // namespace fs
