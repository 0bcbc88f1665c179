/*
 * Checks the order in which behaviours get their hooks, and what happens to objects made,
 * switched, moved or destroyed while hooks run. A recorder component writes its label and the
 * hook's name to a journal and may then run an action, so that a test can change the world from
 * inside a hook and compare the journal afterwards. Many orders are rows of one parameterized
 * test; child lists, active state, references, exceptions and presses have tests of their own.
 * Within a Tick, pending starts come before updates, and objects destroyed during the frame are
 * freed at its end.
 */
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace fs {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives as "name.Hook"; optional actions run inside hooks.
class Recorder : public Behaviour {
public:
    // May be null: hooks are then not written down, but their actions still run.
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }
    void OnPointerDown() override { Note("Down", nullptr); }
    void OnPointerDrag() override { Note("Drag", nullptr); }
    void OnPointerUp() override { Note("Up", nullptr); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& action) {
        // Written before the action runs, so hooks set off by the action come later in the
        // journal. A Start that makes b gives "a.Start", "b.Awake", "b.OnEnable".
        if (journal) journal->push_back(label + "." + hook);
        if (action) action(*this);
    }
};

class LifecycleTest : public testing::EngineFixture {
public:
    // An object with a Recorder; inactive objects get their settings before waking.
    Recorder& Make(const std::string& label, GameObject* parent = nullptr, bool active = true) {
        GameObject& o = world().CreateObject(label, parent);
        // Off while the recorder is filled in, so that Awake and OnEnable find the journal and
        // label set. With active false the object stays off, and the test can add actions before
        // waking it.
        o.SetActive(false);
        Recorder& r = o.AddComponent<Recorder>();
        r.journal = &journal;
        r.label = label;
        if (active) o.SetActive(true);
        return r;
    }
    Journal journal;
};

// One row: run drives the world, and the journal must then equal expected entry for entry. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct LifecycleCase {
    const char* name;
    std::function<void(LifecycleTest&, Journal&)> run;
    Journal expected;
};

