// Component look-ups remember per pair of classes whether one is a kind of the other, and
// the world remembers its active components until something changes: these cases are the
// ones where a remembered answer could go stale.
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "support/EngineFixture.h"

namespace fs {
namespace {

class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
// A second base beside Component: reached by dynamic_cast across the hierarchy.
class Named {
public:
    virtual ~Named() = default;
    int id = 7;
};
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
        EXPECT_EQ(o.GetComponent<Shape>(), &round);
        EXPECT_EQ(o.GetComponent<Square>(), &square);
        EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&round, &square}));
        EXPECT_EQ(o.GetComponent<BoxCollider2D>(), nullptr);
        Named* named = o.GetComponent<Named>();
        ASSERT_EQ(named, static_cast<Named*>(&badge));
        EXPECT_EQ(named->id, 7);
        EXPECT_EQ(o.GetComponents<Component>().size(), 3u);
    }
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
    EXPECT_EQ(active(), (std::vector<Round*>{&a, &b}));
    parent.SetActive(false);
    EXPECT_TRUE(active().empty());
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
    moved.SetParent(&child);
    parent.SetParent(&moved); // refused: never under its own child
    EXPECT_EQ(active(), (std::vector<Round*>{&a, &c, &d}));
}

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
    child.transform.localPosition = {-1, 0, 0};
    EXPECT_NEAR(child.transform.position().x, -2.0f, 1e-5f);
}

} // namespace
} // namespace fs
