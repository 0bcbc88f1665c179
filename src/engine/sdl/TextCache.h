// Text as textures: laid out in lines (wrapped at the width of its box where ICU allows
// a break), split into runs of one script and direction, shaped by SDL2_ttf's HarfBuzz
// with that run's script and direction set, and kept by (text, font, pixel size, wrap
// width, alignment) in a bounded cache. Rendered white; the colour is a vertex tint at
// draw time, so a fading label does not render again every frame.
//
//   TextCache texts(renderer, fonts);
//   const TextBlock& b = texts.Get("炸鍋站", Font{}, 40, 0, 1);
//   for (const TextPiece& p : b.pieces) Draw(p.texture.get(), p.x, p.y, p.w, p.h);
#pragma once

#include "engine/Font.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"

#include <string>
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

    const TextBlock& Get(const std::string& text, const Font& font, int pixels, int wrapWidth,
                         int hAlign);
    // The size Get's block would have, found without rendering (the renderer may be null
    // for this alone): what a layout check measures a translation with.
    TextExtent Extent(const std::string& text, const Font& font, int pixels, int wrapWidth);
    void Clear() { blocks_.Clear(); }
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
    LruCache<std::string, TextBlock> blocks_{160};
};

} // namespace fs
