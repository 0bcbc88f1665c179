#include "scenes/OrderPictureLayout.h"

#include "kitchen/Food.h"
#include "orders/OrderPictures.h"
#include "orders/Plate.h"
#include "scenes/KitchenParts.h"

#include <string>
#include <vector>

namespace fs {

namespace {
constexpr float kRowY = -1.3f; // under the plate, where the names were
constexpr float kBadgeSize = 0.82f;
constexpr float kPictureSize = 0.78f;
constexpr float kSpacing = 0.84f;
} // namespace

void BuildOrderPictures(GameObject& kitchenTemplates) {
    using namespace kitchen;
    Plate* plate = kitchenTemplates.GetComponentInChildren<Plate>(true);
    if (!plate) return;
    auto map = std::make_shared<OrderPictures::PictureMap>();
    std::vector<Food*> foods;
    kitchenTemplates.GetComponentsInChildren<Food>(foods, true);
    for (const Food* f : foods)
        if (const SpriteRenderer* s = f->pantrySprite.get()) map->emplace(f->id, s->sprite);

    GameObject& root = plate->gameObject();
    auto& pics = root.AddComponent<OrderPictures>();
    pics.plate = plate;
    pics.foodPictures = map;
    pics.spacing = kSpacing;
    GameObject& row = Child(root, "OrderPictures", {0, kRowY});
    for (std::int32_t i = 0; i < plate->maxFoodsNumber; ++i) {
        const std::string n = std::to_string(i);
        GameObject& badge = Child(row, "Badge_" + n);
        Picture(badge, "Card", "Sprites/UI/order_badge", {kBadgeSize, kBadgeSize}, "Plates", 3);
        // Any kind's picture until the row is first laid out (the badges start hidden).
        const std::string first = map->empty() ? std::string() : map->begin()->second;
        pics.pictures.emplace_back(
            Picture(badge, "Food", first, {kPictureSize, kPictureSize}, "Plates", 4));
        badge.SetActive(false);
        pics.badges.emplace_back(badge);
    }
    // The pictures say it: the names would run into the next plate's in longer languages.
    if (TextMesh* names = plate->foodNamesText.get()) names->gameObject().SetActive(false);
}

} // namespace fs
