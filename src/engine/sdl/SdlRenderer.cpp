#include "engine/sdl/SdlRenderer.h"

#include "engine/sdl/PicturePart.h"
#include "engine/sdl/PictureStack.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace fs {

namespace {
Uint8 Channel(float v) {
    // Clamping comes first, because a value outside 0 to 1 would wrap in a Uint8. 0.5 becomes
    // 127.5 and rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

bool Upright(const Vector2* c) {
    return (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) ||
           (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y);
}

struct Box {
    float left, right, top, bottom;
};

Box BoundsOf(const Vector2* c) {
    return {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x}),
            std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}

bool OverTheScreen(const Vector2* c, Vector2 screen) {
    const Box b = BoundsOf(c);
    return b.left <= 0 && b.top <= 0 && b.right >= screen.x && b.bottom >= screen.y;
}

// The part of the screen a quad covers, its bounding box cut to the screen and its clip.
float ScreenArea(const DrawCommand& cmd, Vector2 screen) {
    if (cmd.kind == DrawCommand::Kind::Text) return 0;
    Box b = BoundsOf(cmd.corners);
    b = {std::max(0.0f, b.left), std::min(screen.x, b.right), std::max(0.0f, b.top),
         std::min(screen.y, b.bottom)};
    if (cmd.clip.on)
        b = {std::max(b.left, cmd.clip.x), std::min(b.right, cmd.clip.x + cmd.clip.w),
             std::max(b.top, cmd.clip.y), std::min(b.bottom, cmd.clip.y + cmd.clip.h)};
    return b.right > b.left && b.bottom > b.top ? (b.right - b.left) * (b.bottom - b.top) : 0;
}
} // namespace

// An opaque rectangle or picture over the whole screen (the menu's wall over the kitchen,
// the kitchen's wall over the one above it) hides everything drawn before it: that is
// neither rasterised nor drawn. A picture not rasterised yet may hide, if asked.
bool SdlRenderer::FillsTheScreen(const DrawCommand& cmd, Vector2 screen, bool unknownHides) const {
    if (cmd.clip.on || Channel(cmd.color.a) != 255 || !Upright(cmd.corners) ||
        !OverTheScreen(cmd.corners, screen))
        return false;
    if (cmd.kind == DrawCommand::Kind::Rect) return true;
    if (cmd.kind != DrawCommand::Kind::Sprite) return false;
    if (!pictures_.OpacityKnown(cmd.resource)) return unknownHides;
    // The picture's rows run down the screen (neither turned nor upside down): which of them
    // the screen shows.
    const Vector2* c = cmd.corners;
    const float height = c[3].y - c[0].y;
    if (c[0].y != c[1].y || height <= 0) return false;
    return pictures_.OpaqueBetween(cmd.resource, -c[0].y / height, (screen.y - c[0].y) / height);
}

std::size_t SdlRenderer::FirstShown(const DrawList& list, bool unknownHides) const {
    for (std::size_t i = list.commands.size(); i-- > 0;)
        if (FillsTheScreen(list.commands[i], list.screen, unknownHides)) return i;
    return 0;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, int rasterWorkers)
    : renderer_(renderer), pictures_(renderer, rasterWorkers), texts_(renderer, fonts) {
    MakeWhite();
}

void SdlRenderer::SetRenderer(SDL_Renderer* renderer) {
    backdrop_.reset();
    backdropPlan_.Drop();
    renderer_ = renderer;
    pictures_.SetRenderer(renderer);
    texts_.SetRenderer(renderer);
    MakeWhite();
}

// Plain rectangles are drawn with one white texel, so every quad of a frame is the same
// kind of draw: a software GPU compiles one pipeline for the first frame, not two.
void SdlRenderer::MakeWhite() {
    // Dropped first, so that each early return leaves white_ null rather than holding a texture of
    // the former renderer.
    white_.reset();
    if (!renderer_) return;
    SdlSurface s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return;
    *static_cast<Uint32*>(s->pixels) = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    white_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    // Textured geometry blends by its texture's mode, which is what lets a rectangle with alpha
    // below 1 show what lies under it.
    if (white_) SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
}

