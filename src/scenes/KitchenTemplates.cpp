/*
 * Builds the food, pan and plate objects that are copied during play. Each function makes a root
 * with a collider, hangs the pictures under it and stores references to them in the root's
 * behaviour, which is how that behaviour finds its parts. In foods and pans the looks that move
 * sit under a separate Graphics child, and the animator's clips are given that child, not the
 * root. Parts that must not show at the start are switched off here, after their references are
 * stored.
 */
#include "scenes/KitchenTemplates.h"

#include "engine/Animator.h"
#include "kitchen/DonenessCues.h"
#include "kitchen/Food.h"
#include "kitchen/Pan.h"
#include "kitchen/PanFlame.h"
#include "orders/Plate.h"
#include "orders/PlateFeel.h"
#include "scenes/BoolPoseClip.h"
#include "scenes/KitchenParts.h"
#include "scenes/TriggerMotionClip.h"

namespace fs::kitchen {

namespace {
using Motion = TriggerMotionClip::Motion;

// A pool of puffs under one emitter, each hidden until the food's stage calls for it.
void PuffPool(GameObject& parent, const std::string& name, const std::string& picture, Vector2 size,
              Vector2 at, Puffs& puffs) {
    GameObject& emitter = Child(parent, name, at);
    for (int i = 0; i < 4; ++i) {
        // Order 9 draws the puffs over the other cues, which take 5 to 8, and over the food's
        // looks, which take 0 to 4.
        SpriteRenderer& p =
            Picture(emitter, "Puff_" + std::to_string(i), picture, size, "Foods", 9);
        p.gameObject().SetActive(false);
        puffs.puffs.emplace_back(p);
    }
}

// Shapes over the food for each stage of cooking (see DonenessCues): they sit on the
// food's own object, beside its graphics, so the shelf pose and the flights never scale them.
void AddDonenessCues(GameObject& root, Food& food) {
    GameObject& cuesObj = Child(root, "Cues");
    auto& cues = root.AddComponent<DonenessCues>();
    cues.food = food;
    const std::string art = kArt;
    cues.sheen = Picture(cuesObj, "Sheen", art + "cue_sheen", {1.1f, 1.1f}, "Foods", 5);
    cues.charMarks = Picture(cuesObj, "Char", art + "cue_char", {1.1f, 1.1f}, "Foods", 6);
    cues.readyRing = Picture(cuesObj, "ReadyRing", art + "cue_ring", {1.5f, 1.5f}, "Foods", 7);
    cues.readyStar =
        Picture(cuesObj, "ReadyStar", art + "cue_star", {0.7f, 0.7f}, "Foods", 8, {0.5f, 0.45f});
    // The pool is filled in place in the component's own steam and smoke members, so the rise,
    // lifetime, sway and alpha set here belong to the same puffs.
    PuffPool(cuesObj, "Steam", art + "cue_steam", {0.45f, 0.7f}, {0, 0.45f}, cues.steam);
    cues.steam.rise = 1.0f;
    cues.steam.peakAlpha = 0.85f;
    PuffPool(cuesObj, "Smoke", art + "cue_smoke", {0.75f, 0.75f}, {0, 0.4f}, cues.smoke);
    cues.smoke.rise = 1.4f;
    cues.smoke.lifetime = 1.6f;
    cues.smoke.sway = 0.2f;
    cues.smoke.peakAlpha = 0.9f;
    // Only these four need hiding here: PuffPool has already switched off each puff as it made it.
    for (SpriteRenderer* s :
         {cues.sheen.get(), cues.charMarks.get(), cues.readyRing.get(), cues.readyStar.get()})
        s->gameObject().SetActive(false);
}
} // namespace

Food& MakeFoodTemplate(GameObject& holder, const FoodKind& kind) {
    GameObject& root = Child(holder, std::string("Food_") + kind.title);
    Collider(root, {1.3f, 1.1f});
    GameObject& graphics = Child(root, "Graphics");
    const std::string pic = std::string(kFoodArt) + kind.picture;
    // Foods that are never fried keep their plate look (sliced) for every pan look.
    const std::string raw = kind.needsFrying ? pic + "_raw" : pic + "_sliced";
    // A fried kind gets three different pictures, while an unfried one repeats the same picture:
    // with the stem "x" it is x_sliced for raw, cooked and burnt alike. All three renderers
    // therefore exist for every kind, and an unfried food needs no burnt or cooked art.
    const std::string cooked = kind.needsFrying ? pic + "_cooked" : raw;
    const std::string burnt = kind.needsFrying ? pic + "_burnt" : raw;
    const Vector2 size{1.3f, 1.3f};

    auto& food = root.AddComponent<Food>();
    food.id = kind.id;
    food.nameKey = kind.nameKey;
    food.needsFrying = kind.needsFrying;
    food.cookTime = kind.cookTime;
    food.graphicsObj = graphics;
    // BuildOrderPictures reads this renderer's sprite, keyed by the food's id, for the order
    // badges, so changing the picture here changes the badges too. It is also the one look left
    // out of the hiding loop below.
    food.pantrySprite = Picture(graphics, "PantryLook", pic, size, "Foods", 1);
    food.throwSprite = Picture(graphics, "ThrowLook", pic, size, "Foods", 1);
    food.rawSprite = Picture(graphics, "RawLook", raw, size, "Foods", 1);
    // Cooked and burnt are ordered over raw, so where looks overlap the later stage is drawn on
    // top. The garnish at 4 lies over them all and the sauce at 0 under them.
    food.cookedSprite = Picture(graphics, "CookedLook", cooked, size, "Foods", 2);
    food.burntSprite = Picture(graphics, "BurntLook", burnt, size, "Foods", 3);
    food.plateOverlaySprite =
        Picture(graphics, "PlateOverlayLook", std::string(kFoodArt) + "garnish", {0.6f, 0.6f},
                "Foods", 4, {0.4f, 0.3f});
    food.sauceSprite =
        Picture(graphics, "SauceLook", std::string(kFoodArt) + "sauce", {1.5f, 1.0f}, "Foods", 0);
    // Until the food starts, it looks as it does on the shelf.
    for (SpriteRenderer* s :
         {food.throwSprite.get(), food.rawSprite.get(), food.cookedSprite.get(),
          food.burntSprite.get(), food.plateOverlaySprite.get(), food.sauceSprite.get()})
        s->gameObject().SetActive(false);

    AddDonenessCues(root, food);

    auto& animator = root.AddComponent<Animator>();
    // Both clips work on the graphics, so the collider and the cues, which hang on the root, are
    // not part of the motion.
    animator.AddClip<TriggerMotionClip>("showup", Ref<GameObject>(graphics), Motion::Pop, 0.2f,
                                        0.3f);
    animator.AddClip<BoolPoseClip>("selected", Ref<GameObject>(graphics), 1.15f);
    return food;
}

Pan& MakePanTemplate(GameObject& holder, const std::string& name, const std::string& picture) {
    GameObject& root = Child(holder, name);
    Collider(root, {1.9f, 1.3f});
    auto& pan = root.AddComponent<Pan>();
    // The flame ring sits under the pan and shows round its rim while the pan cooks.
    auto& flame = root.AddComponent<PanFlame>();
    flame.pan = pan;
    flame.pictureA = std::string(kArt) + "flame_a";
    flame.pictureB = std::string(kArt) + "flame_b";
    SpriteRenderer& flameRenderer =
        Picture(root, "Flame", flame.pictureA, {2.2f, 1.5f}, "Kitchen", 2, {0, -0.05f});
    flameRenderer.alsoShows = {flame.pictureB};
    flame.flame = flameRenderer;
    GameObject& graphics = Child(root, "Graphics");
    // The picture path is used as given, so the caller passes it whole, unlike a food's stem. The
    // picture is moved 0.2 to the right: 2.3 wide, it spans -0.95 to 1.35, while the 1.9 wide
    // collider spans -0.95 to 0.95. The left edges meet and the last 0.4 on the right lies outside
    // the collider.
    pan.panSprite = Picture(graphics, "Image", picture, {2.3f, 1.5f}, "Kitchen", 3, {0.2f, 0});
    pan.foodPosition = Child(root, "FoodPosition", {0, 0.05f});

    // The bar: a track, its coloured fill, and a mask that covers the part still to come.
    // The mask's object sits at the bar's right end, so scaling it shrinks it to the right.
    GameObject& progress = Child(root, "Progress", {0, -0.95f});
    Picture(progress, "Track", std::string(kArt) + "progress_track", {1.5f, 0.26f}, "Kitchen", 5);
    pan.progressBarColor =
        Picture(progress, "Fill", std::string(kArt) + "progress_fill", {1.4f, 0.18f}, "Kitchen", 6)
            .gameObject();
    // The mask stands at x 0.7, the right end of the 1.4 wide fill, and its cover is moved back by
    // 0.7 to lie exactly over the fill. With the mask's x scale at 1 the fill is hidden from -0.7
    // to 0.7; at 0.5 the cover spans 0 to 0.7 and the left half shows. Changing the fill's width
    // means changing both offsets and the cover's width.
    GameObject& mask = Child(progress, "Mask", {0.7f, 0});
    Picture(mask, "Cover", std::string(kArt) + "progress_mask", {1.4f, 0.18f}, "Kitchen", 7,
            {-0.7f, 0});
    pan.progressBarMask = mask;
    pan.progressObj = progress;
    // Track, fill and mask share this one parent, so a single switch shows or hides the whole bar.
    progress.SetActive(false);

    auto& animator = root.AddComponent<Animator>();
    animator.AddClip<TriggerMotionClip>("wobble", Ref<GameObject>(graphics), Motion::Wobble, 8.0f,
                                        0.35f);
    animator.AddClip<TriggerMotionClip>("foodDrops", Ref<GameObject>(graphics), Motion::Pop, 0.9f,
                                        0.2f);
    return pan;
}

GameObject& MakePlateTemplate(GameObject& holder) {
    GameObject& root = Child(holder, "Plate");
    Collider(root, {2.3f, 1.5f});
    auto& plate = root.AddComponent<Plate>();
    GameObject& image =
        Picture(root, "Image", std::string(kArt) + "plate", {2.3f, 1.3f}, "Plates", 1).gameObject();
    auto& feel = root.AddComponent<PlateFeel>();
    feel.image = image;
    // Drawn under the plate's image, the ring shows only where it is larger: 0.05 at each side and
    // 0.25 above and below.
    feel.doneRing =
        Picture(root, "DoneRing", std::string(kArt) + "cue_ring", {2.4f, 1.8f}, "Plates", 0);
    plate.foodHolder = Child(root, "FoodHolder", {0, 0.05f});
    // BuildOrderPictures hides this label and puts its row of badges under the plate instead, so
    // the label must be set before that runs.
    plate.foodNamesText = Label(root, "Names", {0, -0.95f}, 0.34f, TextAnchor::UpperCenter);
    plate.priceText =
        Label(root, "Price", {0, 0.9f}, 0.34f, TextAnchor::MiddleCenter, {0.1f, 0.35f, 0.1f, 1});
    return root;
}

} // namespace fs::kitchen
