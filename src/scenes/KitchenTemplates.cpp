#include "scenes/KitchenTemplates.h"

#include "engine/Animator.h"
#include "kitchen/Food.h"
#include "kitchen/Pan.h"
#include "orders/Plate.h"
#include "scenes/BoolPoseClip.h"
#include "scenes/KitchenParts.h"
#include "scenes/TriggerMotionClip.h"

namespace fs::kitchen {

namespace {
using Motion = TriggerMotionClip::Motion;
} // namespace

Food& MakeFoodTemplate(GameObject& holder, const FoodKind& kind) {
    GameObject& root = Child(holder, std::string("Food_") + kind.title);
    Collider(root, {1.3f, 1.1f});
    GameObject& graphics = Child(root, "Graphics");
    const std::string pic = std::string(kFoodArt) + kind.picture;
    // Foods that are never fried keep their plate look (sliced) for every pan look.
    const std::string raw = kind.needsFrying ? pic + "_raw" : pic + "_sliced";
    const std::string cooked = kind.needsFrying ? pic + "_cooked" : raw;
    const std::string burnt = kind.needsFrying ? pic + "_burnt" : raw;
    const Vector2 size{1.3f, 1.3f};

    auto& food = root.AddComponent<Food>();
    food.id = kind.id;
    food.nameKey = kind.nameKey;
    food.needsFrying = kind.needsFrying;
    food.cookTime = kind.cookTime;
    food.graphicsObj = graphics;
    food.pantrySprite = Picture(graphics, "PantryLook", pic, size, "Foods", 1);
    food.throwSprite = Picture(graphics, "ThrowLook", pic, size, "Foods", 1);
    food.rawSprite = Picture(graphics, "RawLook", raw, size, "Foods", 1);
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

    auto& animator = root.AddComponent<Animator>();
    animator.AddClip<TriggerMotionClip>("showup", Ref<GameObject>(graphics), Motion::Pop, 0.2f,
                                        0.3f);
    animator.AddClip<BoolPoseClip>("selected", Ref<GameObject>(graphics), 1.15f);
    return food;
}

Pan& MakePanTemplate(GameObject& holder, const std::string& name, const std::string& picture) {
    GameObject& root = Child(holder, name);
    Collider(root, {1.9f, 1.3f});
    auto& pan = root.AddComponent<Pan>();
    GameObject& graphics = Child(root, "Graphics");
    pan.panSprite = Picture(graphics, "Image", picture, {2.3f, 1.5f}, "Kitchen", 2, {0.2f, 0});
    pan.foodPosition = Child(root, "FoodPosition", {0, 0.05f});

    // The bar: a track, its coloured fill, and a mask that covers the part still to come.
    // The mask's object sits at the bar's right end, so scaling it shrinks it to the right.
    GameObject& progress = Child(root, "Progress", {0, -0.95f});
    Picture(progress, "Track", std::string(kArt) + "progress_track", {1.5f, 0.26f}, "Kitchen", 5);
    pan.progressBarColor =
        Picture(progress, "Fill", std::string(kArt) + "progress_fill", {1.4f, 0.18f}, "Kitchen", 6)
            .gameObject();
    GameObject& mask = Child(progress, "Mask", {0.7f, 0});
    Picture(mask, "Cover", std::string(kArt) + "progress_mask", {1.4f, 0.18f}, "Kitchen", 7,
            {-0.7f, 0});
    pan.progressBarMask = mask;
    pan.progressObj = progress;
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
    Picture(root, "Image", std::string(kArt) + "plate", {2.3f, 1.3f}, "Plates", 1);
    plate.foodHolder = Child(root, "FoodHolder", {0, 0.05f});
    plate.foodNamesText = Label(root, "Names", {0, -0.95f}, 0.34f, TextAnchor::UpperCenter);
    plate.priceText =
        Label(root, "Price", {0, 0.9f}, 0.34f, TextAnchor::MiddleCenter, {0.1f, 0.35f, 0.1f, 1});
    return root;
}

} // namespace fs::kitchen