namespace {
// Each resize starts this wait again: resizes at 0, 100 and 250 ms settle at 450 ms.
constexpr std::uint64_t kResizeSettleMs = 200;
}

void SdlRenderer::Resized() {
    if (pictures_.size() == 0) return; // nothing drawn yet: nothing to hold
    pictures_.HoldSizes();
    resizedAt_ = SDL_GetTicks64();
}

bool SdlRenderer::ResizeSettled() {
    if (!pictures_.holdingSizes() || SDL_GetTicks64() - resizedAt_ < kResizeSettleMs) return false;
    pictures_.Clear();
    backdropPlan_.Drop();
    return true;
}

void SdlRenderer::DeviceReset() {
    backdrop_.reset();
    backdropPlan_.Drop();
    pictures_.Clear();
    texts_.Clear();
    MakeWhite();
    warmUp_ = PipelineWarmUp();
}

void SdlRenderer::Quad(SDL_Texture* texture, const Vector2 c[4], Color color, const SvgPart& from) {
    const SDL_Color col = ToSdl(color);
    const SDL_FPoint uv[4] = {{from.left, from.top},
                              {from.right, from.top},
                              {from.right, from.bottom},
                              {from.left, from.bottom}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{c[i].x, c[i].y}, col, uv[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlRenderer::SetClip(const ClipRect& clip) {
    // Neighbouring commands with the same clip cost one SDL call. This holds only while every clip
    // change on this renderer goes through here.
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                     static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DrawText(const DrawCommand& cmd) {
    // The alignment counts along rows of three: 5 gives column 2 and row 1, which is right and
    // middle.
    const int column = static_cast<int>(cmd.alignment) % 3;
    const int row = static_cast<int>(cmd.alignment) / 3;
    float k = 1;
    const TextBlock* shown =
        exact_ ? &texts_.Get(cmd.resource, cmd.font, cmd.fontPixels, cmd.wrapWidth, column)
               : texts_.GetForFrame(cmd.owner, cmd.resource, cmd.font, cmd.fontPixels,
                                    cmd.wrapWidth, column, k);
    if (!shown) return;
    const TextBlock& block = *shown;
    // Alignment uses the stretched size. A block 40 wide with k at 1.5 takes 60, so right-aligned
    // in a box 200 wide it starts at 100 - 60 = 40 from the centre.
    const float bw = static_cast<float>(block.width) * k;
    const float bh = static_cast<float>(block.height) * k;
    // The block's top left in box space: origin at the box centre, y down.
    const float bx = column == 0   ? -cmd.boxSize.x / 2
                     : column == 1 ? -bw / 2
                                   : cmd.boxSize.x / 2 - bw;
    const float by = row == 0 ? -cmd.boxSize.y / 2 : row == 1 ? -bh / 2 : cmd.boxSize.y / 2 - bh;
    const float rad = cmd.rotation * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const bool upright = cmd.rotation == 0;
    // Unrotated text sits on whole pixels, or the filter would blur every glyph.
    Vector2 origin = cmd.center;
    // Rounds where the top left corner lands, then takes the offset off again because place adds
    // it back. With the centre at 100.3 and bx at -20.5, the corner moves from 79.8 to 80 and the
    // origin becomes 100.5.
    if (upright) origin = {std::round(cmd.center.x + bx) - bx, std::round(cmd.center.y + by) - by};
    auto place = [&](float x, float y) {
        // Turns about the box centre. As y points down, a positive angle turns counter-clockwise
        // on screen: at 90 degrees the point (1, 0) goes to (0, -1), straight up.
        return Vector2{origin.x + x * cs + y * sn, origin.y - x * sn + y * cs};
    };
    auto corners = [&](float x, float y, float w, float h, Vector2 out[4]) {
        out[0] = place(x, y);
        out[1] = place(x + w, y);
        out[2] = place(x + w, y + h);
        out[3] = place(x, y + h);
    };
    Vector2 c[4];
    if (block.placeholder) {
        corners(bx, by, bw, bh, c);
        // Only the alpha of the text colour is kept, so the placeholder still fades with its text.
        Quad(pictures_.placeholder(), c, {1, 1, 1, cmd.color.a});
        return;
    }
    for (const TextPiece& p : block.pieces) {
        corners(bx + p.x * k, by + p.y * k, static_cast<float>(p.w) * k,
                static_cast<float>(p.h) * k, c);
        Quad(p.texture.get(), c, cmd.color);
    }
}

void SdlRenderer::StartPictures(const DrawList& list) {
    // A picture over the whole screen not rasterised yet is taken to hide what is under it
    // until it is: what is under waits for it, not it for them.
    for (std::size_t i = FirstShown(list, true); i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.kind != DrawCommand::Kind::Sprite) continue;
        if (const PictureStack stack = StackAt(list, i, list.commands.size()); stack.count > 1) {
            pictures_.Start(stack.name, stack.width, stack.height);
            i += stack.count - 1;
            continue;
        }
        const PicturePart p = PartOnScreen(cmd, list.screen);
        pictures_.Start(p.name, p.width, p.height);
    }
}

void SdlRenderer::Draw(const DrawList& list) {
    BackdropPlan::Step step;
    if (exact_) {
        // Every picture of this frame at once, side by side on the workers; then those a
        // picture over the whole screen turned out not to hide.
        StartPictures(list);
        pictures_.Finish();
        StartPictures(list);
        pictures_.Finish();
    }
    const std::size_t first = FirstShown(list, false);
    if (!exact_) {
        std::vector<std::uint64_t> keys;
        std::vector<float> areas;
        keys.reserve(list.commands.size() - first);
        areas.reserve(list.commands.size() - first);
        for (std::size_t i = first; i < list.commands.size(); ++i) {
            keys.push_back(DrawList::CommandHash(list.commands[i]));
            areas.push_back(ScreenArea(list.commands[i], list.screen));
        }
        // The backdrop holds the clear colour under its commands too.
        if (!(list.background == backdropBackground_) || !(list.screen == backdropScreen_)) {
            backdropPlan_.Drop();
            backdropBackground_ = list.background;
            backdropScreen_ = list.screen;
        }
        step = backdropPlan_.Next(keys, areas, list.screen.x * list.screen.y);
    }
    if (step.kept > 0 && !BackdropFits()) {
        if (!MakeBackdrop())
            step = {};
        else
            step.redraw = true;
    }
    const SDL_Color bg = ToSdl(list.background);
    if (step.redraw) {
        if (SDL_SetRenderTarget(renderer_, backdrop_.get()) == 0) {
            const std::uint64_t standInsBefore = pictures_.standIns() + texts_.standIns();
            ClearTo(bg);
            DrawRange(list, first, first + step.kept);
            SDL_SetRenderTarget(renderer_, nullptr);
            backdropHasStandIns_ = pictures_.standIns() + texts_.standIns() != standInsBefore;
            if (!backdropHasStandIns_) ShrinkBackdropOnly(list, first, first + step.kept);
        } else {
            backdrop_.reset();
            backdropPlan_.Drop();
            step = {};
        }
        // Each target keeps its own clip: the window's is as it was before.
        clip_ = {};
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (step.kept > 0) {
        // Shown, though not drawn: their texts stay as shown as if they were.
        for (std::size_t i = first; i < first + step.kept; ++i)
            KeepShown(list.commands[i]);
        SetClip({});
        const Vector2 c[4] = {
            {0, 0}, {list.screen.x, 0}, {list.screen.x, list.screen.y}, {0, list.screen.y}};
        Quad(backdrop_.get(), c, {1, 1, 1, 1});
    } else {
        ClearTo(bg);
    }
    DrawRange(list, first + step.kept, list.commands.size());
    backdropCommands_ = step.kept;
    SetClip({});
    pictures_.EndFrame();
    texts_.EndFrame();
    exact_ = false;
}

// The backdrop holds their pixels now: large pictures drawn nowhere else wait at a quarter
// of their size for the backdrop's next drawing, which makes them whole again first.
void SdlRenderer::ShrinkBackdropOnly(const DrawList& list, std::size_t from, std::size_t to) {
    std::unordered_set<std::string> drawnAfter;
    for (std::size_t i = to; i < list.commands.size(); ++i)
        if (list.commands[i].kind == DrawCommand::Kind::Sprite)
            drawnAfter.insert(list.commands[i].resource);
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.kind != DrawCommand::Kind::Sprite) continue;
        if (const PictureStack stack = StackAt(list, i, to); stack.count > 1) {
            pictures_.Shrink(stack.name, stack.width, stack.height);
            i += stack.count - 1;
        } else if (!drawnAfter.count(cmd.resource)) {
            pictures_.Shrink(cmd.resource, cmd.pixelWidth, cmd.pixelHeight);
        }
    }
}

void SdlRenderer::KeepShown(const DrawCommand& cmd) {
    if (cmd.kind == DrawCommand::Kind::Text && cmd.owner) {
        float k = 1;
        texts_.GetForFrame(cmd.owner, cmd.resource, cmd.font, cmd.fontPixels, cmd.wrapWidth,
                           static_cast<int>(cmd.alignment) % 3, k);
    }
}

void SdlRenderer::ClearTo(SDL_Color bg) {
    SetClip({});
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
}

bool SdlRenderer::BackdropFits() const {
    if (!backdrop_) return false;
    int w = 0, h = 0, tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_QueryTexture(backdrop_.get(), nullptr, nullptr, &tw, &th);
    return w == tw && h == th;
}

bool SdlRenderer::MakeBackdrop() {
    backdrop_.reset();
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return false;
    backdrop_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!backdrop_) {
        // No render targets here: every frame is drawn whole, as it always could be.
        backdropPlan_.Drop();
        return false;
    }
    // Copied one texel to one pixel over everything: neither blending nor filtering changes it.
    SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(backdrop_.get(), SDL_ScaleModeNearest);
    return true;
}

std::size_t SdlRenderer::DrawPicture(const DrawList& list, std::size_t at, std::size_t end) {
    const DrawCommand& cmd = list.commands[at];
    const PictureStack stack = StackAt(list, at, end);
    if (stack.count > 1 && !pictures_.Failed(stack.name)) {
        SDL_Texture* t = exact_ ? pictures_.Get(stack.name, stack.width, stack.height)
                                : pictures_.Made(stack.name, stack.width, stack.height);
        if (t && !pictures_.IsPlaceholder(t)) {
            Quad(t, cmd.corners, cmd.color);
            return stack.count;
        }
        if (!exact_) {
            // Made between frames; meanwhile each picture of it is drawn from a raster it
            // has, none made whole for this.
            pictures_.Ask(stack.name, stack.width, stack.height);
            for (std::size_t i = at; i < at + stack.count; ++i) {
                const DrawCommand& layer = list.commands[i];
                SDL_Texture* own =
                    pictures_.Made(layer.resource, layer.pixelWidth, layer.pixelHeight);
                if (!own) own = pictures_.AnyRasterOf(layer.resource);
                if (!own)
                    own =
                        pictures_.GetForFrame(layer.resource, layer.pixelWidth, layer.pixelHeight);
                Quad(own, layer.corners,
                     pictures_.IsPlaceholder(own) ? Color{1, 1, 1, 1} : layer.color);
            }
            return stack.count;
        }
    }
    const PicturePart p = PartOnScreen(cmd, list.screen);
    SvgPart uv;
    SDL_Texture* t = exact_ ? pictures_.Get(p.name, p.width, p.height) : nullptr;
    if (!t && p.cut && (t = pictures_.Made(p.name, p.width, p.height)) == nullptr) {
        // The part is made between frames; meanwhile a raster of the whole picture
        // stands in, drawn from that part of it.
        pictures_.Ask(p.name, p.width, p.height);
        if ((t = pictures_.AnyRasterOf(cmd.resource))) uv = p.part;
    }
    if (!t) t = pictures_.GetForFrame(p.name, p.width, p.height);
    // A tint would hide what the checker is there to show.
    const bool missing = pictures_.IsPlaceholder(t);
    Quad(t, p.corners, missing ? Color{1, 1, 1, cmd.color.a} : cmd.color, missing ? SvgPart{} : uv);
    return 1;
}

void SdlRenderer::DrawRange(const DrawList& list, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& cmd = list.commands[i];
        const std::uint64_t slowBefore = slowWorkInFrames();
        SetClip(cmd.clip);
        switch (cmd.kind) {
        case DrawCommand::Kind::Sprite:
            i += DrawPicture(list, i, to) - 1;
            break;
        case DrawCommand::Kind::Rect:
            Quad(white_.get(), cmd.corners, cmd.color);
            break;
        case DrawCommand::Kind::Text:
            DrawText(cmd);
            break;
        }
        if (slowWorkInFrames() != slowBefore) NoteSlow(cmd);
    }
}

