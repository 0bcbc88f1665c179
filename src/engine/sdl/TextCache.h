// Text as textures: laid out in lines (wrapped at the width of its box where ICU allows
// a break), split into runs of one script and direction, shaped by SDL2_ttf's HarfBuzz
// with that run's script and direction set, and kept by (text, font, pixel size, wrap
// width, alignment) in a bounded cache. Rendered white; the colour is a vertex tint at
// draw time, so a fading label does not render again every frame.
//
// On the frame path GetForFrame lays nothing out: a text it has not made yet is queued
// for PrepareAhead (between frames) and its owner shows what it showed before (scaled to
// the new size when only the size changed) or, new on screen, nothing for that frame.
//
//   TextCache texts(renderer, fonts);
//   const TextBlock& b = texts.Get("炸鍋站", Font{}, 40, 0, 1);
//   for (const TextPiece& p : b.pieces) Draw(p.texture.get(), p.x, p.y, p.w, p.h);
//   float scale = 1;
//   if (const TextBlock* f = texts.GetForFrame(label, "12", Font{}, 40, 0, 1, scale)) ...
//   texts.EndFrame();
//   texts.PrepareAhead(4.0);                               // between frames
#pragma once

#include "engine/Font.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs {

struct TextPiece {
    SdlTexture texture;
    float x = 0, y = 0; // from the block's top left, pixels
    int w = 0, h = 0;
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    int width = 0, height = 0;
    bool placeholder = false; // no font could draw it: the renderer shows a checker box
};

// How much room a text takes, laid out as TextCache lays it out.
struct TextExtent {
    int width = 0, height = 0;
    int lines = 0;
};

class TextCache {
public:
    // hAlign: 0 left, 1 centre, 2 right (lines inside the block).
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    const TextBlock& Get(const std::string& text, const Font& font, int pixels, int wrapWidth,
                         int hAlign);
    // The size Get's block would have, found without rendering (the renderer may be null
    // for this alone): what a layout check measures a translation with.
    TextExtent Extent(const std::string& text, const Font& font, int pixels, int wrapWidth);
    // Null when the owner has nothing to show yet; scale is what to draw the block at.
    const TextBlock* GetForFrame(const void* owner, const std::string& text, const Font& font,
                                 int pixels, int wrapWidth, int hAlign, float& scale);
    void EndFrame();
    // Lays out waiting texts until budgetMs of wall time is spent (at least one); true
    // when it made one.
    bool PrepareAhead(double budgetMs);
    bool hasWork() const { return !queue_.empty(); }
    // A text that will be shown (a hidden panel's): for PrepareAhead.
    void Foresee(const std::string& text, const Font& font, int pixels, int wrapWidth, int hAlign);
    void Clear() {
        blocks_.Clear();
        shown_.clear();
        queue_.clear();
    }
    // Blocks laid out, shaped and uploaded inside frames so far.
    std::uint64_t made() const { return made_; }
    // Frames' texts shown as something else so far (the old text, scaled, or nothing yet).
    std::uint64_t standIns() const { return standIns_; }
    std::size_t size() const { return blocks_.size(); }

private:
    struct Line {
        std::vector<TextPiece> pieces;
        int width = 0, ascent = 0, height = 0;
    };
    TextBlock Make(const std::string& text, const Font& font, int pixels, int wrapWidth,
                   int hAlign);
    std::vector<std::string> Wrap(const std::string& paragraph, const Font& font, int pixels,
                                  int maxWidth);
    int Measure(const std::string& line, const Font& font, int pixels);
    int LineHeight(const std::string& line, const Font& font, int pixels);
    Line RenderLine(const std::string& line, const Font& font, int pixels, bool& missingFont);
    TTF_Font* FontFor(const TextRun& run, const Font& font, int pixels);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    static std::string KeyOf(const std::string& text, const Font& font, int pixels, int wrapWidth,
                             int hAlign);
    struct Wanted {
        std::string key, text;
        Font font;
        int pixels, wrapWidth, hAlign;
    };
    // What an owner showed last, and a size it has been asked for since.
    struct Shown {
        std::string key, text;
        int pixels = 0;
        std::uint64_t frame = 0;
        std::string nextKey;
        int nextFrames = 0;
    };
    void Want(Wanted w);

    LruCache<std::string, TextBlock> blocks_{512};
    std::unordered_map<const void*, Shown> shown_;
    std::vector<Wanted> queue_;
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t standIns_ = 0;
};

} // namespace fs
