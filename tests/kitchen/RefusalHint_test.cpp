// Every refusal a player can run into shows its reason near the food for a moment: the
// translated hint of its key, above where the food rests, gone after its time. The log keeps
// its line as well (where the kitchen writes one).
#include "kitchen/Pantry.h"
#include "kitchen/RefusalHint.h"
#include "localization/LanguageManager.h"
#include "support/KitchenHarness.h"

#include <functional>

namespace fs {
namespace {

class RefusalHints;

struct HintCase {
    const char* name;
    const char* key;
    const char* logLine; // "" where the refusal writes none
    // Makes the refused throw as a player would; returns the refused food.
    std::function<Food*(RefusalHints&)> refuse;
};

class RefusalHints : public ::testing::TestWithParam<HintCase>, public testing::KitchenHarness {
public:
    RefusalHints() {
        StartGame("classic");
        plate = Plates().front();
        plate->requiredFoods = {FoodID::CHEESE, FoodID::POTATO};
    }
    RefusalHint& Hint() { return *Object("RefusalHint").GetComponent<RefusalHint>(); }
    GameObject& Bubble() { return Object("HintBubble"); }
    std::string Text() { return Object("HintText").GetComponent<TextMesh>()->text; }
    bool NameLabelShown() { return Object("SelectedFood").activeSelf(); }
    Food* FromShelf(FoodID id) {
        OpenDrawerOf(id);
        return ShelfFood(id);
    }
    Plate* plate = nullptr;
};

TEST_P(RefusalHints, ShowsItsHintAboveTheFoodAndHidesAfterItsTime) {
    const HintCase& c = GetParam();
    ASSERT_FALSE(Bubble().activeInHierarchy()) << "no hint before any refusal";
    log.Clear();
    Food* food = c.refuse(*this);
    ASSERT_NE(food, nullptr);

    ASSERT_TRUE(Bubble().activeInHierarchy());
    EXPECT_EQ(Text(), LanguageManager::Get(c.key));
    // Over a food still held, the hint stands in for its name label for the while.
    const bool held = Game::GetSelectedFood().get() == food;
    EXPECT_EQ(NameLabelShown(), !held);
    if (*c.logLine) {
        EXPECT_EQ(log.Count(c.logLine), 1) << "the log line stays";
    }
    // Above the food's home, where a refused drag has put it back.
    const Vector3 home = food->transform().position();
    const Vector3 at = Bubble().transform.position();
    EXPECT_EQ(home, food->startPosition);
    EXPECT_NEAR(at.x, home.x, 2.0f);
    EXPECT_GT(at.y, home.y + 1.2f);
    EXPECT_LT(at.y, home.y + 2.4f);

    TickSeconds(1.3);
    EXPECT_TRUE(Bubble().activeInHierarchy()) << "still readable after 1.3 s";
    TickSeconds(0.3);
    EXPECT_FALSE(Bubble().activeInHierarchy()) << "gone after about 1.5 s";
    EXPECT_TRUE(NameLabelShown()) << "the name label is back";
}

Food* RawOntoPlate(RefusalHints& t) {
    Food* cheese = t.FromShelf(FoodID::CHEESE);
    t.Drag(cheese->transform().position(), t.PlateAt(t.plate));
    return cheese;
}
Food* NotOnTheOrder(RefusalHints& t) {
    Food* tomato = t.FromShelf(FoodID::TOMATO); // served straight from the shelf
    t.Drag(tomato->transform().position(), t.PlateAt(t.plate));
    return tomato;
}
Food* HalfCooked(RefusalHints& t) {
    Food* potato = t.FromShelf(FoodID::POTATO);
    t.Drag(potato->transform().position(), t.PanAt(0));
    t.TickSeconds(1.5); // the potato's flight and a little cooking
    EXPECT_EQ(potato->GetState(), FoodState::COOKING);
    t.Drag(potato->transform().position(), t.PlateAt(t.plate));
    return potato;
}
Food* Burnt(RefusalHints& t) {
    Food* cheese = t.CookUntilReady(FoodID::CHEESE, 1);
    EXPECT_GE(t.TickUntil([&] { return cheese->GetState() == FoodState::BURNT; }, 60 * 10), 0);
    t.Drag(cheese->transform().position(), t.PlateAt(t.plate));
    return cheese;
}
Food* TakenPan(RefusalHints& t) {
    Food* first = t.FromShelf(FoodID::POTATO);
    t.Drag(first->transform().position(), t.PanAt(2));
    Food* second = t.ShelfFood(FoodID::POTATO);
    t.Drag(second->transform().position(), t.PanRim(2));
    return second;
}
// Dropped on the food that sits in the pan, which covers most of the pan.
Food* OntoTheFoodInAPan(RefusalHints& t) {
    Food* first = t.FromShelf(FoodID::POTATO);
    t.Drag(first->transform().position(), t.PanAt(2));
    t.TickSeconds(1.2);
    EXPECT_EQ(first->GetState(), FoodState::COOKING);
    Food* second = t.ShelfFood(FoodID::POTATO);
    t.Drag(second->transform().position(), t.PanAt(2));
    EXPECT_EQ(t.log.Count("collider=" + first->gameObject().name), 1);
    return second;
}
// Tap, then tap: the selected food stays where it is.
Food* TappedTakenPan(RefusalHints& t) {
    Food* first = t.FromShelf(FoodID::MUSHROOM);
    t.Drag(first->transform().position(), t.PanAt(3));
    Food* second = t.ShelfFood(FoodID::MUSHROOM);
    t.Tap(second->transform().position());
    t.Tap(t.PanRim(3));
    return second;
}
Food* NeverFried(RefusalHints& t) {
    Food* bread = t.FromShelf(FoodID::BREAD);
    t.Drag(bread->transform().position(), t.PanAt(1));
    return bread;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, RefusalHints,
    ::testing::Values(
        HintCase{"NeedsFrying", "hint_needs_frying", "THIS FOOD NEEDS FRYING", RawOntoPlate},
        HintCase{"NotRequired", "hint_not_required", "THIS FOOD IS NOT REQUIRED ON THIS PLATE",
                 NotOnTheOrder},
        HintCase{"NotYetReady", "hint_not_ready", "THIS FOOD IS NOT YET READY", HalfCooked},
        HintCase{"Burnt", "hint_burnt", "THIS FOOD IS BURNT", Burnt},
        HintCase{"PanTaken", "hint_pan_taken", "", TakenPan},
        HintCase{"FoodInThePan", "hint_pan_taken", "", OntoTheFoodInAPan},
        HintCase{"PanTakenByTaps", "hint_pan_taken", "", TappedTakenPan},
        HintCase{"NoFryingNeeded", "hint_no_frying", "", NeverFried}),
    [](const auto& row) { return std::string(row.param.name); });

// What is not refused says nothing: an accepted throw, and a cooking food put back onto its
// own pan (its pan is taken, but by itself).
class QuietKitchen : public testing::KitchenFixture {};

TEST_F(QuietKitchen, AcceptedThrowsAndAFoodBackOnItsOwnPanShowNoHint) {
    StartGame("classic");
    GameObject& bubble = Object("HintBubble");
    OpenDrawerOf(FoodID::POTATO);
    Food* potato = ShelfFood(FoodID::POTATO);
    Drag(potato->transform().position(), PanAt(0));
    ASSERT_EQ(potato->pan.get(), PanIn(0));
    TickSeconds(1.2);
    Drag(potato->transform().position(), PanRim(0));
    EXPECT_EQ(potato->GetState(), FoodState::COOKING);
    EXPECT_FALSE(bubble.activeInHierarchy());
}

} // namespace
} // namespace fs
