// The pantry on a bare world: its label, the foods that leave their shelves, the refusals.
#include "kitchen/Pantry.h"

#include "kitchen/Food.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <utility>
#include <vector>

namespace fs {
namespace {

// Moved, turned and scaled, so a place kept in the wrong space shows.
class PantryTest : public testing::EngineFixture {
protected:
    // The label is made a child of the pantry, so it inherits the offset, turn and half scale.
    // Until the closing Tick has run Start, Pantry::instance is not set, and the tests go through
    // it.
    PantryTest() : pantryObject(world().CreateObject("Pantry")) {
        pantryObject.transform.localPosition = {2, 1, 0};
        pantryObject.transform.localRotation = 30;
        pantryObject.transform.localScale = {0.5f, 0.5f, 1};
        Pantry& p = pantryObject.AddComponent<Pantry>();
        label = &world().CreateObject("Label", &pantryObject);
        p.selectedFoodCanvas = label;
        p.selectedFoodText = &label->AddComponent<TextMesh>();
        Tick(); // its Start registers it
    }
    // Compares x and y only. The tolerance absorbs float error from going through the turned,
    // scaled parents; z is not checked.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }

    GameObject& pantryObject;
    GameObject* label = nullptr;
};

TEST_F(PantryTest, TheLabelGoesWhereItIsToldOnScreenAndShowsTheText) {
    ASSERT_EQ(Pantry::instance.get(), pantryObject.GetComponent<Pantry>());
    Pantry::SetSelectedFoodText({-3, 2, 0}, "Tomato");
    ExpectNear(label->transform.position(), {-3, 2, 0});
    EXPECT_EQ(label->GetComponent<TextMesh>()->text, "Tomato");

    // Done last because the label hangs under the pantry: neither is touched again after this. The
    // second call below lacks both a pantry and a food.
    world().Destroy(pantryObject);
    Tick();
    Pantry::SetSelectedFoodText({0, 0, 0}, "Bread"); // no pantry: nothing to do, no crash
    Pantry::DetachFoodFromShelf(nullptr);
    EXPECT_FALSE(Pantry::instance);
}

TEST_F(PantryTest, AFoodLeavingItsShelfKeepsItsPlaceAndTurnOnScreen) {
    GameObject& shelf = world().CreateObject("Shelf");
    shelf.transform.localPosition = {-4, 3, 0};
    shelf.transform.localRotation = -15;
    shelf.transform.localScale = {1.5f, 1.5f, 1};
    GameObject& foodObject = world().CreateObject("Food", &shelf);
    foodObject.transform.localPosition = {1, 0.5f, 0};
    Food& food = foodObject.AddComponent<Food>();
    // World values, read before the parent changes. The food's turn is -15 here, from the shelf
    // alone; under the pantry's 30 its local turn must become -45 to look the same.
    const Vector3 place = foodObject.transform.position();
    const float turn = foodObject.transform.rotation();

    Pantry::DetachFoodFromShelf(&food);
    EXPECT_EQ(foodObject.parent(), &pantryObject);
    ExpectNear(foodObject.transform.position(), place);
    EXPECT_NEAR(foodObject.transform.rotation(), turn, 1e-3f);
    EXPECT_EQ(shelf.childCount(), 0u);
}

// Stores the bare pointer, which the test compares by address only.
struct RefusalLog {
    std::vector<std::pair<Food*, RefusalReason>> heard;
    void Heard(Food* f, RefusalReason r) { heard.emplace_back(f, r); }
};

TEST_F(PantryTest, EveryRefusalReachesItsListenersWithTheFoodAndTheReason) {
    RefusalLog log;
    // The delegate holds the address of log, so log must outlive every report made below.
    Pantry::instance->onRefusal.Add(Delegate<Food*, RefusalReason>::Bind<&RefusalLog::Heard>(&log));
    Food& food = world().CreateObject("Food").AddComponent<Food>();
    Pantry::ReportRefusal(&food, RefusalReason::BURNT);
    Pantry::ReportRefusal(nullptr, RefusalReason::NOT_REQUIRED);
    // No tick runs after the reports, so listeners must be called within ReportRefusal itself.
    // Stopping here on a wrong size keeps the indexing below in range.
    ASSERT_EQ(log.heard.size(), 2u);
    EXPECT_EQ(log.heard[0], std::make_pair(&food, RefusalReason::BURNT));
    // A refusal with a null food is still delivered.
    EXPECT_EQ(log.heard[1].second, RefusalReason::NOT_REQUIRED);
}

} // namespace
} // namespace fs
