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

// A look only: the backdrop beneath takes every press.
GameObject& Picture(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size,
                    const std::string& sprite) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    o.transform.localPosition = {pos.x, pos.y, 0};
    auto& image = o.AddComponent<UIImage>();
    image.size = size;
    image.sprite = sprite;
    image.color = {1, 1, 1, 1};
    image.raycastTarget = false;
    return o;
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
    shade.color = {0.25f, 0.15f, 0.08f, 1};
    backdrop.AddComponent<UIButton>().onClick.Add(Delegate<>::Bind<&AdvertCard::Close>(&card));
    // The kitchen's tiles in the dark around the card, tall enough for a portrait window;
    // past them, their plain colour.
    for (int row = -1; row <= 1; ++row) {
        GameObject& wall = Picture(backdrop, "Wall", {0, 1400.0f * static_cast<float>(row)},
                                   {2600, 1400}, "Sprites/Kitchen/wall_plain");
        wall.GetComponent<UIImage>()->color = {0.26f, 0.166f, 0.1f, 1};
    }

    // The game's card look (its wooden frame, paper and inner line), drawn here by hand: the
    // screens' own helpers live above this layer.
    constexpr Vector2 kCard{1200, 700};
    constexpr float kFrame = 16;
    GameObject& panel = Picture(backdrop, "Card", {0, 0}, kCard, "Sprites/UI/card_rim");
    const Vector2 face{kCard.x - 2 * kFrame, kCard.y - 2 * kFrame};
    GameObject& paper = Picture(panel, "Face", {0, 2}, face, "Sprites/UI/card_face");
    Picture(paper, "Stitch", {0, 0}, {face.x - 26, face.y - 26}, "Sprites/UI/card_stitch");
    Picture(panel, "Art", {0, 200}, {440, 200}, "Sprites/UI/thanks_art");
    const Color ink{0.2f, 0.1f, 0.05f, 1};
    card.title = CardText(panel, "Title", {0, 40}, {1100, 120}, 80, ink);
    card.note = CardText(panel, "Note", {0, -88}, {1080, 120}, 44, ink);
    Picture(panel, "HintPill", {0, -232}, {860, 92}, "Sprites/UI/hud_pill");
    card.hint = CardText(panel, "Hint", {0, -228}, {800, 80}, 38, {0.45f, 0.27f, 0.12f, 1});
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
