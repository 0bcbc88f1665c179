#include "engine/Collider.h"

#include "engine/Renderers.h"
#include "engine/World.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace fs {

bool BoxCollider2D::Contains(Vector2 p) const {
    const Vector2 local = transform().LocalToWorld().Inverse().Apply(p) - offset;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

namespace {
// Where an object comes in a walk of the scene from its roots: its index among the roots,
// then among its parent's children at each step down.
std::vector<std::size_t> HierarchyPath(const World& world, const GameObject& o) {
    std::vector<std::size_t> path;
    for (const GameObject* at = &o; at; at = at->parent()) {
        const GameObject* up = at->parent();
        const std::size_t count = up ? up->childCount() : world.rootCount();
        for (std::size_t i = 0; i < count; ++i)
            if (&(up ? up->child(i) : world.root(i)) == at) {
                path.push_back(i);
                break;
            }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::size_t ComponentIndex(const BoxCollider2D& box) {
    const auto& list = box.gameObject().components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &box) return i;
    return list.size();
}

// Whether a comes after b in a walk of the scene, an object's own components before those
// of its children: the later of two colliders drawn at the same height wins.
bool ComesAfter(const World& world, const BoxCollider2D& a, const BoxCollider2D& b) {
    if (&a.gameObject() == &b.gameObject()) return ComponentIndex(a) > ComponentIndex(b);
    const std::vector<std::size_t> pa = HierarchyPath(world, a.gameObject());
    const std::vector<std::size_t> pb = HierarchyPath(world, b.gameObject());
    // An ancestor's own components come before everything beneath it.
    return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}
} // namespace

BoxCollider2D* Physics2D::OverlapPoint(const World& world, Vector2 p, const BoxCollider2D* ignore) {
    // The world's list of colliders, not a walk of every object: the same colliders as that
    // of the active objects, and the walk's order is worked out only between two at the
    // same height, which is rare.
    BoxCollider2D* best = nullptr;
    long long bestKey = LLONG_MIN;
    for (const Ref<BoxCollider2D>& ref : world.colliders()) {
        BoxCollider2D* box = ref.get();
        if (!box || box->destroying() || box == ignore || !box->enabled) continue;
        const GameObject& o = box->gameObject();
        if (o.destroying() || !o.activeInHierarchy() || !box->Contains(p)) continue;
        const auto* sr = o.GetComponent<SpriteRenderer>();
        const long long key = sr ? sr->SortKey() : LLONG_MIN + 1;
        if (key > bestKey || (key == bestKey && ComesAfter(world, *box, *best))) {
            bestKey = key;
            best = box;
        }
    }
    return best;
}

} // namespace fs
