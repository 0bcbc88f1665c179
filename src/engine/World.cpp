/*
 * Owns the tree of scene objects and runs the parts of a tick over it: starts, updates in
 * registration order, delayed calls and routines, and the freeing of what was destroyed. Destroy
 * marks and queues; EndFrame runs the teardown hooks and then frees, at once if no frame or hook
 * is running. The updater list and the remembered child searches are caches, so code that changes
 * the tree must report it through StructureChanged, UpdatersChanged or ForgetSearches. The Run
 * methods set inFrame_, and EndFrame clears it and moves the clock on.
 */
#include "engine/World.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <map>

namespace fs {

// Returns a reference to the pointer, so callers can set it as well as read it. There is one per
// thread, null until a copy sets it.
detail::CloneRecorder*& detail::CloneRecorder::Active() {
    thread_local CloneRecorder* active = nullptr;
    return active;
}

World::World() {
    routines_.SetClock([this] { return RoutineScheduler::Clock{now(), currentFrame()}; });
}

// Members go in reverse order: routine frames (which may hold references into the
// scene) before the objects.
World::~World() = default;

void World::LogException(const char* what, const char* message) {
    Log::Write(std::string("Exception in ") + what + ": " + message);
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    Adopt(std::move(obj), parent);
    return ref;
}

// The object must already be in its parent's list or among the roots, since the lookup result is
// used as found. The caller receives ownership: dropping the returned pointer frees the whole
// subtree.
std::unique_ptr<GameObject> World::Detach(GameObject& obj) {
    ForgetSearches(obj, nullptr, false); // while its ancestors are still known
    auto& list = obj.parent_ ? obj.parent_->children_ : roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &obj; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    obj.parent_ = nullptr;
    StructureChanged();
    return owned;
}

void World::Adopt(std::unique_ptr<GameObject> obj, GameObject* parent) {
    obj->parent_ = parent;
    GameObject& ref = *obj;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    ref.SpreadActive(true);
    StructureChanged();
    // Comes after the parent link is set, because it climbs the ancestors to learn which searches
    // the new subtree falls into.
    ForgetSearches(ref, nullptr, false);
}

// Builds the copy apart from the tree: objects, components, references, registration, and at last
// Adopt, which links it to the parent. The root is returned switched off, so the caller can still
// place it before SetActive wakes it.
GameObject& World::InstantiateInactive(const GameObject& tmpl, GameObject* parent) {
    std::map<const Object*, Object*> map;
    detail::CloneRecorder recorder;
    detail::CloneRecorder* previous = detail::CloneRecorder::Active();

    // Objects first, components after, so that every reference target has its copy.
    std::function<std::unique_ptr<GameObject>(const GameObject&)> cloneObject =
        [&](const GameObject& src) {
            auto copy = std::make_unique<GameObject>(*this, src.name);
            map[&src] = copy.get();
            copy->tag = src.tag;
            copy->transform.localPosition = src.transform.localPosition;
            copy->transform.localRotation = src.transform.localRotation;
            copy->transform.localScale = src.transform.localScale;
            copy->activeSelf_ = src.activeSelf_;
            // A copy of an object that outlives scene loads does not inherit that; as a root it
            // goes with the next load.
            copy->keepOnLoad_ = false;
            for (const auto& child : src.children_) {
                if (child->destroying_) continue;
                auto c = cloneObject(*child);
                c->parent_ = copy.get();
                copy->children_.push_back(std::move(c));
            }
            return copy;
        };
    std::unique_ptr<GameObject> root = cloneObject(tmpl);
    root->activeSelf_ = false; // no hook runs until the copy is complete
    HierarchyChanged();

    std::function<void(const GameObject&)> cloneComponents = [&](const GameObject& src) {
        // map.at throws for an object without a copy, so this pass must skip the same destroying
        // children as the first.
        auto* dst = static_cast<GameObject*>(map.at(&src));
        for (const auto& c : src.components_) {
            if (c->destroying_ || !c->cloner_) continue;
            detail::CloneRecorder::Active() = &recorder;
            std::unique_ptr<Component> copy = c->cloner_(*c);
            // Put back after each component, so references made outside the cloner are not
            // recorded and a copy running inside another returns the recording to it.
            detail::CloneRecorder::Active() = previous;
            copy->cloner_ = c->cloner_;
            copy->owner_ = dst;
            map[c.get()] = copy.get();
            dst->components_.push_back(std::move(copy));
        }
        for (const auto& child : src.children_)
            if (!child->destroying_) cloneComponents(*child);
    };
    cloneComponents(tmpl);
    // References into the template are turned to the matching copies. A target outside the
    // template is not in the map, so that reference goes on pointing at the original.
    for (detail::RefBase* r : recorder.refs)
        if (auto it = map.find(r->Raw()); it != map.end()) r->Retarget(it->second);

    GameObject& ref = *root;
    std::vector<GameObject*> all;
    ref.CollectSubtree(all);
    for (GameObject* o : all)
        for (auto& c : o->components_) {
            NoteComponent(*c);
            if (Behaviour* b = c->AsBehaviour()) Register(*b);
        }
    Adopt(std::move(root), parent);
    return ref;
}

GameObject& World::Instantiate(const GameObject& tmpl, GameObject* parent) {
    GameObject& copy = InstantiateInactive(tmpl, parent);
    // Switched on whatever the template's own flag says, so a template may be kept inactive.
    copy.SetActive(true);
    return copy;
}

GameObject& World::Instantiate(const GameObject& tmpl, Vector3 position, float rotation,
                               GameObject* parent) {
    // Placed before it wakes, so Awake and OnEnable see the final position.
    GameObject& copy = InstantiateInactive(tmpl, parent);
    copy.transform.SetPosition(position);
    const float parentRotation = parent ? parent->transform.rotation() : 0.0f;
    // The rotation asked for is the world's, so the parent's share comes off: 90 under a parent at
    // 30 is stored as 60.
    copy.transform.localRotation = rotation - parentRotation;
    copy.SetActive(true);
    return copy;
}

// Asking twice is harmless, as the flag ends the second call. Outside a frame and its hooks the
// object may already be freed when this returns, so the reference must not be used afterwards.
void World::Destroy(GameObject& obj) {
    if (obj.destroying_) return;
    obj.destroying_ = true;
    destroyQueue_.emplace_back(obj);
    FlushIfIdle();
}

void World::Destroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    StructureChanged();
    ForgetSearches(c.gameObject(), &c, false);
    componentDestroyQueue_.emplace_back(c);
    FlushIfIdle();
}