class LifecycleOrder : public LifecycleTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInTheExpectedOrder) {
    GetParam().run(*this, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"CreateAndRunTwoFrames",
                      [](LifecycleTest& test, Journal&) {
                          // Awake and OnEnable run at once, outside any frame; Start waits for the
                          // first tick and runs once over the two.
                          test.Make("a");
                          test.Tick(2);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}},
        LifecycleCase{"AwakeAndOnEnableRunInsideActivation",
                      [](LifecycleTest& test, Journal& j) {
                          Recorder& r = test.Make("a", nullptr, false);
                          j.push_back("before");
                          // No tick takes place in this case, so the hooks between the markers can
                          // only come from SetActive itself, before it returns.
                          r.gameObject().SetActive(true);
                          j.push_back("after");
                          r.gameObject().SetActive(false);
                          j.push_back("deactivated");
                      },
                      {"before", "a.Awake", "a.OnEnable", "after", "a.OnDisable", "deactivated"}},
        LifecycleCase{"ParentBeforeChildren",
                      [](LifecycleTest& test, Journal&) {
                          Recorder& p = test.Make("p", nullptr, false);
                          // The child is switched on but its parent is not, so it stays asleep.
                          // Activating the parent then runs both of the parent's hooks before the
                          // child's Awake.
                          test.Make("c", &p.gameObject());
                          p.gameObject().SetActive(true);
                      },
                      {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
        LifecycleCase{"ObjectMadeInUpdateStartsNextFrame",
                      [](LifecycleTest& test, Journal&) {
                          Recorder& a = test.Make("a");
                          bool made = false;
                          // The flag is captured by value in a mutable lambda, so the stored
                          // action keeps its own copy from one call to the next and makes b just
                          // once.
                          a.onUpdate = [&test, made](Recorder&) mutable {
                              if (made) return;
                              made = true;
                              // b wakes inside a's Update, when this frame's starts are over. Its
                              // Start therefore comes in the second tick, ahead of a's second
                              // Update.
                              test.Make("b");
                          };
                          test.Tick(2);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                       "b.Start", "a.Update", "b.Update"}},
        LifecycleCase{"ObjectMadeInStartStartsInTheSamePass",
                      [](LifecycleTest& test, Journal&) {
                          Recorder& a = test.Make("a");
                          // The start pass also takes in behaviours added while it runs, so b is
                          // started and updated within this one tick.
                          a.onStart = [&test](Recorder&) { test.Make("b"); };
                          test.Tick(1);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start",
                       "a.Update", "b.Update"}},
        LifecycleCase{"DeactivatedInsideAwakeNeverEnables",
                      [](LifecycleTest& test, Journal&) {
                          Recorder& a = test.Make("a", nullptr, false);
                          // The active state is looked at again after Awake, so OnEnable is
                          // skipped. As it was never enabled, there is no OnDisable either, and
                          // the tick brings no Start.
                          a.onAwake = [](Recorder& r) { r.gameObject().SetActive(false); };
                          a.gameObject().SetActive(true);
                          test.Tick(1);
                      },
                      {"a.Awake"}},
        LifecycleCase{
            "DeactivatedBeforeStartStartsWhenBack",
            [](LifecycleTest& test, Journal&) {
                Recorder& a = test.Make("a");
                // Switched off before any tick, so Start is still owed. The first tick passes the
                // object by; the second starts it, after a second OnEnable but without a second
                // Awake.
                a.gameObject().SetActive(false);
                test.Tick(1);
                a.gameObject().SetActive(true);
                test.Tick(1);
            },
            {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}},
        LifecycleCase{"DestroyedInUpdateRunsOnToTheEndOfTheFrame",
                      [](LifecycleTest& test, Journal& j) {
                          Recorder& a = test.Make("a");
                          Recorder& b = test.Make("b");
                          a.onUpdate = [&test, &b](Recorder&) {
                              // Destroy inside a frame only marks the object: b still gets its
                              // Update after a's, and OnDisable and OnDestroy follow once the
                              // updates are done.
                              test.world().Destroy(b.gameObject());
                          };
                          // The plain reference b is dead after the tick; the Ref can still be
                          // asked.
                          Ref<Recorder> bRef = b;
                          test.Tick(1);
                          j.push_back(bRef ? "b alive" : "b gone");
                          // The action refers to b, which is now freed, so it must not run again.
                          a.onUpdate = nullptr;
                      },
                      {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                       "a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "b gone"}},
        LifecycleCase{
            "DestroyedTwiceIsHarmless",
            [](LifecycleTest& test, Journal&) {
                Recorder& a = test.Make("a");
                a.onStart = [&test](Recorder& r) {
                    test.world().Destroy(r.gameObject());
                    // The second call adds nothing: OnDisable and OnDestroy appear once each. The
                    // Update of the same frame still runs although Destroy came in Start.
                    test.world().Destroy(r.gameObject());
                };
                test.Tick(2);
            },
            {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}},
        LifecycleCase{"DestroysItselfInAwakeOutsideAFrame",
                      [](LifecycleTest& test, Journal& j) {
                          Recorder& a = test.Make("a", nullptr, false);
                          a.onAwake = [&test](Recorder& r) {
                              // Unlike switching off in Awake, destroying there does not hold back
                              // OnEnable; OnDisable and OnDestroy then follow in their usual
                              // order.
                              test.world().Destroy(r.gameObject());
                          };
                          // Taken before activation, since a itself no longer exists when
                          // SetActive returns.
                          Ref<Recorder> ref = a;
                          a.gameObject().SetActive(true); // freed only once Awake returned
                          j.push_back(ref ? "alive" : "gone");
                      },
                      {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy", "gone"}},
        LifecycleCase{"NeverAwakeMeansNoOnDestroy",
                      [](LifecycleTest& test, Journal&) {
                          Recorder& a = test.Make("a", nullptr, false);
                          // OnDestroy pairs with Awake: an object that never woke goes without any
                          // hook.
                          test.world().Destroy(a.gameObject());
                      },
                      {}},
        LifecycleCase{"DisabledBehaviourSkipsUpdateButKeepsAwake",
                      [](LifecycleTest& test, Journal&) {
                          Recorder& a = test.Make("a");
                          test.Tick(1);
                          // Disabling the behaviour leaves its object active. Coming back brings
                          // OnEnable again, but neither Awake nor Start is repeated.
                          a.SetBehaviourEnabled(false);
                          test.Tick(1);
                          a.SetBehaviourEnabled(true);
                          test.Tick(1);
                      },
                      {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable",
                       "a.Update"}},
        LifecycleCase{"SwitchedOnByAnEarlierUpdateUpdatesInTheSameFrame",
                      [](LifecycleTest& test, Journal& j) {
                          Recorder& a = test.Make("a");
                          Recorder& b = test.Make("b");
                          Recorder& c = test.Make("c");
                          // Disabled before the first tick, so c has been awake and enabled but
                          // never started. b, in contrast, gets its Start in that tick.
                          c.SetBehaviourEnabled(false);
                          test.Tick(1);
                          b.gameObject().SetActive(false);
                          test.Tick(2); // the frames without b are the remembered ones
                          j.clear();
                          a.onUpdate = [&b, &c, done = false](Recorder&) mutable {
                              if (done) return;
                              done = true;
                              // b has started before and its turn comes after a's, so it updates
                              // in this very frame. c still needs its Start, which waits for the
                              // next frame's start pass, and its first Update follows there.
                              b.gameObject().SetActive(true);
                              c.SetBehaviourEnabled(true);
                          };
                          test.Tick(2);
                      },
                      {"a.Update", "b.OnEnable", "c.OnEnable", "b.Update", "c.Start", "a.Update",
                       "b.Update", "c.Update"}},
        LifecycleCase{"SwitchedOffByAnEarlierUpdateMissesTheFrameAtOnce",
                      [](LifecycleTest& test, Journal& j) {
                          Recorder& a = test.Make("a");
                          Recorder& parent = test.Make("p");
                          test.Make("c", &parent.gameObject());
                          Recorder& d = test.Make("d");
                          test.Tick(2);
                          j.clear();
                          a.onUpdate = [&parent, &d](Recorder&) {
                              // Switching the parent off disables its child as well, parent first.
                              // All three come after a in the update order, and none of them gets
                              // an Update this frame.
                              parent.gameObject().SetActive(false);
                              d.SetBehaviourEnabled(false);
                          };
                          test.Tick(1);
                      },
                      {"a.Update", "p.OnDisable", "c.OnDisable", "d.OnDisable"}},
        LifecycleCase{"SwitchedOnByALaterUpdateWaitsForTheNextFrame",
                      [](LifecycleTest& test, Journal& j) {
                          // a is made first and so updates before b. When b switches it back on,
                          // a's turn in that frame is over; in the next frame it is in front of b
                          // again, not behind it.
                          Recorder& a = test.Make("a");
                          Recorder& b = test.Make("b");
                          test.Tick(1);
                          a.gameObject().SetActive(false);
                          test.Tick(2);
                          j.clear();
                          b.onUpdate = [&a, done = false](Recorder&) mutable {
                              if (done) return;
                              done = true;
                              a.gameObject().SetActive(true);
                          };
                          test.Tick(2);
                      },
                      {"b.Update", "a.OnEnable", "a.Update", "b.Update"}},
        LifecycleCase{"MadeAndDestroyedAmongRememberedFramesKeepTheOrder",
                      [](LifecycleTest& test, Journal& j) {
                          Recorder& a = test.Make("a");
                          Recorder& b = test.Make("b");
                          test.Tick(2);
                          j.clear();
                          a.onUpdate = [&test, &b, frame = 0](Recorder&) mutable {
                              // Frame 1 destroys b, which still updates and goes at the end. Frame
                              // 2 makes n, which only wakes. Frame 3 starts n and updates it after
                              // a.
                              if (++frame == 1) test.world().Destroy(b.gameObject());
                              if (frame == 2) test.Make("n");
                          };
                          test.Tick(3);
                      },
                      {"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "a.Update", "n.Awake",
                       "n.OnEnable", "n.Start", "a.Update", "n.Update"}}),

    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LifecycleTest, ChildrenReplacedTwiceInOneFrameLeaveOnlyTheLastSet) {
    GameObject& holder = world().CreateObject("holder");
    Recorder& driver = Make("driver");
    auto replaceChildren = [&](const std::string& tag) {
        // Destroyed children stay in the list until the frame ends, so the count does not shrink
        // under this loop and no child is skipped.
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            world().Destroy(holder.child(i));
        for (int i = 0; i < 3; ++i)
            world().CreateObject(tag + std::to_string(i), &holder);
    };
    driver.onUpdate = [&](Recorder&) {
        replaceChildren("first");
        replaceChildren("second");
        // By now the holder has 6 children, 3 of them destroyed for the second time. This call
        // brings it to 9, and the end of the frame leaves the last 3.
        replaceChildren("third");
        driver.onUpdate = nullptr;
    };
    Tick(1);
    ASSERT_EQ(holder.childCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(holder.child(i).name, "third" + std::to_string(i));
}

// The kept activeInHierarchy must follow every active flag and every move up the chain,
// also from inside a hook and on a copy of an inactive template.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsFlagsAndParentsAllTheWayDown) {
    GameObject& top = world().CreateObject("top");
    GameObject& mid = world().CreateObject("mid", &top);
    GameObject& leaf = world().CreateObject("leaf", &mid);
    GameObject& away = world().CreateObject("away");
    away.SetActive(false);
    auto expect = [&](bool t, bool m, bool l, const char* when) {
        EXPECT_EQ(top.activeInHierarchy(), t) << when;
        EXPECT_EQ(mid.activeInHierarchy(), m) << when;
        EXPECT_EQ(leaf.activeInHierarchy(), l) << when;
    };
    expect(true, true, true, "made");
    top.SetActive(false);
    expect(false, false, false, "top off");
    // Changes only the middle's own flag, as it is inactive already through the top. That flag
    // must still hold it back when the top returns.
    mid.SetActive(false);
    top.SetActive(true);
    expect(true, false, false, "top on, middle still off");
    mid.SetActive(true);
    expect(true, true, true, "middle on");
    // Both flags below stay on; the new parent alone makes the middle and the leaf inactive.
    mid.SetParent(&away);
    expect(true, false, false, "middle under an inactive parent");
    // The leaf's own flag was never off, so an active parent is enough to bring it back.
    leaf.SetParent(&top);
    EXPECT_TRUE(leaf.activeInHierarchy()) << "the leaf moved out";
    EXPECT_FALSE(mid.activeInHierarchy());

    // A hook that switches another object off while the first goes on.
    Recorder& r = Make("r");
    r.onEnable = [&](Recorder&) { top.SetActive(false); };
    // Make has already enabled r, before the action was set, so it takes another round of off and
    // on to run it.
    r.gameObject().SetActive(false);
    r.gameObject().SetActive(true);
    // The leaf is now directly under the top, so it must follow a change made while r's activation
    // is still under way.
    EXPECT_FALSE(leaf.activeInHierarchy()) << "switched off inside OnEnable";

    GameObject& tmpl = world().CreateObject("tmpl");
    world().CreateObject("inner", &tmpl);
    tmpl.SetActive(false);
    GameObject& copy = world().Instantiate(tmpl);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_TRUE(copy.child(0).activeInHierarchy()) << "the copy is active all the way down";
    EXPECT_FALSE(tmpl.child(0).activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyedObjectStaysAChildUntilTheEndOfTheFrame) {
    GameObject& parent = world().CreateObject("parent");
    GameObject& child = world().CreateObject("child", &parent);
    Ref<GameObject> ref = child;
    Recorder& driver = Make("driver");
    // A value the count cannot have here, so that an action that never ran would not pass.
    std::size_t seen = 99;
    driver.onUpdate = [&](Recorder&) {
        world().Destroy(child);
        // Read straight after Destroy: the child still counts as 1 and leaves the list at the end
        // of the tick.
        seen = parent.childCount();
        driver.onUpdate = nullptr;
    };
    Tick(1);
    EXPECT_EQ(seen, 1u);
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(LifecycleTest, ReferencesAnswerGoneAfterDestroyAndNeverDangle) {
    Recorder& a = Make("a");
    GameObject& child = world().CreateObject("child", &a.gameObject());
    Ref<GameObject> obj = a.gameObject();
    Ref<Recorder> comp = a;
    Ref<GameObject> childRef = child;
    // A copied reference must learn of the object's end just as the first one does.
    Ref<GameObject> copy = obj;
    // Outside a frame this frees the object at once, with its component and its child. The plain
    // references a and child must not be used after it.
    world().Destroy(a.gameObject());
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(copy);
    EXPECT_EQ(comp.get(), nullptr);
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndOthersStillRun) {
    LogCapture log;
    Recorder& a = Make("a");
    Make("b");
    a.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Tick(2);
    // Two entries for two ticks: a throwing behaviour is not switched off but called again in the
    // next frame. It was made before b, so each exception comes ahead of b's Update.
    EXPECT_EQ(log.Count("Exception in Update: boom"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 2);
}

// Turns its collider off when pressed, as a food does so that the drop can see under it.
class HidesOnPress : public Recorder {
public:
    void OnPointerDown() override {
        // The base class writes the "Down" entry; without this call the press would be missing
        // from the journal.
        Recorder::OnPointerDown();
        gameObject().GetComponent<BoxCollider2D>()->enabled = false;
    }
};

TEST_F(LifecycleTest, PressedObjectKeepsItsDragAndReleaseAfterSwitchingItsColliderOff) {
    AddCamera();
    GameObject& o = world().CreateObject("food");
    o.AddComponent<BoxCollider2D>().size = {1, 1};
    // The object is already active, so a hook that runs before the next two lines finds no
    // journal, which Note allows.
    auto& r = o.AddComponent<HidesOnPress>();
    r.journal = &journal;
    r.label = "food";
    Tick(1);
    journal.clear();
    headless->PressWorld({0, 0});
    Tick(1);
    // Well outside the 1 by 1 collider, which is off by now as well. Drag and release arrive all
    // the same, because they go to the object that took the press and are not looked up anew.
    headless->MoveWorld({2, 1});
    Tick(1);
    headless->Release();
    Tick(1);
    EXPECT_FALSE(o.GetComponent<BoxCollider2D>()->enabled);
    // Each tick also writes an Update, so only the other entries are compared.
    const Journal pointer = [&] {
        Journal p;
        for (auto& e : journal)
            if (e != "food.Update") p.push_back(e);
        return p;
    }();
    EXPECT_EQ(pointer, (Journal{"food.Down", "food.Drag", "food.Up"}));
}

TEST_F(LifecycleTest, ObjectMadeInOneFrameCanBePressedInTheNext) {
    AddCamera();
    Recorder& maker = Make("maker");
    maker.onUpdate = [&](Recorder&) {
        maker.onUpdate = nullptr;
        GameObject& o = world().CreateObject("new");
        // Off until journal and label are set, as in Make, so that its first hooks are written
        // down.
        o.SetActive(false);
        o.AddComponent<BoxCollider2D>();
        Recorder& r = o.AddComponent<Recorder>();
        r.journal = &journal;
        r.label = "new";
        o.SetActive(true);
    };
    Tick(1);
    // The object was made in the last frame's Update, so its Start is still due and falls in the
    // same tick as this press.
    headless->PressWorld({0, 0});
    Tick(1);
    const auto start = std::find(journal.begin(), journal.end(), "new.Start");
    const auto down = std::find(journal.begin(), journal.end(), "new.Down");
    // Needed before comparing: with "new.Down" missing, down would be end() and start could pass
    // as earlier. A missing "new.Start" fails the comparison by itself, as end() is not before
    // down.
    ASSERT_NE(down, journal.end());
    EXPECT_LT(start, down); // started before the press reached it
}

TEST_F(LifecycleTest, TopmostColliderByDrawingOrderTakesThePress) {
    AddCamera();
    Recorder& back = Make("back");
    Recorder& front = Make("front");
    for (auto* r : {&back, &front})
        r->gameObject().AddComponent<BoxCollider2D>().size = {2, 2};
    // The names run against the drawing order on purpose: back, made first, has the higher
    // sortingOrder of 5 and is drawn over front with 1. Picking by order of creation, latest
    // first, would give the press to front.
    back.gameObject().AddComponent<SpriteRenderer>().sortingOrder = 5;
    front.gameObject().AddComponent<SpriteRenderer>().sortingOrder = 1;
    Tick(1);
    journal.clear();
    // Inside both colliders, so the drawing order alone decides, and just one of the two may hear
    // the press.
    headless->PressWorld({0.5f, 0.5f});
    Tick(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "back.Down"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "front.Down"), journal.end());
}

} // namespace
} // namespace fs
