// The selected food's name must read wherever the food is: over the dark pantry, the dark
// cooker and the light wall. Each label is measured against what the frame really draws
// under it: the frame is rasterised in software without the label's words, and every pixel
// under where the words go must stand apart from their colour by the contrast ratio asked
// of body text (4.5 : 1, relative luminance as the web's accessibility guidelines define it).
#if FS_HAVE_SDL

#include "engine/TextWidth.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/SdlRenderer.h"
#include "localization/LanguageManager.h"
#include "support/KitchenHarness.h"
#include "support/SoftwareTarget.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fs {
namespace {

constexpr int kW = 1280, kH = 720;

float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(float r, float g, float b) {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}
float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

class FoodLabelContrast : public ::testing::Test, public testing::KitchenHarness {
public:
    FoodLabelContrast() { StartGame("classic"); }

    // The lowest contrast between the label's words and any pixel drawn under them.
    float WorstContrastUnderTheLabel(const std::string& words) {
        DrawFrame();
        DrawList list = DrawList::Build(world(), {kW, kH});
        auto label = std::find_if(list.commands.begin(), list.commands.end(), [&](const auto& c) {
            return c.kind == DrawCommand::Kind::Text && c.resource == words;
        });
        EXPECT_NE(label, list.commands.end()) << words << " is not drawn";
        if (label == list.commands.end()) return 0;
        const DrawCommand text = *label;
        // What lies under the words, and nothing drawn over them.
        list.commands.erase(label, list.commands.end());

        SdlRenderer drawer(nullptr, sdl.fonts, 0);
        drawer.SetRenderer(renderer.get());
        drawer.DrawExactlyOnce();
        drawer.Draw(list);

        const float ink = Luminance(text.color.r, text.color.g, text.color.b);
        const float halfW = EstimatedTextWidth(words, static_cast<float>(text.fontPixels)) / 2;
        const float halfH = static_cast<float>(text.fontPixels) / 2;
        const auto* px = static_cast<const std::uint32_t*>(surface.get()->pixels);
        const int pitch = surface.get()->pitch / 4;
        float worst = 21;
        const int x0 = std::max(0, static_cast<int>(text.center.x - halfW));
        const int x1 = std::min(kW - 1, static_cast<int>(text.center.x + halfW));
        const int y0 = std::max(0, static_cast<int>(text.center.y - halfH));
        const int y1 = std::min(kH - 1, static_cast<int>(text.center.y + halfH));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::uint32_t p = px[y * pitch + x]; // ARGB
                const float under = Luminance(static_cast<float>((p >> 16) & 0xFF) / 255,
                                              static_cast<float>((p >> 8) & 0xFF) / 255,
                                              static_cast<float>(p & 0xFF) / 255);
                worst = std::min(worst, Contrast(ink, under));
            }
        return worst;
    }

    testing::SoftwareTarget sdl;
    SdlSurface surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlRendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(FoodLabelContrast, EveryFoodsNameReadsOnItsShelfInAPanAndBurnt) {
    for (int id = 1; id <= 15; ++id) {
        const auto food = static_cast<FoodID>(id);
        OpenDrawerOf(food);
        Tap(ShelfFood(food)->transform().position());
        const std::string name = Game::GetFoodName(food);
        EXPECT_GE(WorstContrastUnderTheLabel(name), 4.5f) << name << " on its shelf";
    }
    // On the dark cooker: a food in each pan, the last one left to burn.
    const FoodID fried[] = {FoodID::PORK, FoodID::POTATO, FoodID::CHEESE, FoodID::EGG};
    Food* inPan[4] = {};
    for (int slot = 0; slot < 4; ++slot) {
        OpenDrawerOf(fried[slot]);
        inPan[slot] = ShelfFood(fried[slot]);
        Drag(inPan[slot]->transform().position(), PanAt(slot));
    }
    TickSeconds(1.5);
    for (int slot = 0; slot < 3; ++slot) {
        Tap(inPan[slot]->transform().position());
        const std::string name = Game::GetFoodName(fried[slot]);
        EXPECT_GE(WorstContrastUnderTheLabel(name), 4.5f) << name << " in pan " << slot;
    }
    ASSERT_GE(TickUntil([&] { return inPan[3]->GetState() == FoodState::BURNT; }, 60 * 20), 0);
    Tap(inPan[3]->transform().position());
    EXPECT_GE(WorstContrastUnderTheLabel(LanguageManager::Get("food_burnt")), 4.5f);
}

} // namespace
} // namespace fs

#endif