void World::NoteComponent(Component& c) {
    if (Camera* cam = c.AsCamera()) cameras_.emplace_back(cam);
    if (BoxCollider2D* box = c.AsBoxCollider2D()) {
        // Gone ones are skipped by the query and dropped whenever the list has doubled,
        // rather than looked for at the end of every frame.
        if (colliders_.size() >= 2 * collidersKept_ + 64) {
            std::erase_if(colliders_, [](const Ref<BoxCollider2D>& r) { return !r; });
            // With 100 left, the next sweep waits for 2 * 100 + 64 = 264 entries, which spreads
            // its cost over many additions.
            collidersKept_ = colliders_.size();
        }
        colliders_.emplace_back(box);
    }
}

void World::Register(Behaviour& b) {
    b.registered_ = true;
    // This number fixes the behaviour's place among the updates, however late it starts.
    b.order_ = nextOrder_++;
    behaviours_.push_back(&b);
    UpdatersChanged();
}

// The two flags keep a behaviour switched off and on before its Start from being queued twice.
void World::QueueStart(Behaviour& b) {
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    pendingStarts_.emplace_back(b);
}

void World::FlushIfIdle() {
    // Outside a frame a destroy takes effect at once, but never under a running hook:
    // the object whose Awake destroyed itself is still on the stack.
    if (!inFrame_ && hookDepth_ == 0 && !flushing_) {
        // A teardown hook may destroy more. With the flag set that is queued, and the loop in
        // EndFrame takes it in a later round instead of being entered again.
        flushing_ = true;
        EndFrame();
        flushing_ = false;
    }
}

World::HookScope::HookScope(World& w) : world(w) {
    ++world.hookDepth_;
}

World::HookScope::~HookScope() {
    // Hooks nest, and what they destroy waits until the outermost one has returned.
    if (--world.hookDepth_ == 0) world.FlushIfIdle();
}

