// How the canvas fits the window: the reference height on a wide window, the safe width on
// a narrow one, and the player's scale only as far as the safe part stays whole; anchored
// widgets stay by the window's edge.
#include "engine/UI.h"
#include "support/EngineFixture.h"

#include <functional>

namespace fs {
namespace {

struct ScaleCase {
    const char* name;
    Vector2 screen;
    float userScale;
    float scale;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase>, public testing::EngineHarness {
public:
    Canvas& Make() { return world().CreateObject("Canvas").AddComponent<Canvas>(); }
};

TEST_P(CanvasScale, FitsTheWindow) {
    Canvas& c = Make();
    c.safeSize = {1560, 1000};
    c.userScale = GetParam().userScale;
    EXPECT_NEAR(c.ScaleFor(GetParam().screen), GetParam().scale, 1e-4f);
    // A panel with a canvas of its own for its sort order stays the size of its screen.
    Canvas& inner = world().CreateObject("Panel", &c.gameObject()).AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(inner.ScaleFor(GetParam().screen), c.ScaleFor(GetParam().screen));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasScale,
    ::testing::Values(ScaleCase{"Wide", {1920, 1080}, 1.0f, 1.0f},
                      ScaleCase{"WideSmaller", {1280, 720}, 0.8f, 0.6667f * 0.8f},
                      // Larger only until the tallest card reaches the window's edge.
                      ScaleCase{"WideLargerStopsAtTheSafeHeight", {1920, 1080}, 1.5f, 1.08f},
                      ScaleCase{"FourByThree", {1024, 768}, 1.0f, 1024.0f / 1560},
                      ScaleCase{"Portrait", {720, 1280}, 1.0f, 720.0f / 1560},
                      ScaleCase{
                          "PortraitLargerStopsAtTheSafeWidth", {720, 1280}, 1.5f, 720.0f / 1560}),
    [](const auto& row) { return std::string(row.param.name); });

class CanvasScaleDefault : public testing::EngineFixture {};

TEST_F(CanvasScaleDefault, WithoutASafeSizeTheWholeReferenceFitsAsBefore) {
    Canvas& c = world().CreateObject("Canvas").AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(c.ScaleFor({1024, 768}), 1024.0f / 1920);
    c.userScale = 2;
    EXPECT_FLOAT_EQ(c.ScaleFor({1024, 768}), 1024.0f / 1920);
}

class UIAnchorTest : public testing::EngineFixture {};

TEST_F(UIAnchorTest, KeepsACornerWidgetInTheCornerOfAPortraitWindow) {
    headless->SetScreen({720, 1280, 96});
    GameObject& canvasObj = world().CreateObject("Canvas");
    Canvas& canvas = canvasObj.AddComponent<Canvas>();
    canvas.safeSize = {1560, 1000};
    GameObject& screen = world().CreateObject("Screen", &canvasObj);
    GameObject& button = world().CreateObject("Button", &screen);
    button.AddComponent<UIImage>().size = {110, 110};
    auto& anchor = button.AddComponent<UIAnchor>();
    anchor.anchor = {1, 1};
    anchor.offset = {-100, -70};
    Tick();
    const Vector2 at =
        canvas.CanvasToScreen(button.GetComponent<UIImage>()->CanvasCenter(), engine->screenSize());
    const float k = canvas.ScaleFor(engine->screenSize());
    EXPECT_NEAR(at.x, 720 - 100 * k, 0.5f);
    EXPECT_NEAR(at.y, 70 * k, 0.5f);
}

// The anchor keeps what it worked out from the window and the canvas: every change to one
// of those, or to where its parent sits, must still move it back into the corner.
TEST_F(UIAnchorTest, StaysInTheCornerThroughEveryChangeItDependsOn) {
    GameObject& canvasObj = world().CreateObject("Canvas");
    Canvas& canvas = canvasObj.AddComponent<Canvas>();
    GameObject& screen = world().CreateObject("Screen", &canvasObj);
    GameObject& button = world().CreateObject("Button", &screen);
    button.AddComponent<UIImage>();
    auto& anchor = button.AddComponent<UIAnchor>();
    anchor.anchor = {1, 1};
    anchor.offset = {-100, -70};
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    GameObject& other = world().CreateObject("Other", &canvasObj);
    other.transform.localPosition = {-300, 40, 0};
    const Change changes[] = {
        {"as made", [] {}},
        {"a portrait window",
         [&] {
             headless->SetScreen({720, 1280, 96});
         }},
        {"the player's scale", [&] { canvas.userScale = 1.3f; }},
        {"a safe part",
         [&] {
             canvas.safeSize = {1200, 900};
         }},
        {"its parent moved",
         [&] {
             screen.transform.localPosition = {50, -20, 0};
         }},
        {"the canvas moved",
         [&] {
             canvasObj.transform.localPosition = {7, 9, 0};
         }},
        {"another parent", [&] { button.SetParent(&other); }},
        {"another offset",
         [&] {
             anchor.offset = {-60, -70};
         }},
    };
    for (const Change& change : changes) {
        change.apply();
        Tick();
        const Vector2 size = engine->screenSize();
        const Vector2 at =
            canvas.CanvasToScreen(button.GetComponent<UIImage>()->CanvasCenter(), size);
        const float k = canvas.ScaleFor(size);
        EXPECT_NEAR(at.x, size.x + anchor.offset.x * k, 0.5f) << change.what;
        EXPECT_NEAR(at.y, 70 * k, 0.5f) << change.what;
    }
}

} // namespace
} // namespace fs
