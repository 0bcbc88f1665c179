// Draws a DrawList with an SDL_Renderer: every picture and text piece is a textured
// quad (SDL_RenderGeometry), so rotation, scale, flip and the colour tint with alpha all
// come from the corners and vertex colours; scroll views clip through the clip rect.
// The frame's leading commands that stay the same (a kitchen's wall and counter) are drawn
// once into the backdrop, a texture the screen's size copied each frame (BackdropPlan).
//
//   SdlRenderer drawer(renderer, fonts);
//   drawer.Draw(DrawList::Build(world, pixels));
//   SDL_RenderPresent(renderer);
#pragma once

#include "engine/sdl/BackdropPlan.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/PipelineWarmUp.h"
#include "engine/sdl/SvgCache.h"
#include "engine/sdl/TextCache.h"

#include <string>
#include <vector>

namespace fs {

class SdlRenderer {
public:
    // The renderer may come later: until SetRenderer only StartPictures may be called.
    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts,
                int rasterWorkers = RasterPool::DefaultWorkers());
    void SetRenderer(SDL_Renderer* renderer);

    void Draw(const DrawList& list);
    // Hands the list's pictures to the rasterising workers (no renderer needed yet).
    void StartPictures(const DrawList& list);
    // When a scene is set up: every picture and text of the list (shown or not) is
    // made between the next frames, so the frames after it only draw.
    void Foresee(const DrawList& everything);
    // Between frames: the sizes the frames asked for; true when the screen should be
    // drawn again with them.
    bool PrepareAhead(double budgetMs);
    bool hasWorkAhead() const { return pictures_.hasWork() || texts_.hasWork() || !warmUp_.done(); }
    // The next Draw rasterises every size exactly (a screenshot).
    void DrawExactlyOnce() { exact_ = true; }
    // Rasterising, shaping and texture uploads done inside Draw so far.
    std::uint64_t slowWorkInFrames() const {
        return pictures_.rasterisedInFrames() + texts_.made();
    }
    // What that slow work was for, since the last call: "picture <path> <w>x<h>" or
    // "text \"<text>\" <px>px", at most kSlowNamesKept of them.
    std::vector<std::string> TakeSlowWork();
    static constexpr std::size_t kSlowNamesKept = 16;
    // The window's pixel size changed: pictures are rasterised again at their new size
    // once no resize has come for a moment (a dragged window edge sends dozens).
    void Resized();
    // True once, when a resize has settled and the pictures were dropped: the next
    // frame must be drawn even if nothing in the world moved.
    bool ResizeSettled();
    // The render device lost its textures.
    void DeviceReset();

    // How many of the last frame's commands were copied from the backdrop.
    std::size_t backdropCommands() const { return backdropCommands_; }

    SvgCache& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }

private:
    bool FillsTheScreen(const DrawCommand& cmd, Vector2 screen, bool unknownHides) const;
    std::size_t FirstShown(const DrawList& list, bool unknownHides) const;
    void DrawRange(const DrawList& list, std::size_t from, std::size_t to);
    // The picture at that command, or the stack of pictures from it (PictureStack), or the
    // part of it on the screen (PicturePart); how many commands it drew.
    std::size_t DrawPicture(const DrawList& list, std::size_t at, std::size_t end);
    void ClearTo(SDL_Color background);
    void KeepShown(const DrawCommand& cmd);
    void ShrinkBackdropOnly(const DrawList& list, std::size_t from, std::size_t to);
    bool BackdropFits() const;
    bool MakeBackdrop();
    // From that part of the texture (all of it by default).
    void Quad(SDL_Texture* texture, const Vector2 corners[4], Color color,
              const SvgPart& from = {});
    void DrawText(const DrawCommand& cmd);
    void SetClip(const ClipRect& clip);
    void MakeWhite();
    void NoteSlow(const DrawCommand& cmd);

    SDL_Renderer* renderer_;
    SvgCache pictures_;
    TextCache texts_;
    ClipRect clip_;
    std::uint64_t resizedAt_ = 0; // SDL ticks
    bool exact_ = false;
    SdlTexture white_; // null before the renderer: plain quads then
    std::vector<std::string> slow_;
    PipelineWarmUp warmUp_;
    BackdropPlan backdropPlan_;
    SdlTexture backdrop_; // the screen's size, made when a backdrop is first worth it
    bool backdropHasStandIns_ = false;
    Color backdropBackground_;
    Vector2 backdropScreen_;
    std::size_t backdropCommands_ = 0;
};

} // namespace fs
