// The busiest cards keep their contents apart and inside the frame: no two boxes of a card
// share a pixel (a button over a caption, an offer over another), and every box keeps within
// the card's line. Texts are measured against their boxes elsewhere; here only the boxes
// count, for whatever a card may show at once.
#include "engine/UI.h"
#include "support/GameSceneFixture.h"

#include <vector>

namespace fs {
namespace {

struct CardCase {
    const char* name;
    const char* screen; // the modal screen: its "Card" child is the frame
    // Boxes on the card, each a path of child names from the screen.
    std::vector<std::vector<const char*>> boxes;
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.name;
}

struct Box {
    std::string name;
    Vector2 centre, half;
};

bool Overlap(const Box& a, const Box& b) {
    return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
           std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

// The frame and the line inside it take this much of the card's edge.
constexpr float kFrameAndLine = 30;

class CardLayout : public ::testing::TestWithParam<CardCase>, public testing::GameSceneHarness {
public:
    Box BoxOf(const std::vector<const char*>& path) {
        const GameObject* o = &Object(GetParam().screen);
        std::string name = GetParam().screen;
        for (const char* step : path) {
            name += std::string("/") + step;
            o = o ? o->FindChild(step) : nullptr;
        }
        const auto* w = o ? o->GetComponent<RectWidget>() : nullptr;
        EXPECT_NE(w, nullptr) << name;
        if (!w) return {name, {}, {}};
        return {name, w->CanvasCenter(), w->CanvasHalfSize()};
    }
};

TEST_P(CardLayout, BoxesKeepApartAndInsideTheFrame) {
    const Box card = BoxOf({"Card"});
    std::vector<Box> boxes;
    for (const auto& path : GetParam().boxes)
        boxes.push_back(BoxOf(path));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_LE(std::abs(b.centre.x - card.centre.x) + b.half.x, card.half.x - kFrameAndLine)
            << b.name << " reaches past the card's side";
        EXPECT_LE(std::abs(b.centre.y - card.centre.y) + b.half.y, card.half.y - kFrameAndLine)
            << b.name << " reaches past the card's top or bottom";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(b, boxes[j])) << b.name << " overlaps " << boxes[j].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardLayout,
                         ::testing::Values(CardCase{"EndPanel",
                                                    "EndGamePanel",
                                                    {{"Title"},
                                                     {"OrdersCaption"},
                                                     {"SatisfactionCaption"},
                                                     {"ScoreCaption"},
                                                     {"Orders"},
                                                     {"Satisfaction"},
                                                     {"Score"},
                                                     {"EnterName"},
                                                     {"RateOffer"},
                                                     {"RateOffer", "Caption"},
                                                     {"Replay"},
                                                     {"Quit"}}},
                                           CardCase{"Shop",
                                                    "AdventureShop",
                                                    {{"Title"},
                                                     {"CreditCaption"},
                                                     {"Credit"},
                                                     {"ShopPan_0"},
                                                     {"ShopPan_1"},
                                                     {"ShopPan_2"},
                                                     {"ShopPan_3"},
                                                     {"CloseShop"}}},
                                           CardCase{"RatePanel",
                                                    "RatePanel",
                                                    {{"Title"},
                                                     {"Message"},
                                                     {"RateStars"},
                                                     {"RateYes"},
                                                     {"RateOk"},
                                                     {"RateNo"},
                                                     {"RateLater"}}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
