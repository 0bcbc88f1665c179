// The visible width of the field must be the same on every window narrower than 16:9, and
// a wider window keeps the designed height; a window without a shape (minimised) must not
// collapse the view.
#include "engine/Renderers.h"
#include "game/CameraFixedWidth.h"
#include "game/SetLayerAtRuntime.h"
#include "support/EngineFixture.h"

#include <limits>

namespace fs {
namespace {

// Half the width seen at 16:9 with the designed half height of 6.8: 6.8 * 16 / 9 = 12.0889.
constexpr float kFieldHalfWidth = 6.8f * 16.0f / 9.0f;

// For a window narrower than 16:9 the size is 12.0889 divided by the aspect, otherwise 6.8.
struct WindowCase {
    const char* name;
    int width, height;
    float size; // expected half height
};

// EngineFixture already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class CameraFixedWidthTest : public testing::EngineFixture,
                             public ::testing::WithParamInterface<WindowCase> {};

// The first Tick runs with the starting window and the resize comes after it, so a fit made only
// once at start would fail here.
TEST_P(CameraFixedWidthTest, FitsTheWindowFromTheNextFrameOn) {
    const WindowCase& c = GetParam();
    Camera& cam = AddCamera();
    cam.gameObject().AddComponent<CameraFixedWidth>();
    Tick();
    headless->SetScreen({c.width, c.height});
    Tick();
    EXPECT_NEAR(cam.orthographicSize, c.size, 1e-3f);
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    // Narrow windows meet this bound exactly up to rounding, hence the slack; 2560x1080 sees more,
    // about 16.1.
    EXPECT_GE(cam.orthographicSize * aspect, kFieldHalfWidth - 1e-3f);
}

// Portrait has an aspect of 0.5625, and 12.0889 / 0.5625 = 21.4914.
INSTANTIATE_TEST_SUITE_P(Windows, CameraFixedWidthTest,
                         ::testing::Values(WindowCase{"FourThree", 1024, 768, 9.0667f},
                                           WindowCase{"SixteenNine", 1280, 720, 6.8f},
                                           WindowCase{"TwentyOneNine", 2560, 1080, 6.8f},
                                           WindowCase{"Portrait", 720, 1280, 21.4914f},
                                           WindowCase{"NearlySquare", 800, 700, 10.5778f}),
                         [](const auto& row) { return std::string(row.param.name); });

// The last fit is 9.0667, not 6.8, so falling back to the designed height would show as well. NaN
// needs its own row because it compares false with everything, including a test for zero or less.
TEST(CameraFixedWidthSize, AnAspectThatIsNoPositiveFiniteNumberKeepsTheLastFit) {
    testing::EngineHarness h;
    Camera& cam = h.AddCamera();
    cam.gameObject().AddComponent<CameraFixedWidth>();
    h.headless->SetScreen({1024, 768});
    h.Tick();
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        h.headless->SetScreen({0, 0}); // the engine leaves the aspect alone then
        cam.aspect = bad;
        h.Tick();
        EXPECT_NEAR(cam.orthographicSize, 9.0667f, 1e-3f) << bad;
    }
}

// One object carries two renderers, so stopping at the first one found would fail.
TEST(SetLayerAtRuntimeTest, SetsTheLayerOfEveryRendererOfItsObjectAtStart) {
    testing::EngineHarness h;
    GameObject& both = h.world().CreateObject("both");
    auto& sprite = both.AddComponent<SpriteRenderer>();
    auto& mesh = both.AddComponent<TextMesh>();
    GameObject& meshOnly = h.world().CreateObject("meshOnly");
    auto& lone = meshOnly.AddComponent<TextMesh>();
    for (GameObject* o : {&both, &meshOnly}) {
        auto& s = o->AddComponent<SetLayerAtRuntime>();
        s.layer = "Plates";
        s.order = 7;
    }
    // With no renderer on the object there is nothing to set, and the frame must still get
    // through.
    h.world().CreateObject("neither").AddComponent<SetLayerAtRuntime>().layer = "Plates";
    // The layer and order were assigned after AddComponent, so they count only because they are
    // read in this frame.
    h.Tick();
    // The list type is spelled out because the pointers are of different types and none could be
    // deduced.
    for (Renderer* r : std::initializer_list<Renderer*>{&sprite, &mesh, &lone}) {
        EXPECT_EQ(r->sortingLayerName, "Plates");
        EXPECT_EQ(r->sortingOrder, 7);
    }
}

} // namespace
} // namespace fs
