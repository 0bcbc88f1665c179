#include "orders/OrderPictures.h"

#include "orders/Plate.h"

#include <algorithm>

namespace fs {

// Polled rather than told: a plate's list changes in several places (drawn, served,
// cleared), and three foods compare in no time.
void OrderPictures::OnDraw() {
    const Plate* p = plate.get();
    if (!laidOut_ || (p && p->GetRequiredFoods() != shown_)) Refresh();
}

void OrderPictures::Refresh() {
    laidOut_ = true;
    const Plate* p = plate.get();
    shown_ = p ? p->GetRequiredFoods() : std::vector<FoodID>{};
    const std::size_t n = std::min({shown_.size(), badges.size(), pictures.size()});
    // Centred under the plate whatever the count.
    const float first = -spacing * static_cast<float>(n > 0 ? n - 1 : 0) / 2;
    for (std::size_t i = 0; i < badges.size(); ++i) {
        GameObject* badge = badges[i].get();
        if (!badge) continue;
        badge->SetActive(i < n);
        if (i >= n) continue;
        Vector3 at = badge->transform.localPosition;
        at.x = first + spacing * static_cast<float>(i);
        badge->transform.localPosition = at;
        SpriteRenderer* pic = i < pictures.size() ? pictures[i].get() : nullptr;
        if (!pic) continue;
        std::string sprite;
        if (foodPictures)
            if (auto it = foodPictures->find(shown_[i]); it != foodPictures->end())
                sprite = it->second;
        pic->sprite = sprite;
    }
}

} // namespace fs
