#include "engine/Collider.h"
#include "engine/Renderers.h"
#include "support/EngineFixture.h"

namespace fs {
namespace {

// Boxes over the origin. The query reads the world's list of colliders, so every case here
// changes the scene between two queries: a list that kept a gone, hidden or new collider
// as it was would answer wrong.
class OverlapPointTest : public testing::EngineFixture {
protected:
    BoxCollider2D& Box(const std::string& name, GameObject* parent = nullptr, int order = 0) {
        GameObject& o = world().CreateObject(name, parent);
        o.AddComponent<SpriteRenderer>().sortingOrder = order;
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = {2, 2};
        return box;
    }
    std::string Hit(const BoxCollider2D* ignore = nullptr) {
        const BoxCollider2D* hit = Physics2D::OverlapPoint(world(), {0.1f, 0.1f}, ignore);
        return hit ? hit->gameObject().name : "none";
    }
};

TEST_F(OverlapPointTest, TheTopmostWinsAndOnlyLiveEnabledActiveBoxesCount) {
    EXPECT_EQ(Hit(), "none");
    BoxCollider2D& low = Box("low", nullptr, 1);
    BoxCollider2D& high = Box("high", nullptr, 5);
    EXPECT_EQ(Hit(), "high");
    EXPECT_EQ(Hit(&high), "low") << "what lies beneath the ignored one";
    high.enabled = false;
    EXPECT_EQ(Hit(), "low");
    high.enabled = true;
    high.gameObject().SetActive(false);
    EXPECT_EQ(Hit(), "low");
    high.gameObject().SetActive(true);
    EXPECT_EQ(Hit(), "high");

    // Hidden with its parent, and found again when the parent shows.
    GameObject& shelf = world().CreateObject("shelf");
    Box("top", &shelf, 9);
    EXPECT_EQ(Hit(), "top");
    shelf.SetActive(false);
    EXPECT_EQ(Hit(), "high");
    shelf.SetActive(true);
    EXPECT_EQ(Hit(), "top");

    // Gone once destroyed, the object or the collider alone; a new one counts at once.
    world().Destroy(shelf);
    EXPECT_EQ(Hit(), "high");
    world().Destroy(high);
    Tick();
    EXPECT_EQ(Hit(), "low");
    BoxCollider2D& fresh = Box("new", nullptr, 3);
    EXPECT_EQ(Hit(), "new");
    world().Destroy(low);
    EXPECT_EQ(Hit(&fresh), "none");

    // Many made and gone: the list drops them as it grows, and keeps the live ones.
    for (int i = 0; i < 300; ++i)
        world().Destroy(Box("brief" + std::to_string(i), nullptr, 8).gameObject());
    EXPECT_EQ(Hit(), "new");
    Box("last", nullptr, 4);
    EXPECT_EQ(Hit(), "last");
    EXPECT_LT(world().colliders().size(), 200u);
}

// At the same height the later one in a walk of the scene wins, whatever order the boxes
// were made in: an object's own boxes come before its children's, children in order.
TEST_F(OverlapPointTest, AtTheSameHeightTheLaterInTheSceneWins) {
    GameObject& first = world().CreateObject("first");
    GameObject& second = world().CreateObject("second");
    BoxCollider2D& made1 = Box("madeFirst", &second);
    Box("madeSecond", &first);
    EXPECT_EQ(Hit(), "madeFirst") << "second's child comes after first's";
    made1.gameObject().SetParent(&first, true);
    EXPECT_EQ(Hit(), "madeFirst") << "now first's second child";
    made1.gameObject().SetParent(&second, true);
    second.transform.SetPosition({0, 0, 0});
    world().Find("madeSecond")->SetParent(&made1.gameObject(), true);
    EXPECT_EQ(Hit(), "madeSecond") << "below the other, so after it";

    // Two boxes of one object: the one added later.
    GameObject& both = world().CreateObject("both");
    both.AddComponent<SpriteRenderer>().sortingOrder = 0;
    both.AddComponent<BoxCollider2D>().size = {2, 2};
    both.AddComponent<BoxCollider2D>().size = {2, 2};
    const BoxCollider2D* hit = Physics2D::OverlapPoint(world(), {0.1f, 0.1f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, both.components().back().get());
}

} // namespace
} // namespace fs
