// Small pictures of the foods an order still needs, in a row of badges under its plate: the
// same pictures as on the shelves, so a player matches an order to a drawer at a glance. The
// row follows the plate's list of missing foods, losing a badge as each food lands.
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

    // The foods the row shows now, in order.
    const std::vector<FoodID>& shown() const { return shown_; }
    // Lays the row out again from the plate's missing foods.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    std::vector<FoodID> shown_;
};

} // namespace fs
