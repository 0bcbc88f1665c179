// Scene objects, their transforms and components.
//
//   GameObject& lamp = world.CreateObject("Lamp", &room);
//   lamp.transform.localPosition = {1.5f, -2.0f, 0};
//   Lamp& l = lamp.AddComponent<Lamp>();    // Awake/OnEnable run now if lamp is active
//   lamp.SetActive(false);                  // OnDisable runs now, its routines stop
//
// A parent owns its children and an object owns its components. Raw pointers from
// these calls are good for the current call only; keep a Ref<T> across frames.
// Destroy is deferred: the object stays in place, runs and exists until the end of
// the frame.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TypeMatchCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace fs {

class GameObject;
class Behaviour;
class BoxCollider2D;
class Camera;
class World;

class Transform {
public:
    Vector3 localPosition;
    float localRotation = 0; // degrees about the axis out of the screen
    Vector3 localScale{1, 1, 1};

    // World-space position; setting it keeps the parent and moves this object.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const { return LocalToWorld().RotationDegrees(); }
    Vector2 lossyScale() const { return LocalToWorld().Scale(); }
    Affine2D LocalToWorld() const;
    float worldZ() const;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

private:
    friend class GameObject;
    // The local map costs a sine and a cosine, the world map a product per ancestor, and
    // most objects keep still: the world map is made again only when one of the numbers it
    // comes from changed (compared bit for bit, so the answer is exactly the one made
    // afresh). It is kept with its parent and the stamp of the parent's map it was made
    // from; every map made takes a new stamp from the world, so a moved, rotated, scaled or
    // changed parent, or a new one, is always seen on the way up.
    const Transform& Placed() const;
    const Transform& PlaceAgain(const Transform* parent) const;
    // The local numbers, bit for bit: position, rotation, scale.
    struct Locals {
        std::uint32_t bits[7] = {};
        bool operator==(const Locals&) const = default;
    };
    Locals ReadLocals() const;
    GameObject* owner_ = nullptr;
    mutable Locals placedFrom_;
    mutable Affine2D local_;
    mutable Affine2D world_;
    mutable float worldZ_ = 0;
    mutable const Transform* placedUnder_ = nullptr;
    mutable std::uint64_t placedAt_ = 0; // the parent's stamp when world_ was made
    mutable std::uint64_t stamp_ = 0;    // 0: no world map made yet
};

class Component : public Object {
public:
    ~Component() override = default;
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // Still attached and not marked for destruction.
    bool destroying() const { return destroying_; }

protected:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class World;
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual Camera* AsCamera() { return nullptr; }
    virtual BoxCollider2D* AsBoxCollider2D() { return nullptr; }
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    bool destroying_ = false;
};

class GameObject final : public Object {
public:
    std::string name;
    std::string tag;
    Transform transform;

    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Awake/OnEnable (or OnDisable) of every behaviour below run inside this call.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t i) const { return *children_.at(i); }
    GameObject* FindChild(const std::string& childName) const;
    bool IsDescendantOf(const GameObject& ancestor) const;
    // Marked by Destroy; freed at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T, class... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        static_cast<Component&>(ref).cloner_ =
            [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
        Attach(std::move(c));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = As<T>(*c)) out.push_back(t);
        return out;
    }
    // The component as a T, or none: dynamic_cast's answer, remembered per pair of classes.
    template <class T> T* As(Component& c) const {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
            return &c;
        } else {
            if (!kinds_->Matches(typeid(c), typeid(T), c, &IsKind<T>)) return nullptr;
            if constexpr (requires(Component * p) { static_cast<T*>(p); })
                return static_cast<T*>(&c);
            else
                return dynamic_cast<T*>(&c);
        }
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The answer is remembered until the world's objects change, so a reader may ask on
    // every tick.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (const std::vector<void*>* known = RememberedSearch(typeid(T), includeInactive)) {
            for (void* p : *known)
                out.push_back(static_cast<T*>(p));
            return;
        }
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        RememberSearch(typeid(T), includeInactive, std::vector<void*>(found.begin(), found.end()),
                       &IsKind<T>);
        out.insert(out.end(), found.begin(), found.end());
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keep this root object when another scene is loaded.
    void DontDestroyOnLoad() { keepOnLoad_ = true; }
    bool keptOnLoad() const { return keepOnLoad_; }

private:
    friend class World;
    friend class Behaviour;
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        CollectBelow(out, includeInactive);
    }
    // Below an object that counts, a child counts by its own flag alone.
    template <class T> void CollectBelow(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = As<T>(*c)) out.push_back(t);
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->CollectBelow<T>(out, includeInactive);
    }
    template <class T> static bool IsKind(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    const std::vector<void*>* RememberedSearch(const std::type_info& type,
                                               bool includeInactive) const;
    void RememberSearch(const std::type_info& type, bool includeInactive, std::vector<void*> found,
                        TypeMatchCache::Test isKind) const;
    void Attach(std::unique_ptr<Component> c);
    // Brings every behaviour of this subtree in line with its active state.
    void RefreshSubtree();
    // Works activeInHierarchy_ out again from the parent's, down the subtree; without force
    // it stops where nothing changed (everything below is right already).
    void SpreadActive(bool force);
    void CollectSubtree(std::vector<GameObject*>& out);

    World* world_;
    TypeMatchCache* kinds_; // the world's
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Asked for every behaviour on every tick and rarely changing: kept up to date by every
    // change to an active flag or a parent, down the subtree.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool keepOnLoad_ = false;
};

} // namespace fs
