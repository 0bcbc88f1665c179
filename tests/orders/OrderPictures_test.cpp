// An order shows the shelf picture of each food it still needs, and loses one as each lands.
// The row is laid out when a frame is drawn: these tests draw after every tick.
#include "orders/OrderPictures.h"
#include "support/KitchenHarness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fs {
namespace {

class OrderPicturesOnTheRail : public testing::KitchenFixture {
public:
    OrderPicturesOnTheRail() { DrawEveryTick(); }
    // The pictures shown under the plate, left to right.
    std::vector<std::string> Shown(Plate* p) {
        auto* pics = p->gameObject().GetComponent<OrderPictures>();
        EXPECT_NE(pics, nullptr);
        std::vector<std::pair<float, std::string>> row;
        if (!pics) return {};
        for (std::size_t i = 0; i < pics->badges.size(); ++i)
            if (GameObject* b = pics->badges[i].get(); b && b->activeInHierarchy())
                row.emplace_back(b->transform.position().x, pics->pictures[i]->sprite);
        std::sort(row.begin(), row.end());
        std::vector<std::string> out;
        for (auto& [x, sprite] : row)
            out.push_back(sprite);
        return out;
    }
    // The picture its shelf spot's food wears in the pantry.
    std::string ShelfPicture(FoodID id) {
        return SpotOf(id).GetComponent<FoodGenerator>()->foodTemplate->pantrySprite->sprite;
    }
};

TEST_F(OrderPicturesOnTheRail, PicturesFollowTheFoodsStillMissing) {
    StartGame("classic");
    Plate* plate = Plates().front();
    plate->requiredFoods = {FoodID::BEEF, FoodID::TOMATO, FoodID::CHEESE};
    Tick();
    EXPECT_EQ(Shown(plate),
              (std::vector<std::string>{ShelfPicture(FoodID::BEEF), ShelfPicture(FoodID::TOMATO),
                                        ShelfPicture(FoodID::CHEESE)}));
    EXPECT_FALSE(plate->foodNamesText->gameObject().activeInHierarchy())
        << "the pictures take the names' place";

    OpenDrawerOf(FoodID::TOMATO);
    Food* tomato = ShelfFood(FoodID::TOMATO);
    Drag(tomato->transform().position(), PlateAt(plate));
    ASSERT_GE(TickUntil([&] { return tomato->GetState() == FoodState::PLATE; }, 120), 0);
    Tick();
    EXPECT_EQ(Shown(plate),
              (std::vector<std::string>{ShelfPicture(FoodID::BEEF), ShelfPicture(FoodID::CHEESE)}));
    // Still centred under the plate.
    auto* pics = plate->gameObject().GetComponent<OrderPictures>();
    float sum = 0;
    for (const auto& b : pics->badges)
        if (b->activeSelf()) sum += b->transform.localPosition.x;
    EXPECT_NEAR(sum, 0.0f, 1e-4f);
}

// Every order the rail draws comes with its pictures, from its first frame on the rail.
TEST_F(OrderPicturesOnTheRail, EveryNewOrderShowsOnePicturePerFood) {
    StartGame("classic");
    for (int i = 0; i < 3; ++i) {
        ASSERT_GE(TickUntil([&] { return Plates().size() > static_cast<std::size_t>(i); }, 60 * 30),
                  0);
        Tick();
        Plate* p = Plates()[static_cast<std::size_t>(i)];
        std::vector<std::string> wanted;
        for (FoodID f : p->GetRequiredFoods())
            wanted.push_back(ShelfPicture(f));
        EXPECT_EQ(Shown(p), wanted);
        for (const std::string& w : wanted)
            EXPECT_FALSE(w.empty());
    }
}

} // namespace
} // namespace fs
