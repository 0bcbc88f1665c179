#include "engine/sdl/TextCache.h"

#include "engine/sdl/TextRuns.h"

#include <algorithm>

namespace fs {

namespace {
// Wrap applies this both when measuring a candidate line and when storing it, so a blank at the
// break neither pushes a line over the limit nor widens it.
std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// N newlines give N + 1 entries, empty ones included: "a\n\nb" becomes "a", "", "b", which keeps
// the blank line's height in the block. Empty text gives one empty paragraph.
std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte "é"
// counts as one.
std::size_t CountCodePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

namespace {
// Beyond this a line would not fit in a texture; such text is drawn at this size.
constexpr int kMaxPixels = 1024;
// A size asked for this many frames in a row is where a text rests: worth laying out.
constexpr int kRestingFrames = 12;

double WallMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

// The separator keeps size 1 with wrap 23 apart from size 12 with wrap 3. Of the Font just the
// family goes in, as FontFor reads nothing else from it; anything more that affects layout must be
// added here. Callers clamp pixels first, so equal requests give equal keys.
std::string TextCache::KeyOf(const std::string& text, const Font& font, int pixels, int wrapWidth,
                             int hAlign) {
    std::string key = font.family;
    key += '\x1f' + std::to_string(pixels) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
           std::to_string(hAlign) + '\x1f';
    key += text;
    return key;
}

const TextBlock& TextCache::Get(const std::string& text, const Font& font, int pixels,
                                int wrapWidth, int hAlign) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    const std::string key = KeyOf(text, font, pixels, wrapWidth, hAlign);
    if (TextBlock* b = blocks_.Get(key)) return *b;
    // Counts layouts forced by Get; those from PrepareAhead are left out.
    ++made_;
    return blocks_.Put(key, Make(text, font, pixels, wrapWidth, hAlign));
}

const TextBlock* TextCache::GetForFrame(const void* owner, const std::string& text,
                                        const Font& font, int pixels, int wrapWidth, int hAlign,
                                        float& scale) {
    scale = 1;
    // Without an owner there is no earlier block to fall back on, so the text is laid out
    // immediately.
    if (!owner) return &Get(text, font, pixels, wrapWidth, hAlign);
    pixels = std::clamp(pixels, 1, kMaxPixels);
    std::string key = KeyOf(text, font, pixels, wrapWidth, hAlign);
    Shown& shown = shown_[owner];
    if (TextBlock* b = blocks_.Get(key)) {
        shown.key = std::move(key);
        shown.text = text;
        shown.pixels = pixels;
        shown.frame = frame_;
        shown.nextFrames = 0;
        return b;
    }
    // A new owner has an empty key, so it has no earlier block; an old block may also have left
    // the bounded cache since.
    TextBlock* before = shown.key.empty() ? nullptr : blocks_.Get(shown.key);
    shown.frame = frame_;
    if (before && shown.text == text) {
        // Only the size changed (a pop, a scaled panel): the old block, scaled, until
        // the size has held for a while.
        if (shown.nextKey == key) {
            // Equality rather than >= queues the block once, on the twelfth matching request. A
            // size that changes every frame keeps restarting the count at 1 and is never queued
            // from here.
            if (++shown.nextFrames == kRestingFrames)
                Want({key, text, font, pixels, wrapWidth, hAlign});
        } else {
            shown.nextKey = key;
            shown.nextFrames = 1;
        }
    } else {
        // New text is queued at once, since a stretched old text would show the wrong words for
        // longer.
        Want({key, text, font, pixels, wrapWidth, hAlign});
    }
    // shown.pixels stays the size of the block being returned, not of the last request: a block
    // made at 40 and asked for at 60 is drawn at 1.5.
    if (before) scale = static_cast<float>(pixels) / static_cast<float>(std::max(1, shown.pixels));
    ++standIns_;
    return before;
}

void TextCache::Foresee(const std::string& text, const Font& font, int pixels, int wrapWidth,
                        int hAlign) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    std::string key = KeyOf(text, font, pixels, wrapWidth, hAlign);
    if (blocks_.Get(key)) return;
    Want({std::move(key), text, font, pixels, wrapWidth, hAlign});
}

// An owner may ask for the same absent block frame after frame, so a key already waiting is not
// added again.
void TextCache::Want(Wanted w) {
    for (const Wanted& q : queue_)
        if (q.key == w.key) return;
    queue_.push_back(std::move(w));
}

bool TextCache::PrepareAhead(double budgetMs) {
    const double start = WallMs();
    bool made = false;
    // The budget is checked between blocks, not during one. Until something has been made it is
    // ignored, so even a budget of 0 makes progress and one slow block can overrun it.
    while (!queue_.empty() && (!made || WallMs() - start < budgetMs)) {
        Wanted w = std::move(queue_.front());
        queue_.erase(queue_.begin());
        // Get may have made this block while it waited; skipping it does not count as the one
        // guaranteed layout.
        if (blocks_.Get(w.key)) continue;
        blocks_.Put(w.key, Make(w.text, w.font, w.pixels, w.wrapWidth, w.hAlign));
        made = true;
    }
    return made;
}

void TextCache::EndFrame() {
    // An owner not drawn this frame is gone or hidden: what it showed is forgotten.
    std::erase_if(shown_, [&](const auto& kv) { return kv.second.frame != frame_; });
    ++frame_;
}

// Script and direction are state on the TTF_Font, which runs of the same face and size can share.
// They are therefore set on every call, and the caller must finish with the font before asking for
// the next run's.
TTF_Font* TextCache::FontFor(const TextRun& run, const Font& font, int pixels) {
    TTF_Font* f = fonts_.Open(fonts_.FaceFor(font.family, run.kind, run.utf8), pixels);
    if (!f) return nullptr;
    // HarfBuzz needs both to join Arabic letters and to order them right to left.
    TTF_SetFontScriptName(f, run.script.c_str());
    TTF_SetFontDirection(f, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return f;
}

int TextCache::Measure(const std::string& line, const Font& font, int pixels) {
    int total = 0;
    for (const TextRun& run : TextRuns::Visual(line)) {
        int w = 0, h = 0;
        if (TTF_Font* f = FontFor(run, font, pixels);
            f && TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h) == 0)
            total += w;
        else
            total += static_cast<int>(CountCodePoints(run.utf8)) * pixels / 2;
    }
    return total;
}

int TextCache::LineHeight(const std::string& line, const Font& font, int pixels) {
    int ascent = 0, descent = 0;
    for (const TextRun& run : TextRuns::Visual(line)) {
        if (TTF_Font* f = FontFor(run, font, pixels)) {
            ascent = std::max(ascent, TTF_FontAscent(f));
            descent = std::min(descent, TTF_FontDescent(f));
        }
    }
    // SDL2_ttf gives descent as a negative number, so ascent 38 and descent -10 make 48. The lower
    // bound of pixels gives an empty line its height.
    return std::max(ascent - descent, pixels);
}

// Follows the same paragraphs and wrapping as Make, so a change to the layout there has to be
// matched here.
TextExtent TextCache::Extent(const std::string& text, const Font& font, int pixels, int wrapWidth) {
    pixels = std::max(pixels, 1);
    TextExtent e;
    for (const std::string& para : Paragraphs(text)) {
        for (const std::string& line : Wrap(para, font, pixels, wrapWidth)) {
            e.width = std::max(e.width, Measure(line, font, pixels));
            e.height += LineHeight(line, font, pixels);
            ++e.lines;
        }
    }
    return e;
}

// Greedy: as many break-separated pieces as fit; a piece wider than the box gets a line
// of its own rather than being cut.
std::vector<std::string> TextCache::Wrap(const std::string& para, const Font& font, int pixels,
                                         int maxWidth) {
    // Breaks are byte offsets. With room for five letters, "aa bb cc" breaks at 3, 6 and 8: 3 and
    // 6 fit, 8 does not, so "aa bb" is stored and "cc" starts at 6.
    if (maxWidth <= 0 || para.empty() || Measure(para, font, pixels) <= maxWidth) return {para};
    std::vector<std::string> lines;
    const std::vector<std::size_t> breaks = TextRuns::BreakOpportunities(para);
    std::size_t start = 0, fit = 0;
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const std::size_t b = breaks[i];
        if (b <= start) continue;
        if (Measure(TrimRight(para.substr(start, b - start)), font, pixels) <= maxWidth) {
            fit = b;
            continue;
        }
        // Not even the first piece after start fits, so it is taken whole; this also guarantees
        // that start advances.
        if (fit <= start) {
            lines.push_back(TrimRight(para.substr(start, b - start)));
            start = fit = b;
            continue;
        }
        lines.push_back(TrimRight(para.substr(start, fit - start)));
        start = fit;
        // Reaching here needs an earlier break that fitted, so i is at least 1. On the second
        // visit fit equals start, so the piece is settled without another step back.
        --i; // this piece starts the next line
    }
    // The last pieces that fitted are still pending when the breaks run out.
    if (start < para.size()) lines.push_back(TrimRight(para.substr(start)));
    return lines;
}

