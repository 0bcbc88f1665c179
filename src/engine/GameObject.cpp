#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/World.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace fs {

Transform* Transform::parent() const {
    return owner_->parent() ? &owner_->parent()->transform : nullptr;
}

const Affine2D& Transform::LocalMap() const {
    const std::uint32_t from[5] = {
        std::bit_cast<std::uint32_t>(localPosition.x),
        std::bit_cast<std::uint32_t>(localPosition.y), std::bit_cast<std::uint32_t>(localRotation),
        std::bit_cast<std::uint32_t>(localScale.x), std::bit_cast<std::uint32_t>(localScale.y)};
    if (!made_ || !std::equal(std::begin(from), std::end(from), std::begin(madeFrom_))) {
        local_ = Affine2D::From(localPosition.xy(), localRotation, {localScale.x, localScale.y});
        std::copy(std::begin(from), std::end(from), std::begin(madeFrom_));
        made_ = true;
    }
    return local_;
}

Affine2D Transform::LocalToWorld() const {
    const Transform* p = parent();
    return p ? p->LocalToWorld() * LocalMap() : LocalMap();
}

float Transform::worldZ() const {
    const Transform* p = parent();
    return localPosition.z + (p ? p->worldZ() : 0.0f);
}

Vector3 Transform::position() const {
    const Vector2 p = LocalToWorld().Apply({0, 0});
    return {p.x, p.y, worldZ()};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    const Vector2 local = p->LocalToWorld().Inverse().Apply(world.xy());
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

bool GameObject::activeInHierarchy() const {
    // Asked for every behaviour on every tick, and the answer rarely changes: it is kept
    // until the world reports a change to an active flag or a parent.
    const std::uint64_t version = world_->hierarchyVersion_;
    if (activeVersion_ != version) {
        activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
        activeVersion_ = version;
    }
    return activeInHierarchy_;
}

const std::vector<void*>* GameObject::RememberedSearch(const std::type_info& type,
                                                       bool includeInactive) const {
    return world_->Remembered(this, type, includeInactive);
}

void GameObject::RememberSearch(const std::type_info& type, bool includeInactive,
                                std::vector<void*> found, TypeMatchCache::Test isKind) const {
    world_->Remember(this, type, includeInactive, std::move(found), isKind);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->HierarchyChanged();
    world_->ForgetSearches(*this, nullptr, true);
    if (!parent_ || parent_->activeInHierarchy()) RefreshSubtree();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under our own child
    const Affine2D world = transform.LocalToWorld();
    const float z = transform.worldZ();
    auto self = world_->Detach(*this);
    world_->Adopt(std::move(self), newParent);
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
