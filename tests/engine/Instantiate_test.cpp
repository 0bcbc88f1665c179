/*
 * Checks that copying an object tree gives an independent, active copy, and that world positions
 * stay right when objects are placed, reparented or changed. The copy test fills a template with
 * references into and out of its own tree and looks at where the copy's references lead. The last
 * test reads world places once so that they are kept, changes something up the chain, and compares
 * the kept values with ones worked out afresh from the local values.
 */
#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// Like a food template: settings that point at renderers inside its own tree.
class Holder : public Behaviour {
public:
    // These two point at a renderer inside the template and must lead to the copied one in a copy,
    // also for entries in a vector. The reference called outside must keep its target.
    Ref<SpriteRenderer> look;
    std::vector<Ref<SpriteRenderer>> looks;
    Ref<GameObject> outside;
    int setting = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST(InstantiateTest, CopyIsActiveDeepAndPointsIntoItself) {
    World world;
    GameObject& scene = world.CreateObject("scene");
    GameObject& tmpl = world.CreateObject("Food");
    // Switched off before Holder is added, so that the count of awakes on the template stays at 0.
    tmpl.SetActive(false);
    tmpl.tag = "food";
    GameObject& child = world.CreateObject("raw", &tmpl);
    child.transform.localPosition = {0.5f, 0.25f, 0};
    auto& sprite = child.AddComponent<SpriteRenderer>();
    sprite.sprite = "Sprites/tomato_raw";
    auto& h = tmpl.AddComponent<Holder>();
    h.look = sprite;
    h.looks = {sprite, sprite};
    h.outside = scene;
    h.setting = 7;

    GameObject& copy = world.Instantiate(tmpl, &scene);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.parent(), &scene);
    EXPECT_EQ(copy.tag, "food");
    // An assertion, since child(0) below needs the child to exist.
    ASSERT_EQ(copy.childCount(), 1u);
    auto* copiedSprite = copy.child(0).GetComponent<SpriteRenderer>();
    auto* copiedHolder = copy.GetComponent<Holder>();
    ASSERT_TRUE(copiedSprite && copiedHolder);
    EXPECT_EQ(copiedSprite->sprite, "Sprites/tomato_raw");
    EXPECT_EQ(copiedHolder->look.get(), copiedSprite);
    EXPECT_EQ(copiedHolder->looks.at(1).get(), copiedSprite);
    EXPECT_EQ(copiedHolder->outside.get(), &scene); // outside the template: unchanged
    EXPECT_EQ(copiedHolder->setting, 7);
    EXPECT_EQ(copiedHolder->awakes, 1);
    EXPECT_EQ(h.awakes, 0); // the inactive template never runs
    // Redirecting the copy's references must leave the template's own ones alone.
    EXPECT_EQ(h.look.get(), &sprite);
    EXPECT_EQ(copy.child(0).transform.localPosition, (Vector3{0.5f, 0.25f, 0}));
}

TEST(InstantiateTest, PlacedAtAWorldPositionUnderAMovedParent) {
    World world;
    GameObject& shelf = world.CreateObject("shelf");
    shelf.transform.localPosition = {3, 1, 0};
    GameObject& tmpl = world.CreateObject("t");
    tmpl.SetActive(false);
    // The position is meant in world space: with the shelf at (3, 1), a world place of (4, 4)
    // becomes a local one of (1, 3).
    GameObject& copy = world.Instantiate(tmpl, {4, 4, 0}, 0, &shelf);
    EXPECT_FLOAT_EQ(copy.transform.position().x, 4);
    EXPECT_FLOAT_EQ(copy.transform.position().y, 4);
    EXPECT_FLOAT_EQ(copy.transform.localPosition.x, 1);
    EXPECT_FLOAT_EQ(copy.transform.localPosition.y, 3);
}

TEST(InstantiateTest, ReparentingKeepsTheWorldPosition) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.transform.localPosition = {2, 0, 0};
    a.transform.localRotation = 90;
    a.transform.localScale = {2, 2, 1};
    GameObject& b = world.CreateObject("b");
    b.transform.localPosition = {-1, 5, 0};
    GameObject& item = world.CreateObject("item", &a);
    // Scaled by 2 this is (2, 0), turned by 90 degrees (0, 2), and moved by a's (2, 0) it ends at
    // (2, 2).
    item.transform.localPosition = {1, 0, 0}; // world (2, 2)
    const Vector3 before = item.transform.position();
    item.SetParent(&b);
    const Vector3 after = item.transform.position();
    EXPECT_NEAR(before.x, 2, 1e-5);
    EXPECT_NEAR(before.y, 2, 1e-5);
    EXPECT_NEAR(after.x, before.x, 1e-5);
    EXPECT_NEAR(after.y, before.y, 1e-5);
    // b has no scale of its own, so the item must have taken over a's factor of 2 to keep its
    // size.
    EXPECT_NEAR(item.transform.lossyScale().x, 2, 1e-5);
}