TextCache::Line TextCache::RenderLine(const std::string& line, const Font& font, int pixels,
                                      bool& missingFont) {
    Line out;
    struct Placed {
        SdlSurface surface;
        int x, ascent, advance;
    };
    // Surfaces wait here because the line's ascent, which sets every run's y, is known only after
    // the last run.
    std::vector<Placed> placed;
    int descent = 0;
    for (const TextRun& run : TextRuns::Visual(line)) {
        TTF_Font* f = FontFor(run, font, pixels);
        if (!f) {
            missingFont = true;
            continue;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h);
        SdlSurface s(TTF_RenderUTF8_Blended(f, run.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        const int advance = s ? std::max(w, 0) : w;
        out.ascent = std::max(out.ascent, TTF_FontAscent(f));
        descent = std::min(descent, TTF_FontDescent(f));
        placed.push_back({std::move(s), out.width, TTF_FontAscent(f), advance});
        out.width += advance;
    }
    out.height = std::max(out.ascent - descent, pixels);
    for (Placed& p : placed) {
        if (!p.surface) continue; // blanks have a width and nothing to draw
        TextPiece piece;
        piece.texture.reset(SDL_CreateTextureFromSurface(renderer_, p.surface.get()));
        if (!piece.texture) continue;
        SDL_SetTextureBlendMode(piece.texture.get(), SDL_BLENDMODE_BLEND);
        piece.x = static_cast<float>(p.x);
        // Puts all runs on one baseline: a run with ascent 30 in a line with ascent 40 starts 10
        // pixels down.
        piece.y = static_cast<float>(out.ascent - p.ascent);
        piece.w = p.surface->w;
        piece.h = p.surface->h;
        out.pieces.push_back(std::move(piece));
    }
    return out;
}

TextBlock TextCache::Make(const std::string& text, const Font& font, int pixels, int wrapWidth,
                          int hAlign) {
    TextBlock block;
    std::vector<Line> lines;
    bool missingFont = false;
    for (const std::string& para : Paragraphs(text))
        for (const std::string& line : Wrap(para, font, pixels, wrapWidth))
            lines.push_back(RenderLine(line, font, pixels, missingFont));
    for (const Line& l : lines) {
        block.width = std::max(block.width, l.width);
        block.height += l.height;
    }
    // If some runs could be drawn, the block keeps those and the missing ones take no room.
    if (missingFont && block.width == 0) {
        block.placeholder = true;
        block.width = static_cast<int>(CountCodePoints(text)) * pixels / 2;
        block.height = pixels;
        return block;
    }
    float top = 0;
    for (Line& l : lines) {
        // Needs the final block width, hence the second pass: a 120 pixel line in a 200 pixel
        // block moves by 40 when centred and by 80 when right aligned.
        const float shift = hAlign == 0   ? 0.0f
                            : hAlign == 1 ? static_cast<float>(block.width - l.width) / 2
                                          : static_cast<float>(block.width - l.width);
        for (TextPiece& p : l.pieces) {
            p.x += shift;
            p.y += top;
            block.pieces.push_back(std::move(p));
        }
        top += static_cast<float>(l.height);
    }
    return block;
}

} // namespace fs
