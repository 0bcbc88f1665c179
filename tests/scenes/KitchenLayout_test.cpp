/*
 * Inspects the built kitchen scene: pictures that resolve, food templates that are complete,
 * managers that are ready while the playing field is still hidden, and colliders kept apart from
 * sprites. The tests walk the object trees under PlayingField and KitchenTemplates with inactive
 * objects included, because the field is hidden until a mode is chosen. Only the menu test lets
 * time pass; the others read the scene as the fixture leaves it.
 */
#include "engine/Renderers.h"
#include "engine/Resources.h"
#include "kitchen/Pantry.h"
#include "kitchen/Trash.h"
#include "support/KitchenHarness.h"

#include <set>

namespace fs {
namespace {

class KitchenLayoutTest : public testing::KitchenFixture {
public:
    // Gives one entry per generator under the pantry, in the order they are found. Kinds may
    // repeat and a generator without a template yields null, so callers check before they
    // dereference. The pointers are borrowed from the scene.
    std::vector<const Food*> Templates() {
        std::vector<FoodGenerator*> gens;
        Object("Pantry").GetComponentsInChildren(gens, true);
        std::vector<const Food*> out;
        for (auto* g : gens)
            out.push_back(g->foodTemplate.get());
        return out;
    }
};

TEST_F(KitchenLayoutTest, EveryPictureOfTheKitchenIsThere) {
    std::vector<SpriteRenderer*> sprites;
    for (const char* root : {"PlayingField", "KitchenTemplates"})
        Object(root).GetComponentsInChildren(sprites, true);
    // Both roots add to the same list. Without this floor an empty scene would pass, as the loop
    // below would have nothing to check.
    ASSERT_GT(sprites.size(), 100u);
    for (const SpriteRenderer* s : sprites)
        EXPECT_NE(Resources::PicturePath(s->sprite), "")
            << s->gameObject().name << ": " << s->sprite;
}

TEST_F(KitchenLayoutTest, FifteenFoodKindsWithSevenLooksEach) {
    std::set<FoodID> kinds;
    for (const Food* f : Templates()) {
        ASSERT_NE(f, nullptr);
        kinds.insert(f->id);
        EXPECT_GT(f->cookTime, 0.0f);
        // The flag is compared both ways: a tomato that needs frying fails, and so does any food
        // outside these three that doesn't.
        const bool neverFried =
            f->id == FoodID::TOMATO || f->id == FoodID::CABBAGE || f->id == FoodID::BREAD;
        EXPECT_EQ(f->needsFrying, !neverFried) << static_cast<int>(f->id);
        for (const auto* look : {&f->pantrySprite, &f->throwSprite, &f->rawSprite, &f->cookedSprite,
                                 &f->burntSprite, &f->plateOverlaySprite, &f->sauceSprite})
            EXPECT_TRUE(*look) << static_cast<int>(f->id);
        EXPECT_TRUE(f->gameObject().GetComponent<BoxCollider2D>());
        EXPECT_TRUE(f->gameObject().GetComponent<Animator>());
    }
    // The set folds generators of the same kind into one entry, so this counts kinds, not
    // generators.
    EXPECT_EQ(kinds.size(), 15u);
    EXPECT_EQ(kinds.count(FoodID::NONE), 0u);
}

TEST_F(KitchenLayoutTest, TheKitchenIsSetUpInTheMenuWithTheRailUnderTheHiddenField) {
    GameObject& field = Object("PlayingField");
    EXPECT_FALSE(field.activeSelf());
    ASSERT_TRUE(PlateManager::instance);
    EXPECT_TRUE(PlateManager::instance->gameObject().IsDescendantOf(field));
    EXPECT_EQ(PlateManager::instance->slots.size(), 5u) << "the rail started";
    EXPECT_TRUE(GasCooker::instance);
    EXPECT_TRUE(Pantry::instance);
    EXPECT_TRUE(Trash::instance);
    EXPECT_EQ(ShelfFoods(FoodID::POTATO).size(), 1u) << "the first shelf is filled";
    // Time has to run here: an order that wrongly started in the menu would need some ticks to put
    // a plate on the rail.
    TickSeconds(5);
    EXPECT_TRUE(Plates().empty()) << "no order in the menu";
}

// Pointer priority without sprites on collider objects: a food wins over the pan it sits
// in, and foods off their shelves win over plates and the bin.
TEST_F(KitchenLayoutTest, NoColliderObjectCarriesASpriteOfItsOwn) {
    std::vector<BoxCollider2D*> boxes;
    for (const char* root : {"PlayingField", "KitchenTemplates"}) {
        std::vector<GameObject*> all;
        Object(root).GetComponentsInChildren(boxes, true);
    }
    ASSERT_FALSE(boxes.empty());
    for (const BoxCollider2D* b : boxes)
        EXPECT_EQ(b->gameObject().GetComponent<SpriteRenderer>(), nullptr) << b->gameObject().name;
}

} // namespace
} // namespace fs
