#include "ads/AdvertCard.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"

#include <string>

namespace fs {

namespace {
// Above every screen of the game, the modal ones included.
constexpr int kCardSortOrder = 1000;

UIText& CardText(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size,
                 float fontSize, Color color) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    o.transform.localPosition = {pos.x, pos.y, 0};
    auto& t = o.AddComponent<UIText>();
    t.size = size;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

void Fill(UIText* text, const std::string& key) {
    if (!text) return;
    // The language service comes with the game's scene, after the card was built.
    if (LanguageManager::Instance()) text->font = LanguageManager::GetFont();
    if (auto shown = LanguageManager::Shown(key)) text->text = *shown;
}
} // namespace

AdvertCard& AdvertCard::Build(World& world) {
    GameObject& root = world.CreateObject("AdvertCard");
    root.tag = kTag;
    root.SetActive(false);
    root.DontDestroyOnLoad();
    root.AddComponent<Canvas>().sortOrder = kCardSortOrder;
    auto& card = root.AddComponent<AdvertCard>();

    // The whole screen is the close button, so a click anywhere closes the card.
    GameObject& backdrop = world.CreateObject(kCloseButton, &root);
    auto& shade = backdrop.AddComponent<UIImage>();
    shade.size = {8000, 8000}; // past the edges of any window shape
    shade.color = {0.09f, 0.06f, 0.04f, 1};
    backdrop.AddComponent<UIButton>().onClick.Add(Delegate<>::Bind<&AdvertCard::Close>(&card));

    GameObject& panel = world.CreateObject("Card", &backdrop);
    auto& picture = panel.AddComponent<UIImage>();
    picture.size = {1200, 660};
    picture.sprite = "Sprites/UI/panel";
    picture.color = {1.0f, 0.95f, 0.85f, 1};
    const Color ink{0.2f, 0.1f, 0.05f, 1};
    card.title = CardText(panel, "Title", {0, 150}, {1100, 220}, 88, ink);
    card.note = CardText(panel, "Note", {0, -40}, {1100, 120}, 48, ink);
    card.hint = CardText(panel, "Hint", {0, -200}, {1100, 100}, 44, {0.45f, 0.3f, 0.2f, 1});
    return card;
}

void AdvertCard::Show() {
    Fill(title.get(), "ads_thanks");
    Fill(note.get(), "ads_own_card");
    Fill(hint.get(), "ads_tap_to_close");
    gameObject().SetActive(true);
    Log::Write("ADS: showing our own card");
}

void AdvertCard::Close() {
    gameObject().SetActive(false);
}

void AdvertCard::Update() {
    if (!Input::backKeyDown()) return;
    Input::UseBackKey();
    Close();
}

} // namespace fs
