#include "engine/Collider.h"

#include "engine/Renderers.h"
#include "engine/World.h"

#include <climits>
#include <cmath>

namespace fs {

bool BoxCollider2D::Contains(Vector2 p) const {
    const Vector2 local = transform().LocalToWorld().Inverse().Apply(p) - offset;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

BoxCollider2D* Physics2D::OverlapPoint(const World& world, Vector2 p, const BoxCollider2D* ignore) {
    BoxCollider2D* best = nullptr;
    long long bestKey = LLONG_MIN;
    std::vector<BoxCollider2D*> boxes;
    world.GetActiveComponents(boxes);
    for (BoxCollider2D* box : boxes) {
        const GameObject& o = box->gameObject();
        if (o.destroying() || box == ignore || !box->enabled || !box->Contains(p)) continue;
        const auto* sr = o.GetComponent<SpriteRenderer>();
        const long long key = sr ? sr->SortKey() : LLONG_MIN + 1;
        if (key >= bestKey) {
            bestKey = key;
            best = box;
        }
    }
    return best;
}

} // namespace fs
