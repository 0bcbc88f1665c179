// Which of a food's pictures a player sees in each state: the one thing a glance at the
// kitchen tells. Every picture is named in every row, so a picture shown or hidden by
// mistake in any state fails its row.
#include "support/KitchenHarness.h"

#include <set>
#include <string>

namespace fs {
namespace {

using Pictures = std::set<std::string>;

struct PictureCase {
    const char* name;
    FoodID kind;
    std::vector<FoodState> path; // entered in this order; the pictures after the last count
    Pictures shown;
};

class FoodPictures : public ::testing::TestWithParam<PictureCase>, public testing::KitchenHarness {
public:
    Pictures Shown(const Food& food) {
        const std::pair<const char*, const Ref<SpriteRenderer>*> all[] = {
            {"pantry", &food.pantrySprite}, {"throw", &food.throwSprite},
            {"raw", &food.rawSprite},       {"cooked", &food.cookedSprite},
            {"burnt", &food.burntSprite},   {"plateOverlay", &food.plateOverlaySprite},
            {"sauce", &food.sauceSprite}};
        Pictures shown;
        for (const auto& [name, sprite] : all) {
            const SpriteRenderer* s = sprite->get();
            EXPECT_NE(s, nullptr) << "the template has no " << name << " picture";
            if (s && s->gameObject().activeSelf()) shown.insert(name);
        }
        return shown;
    }
};

TEST_P(FoodPictures, EachStateShowsItsPicturesAndNoOthers) {
    const auto& c = GetParam();
    Food& food = NewFood(c.kind);
    for (FoodState s : c.path)
        food.SetState(s);
    EXPECT_EQ(Shown(food), c.shown);
}

using S = FoodState;
INSTANTIATE_TEST_SUITE_P(
    States, FoodPictures,
    ::testing::Values(
        PictureCase{"OnTheShelf", FoodID::BEEF, {S::PANTRY}, {"pantry"}},
        PictureCase{"FlyingToThePan", FoodID::BEEF, {S::THROW_TO_PAN}, {"throw"}},
        // The cooked picture fades in over the raw one while it cooks.
        PictureCase{"Cooking", FoodID::BEEF, {S::COOKING}, {"raw", "cooked"}},
        // ... and the burnt one over the cooked one while it waits to be taken.
        PictureCase{"Ready", FoodID::BEEF, {S::COOKING, S::COOKED_READY}, {"cooked", "burnt"}},
        PictureCase{"Burnt", FoodID::BEEF, {S::COOKING, S::COOKED_READY, S::BURNT}, {"burnt"}},
        // A flight onto a plate keeps the pictures the food had in the pan.
        PictureCase{"FlyingToAPlate",
                    FoodID::BEEF,
                    {S::COOKING, S::COOKED_READY, S::THROW_TO_PLATE},
                    {"cooked", "burnt"}},
        PictureCase{"FriedOnAPlate",
                    FoodID::BEEF,
                    {S::COOKING, S::COOKED_READY, S::THROW_TO_PLATE, S::PLATE},
                    {"cooked", "burnt", "plateOverlay", "sauce"}},
        // A food that is never fried goes from the shelf to the plate and shows itself sliced.
        PictureCase{"SlicedOnAPlate",
                    FoodID::TOMATO,
                    {S::PANTRY, S::THROW_TO_PLATE, S::PLATE},
                    {"raw", "plateOverlay", "sauce"}},
        PictureCase{"FlyingToTheBin", FoodID::BEEF, {S::PANTRY, S::THROW_TO_BIN}, {"pantry"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
