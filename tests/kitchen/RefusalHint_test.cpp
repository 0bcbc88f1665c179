// Every refusal a player can run into shows its reason for a moment: the translated hint of
// its key, just above the drop point, whole inside the window, gone after its time. Where
// several reasons hold, the most telling one is shown. The log keeps its line as well (where
// the kitchen writes one), in the rules' own order.
#include "kitchen/Pantry.h"
#include "kitchen/RefusalHint.h"
#include "localization/LanguageManager.h"
#include "support/KitchenHarness.h"

#include "engine/Input.h"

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
    // Where the pointer let go, in the world.
    Vector3 DropPoint() { return Screen::ScreenToWorld(Input::mousePosition()); }
    // The bubble lies whole inside the part of the world the window shows.
    void ExpectInsideTheWindow() {
        const Vector3 a = Screen::ScreenToWorld({0, 0});
        const Vector3 b = Screen::ScreenToWorld(
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        const Vector3 at = Bubble().transform.position();
        const Vector2 half = Hint().bubbleSize * 0.5f;
        EXPECT_GE(at.x - half.x, std::min(a.x, b.x));
        EXPECT_LE(at.x + half.x, std::max(a.x, b.x));
        EXPECT_GE(at.y - half.y, std::min(a.y, b.y));
        EXPECT_LE(at.y + half.y, std::max(a.y, b.y));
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
    // Just above where the player let go (a refused drag has sent the food home meanwhile),
    // and whole inside the window.
    EXPECT_EQ(food->transform().position(), food->startPosition);
    const Vector3 drop = DropPoint();
    const Vector3 at = Bubble().transform.position();
    // Moved in from a window edge only as far as needed: the drop point stays under it.
    EXPECT_NEAR(at.x, drop.x, Hint().bubbleSize.x / 2);
    EXPECT_GT(at.y, drop.y + 0.4f);
    EXPECT_LT(at.y, drop.y + 1.4f);
    ExpectInsideTheWindow();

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
// The plate wants cheese and potato, not mushroom: whatever else is wrong with a mushroom,
// the plate's "not in this order" tells more, except that a burnt food is told where it goes.
Food* RawNotOnTheOrder(RefusalHints& t) {
    Food* mushroom = t.FromShelf(FoodID::MUSHROOM);
    t.Drag(mushroom->transform().position(), t.PlateAt(t.plate));
    return mushroom;
}
Food* HalfCookedNotOnTheOrder(RefusalHints& t) {
    Food* mushroom = t.FromShelf(FoodID::MUSHROOM);
    t.Drag(mushroom->transform().position(), t.PanAt(0));
    t.TickSeconds(1.5);
    t.Drag(mushroom->transform().position(), t.PlateAt(t.plate));
    return mushroom;
}
Food* BurntNotOnTheOrder(RefusalHints& t) {
    Food* mushroom = t.CookUntilReady(FoodID::MUSHROOM, 1);
    EXPECT_GE(t.TickUntil([&] { return mushroom->GetState() == FoodState::BURNT; }, 60 * 10), 0);
    t.Drag(mushroom->transform().position(), t.PlateAt(t.plate));
    return mushroom;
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
        HintCase{"NoFryingNeeded", "hint_no_frying", "", NeverFried},
        HintCase{"RawNotOnTheOrder", "hint_not_required", "THIS FOOD NEEDS FRYING",
                 RawNotOnTheOrder},
        HintCase{"HalfCookedNotOnTheOrder", "hint_not_required", "THIS FOOD IS NOT YET READY",
                 HalfCookedNotOnTheOrder},
        HintCase{"BurntNotOnTheOrder", "hint_burnt", "THIS FOOD IS BURNT", BurntNotOnTheOrder}),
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

// An adventure cooker starts without pans. A drop on a bare burner is no throw, but the
// player meant one: the hint says what is missing, for a food that is never fried too.
class EmptyBurners : public testing::KitchenFixture {};

TEST_F(EmptyBurners, ADropOnABurnerWithoutAPanSaysWhatIsMissing) {
    StartGame("adventure");
    ASSERT_EQ(PanIn(1), nullptr);
    const Vector3 burner = Object("PanSlot_1").transform.position();
    struct Case {
        FoodID food;
        const char* key;
    };
    for (const Case c :
         {Case{FoodID::POTATO, "hint_no_pan"}, Case{FoodID::TOMATO, "hint_no_frying"}}) {
        OpenDrawerOf(c.food);
        Food* food = ShelfFood(c.food);
        Drag(food->transform().position(), burner);
        EXPECT_TRUE(Object("HintBubble").activeInHierarchy()) << c.key;
        EXPECT_EQ(Object("HintText").GetComponent<TextMesh>()->text, LanguageManager::Get(c.key));
        EXPECT_EQ(food->transform().position(), food->startPosition);
        TickSeconds(2);
    }
    // Off the cooker, a drop on empty floor stays quiet.
    OpenDrawerOf(FoodID::POTATO);
    Drag(ShelfFood(FoodID::POTATO)->transform().position(), burner + Vector3{0, -4.5f, 0});
    EXPECT_FALSE(Object("HintBubble").activeInHierarchy());
}

} // namespace
} // namespace fs
