/*
 * Works out where scene objects stand, moves them about the tree and tells the world when they
 * change. World maps are made lazily: a read climbs to the root and, on the way back down, makes
 * again the maps whose inputs changed. Changes to an active flag, a parent or the component list
 * put the tree in its new state first and refresh behaviours last, since their hooks may read or
 * change the tree.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/World.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace fs {

Transform* Transform::parent() const {
    return owner_->parent() ? &owner_->parent()->transform : nullptr;
}

Transform::Locals Transform::ReadLocals() const {
    // Position fills bits 0 to 2, rotation 3 and scale 4 to 6, so Vector3 must be three packed
    // 32-bit numbers. Comparing bits lets a NaN match itself, where a float compare would make the
    // map again on every read.
    static_assert(sizeof(Vector3) == 3 * sizeof(std::uint32_t));
    Locals l;
    std::memcpy(&l.bits[0], &localPosition, sizeof(Vector3));
    std::memcpy(&l.bits[3], &localRotation, sizeof(float));
    std::memcpy(&l.bits[4], &localScale, sizeof(Vector3));
    return l;
}

const Transform& Transform::Placed() const {
    const GameObject* up = owner_->parent();
    const Transform* p = up ? &up->transform : nullptr;
    // The parent goes first, as its stamp must be current before it is compared. If a parent made
    // at stamp 5 moves, it takes a later one, say 6; the child still holds 5 in placedAt_ and is
    // made again.
    if (p) p->Placed();
    if (stamp_ != 0 && placedUnder_ == p && (!p || placedAt_ == p->stamp_) &&
        ReadLocals() == placedFrom_)
        return *this;
    return PlaceAgain(p);
}

const Transform& Transform::PlaceAgain(const Transform* p) const {
    // Under a moved parent the local map usually still holds.
    const Locals now = ReadLocals();
    if (stamp_ == 0 || now != placedFrom_)
        local_ = Affine2D::From(localPosition.xy(), localRotation, {localScale.x, localScale.y});
    world_ = p ? p->world_ * local_ : local_;
    worldZ_ = localPosition.z + (p ? p->worldZ_ : 0.0f);
    placedFrom_ = now;
    placedUnder_ = p;
    placedAt_ = p ? p->stamp_ : 0;
    // All transforms of a world draw on one counter, so maps made at different times do not share
    // a stamp, even under different parents.
    stamp_ = ++owner_->world().transformStamps_;
    return *this;
}

Affine2D Transform::LocalToWorld() const {
    return Placed().world_;
}

float Transform::worldZ() const {
    return Placed().worldZ_;
}

Vector3 Transform::position() const {
    const Transform& t = Placed();
    const Vector2 p = t.world_.Apply({0, 0});
    return {p.x, p.y, t.worldZ_};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    const Vector2 local = p->LocalToWorld().Inverse().Apply(world.xy());
    // Depth adds up without scale or rotation: for world z 5 under a parent at 2, the local z
    // becomes 3.
    localPosition = {local.x, local.y, world.z - p->worldZ()};
}

Transform& Component::transform() const {
    return owner_->transform;
}

GameObject::GameObject(World& world, std::string n)
    : name(std::move(n)), world_(&world), kinds_(&world.kinds_) {
    transform.owner_ = this;
}

GameObject::~GameObject() = default;

void GameObject::SpreadActive(bool force) {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // A child switched off by its own flag stays inactive when its parent comes on, so the walk
    // stops there and its subtree keeps its flags.
    if (!force && now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (const auto& c : children_)
        c->SpreadActive(force);
}

const std::vector<void*>* GameObject::RememberedSearch(const std::type_info& type,
                                                       bool includeInactive) const {
    // Null means the search has not been remembered, while an empty list is a remembered answer of
    // none found.
    return world_->Remembered(this, type, includeInactive);
}

void GameObject::RememberSearch(const std::type_info& type, bool includeInactive,
                                std::vector<void*> found, TypeMatchCache::Test isKind) const {
    world_->Remember(this, type, includeInactive, std::move(found), isKind);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SpreadActive(false);
    world_->HierarchyChanged();
    world_->ForgetSearches(*this, nullptr, true);
    // Under an inactive parent the effective state did not change, so no hook is due.
    if (!parent_ || parent_->activeInHierarchy()) RefreshSubtree();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under our own child
    // Read while the old parent is still in place: after the move the same local numbers would
    // give another world map.
    const Affine2D world = transform.LocalToWorld();
    const float z = transform.worldZ();
    auto self = world_->Detach(*this);
    world_->Adopt(std::move(self), newParent);
    // Without worldPositionStays the local numbers are left alone and now count relative to the
    // new parent.
    if (worldPositionStays) {
        const Affine2D local =
            newParent ? newParent->transform.LocalToWorld().Inverse() * world : world;
        const Vector2 s = local.Scale();
        transform.localPosition = {local.tx, local.ty,
                                   z - (newParent ? newParent->transform.worldZ() : 0)};
        transform.localRotation = local.RotationDegrees();
        transform.localScale = {s.x, s.y, transform.localScale.z};
    }
    RefreshSubtree();
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    world_->StructureChanged();
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->ForgetSearches(*this, &ref, false);
    world_->NoteComponent(ref);
    if (Behaviour* b = ref.AsBehaviour()) {
        world_->Register(*b);
        // On an inactive object the behaviour is just registered; RefreshSubtree brings it up when
        // the object becomes active.
        if (activeInHierarchy()) world_->Refresh(*b);
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& c : children_)
        c->CollectSubtree(out);
}

void GameObject::RefreshSubtree() {
    std::vector<GameObject*> objects;
    CollectSubtree(objects);
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : objects)
        for (auto& c : o->components_)
            if (Behaviour* b = c->AsBehaviour()) behaviours.push_back(b);
    // Hooks may change the hierarchy; each behaviour is brought to its live state.
    for (Behaviour* b : behaviours)
        world_->Refresh(*b);
}

} // namespace fs
