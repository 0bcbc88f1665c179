// The world: every scene object, the frame phases, deferred destruction, template
// instantiation, scenes by index, delayed calls and routines. It has no notion of a
// window; a backend drives it through Engine.
//
//   GameObject& copy = world.Instantiate(cardTemplate, &container); // active copy
//   world.Destroy(copy);                      // gone at the end of this frame
//   world.LoadScene(1);                       // also at the end of this frame
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TypeMatchCache.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace fs {

class BoxCollider2D;
class Camera;

class World {
public:
    // The fixed game tick: every run with the same seed and input is the same.
    static constexpr double kTickSeconds = 1.0 / 60.0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of tmpl (components included) under parent, keeping its local transform.
    // References inside the template point into the copy. The copy is returned active.
    GameObject& Instantiate(const GameObject& tmpl, GameObject* parent = nullptr);
    // The same, placed at a world position and rotation.
    GameObject& Instantiate(const GameObject& tmpl, Vector3 position, float rotation,
                            GameObject* parent);
    void Destroy(GameObject& obj);
    void Destroy(Component& c);

    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t i) const { return *roots_.at(i); }
    // Every active object, depth first in hierarchy order (the drawing order of widgets).
    // fn must not add, remove or move objects.
    template <class F> void ForEachActive(F&& fn) const {
        for (const auto& r : roots_)
            VisitActive(*r, fn);
    }
    // Every T on an active object, in ForEachActive's order (an object's own in the order
    // they were added), appended to out. Remembered until an active flag or the objects
    // change, so it may be asked several times a frame.
    template <class T> void GetActiveComponents(std::vector<T*>& out) const {
        if (const std::vector<void*>* known = Remembered(nullptr, typeid(T), false)) {
            for (void* p : *known)
                out.push_back(static_cast<T*>(p));
            return;
        }
        std::vector<T*> found;
        for (const auto& r : roots_)
            r->CollectInChildren<T>(found, false);
        Remember(nullptr, typeid(T), false, std::vector<void*>(found.begin(), found.end()),
                 &GameObject::IsKind<T>);
        out.insert(out.end(), found.begin(), found.end());
    }
    // The first of those for which pred(T*) is true, or none; pred must not change the world.
    template <class T, class Pred> T* FindActiveComponent(Pred&& pred) const {
        const std::vector<void*>* known = Remembered(nullptr, typeid(T), false);
        if (!known) {
            std::vector<T*> found;
            GetActiveComponents(found);
            known = Remembered(nullptr, typeid(T), false);
            if (!known) return nullptr;
        }
        for (void* p : *known)
            if (pred(static_cast<T*>(p))) return static_cast<T*>(p);
        return nullptr;
    }

    // Every camera made in this world that is still there, in the order they came: the
    // short way for Camera::Main when there is a single camera.
    const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
    // Every box collider made in this world, in the order they came, active or not: the
    // point query's list, so a press or a drop never walks the whole scene. It may still
    // hold references to gone ones.
    const std::vector<Ref<BoxCollider2D>>& colliders() const { return colliders_; }

    // Moves on whenever an object or a component comes, goes or changes parent: what was
    // found by walking the hierarchy may be kept until then.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // Scenes by index: a builder makes the scene's objects.
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(int index, SceneBuilder builder);
    // Takes effect at the end of the frame (or at once outside a frame).
    void LoadScene(int index);
    int activeScene() const { return activeScene_; }

    // One frame, phase by phase (Engine calls these in order, input between 1 and 2).
    void RunStarts();
    void RunUpdates();
    void RunTimers();
    void EndFrame(); // deferred destruction, then a pending scene load; time advances
    // Before a frame is drawn (Engine::Render, only when the backend draws): OnDraw of every
    // started behaviour that is active and enabled and has one, in creation order.
    void RunDraws();

    double time() const { return time_; }
    // The time and number of the frame that ran last or is running; between frames the
    // clock still reads the last frame, so a wait started there counts from it.
    double now() const { return inFrame_ ? time_ : time_ - kTickSeconds; }
    std::int64_t currentFrame() const {
        return static_cast<std::int64_t>(frame_) - (inFrame_ ? 0 : 1);
    }
    float deltaTime() const { return static_cast<float>(kTickSeconds); }
    std::uint64_t frameCount() const { return frame_; }
    bool inFrame() const { return inFrame_; }

    RoutineScheduler& routines() { return routines_; }
    // The earliest time something is sure to happen without input: a delayed call or a
    // timed wait falling due, or, at once, a pending Start or scene load. Updates and
    // conditions are not foreseen. None when nothing is timed.
    std::optional<double> NextTimedWake() const;

    // Calls into game code: an exception is logged and this call alone stops. A template,
    // so a hook's call makes no std::function.
    template <class F> static void Guard(const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogException(what, e.what());
        } catch (...) {
            LogException(what, "unknown");
        }
    }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    struct DelayedCall {
        const Behaviour* owner;
        std::shared_ptr<LifeToken> life;
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
    };

    // Counts game code running outside a frame, so destruction waits until it returns.
    struct HookScope {
        explicit HookScope(World& w);
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;
        World& world;
    };
    template <class F> static void VisitActive(GameObject& o, F& fn) {
        if (!o.activeSelf_) return;
        fn(o);
        for (const auto& c : o.children_)
            VisitActive(*c, fn);
    }
    // The remembered answers of GetComponentsInChildren (root none: the whole world's).
    const std::vector<void*>* Remembered(const GameObject* root, const std::type_info& type,
                                         bool includeInactive) const;
    void Remember(const GameObject* root, const std::type_info& type, bool includeInactive,
                  std::vector<void*> found, TypeMatchCache::Test test) const;
    // A change at obj (its active flag, its place, or only component `only` coming or going)
    // forgets the remembered answers it can reach: those below an ancestor of obj (or the
    // whole world's) that ask for a kind obj's subtree holds, and those below obj itself.
    void ForgetSearches(const GameObject& obj, const Component* only, bool activeOnly);
    void NoteComponent(Component& c);
    void FlushIfIdle();
    // The three version counters' only writers; see the NOTE at the counters.
    void HierarchyChanged() { ++hierarchyVersion_; }
    void StructureChanged() {
        ++structureVersion_;
        ++hierarchyVersion_;
    }
    void UpdatersChanged() { ++updatersVersion_; }
    static void LogException(const char* what, const char* message);
    static bool WouldUpdate(const Behaviour& b);
    void PickUpdaters();
    GameObject& InstantiateInactive(const GameObject& tmpl, GameObject* parent);
    std::unique_ptr<GameObject> Detach(GameObject& obj);
    void Adopt(std::unique_ptr<GameObject> obj, GameObject* parent);
    void Register(Behaviour& b);
    // Runs Awake/OnEnable/OnDisable so the behaviour matches its live active state.
    void Refresh(Behaviour& b);
    void QueueStart(Behaviour& b);
    void AddDelayed(const Behaviour& b, double seconds, std::function<void()> fn);
    void CancelDelayed(const Behaviour& b);
    void Teardown(Behaviour& b);
    void Unregister(GameObject& obj);
    void DoLoadScene(int index);

    // First, so it outlives every object: destructors may still look components up.
    TypeMatchCache kinds_;
    std::vector<std::unique_ptr<GameObject>> roots_;

    // NOTE: the three lists of behaviours, each in creation order (`order_`), each a subset
    // of the one before. Most frames change no flag, so they run only `updaters_`.
    //
    //   behaviours_  every registered behaviour. Register appends; a behaviour torn down
    //                has registered_ cleared and leaves at the end of the frame.
    //   candidates_  the started ones that may have an Update: the only ones ever asked
    //                WouldUpdate. RunStarts alone inserts (in order); PickUpdaters and
    //                EndFrame drop those with noUpdate_ or registered_ cleared. Starts run
    //                only in RunStarts, so it stays the same all through a frame's updates.
    //   updaters_    the candidates for which WouldUpdate was true when picked. Valid only
    //                while pickedAtHierarchy_ == hierarchyVersion_ and pickedAtUpdaters_ ==
    //                updatersVersion_; RunUpdates picks again otherwise. Between picks a
    //                candidate left out would still answer no.
    //
    // RunUpdates walks a copy of updaters_ (`updating_`, kept for its capacity). As soon as
    // an Update moves a version, it asks every candidate after the one that ran instead, so
    // a behaviour switched on or off by an earlier one's Update counts in the same frame.
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> candidates_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> updating_;
    std::uint64_t pickedAtHierarchy_ = 0, pickedAtUpdaters_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<BoxCollider2D>> colliders_;
    std::size_t collidersKept_ = 0; // the list's length when it was last cleared of gone ones
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedCall> delayed_;
    std::uint64_t delayedSeq_ = 0;
    RoutineScheduler routines_;
    std::map<int, SceneBuilder> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    double time_ = 0;
    std::uint64_t frame_ = 0;

    // NOTE: the version counters. Each only ever moves on, and only through its helper
    // above; whatever was worked out from the world may be kept while the counter it
    // depends on stands still. A new way to change what a counter guards must move it.
    //
    //   structureVersion_  an object or a component came, went (a component already when
    //                      it is marked for destruction) or moved to another parent:
    //                      StructureChanged, from Adopt, Detach, GameObject::Attach,
    //                      Destroy(Component) and EndFrame. Read by structureVersion()
    //                      (UIAnchor keeps its canvas by it). Also moves hierarchyVersion_.
    //   hierarchyVersion_  activeInHierarchy may have changed anywhere: HierarchyChanged,
    //                      from GameObject::SetActive and InstantiateInactive, and every
    //                      structure change. Guards updaters_.
    //   updatersVersion_   a behaviour's own WouldUpdate may have changed, with no active
    //                      flag involved: enabled changed (SetBehaviourEnabled), a Start
    //                      ran, ResumeUpdates, Register, Teardown and Unregister. Guards
    //                      updaters_.
    //
    // PauseUpdates and the empty Update (noUpdate_) move nothing: they only ever turn an
    // answer to no, and RunUpdates tests both flags at each behaviour's turn. A new flag
    // that WouldUpdate reads must move updatersVersion_ whenever it changes, unless it too
    // only ever turns an answer to no and RunUpdates tests it at the turn.
    std::uint64_t updatersVersion_ = 1;
    std::uint64_t hierarchyVersion_ = 1;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t transformStamps_ = 0; // the last stamp a transform's world map took

    // NOTE: the remembered searches. GetComponentsInChildren and GetActiveComponents keep
    // their answers by (root object, none for the whole world; type; inactive too) in
    // activeSearches_ or allSearches_, until ForgetSearches drops the ones a change can
    // reach. No version guards them, so every change to which components a search finds
    // must call ForgetSearches at the object it changes:
    //   - an active flag (SetActive), activeOnly: a search counting inactive objects too
    //     finds the same;
    //   - an object coming (Adopt, after it is linked) or going or moving (Detach, before
    //     it is unlinked, while its ancestors are still known);
    //   - one component coming (Attach), marked for destruction (Destroy), or freed (EndFrame).
    // Detach forgets every search rooted in the subtree, so no key outlives its root (whose
    // address a new object may take). Most changes are a food or a puff coming or going,
    // which leaves the searches for canvases, colliders or stations standing. Classes are
    // told apart by their type_info's address: hashing or comparing the name costs more,
    // and a class with two addresses is only remembered twice.
    struct ChildSearch {
        const GameObject* root;
        const std::type_info* type;
        bool includeInactive;
        bool operator==(const ChildSearch&) const = default;
    };
    struct ChildSearchHash {
        std::size_t operator()(const ChildSearch& k) const {
            return std::hash<const void*>()(k.root) ^ (std::hash<const void*>()(k.type) * 31u) ^
                   (k.includeInactive ? 0x9e3779b9u : 0u);
        }
    };
    struct ChildSearchAnswer {
        std::vector<void*> found;
        TypeMatchCache::Test isKind; // asks whether a component counts for this search
    };
    struct ChildSearches {
        std::unordered_map<ChildSearch, ChildSearchAnswer, ChildSearchHash> found;
    };
    mutable ChildSearches activeSearches_, allSearches_;
    // ForgetSearches' room, kept for its capacity (it never runs game code, so never nests).
    std::vector<const Component*> brought_;
    std::vector<const GameObject*> forgetStack_;
    bool inFrame_ = false;
    int hookDepth_ = 0;
    bool flushing_ = false;
};

} // namespace fs