// Brings a behaviour's hooks in line with its present state. Awake runs once, when the object is
// first active, even if the behaviour itself is disabled; OnEnable and OnDisable then alternate,
// with notifiedEnabled_ remembering which came last.
void World::Refresh(Behaviour& b) {
    HookScope scope(*this);
    GameObject& go = b.gameObject();
    const bool objectActive = go.activeInHierarchy();
    if (objectActive && !b.awoken_) {
        b.awoken_ = true;
        Guard("Awake", [&] { b.Awake(); });
    }
    // The object is asked again because Awake may have switched it off.
    const bool want = b.enabled_ && go.activeInHierarchy();
    if (want && !b.notifiedEnabled_) {
        // Set before the hook, so a Refresh caused by OnEnable itself does not announce it again.
        b.notifiedEnabled_ = true;
        QueueStart(b);
        Guard("OnEnable", [&] { b.OnEnable(); });
    } else if (!want && b.notifiedEnabled_) {
        b.notifiedEnabled_ = false;
        // Routines belong to the object: they stop when it is deactivated,
        // not when the behaviour alone is switched off.
        if (!go.activeInHierarchy()) routines_.StopAll(b);
        Guard("OnDisable", [&] { b.OnDisable(); });
    }
}

// Gives the current time when a start or a scene load is waiting, otherwise the earliest routine
// or delayed call, and no value when nothing is timed.
std::optional<double> World::NextTimedWake() const {
    if (!pendingStarts_.empty() || pendingScene_ >= 0) return time_;
    std::optional<double> first = routines_.NextTimedWake();
    for (const DelayedCall& call : delayed_)
        if (!first || call.due < *first) first = call.due;
    return first;
}

void World::AddDelayed(const Behaviour& b, double seconds, std::function<void()> fn) {
    // The life token lets RunTimers see whether the owner still exists, and the sequence number
    // keeps calls due at the same time in the order they were added.
    delayed_.push_back({&b, b.lifeToken(), now() + seconds, delayedSeq_++, std::move(fn)});
}

void World::CancelDelayed(const Behaviour& b) {
    std::erase_if(delayed_, [&](const DelayedCall& c) { return c.owner == &b; });
}