// The world map worked out afresh from the locals up the chain, to hold the kept one against.
Affine2D FreshMap(const GameObject& o) {
    const Transform& t = o.transform;
    const Affine2D local =
        Affine2D::From(t.localPosition.xy(), t.localRotation, {t.localScale.x, t.localScale.y});
    // The object's own map applies first and the parent's after it, up to the root.
    return o.parent() ? FreshMap(*o.parent()) * local : local;
}

// Depth simply adds up along the chain; neither scale nor rotation touches it.
float FreshZ(const GameObject& o) {
    return o.transform.localPosition.z + (o.parent() ? FreshZ(*o.parent()) : 0.0f);
}

TEST(InstantiateTest, KeptWorldPlacesFollowEveryChangeUpTheChain) {
    // One change to a three-level chain. The lambdas capture nothing, so that they convert to
    // plain function pointers.
    struct Change {
        const char* what;
        void (*apply)(World&, GameObject& top, GameObject& mid, GameObject& leaf);
    };
    const Change changes[] = {
        {"top moved",
         [](World&, GameObject& t, GameObject&, GameObject&) { t.transform.localPosition.x += 2; }},
        {"top turned",
         [](World&, GameObject& t, GameObject&, GameObject&) { t.transform.localRotation = 30; }},
        {"middle scaled",
         [](World&, GameObject&, GameObject& m, GameObject&) {
             m.transform.localScale = {2, 0.5f, 1};
         }},
        {"top raised",
         [](World&, GameObject& t, GameObject&, GameObject&) { t.transform.localPosition.z = 3; }},
        {"leaf moved",
         [](World&, GameObject&, GameObject&, GameObject& l) { l.transform.localPosition.y = -4; }},
        {"leaf moved to the top, keeping its locals",
         [](World&, GameObject& t, GameObject&, GameObject& l) { l.SetParent(&t, false); }},
        {"middle made a root",
         [](World&, GameObject&, GameObject& m, GameObject&) { m.SetParent(nullptr, false); }},
        {"leaf under a new parent made where an old one was freed",
         [](World& w, GameObject& t, GameObject& m, GameObject& l) {
             // The leaf leaves the middle object first, because destroying a parent frees its
             // children too. The next object may then get the freed one's storage, so a kept place
             // must not count as current just because the parent's address looks the same.
             GameObject& spare = w.CreateObject("spare", &t);
             spare.transform.localPosition = {-7, 1, 0};
             l.SetParent(&spare, false);
             w.Destroy(m);
             GameObject& again = w.CreateObject("again", &t);
             again.transform.localRotation = 45;
             l.SetParent(&again, false);
         }},
    };
    for (const Change& change : changes) {
        // A new world for each row, so that changes do not add up.
        World world;
        GameObject& top = world.CreateObject("top");
        top.transform.localPosition = {1, 2, 0.5f};
        GameObject& mid = world.CreateObject("mid", &top);
        mid.transform.localPosition = {0, 3, 0};
        mid.transform.localRotation = 90;
        GameObject& leaf = world.CreateObject("leaf", &mid);
        // Before any change the leaf is at (1, 6) with z 0.75: (1, 0) turned by 90 degrees is (0,
        // 1), plus (0, 3), plus (1, 2). With the top moved by 2 it must be at (3, 6).
        leaf.transform.localPosition = {1, 0, 0.25f};
        (void)leaf.transform.position(); // kept from here on
        (void)mid.transform.lossyScale();
        change.apply(world, top, mid, leaf);
        const Affine2D fresh = FreshMap(leaf);
        const Vector2 at = fresh.Apply({0, 0});
        const Vector3 kept = leaf.transform.position();
        // Compared exactly, not within a tolerance: the kept map must come out of the same
        // arithmetic in the same order as FreshMap.
        EXPECT_EQ(kept.x, at.x) << change.what;
        EXPECT_EQ(kept.y, at.y) << change.what;
        EXPECT_EQ(kept.z, FreshZ(leaf)) << change.what;
        EXPECT_EQ(leaf.transform.rotation(), fresh.RotationDegrees()) << change.what;
        EXPECT_EQ(leaf.transform.lossyScale(), fresh.Scale()) << change.what;
    }
}

} // namespace
} // namespace fs
