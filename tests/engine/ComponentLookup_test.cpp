// Component look-ups remember per pair of classes whether one is a kind of the other, and
// the world remembers its active components until something changes: these cases are the
// ones where a remembered answer could go stale.
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/SplitMix64.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace fs {
namespace {

// Round and Square share this base, so a search for Shape has to match both, while a search for
// Square must pass over a Round.
class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
// A second base beside Component: reached by dynamic_cast across the hierarchy.
class Named {
public:
    virtual ~Named() = default;
    // Read back through a Named pointer, to show that the pointer leads to the Named part of a
    // Badge and not to its Component part.
    int id = 7;
};
// Named is no Component, so getting from a Component pointer to a Named one takes the object's
// runtime type and shifts the address.
class Badge : public Component, public Named {};

class ComponentLookupTest : public testing::EngineFixture {};

TEST_F(ComponentLookupTest, KindsAreToldApartPerPairOfClassesAndAcrossBases) {
    GameObject& o = world().CreateObject("o");
    Round& round = o.AddComponent<Round>();
    Square& square = o.AddComponent<Square>();
    Badge& badge = o.AddComponent<Badge>();
    // Asked twice each, so the second answer comes from what was remembered.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Both round and square are Shapes; the one added first is the answer.
        EXPECT_EQ(o.GetComponent<Shape>(), &round);
        EXPECT_EQ(o.GetComponent<Square>(), &square);
        EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&round, &square}));
        // A miss is asked for twice as well: a remembered "no" must still give nullptr.
        EXPECT_EQ(o.GetComponent<BoxCollider2D>(), nullptr);
        Named* named = o.GetComponent<Named>();
        // The static_cast moves to the Named part of badge, so this compares the shifted address.
        // It is an ASSERT because the next line reads through the pointer.
        ASSERT_EQ(named, static_cast<Named*>(&badge));
        EXPECT_EQ(named->id, 7);
        EXPECT_EQ(o.GetComponents<Component>().size(), 3u);
    }
    // No tick runs in between: a destroyed component must drop out of the look-ups at once.
    world().Destroy(round);
    EXPECT_EQ(o.GetComponent<Shape>(), &square);
}

TEST_F(ComponentLookupTest, ActiveComponentsFollowActivationAddingAndDestroying) {
    GameObject& parent = world().CreateObject("parent");
    GameObject& child = world().CreateObject("child", &parent);
    Round& a = parent.AddComponent<Round>();
    Round& b = child.AddComponent<Round>();
    auto active = [&] {
        std::vector<Round*> out;
        world().GetActiveComponents(out);
        return out;
    };
    // Leaves out the second argument, so it also shows that inactive objects are skipped by
    // default.
    auto below = [](const GameObject& root) {
        std::vector<Round*> out;
        root.GetComponentsInChildren(out);
        return out;
    };
    EXPECT_EQ(active(), (std::vector<Round*>{&a, &b}));
    EXPECT_EQ(below(child), (std::vector<Round*>{&b}));
    parent.SetActive(false);
    EXPECT_TRUE(active().empty());
    EXPECT_TRUE(below(child).empty()); // switched off from above
    parent.SetActive(true);
    child.SetActive(false);
    EXPECT_EQ(active(), (std::vector<Round*>{&a}));
    child.SetActive(true);
    Round& c = child.AddComponent<Round>();
    EXPECT_EQ(active(), (std::vector<Round*>{&a, &b, &c}));
    world().Destroy(b);
    EXPECT_EQ(active(), (std::vector<Round*>{&a, &c}));
    GameObject& moved = world().CreateObject("moved");
    Round& d = moved.AddComponent<Round>();
    // The walk is now parent, child, moved, and an object's own components come before its
    // children's: hence a, c, d.
    moved.SetParent(&child);
    parent.SetParent(&moved); // refused: never under its own child
    EXPECT_EQ(active(), (std::vector<Round*>{&a, &c, &d}));
}