void SdlRenderer::NoteSlow(const DrawCommand& cmd) {
    // Once the list is full further names are dropped, though the counter still includes their
    // work. TakeSlowWork empties the list and makes room.
    if (slow_.size() >= kSlowNamesKept) return;
    if (cmd.kind == DrawCommand::Kind::Text)
        slow_.push_back("text \"" + cmd.resource + "\" " + std::to_string(cmd.fontPixels) + "px");
    else
        slow_.push_back("picture " + cmd.resource + " " + std::to_string(cmd.pixelWidth) + "x" +
                        std::to_string(cmd.pixelHeight));
}

std::vector<std::string> SdlRenderer::TakeSlowWork() {
    std::vector<std::string> taken;
    taken.swap(slow_);
    return taken;
}

bool SdlRenderer::PrepareAhead(double budgetMs) {
    // The workers go on rasterising while the texts are laid out here.
    const bool waitForPictures = !pictures_.threaded() || !texts_.hasWork();
    const bool pictures =
        pictures_.hasWork() && pictures_.PrepareAhead(waitForPictures ? budgetMs : 0.0);
    const bool texts = texts_.hasWork() && texts_.PrepareAhead(pictures ? 0.0 : budgetMs);
    // What the backdrop drew may have been a stand-in for what is made now.
    if ((pictures || texts) && backdropHasStandIns_) backdropPlan_.Invalidate();
    // Once the scene's pictures and texts are made: the device's states, one per gap.
    if (renderer_ && !pictures_.hasWork() && !texts_.hasWork() && !warmUp_.done())
        warmUp_.Step(renderer_);
    return pictures || texts;
}

void SdlRenderer::Foresee(const DrawList& everything) {
    std::unordered_set<std::string> scenePictures;
    for (const DrawCommand& cmd : everything.commands)
        if (cmd.kind == DrawCommand::Kind::Sprite) scenePictures.insert(cmd.resource);
    // The scene before's pictures go: coming back to it makes them again, as here. Large
    // ones this scene holds but did not show are kept at a quarter of their size.
    pictures_.KeepOnly(scenePictures);
    pictures_.ShrinkLarge(1);
    for (const DrawCommand& cmd : everything.commands) {
        if (cmd.kind == DrawCommand::Kind::Sprite)
            pictures_.Foresee(cmd.resource, cmd.pixelWidth, cmd.pixelHeight);
        else if (cmd.kind == DrawCommand::Kind::Text)
            texts_.Foresee(cmd.resource, cmd.font, cmd.fontPixels, cmd.wrapWidth,
                           static_cast<int>(cmd.alignment) % 3);
    }
}

} // namespace fs
