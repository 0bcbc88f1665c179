// Small pictures of the foods an order still needs, in a row of badges under its plate: the
// same pictures as on the shelves, so a player matches an order to a drawer at a glance. The
// row follows the plate's list of missing foods, losing a badge as each food lands. Only the
// picture shows it (nothing in the game reads the badges), so the row is laid out when a
// frame is drawn, never in a headless run.
//
//   auto& pics = plateTemplate.AddComponent<OrderPictures>();
//   pics.plate = plate;  pics.badges = {...};  pics.pictures = {...};
//   pics.foodPictures = std::make_shared<OrderPictures::PictureMap>(...);
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "game/FoodID.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs {

class Plate;

class OrderPictures : public Behaviour {
public:
    using PictureMap = std::map<FoodID, std::string>;

    // Scene settings.
    Ref<Plate> plate;
    std::vector<Ref<GameObject>> badges;            // one per food an order can hold, in order
    std::vector<Ref<SpriteRenderer>> pictures;      // the picture on each badge
    std::shared_ptr<const PictureMap> foodPictures; // the shelf picture of each kind
    float spacing = 0.72f;                          // between badge centres, world units

    // The foods the row showed at the last frame drawn, in order.
    const std::vector<FoodID>& shown() const { return shown_; }
    // Lays the row out again from the plate's missing foods.
    void Refresh();

    void OnDraw() override;

private:
    std::vector<FoodID> shown_;
    bool laidOut_ = false;
};

} // namespace fs