// Goes depth first in child order and returns the first match. Without includeInactive, an object
// that is switched off hides everything below it.
GameObject* World::Find(const std::string& name, bool includeInactive) const {
    std::function<GameObject*(GameObject&)> visit = [&](GameObject& o) -> GameObject* {
        if (!includeInactive && !o.activeSelf_) return nullptr;
        if (o.name == name && !o.destroying_) return &o;
        for (auto& c : o.children_)
            if (GameObject* f = visit(*c)) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if (GameObject* f = visit(*r)) return f;
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachActive([&](GameObject& o) {
        if (o.tag == tag && !o.destroying_) out.push_back(&o);
    });
    return out;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Null means the search has not been remembered; a pointer to an empty list means it was made and
// found nothing. The pointer holds only until the entry is forgotten or replaced.
const std::vector<void*>* World::Remembered(const GameObject* root, const std::type_info& type,
                                            bool includeInactive) const {
    const ChildSearches& searches = includeInactive ? allSearches_ : activeSearches_;
    auto it = searches.found.find({root, &type, includeInactive});
    return it == searches.found.end() ? nullptr : &it->second.found;
}

// The test is stored beside the result so that ForgetSearches can later ask whether some component
// would have matched this type.
void World::Remember(const GameObject* root, const std::type_info& type, bool includeInactive,
                     std::vector<void*> found, TypeMatchCache::Test test) const {
    ChildSearches& searches = includeInactive ? allSearches_ : activeSearches_;
    searches.found[{root, &type, includeInactive}] = {std::move(found), test};
}

namespace {
// a is b or lies below it.
bool Within(const GameObject& a, const GameObject& b) {
    for (const GameObject* o = &a; o; o = o->parent())
        if (o == &b) return true;
    return false;
}
} // namespace

// Drops the searches whose answer may change with obj, or with the one component in only: those
// starting at or below obj, and those reaching it from above for a type it brings. A null root
// counts as reaching everything. With activeOnly, searches that include inactive objects are kept.
// Call it while obj is linked to its ancestors.
void World::ForgetSearches(const GameObject& obj, const Component* only, bool activeOnly) {
    if (activeSearches_.found.empty() && (activeOnly || allSearches_.found.empty())) return;
    // A big subtree costs more to look through than to search again: everything goes.
    constexpr std::size_t kMostComponents = 128;
    // The two work lists are members, so their memory is reused from call to call.
    std::vector<const Component*>& brought = brought_;
    brought.clear();
    if (only) {
        brought.push_back(only);
    } else {
        std::vector<const GameObject*>& stack = forgetStack_;
        stack.assign(1, &obj);
        while (!stack.empty() && brought.size() <= kMostComponents) {
            const GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& c : o->components_)
                brought.push_back(c.get());
            for (const auto& ch : o->children_)
                stack.push_back(ch.get());
        }
        if (!stack.empty() || brought.size() > kMostComponents) {
            activeSearches_.found.clear();
            if (!activeOnly) allSearches_.found.clear();
            return;
        }
    }
    auto reached = [&](const auto& entry) {
        const ChildSearch& k = entry.first;
        if (k.root && Within(*k.root, obj)) return true;   // the search starts at or below obj
        if (k.root && !Within(obj, *k.root)) return false; // obj is outside the search
        for (const Component* c : brought)
            if (kinds_.Matches(typeid(*c), *k.type, *c, entry.second.isKind)) return true;
        return false;
    };
    std::erase_if(activeSearches_.found, reached);
    if (!activeOnly) std::erase_if(allSearches_.found, reached);
}

void World::RegisterScene(int index, SceneBuilder builder) {
    scenes_[index] = std::move(builder);
}

void World::LoadScene(int index) {
    // A second request before the load replaces the first. Negative numbers mean that no scene is
    // waiting.
    pendingScene_ = index;
    FlushIfIdle();
}

void World::RunStarts() {
    inFrame_ = true;
    // Objects made inside a Start are started in the same pass.
    for (int round = 0; round < 1000 && !pendingStarts_.empty(); ++round) {
        std::vector<Ref<Behaviour>> batch;
        // Swapped out because a Start may queue more while the batch is walked; those wait for the
        // next round. The limit of 1000 rounds keeps Starts that go on making objects from holding
        // the frame forever.
        batch.swap(pendingStarts_);
        for (auto& r : batch) {
            Behaviour* b = r.get();
            if (!b) continue;
            // Cleared before the checks, so a behaviour that is inactive now can be queued again
            // when it is next enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            // Keeps candidates_ sorted by order_: with 3, 7 and 9 present, a late 5 goes in before
            // 7. RunUpdates searches the list on that basis.
            candidates_.insert(std::upper_bound(candidates_.begin(), candidates_.end(), b,
                                                [](const Behaviour* x, const Behaviour* y) {
                                                    return x->order_ < y->order_;
                                                }),
                               b);
            UpdatersChanged();
            Guard("Start", [&] { b->Start(); });
        }
    }
}

bool World::WouldUpdate(const Behaviour& b) {
    return !b.noUpdate_ && !b.updatesPaused_ && b.registered_ && b.started_ &&
           b.isActiveAndEnabled();
}

void World::PickUpdaters() {
    // noUpdate_ takes a behaviour out of the candidates for good, while a paused or disabled one
    // stays there and is left out of updaters_.
    std::erase_if(candidates_, [](const Behaviour* b) { return b->noUpdate_ || !b->registered_; });
    updaters_.clear();
    for (Behaviour* b : candidates_)
        if (WouldUpdate(*b)) updaters_.push_back(b);
    pickedAtHierarchy_ = hierarchyVersion_;
    pickedAtUpdaters_ = updatersVersion_;
}

void World::RunUpdates() {
    inFrame_ = true;
    // How the lists and versions fit together: the NOTEs in World.h.
    if (pickedAtHierarchy_ != hierarchyVersion_ || pickedAtUpdaters_ != updatersVersion_)
        PickUpdaters();
    updating_.assign(updaters_.begin(), updaters_.end());
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        if (b->noUpdate_ || b->updatesPaused_) continue; // the two flags that move no version
        Guard("Update", [b] { b->Update(); });
        // While both versions stand still, the picked list is right and nobody needs to be asked
        // again.
        if (pickedAtHierarchy_ == hierarchyVersion_ && pickedAtUpdaters_ == updatersVersion_)
            continue;
        // A version moved: the rest of the frame asks every candidate after this one.
        auto from = std::upper_bound(
            candidates_.begin(), candidates_.end(), b->order_,
            [](std::uint64_t order, const Behaviour* x) { return order < x->order_; });
        // If the third of five behaviours disables the fourth, this pass begins at the fourth,
        // skips it and updates the fifth. A later one just enabled gets its update in the same
        // frame.
        for (auto j = static_cast<std::size_t>(from - candidates_.begin()); j < candidates_.size();
             ++j)
            if (Behaviour* rest = candidates_[j]; WouldUpdate(*rest))
                Guard("Update", [rest] { rest->Update(); });
        // The pass above has covered everyone after b, so going on with the old list would update
        // them twice.
        break;
    }
}

