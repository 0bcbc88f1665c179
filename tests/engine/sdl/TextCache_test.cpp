// Text on the frame path: a counter that changes, a label that pops and a label new on
// screen never lay text out inside a frame; the gap between frames does, and until then
// the owner shows what it showed before.
#if FS_HAVE_SDL

#include "engine/sdl/TextCache.h"

#include "support/SoftwareTarget.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fs {
namespace {

class TextCacheTest : public ::testing::Test, public testing::SoftwareTarget {
public:
    TextCache texts{renderer.get(), fonts};

    // One frame of one label: what it draws (null: nothing) and at what scale.
    struct Drawn {
        const TextBlock* block;
        float scale;
    };
    Drawn Frame(const void* owner, const std::string& text, int pixels) {
        float scale = 0;
        const TextBlock* b = texts.GetForFrame(owner, text, Font{}, pixels, 0, 1, scale);
        texts.EndFrame();
        return {b, scale};
    }
};

TEST_F(TextCacheTest, NewAndChangedTextsAreLaidOutBetweenFramesAndTheOldOneStandsIn) {
    const int counter = 0;
    // New on screen: nothing for a frame, then the text.
    EXPECT_EQ(Frame(&counter, "12", 32).block, nullptr);
    EXPECT_TRUE(texts.PrepareAhead(1000));
    const Drawn twelve = Frame(&counter, "12", 32);
    ASSERT_NE(twelve.block, nullptr);
    EXPECT_GT(twelve.block->width, 0);

    // The counter moves on: "12" stays on screen until "13" is made.
    EXPECT_EQ(Frame(&counter, "13", 32).block, twelve.block);
    texts.PrepareAhead(1000);
    const Drawn thirteen = Frame(&counter, "13", 32);
    EXPECT_NE(thirteen.block, twelve.block);
    EXPECT_FLOAT_EQ(thirteen.scale, 1.0f);

    // A pop: the same block drawn scaled, nothing queued while the size keeps moving.
    for (int pixels : {34, 36, 38, 36, 34}) {
        const Drawn d = Frame(&counter, "13", pixels);
        EXPECT_EQ(d.block, thirteen.block);
        EXPECT_FLOAT_EQ(d.scale, static_cast<float>(pixels) / 32.0f);
    }
    EXPECT_FALSE(texts.hasWork());
    // Resting at a new size, it is laid out there.
    for (int i = 0; i < 20; ++i) {
        Frame(&counter, "13", 40);
        texts.PrepareAhead(1000);
    }
    const Drawn rest = Frame(&counter, "13", 40);
    EXPECT_NE(rest.block, thirteen.block);
    EXPECT_FLOAT_EQ(rest.scale, 1.0f);

    EXPECT_EQ(texts.made(), 0u);
}

TEST_F(TextCacheTest, AnOwnerGoneForAFrameIsForgotten) {
    const int label = 0;
    Frame(&label, "Pork", 20);
    texts.PrepareAhead(1000);
    ASSERT_NE(Frame(&label, "Pork", 20).block, nullptr);
    texts.EndFrame(); // a frame without the label: another may take its address
    EXPECT_EQ(Frame(&label, "Potato", 20).block, nullptr);
}

// A face is open once and set to each size it is asked for, so sizes taken in turn must
// each come out as they do alone: a text never takes the size of the one before it.
TEST_F(TextCacheTest, SizesOfOneFaceTakenInTurnMeasureAsTheyDoAlone) {
    const std::vector<int> sizes{18, 40, 18, 72, 40, 18};
    std::map<int, TextExtent> alone;
    for (int pixels : {18, 40, 72}) {
        TextCache fresh{renderer.get(), fonts};
        alone[pixels] = fresh.Extent("Fried egg", Font{}, pixels, 0);
    }
    for (int pixels : sizes) {
        const TextExtent e = texts.Extent("Fried egg", Font{}, pixels, 0);
        EXPECT_EQ(e.width, alone[pixels].width) << pixels;
        EXPECT_EQ(e.height, alone[pixels].height) << pixels;
        const TextBlock& b = texts.Get("Fried egg " + std::to_string(pixels), Font{}, pixels, 0, 0);
        EXPECT_EQ(b.height, alone[pixels].height) << pixels;
    }
    EXPECT_LT(alone[18].width, alone[40].width);
    EXPECT_LT(alone[40].width, alone[72].width);
}

} // namespace
} // namespace fs

#endif