// The position is read after nearly every change, since only an answer already given can go stale.
// The first changes touch the parent alone, yet the child's place must follow: turning by 90
// degrees takes (1, 0) to (0, 1), and doubling the scale makes that (0, 2).
TEST_F(ComponentLookupTest, MovedAndTurnedTransformsAnswerWithTheirNewPlace) {
    GameObject& parent = world().CreateObject("parent");
    GameObject& child = world().CreateObject("child", &parent);
    child.transform.localPosition = {1, 0, 0};
    EXPECT_NEAR(child.transform.position().x, 1.0f, 1e-5f);
    parent.transform.localRotation = 90;
    EXPECT_NEAR(child.transform.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(child.transform.position().y, 1.0f, 1e-5f);
    parent.transform.localScale = {2, 2, 1};
    EXPECT_NEAR(child.transform.position().y, 2.0f, 1e-5f);
    parent.transform.localRotation = 0;
    // With the turn undone and the scale still 2, -1 lands at -2.
    child.transform.localPosition = {-1, 0, 0};
    EXPECT_NEAR(child.transform.position().x, -2.0f, 1e-5f);
}

// Runs the step it is given inside its Update, so changes also happen inside a frame.
class Driver : public Behaviour {
public:
    std::function<void()> step;
    void Update() override {
        if (step) step();
    }
};

// Every search asked the quick way and by walking the objects afresh.
class SearchChecker {
public:
    explicit SearchChecker(World& w) : world_(w) {}

    // An object counts as active only if it and every parent up to the root are switched on.
    static bool Counts(const GameObject& o) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (!p->activeSelf()) return false;
        return true;
    }
    // The plain reference search: own components in order, then each child in order, with a
    // dynamic_cast every time and nothing remembered. Unless inactive ones are wanted, a
    // switched-off object cuts off everything below it.
    template <class T> static void Walk(const GameObject& o, bool inactive, std::vector<T*>& out) {
        if (!inactive && !o.activeSelf()) return;
        for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
        for (std::size_t i = 0; i < o.childCount(); ++i)
            Walk(o.child(i), inactive, out);
    }
    template <class T> void Check(const GameObject& root, const std::string& where) {
        for (bool inactive : {false, true}) {
            std::vector<T*> quick, fresh;
            root.GetComponentsInChildren(quick, inactive);
            // Walk only looks downwards and would miss a switched-off parent above root, so Counts
            // looks upwards first. When inactive objects are wanted, neither matters.
            if (inactive || Counts(root)) Walk(root, inactive, fresh);
            // A failed ASSERT leaves only this function; the loop over the steps stops by asking
            // HasFatalFailure.
            ASSERT_EQ(quick, fresh) << where << " below " << root.name << " inactive " << inactive;
        }
    }
    void CheckAll(const std::vector<Ref<GameObject>>& objects, const std::string& where) {
        std::vector<Shape*> quick, fresh;
        world_.GetActiveComponents(quick);
        for (std::size_t i = 0; i < world_.rootCount(); ++i)
            Walk(world_.root(i), false, fresh);
        ASSERT_EQ(quick, fresh) << where << " in the whole world";
        // The list keeps its entries after their objects are destroyed; those give null here and
        // are passed over.
        for (const auto& r : objects)
            if (const GameObject* o = r.get()) {
                Check<Shape>(*o, where);
                Check<Round>(*o, where);
            }
    }

private:
    World& world_;
};

TEST_F(ComponentLookupTest, RememberedSearchesMatchFreshOnesThroughRandomChanges) {
    // The fixed seed repeats the same changes in each run, so a failing step can be reached again.
    SplitMix64 random(20261223);
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 3; ++i)
        objects.emplace_back(world().CreateObject("root" + std::to_string(i)));
    // Not put into objects, so no random change can destroy it or switch it off; the odd steps
    // need it to update.
    Driver& driver = world().CreateObject("driver").AddComponent<Driver>();
    SearchChecker checker(world());
    // Picks among the objects not yet being destroyed, or gives null when none is left, which the
    // changes below must allow for.
    auto any = [&]() -> GameObject* {
        std::vector<GameObject*> live;
        for (const auto& r : objects)
            if (GameObject* o = r.get(); o && !o->destroying()) live.push_back(o);
        return live.empty() ? nullptr : live[random.Below(live.size())];
    };
    int made = 0;
    auto change = [&](int step) {
        GameObject* o = any();
        // May be the same object as o or lie below it, so SetParent is also asked for rings.
        GameObject* other = any();
        switch (random.Below(8)) {
        case 0:
        case 1:
            objects.emplace_back(world().CreateObject("o" + std::to_string(++made), o));
            break;
        case 2:
            if (o) o->SetActive(!o->activeSelf());
            break;
        case 3:
            if (o) o->SetParent(random.Below(4) == 0 ? nullptr : other);
            break;
        case 4:
            if (o && random.Below(2) == 0)
                o->AddComponent<Round>();
            else if (o)
                o->AddComponent<Square>();
            break;
        case 5:
            if (o)
                if (Shape* s = o->GetComponent<Shape>()) world().Destroy(*s);
            break;
        case 6:
            // Destroying whole objects is held to every third step, about 1 in 24 changes against
            // 1 in 4 that create one, so the scene does not run empty early.
            if (o && step % 3 == 0) world().Destroy(*o);
            break;
        case 7: // a leaf, so the world stays small enough to be looked through piece by piece
            if (o && o->childCount() == 0) objects.emplace_back(world().Instantiate(*o, other));
            break;
        }
        // In an odd step this check runs in the middle of the frame, inside the driver's Update.
        checker.CheckAll(objects, "after step " + std::to_string(step));
    };
    // Even steps change the scene between frames, odd ones from within an Update and are checked
    // once more when the frame is over.
    for (int step = 0; step < 400 && !HasFatalFailure(); ++step) {
        if (step % 2 == 0) {
            change(step);
        } else {
            driver.step = [&, step] { change(step); };
            Tick(1);
            // The step refers to locals of this test, so it is dropped as soon as its frame is
            // done.
            driver.step = nullptr;
            checker.CheckAll(objects, "after the frame of step " + std::to_string(step));
        }
    }
}

} // namespace
} // namespace fs
