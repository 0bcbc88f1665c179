// The main menu at the window shapes and UI scales players have: the kitchen behind it fills
// the whole window, and every control of the menu lies inside the window, clear of the
// others.
#include "engine/MemoryStore.h"
#include "support/GameSceneFixture.h"

#include <string>
#include <vector>

namespace fs {
namespace {

// Screen y runs down, so top is the smaller number. Inside and Covers forgive half a pixel, while
// Overlaps forgives nothing: rectangles spanning 0 to 100 and 100 to 200 share an edge yet stay
// apart, because 100 < 100 is false.
struct Rect {
    float left, top, right, bottom;       // screen pixels, y down
    static constexpr float kPixel = 0.5f; // rounding
    bool Inside(float w, float h) const {
        return left >= -kPixel && top >= -kPixel && right <= w + kPixel && bottom <= h + kPixel;
    }
    bool Covers(float w, float h) const {
        return left <= kPixel && top <= kPixel && right >= w - kPixel && bottom >= h - kPixel;
    }
    bool Overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Canvas y runs up and screen y runs down, so the top left corner is centre.x - half.x with
// centre.y + half.y. The object must carry a RectWidget on a canvas, as neither pointer is
// checked.
Rect ScreenRect(const GameObject& o, Vector2 screen) {
    const auto& w = *o.GetComponent<RectWidget>();
    const Canvas& c = *w.canvas();
    const Vector2 centre = w.CanvasCenter(), half = w.CanvasHalfSize();
    const Vector2 a = c.CanvasToScreen({centre.x - half.x, centre.y + half.y}, screen);
    const Vector2 b = c.CanvasToScreen({centre.x + half.x, centre.y - half.y}, screen);
    return {a.x, a.y, b.x, b.y};
}

struct WindowCase {
    const char* name;
    int width, height;
};

class MenuLayout : public ::testing::TestWithParam<WindowCase> {};

TEST_P(MenuLayout, TheKitchenFillsTheWindowAndTheControlsStayInsideIt) {
    const WindowCase& window = GetParam();
    for (const int scale : {80, 100, 150}) {
        // The scale goes into the store before the harness takes ownership of it, so each scale
        // gets a game built with that setting from the start.
        auto store = std::make_unique<MemoryStore>();
        store->SetInt("uiScale", scale);
        testing::GameSceneHarness game({}, std::move(store));
        game.headless->SetScreen({window.width, window.height, 96});
        // The tick runs between the resize and the first measurement, so that no rectangle is read
        // before the game has had a frame at the new size.
        game.Tick();
        const Vector2 screen = game.engine->screenSize();
        const std::string at = std::to_string(scale) + " %";
        EXPECT_TRUE(ScreenRect(game.Object("MenuBackdrop"), screen).Covers(screen.x, screen.y))
            << at;
        const std::vector<std::string> controls{"NewGame", "Scores",      "Settings", "Exit",
                                                "Rate",    "SoundButton", "Share"};
        std::vector<Rect> rects;
        for (const std::string& name : controls)
            rects.push_back(ScreenRect(game.Object(name), screen));
        const GameObject& caption = *game.Object("SoundButton").FindChild("Caption");
        // The caption goes in last, at index 7, one past the end of controls. That is why the
        // names below fall back to a literal when the index reaches controls.size().
        rects.push_back(ScreenRect(caption, screen));
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const std::string name = i < controls.size() ? controls[i] : "the sound caption";
            EXPECT_TRUE(rects[i].Inside(screen.x, screen.y)) << name << " at " << at;
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Index 5 is SoundButton by its place in controls, so reordering that list means
                // changing this number. Of the 28 pairs among 8 rectangles, only this one (5 and
                // 7) is skipped.
                if (i == 5 && j == rects.size() - 1) continue; // the caption beside its button
                EXPECT_FALSE(rects[i].Overlaps(rects[j]))
                    << name << " and " << (j < controls.size() ? controls[j] : "the caption")
                    << " at " << at;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(WindowCase{"Wide1280x720", 1280, 720},
                                           WindowCase{"Ultrawide2560x1080", 2560, 1080},
                                           WindowCase{"Portrait720x1280", 720, 1280},
                                           WindowCase{"Old800x600", 800, 600},
                                           WindowCase{"Old1024x768", 1024, 768}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