void World::RunTimers() {
    inFrame_ = true;
    std::vector<DelayedCall> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        // The small margin absorbs rounding: a call due at 0.30000000000000004 runs on the tick at
        // 0.3, not one later.
        if (time_ + 1e-9 >= it->due) {
            // Due calls are moved out before any runs, so a call may add or cancel others without
            // disturbing this walk.
            due.push_back(std::move(*it));
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    for (auto& call : due)
        if (call.life->object) Guard("delayed call", call.fn);
    routines_.Tick();
}

void World::Teardown(Behaviour& b) {
    if (b.notifiedEnabled_) {
        b.notifiedEnabled_ = false;
        routines_.StopAll(b);
        Guard("OnDisable", [&] { b.OnDisable(); });
    }
    // Needed again for a behaviour that was disabled earlier but kept its routines, and for
    // routines that OnDisable started.
    routines_.StopAll(b);
    CancelDelayed(b);
    // OnDestroy is paired with Awake: an object that was never active gets neither.
    if (b.awoken_) Guard("OnDestroy", [&] { b.OnDestroy(); });
    // EndFrame drops raw pointers by this flag, so it must be cleared before the memory goes.
    b.registered_ = false;
    UpdatersChanged();
}

void World::Unregister(GameObject& obj) {
    std::vector<GameObject*> all;
    obj.CollectSubtree(all);
    for (GameObject* o : all)
        for (auto& c : o->components_)
            if (Behaviour* b = c->AsBehaviour()) b->registered_ = false;
    UpdatersChanged();
}

void World::EndFrame() {
    // Hooks run while destroying may destroy more; those go in the same frame.
    for (int round = 0; round < 1000; ++round) {
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            if (Behaviour* b = c->AsBehaviour()) Teardown(*b);
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& r : objs) {
            GameObject* o = r.get();
            if (!o) continue;
            std::vector<GameObject*> all;
            o->CollectSubtree(all);
            // Gathered before any hook runs, because a hook may add components or children and so
            // change the lists being walked.
            std::vector<Behaviour*> bs;
            for (GameObject* x : all)
                for (auto& c : x->components_)
                    if (Behaviour* b = c->AsBehaviour()) bs.push_back(b);
            for (Behaviour* b : bs)
                Teardown(*b);
        }
        // Nothing is freed until every hook of this round has run.
        std::erase_if(behaviours_, [](Behaviour* b) { return !b->registered_; });
        std::erase_if(candidates_, [](Behaviour* b) { return !b->registered_; });
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            // Destroy forgot these searches already, but one made since then may have found the
            // component again.
            ForgetSearches(*c->owner_, c, false);
            auto& list = c->owner_->components_;
            std::erase_if(list, [&](const auto& p) { return p.get() == c; });
            StructureChanged();
        }
        for (auto& r : objs)
            if (GameObject* o = r.get()) Unregister(*o); // also what a hook made under it
        // Behaviours that hooks added under a doomed object went unregistered just now; their
        // pointers must leave both lists before Detach frees them.
        std::erase_if(behaviours_, [](Behaviour* b) { return !b->registered_; });
        std::erase_if(candidates_, [](Behaviour* b) { return !b->registered_; });
        // Where parent and child are both queued, freeing the parent takes the child along, and
        // the child's reference then reads null.
        for (auto& r : objs)
            if (GameObject* o = r.get()) Detach(*o); // the returned owner frees the subtree
    }
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before the load, so the EndFrame inside DoLoadScene does not load again and the
        // builder may ask for another scene.
        pendingScene_ = -1;
        DoLoadScene(index);
    }
    // A flush outside a frame leaves the clock alone. The time is worked out from the frame count,
    // so rounding errors do not add up.
    if (inFrame_) {
        inFrame_ = false;
        ++frame_;
        time_ = static_cast<double>(frame_) * kTickSeconds;
    }
}

void World::DoLoadScene(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        Log::Write("Scene " + std::to_string(index) + " is not registered");
        return;
    }
    const bool wasInFrame = inFrame_;
    // Makes Destroy queue without freeing, since freeing at once would change roots_ under this
    // loop.
    inFrame_ = true;
    for (auto& r : roots_)
        if (!r->keepOnLoad_) Destroy(*r);
    // Off during the inner EndFrame so that it does not advance the clock; the old value comes
    // back afterwards, and the outer EndFrame counts the frame once.
    inFrame_ = false;
    EndFrame();
    inFrame_ = wasInFrame;
    activeScene_ = index;
    // Holds back whatever the builder destroys until the builder has returned.
    HookScope scope(*this);
    Guard("scene builder", [&] { it->second(*this); });
}

} // namespace fs
