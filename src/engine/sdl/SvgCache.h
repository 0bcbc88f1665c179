// Pictures as textures at the size they are drawn. SVGs are rasterised by SDL2_image
// at that size (rounded up to a small step, so a pop animation does not rasterise every
// frame) and cached by path and size; the cache is emptied when the window size
// changes (once the resize has settled), so the art is rasterised again and stays sharp. A missing
// or malformed file gets one log line naming it and a magenta checker in its place, never a crash.
//
// On the frame path GetForFrame never rasterises a picture it has seen: a size it has no
// raster for (a pop, a flight scaling a food up to twice its size) is drawn from the
// nearest raster of the same picture, and PrepareAhead, between frames, rasterises the
// size at rest and one at twice the size for animated scale.
//
// The rasterising itself runs on worker threads (RasterPool): Start hands a size over
// before the picture is needed (the renderer need not exist yet), Finish waits for the
// sizes a frame must have and uploads them, and PrepareAhead hands every waiting size
// over and uploads what is done within its budget. Textures are only made on the
// calling thread. With no workers every size is rasterised where it is asked for.
//
//   SvgCache cache(renderer);
//   SDL_Texture* t = cache.Get("Sprites/tomato", 96, 96);   // never null; exact size
//   SDL_Texture* f = cache.GetForFrame("Sprites/tomato", 101, 101);  // may be the 96 one
//   cache.EndFrame();                                      // frees what went unused
//   if (cache.PrepareAhead(4.0)) redraw();                 // between frames
//
//   SvgCache early(nullptr);                               // before there is a renderer
//   early.Start("Sprites/wall", 1280, 720);
//   early.SetRenderer(renderer);  early.Finish();          // uploaded
#pragma once

#include "engine/sdl/RasterPool.h"
#include "engine/sdl/SdlHandles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fs {

class SvgCache {
public:
    // The renderer may come later (SetRenderer); until then only Start may be called.
    explicit SvgCache(SDL_Renderer* renderer, int workers = RasterPool::DefaultWorkers());
    void SetRenderer(SDL_Renderer* renderer);

    // The picture rasterised for drawing at about width x height pixels.
    SDL_Texture* Get(const std::string& resource, int width, int height);
    bool IsPlaceholder(const SDL_Texture* t) const { return t == placeholder_.get(); }
    SDL_Texture* placeholder() const { return placeholder_.get(); }
    // For drawing a frame: as Get, but a picture rasterised at another size already is
    // drawn from that raster while the wanted size waits for PrepareAhead.
    SDL_Texture* GetForFrame(const std::string& resource, int width, int height);
    // Makes waiting sizes until budgetMs of wall time is spent: with workers, hands them all
    // over and uploads what they finish meanwhile; without, rasterises them here (at least
    // one). True when it made one that the picture on screen should now be drawn with.
    bool PrepareAhead(double budgetMs);
    bool hasWork() const { return !queue_.empty() || !started_.empty() || !ready_.empty(); }
    bool threaded() const { return pool_.workers() > 0; }
    // Hands a size over to the workers now, so it is ready, or nearly, when it is drawn.
    void Start(const std::string& resource, int width, int height);
    // Waits for every size handed over and uploads it (the first frame of a scene).
    void Finish();
    // A size a picture will be drawn at (a hidden panel's, a template's): for PrepareAhead,
    // which makes one raster of each picture, covering the largest size foreseen (a large
    // one at a quarter of its width and height, made whole once it is shown). KeepOnly
    // begins a scene's sizes anew.
    void Foresee(const std::string& resource, int width, int height);
    // A new scene: the rasters of pictures it does not hold are dropped.
    void KeepOnly(const std::unordered_set<std::string>& resources);
    // Large rasters not drawn for that many frames are made again at that held size, which
    // then takes their place, or give way at once to a smaller raster the picture has (1:
    // those not drawn in the frame just drawn, at a scene's start).
    void ShrinkLarge(std::uint64_t unusedFrames);
    // The same for one picture drawn where it is not needed again soon (into the backdrop),
    // whose whole raster goes at once.
    void Shrink(const std::string& resource, int width, int height);
    // Whether every pixel of the picture between these fractions of its height (from the
    // top) is opaque, as its first raster showed; false while it has none.
    bool OpaqueBetween(const std::string& resource, float from, float to) const;
    bool OpacityKnown(const std::string& resource) const { return opaque_.count(resource) > 0; }
    // Rasterisations (each with its texture upload) so far: those on the frame path and
    // those made ahead.
    std::uint64_t rasterisedInFrames() const { return rasterisedInFrames_; }
    std::uint64_t rasterisedAhead() const { return rasterisedAhead_; }
    // Frames' pictures drawn from a raster of another size so far.
    std::uint64_t standIns() const { return standIns_; }
    // Drops textures that were not drawn for a while (the last raster of a picture is
    // kept, so a picture seen before is never rasterised on the frame path again; a large
    // one off the screen for a few frames goes back to its held size to stand in).
    void EndFrame();
    // While the window is being resized: a picture rasterised at any size already is
    // drawn scaled instead of rasterised again for every new size. Clear ends it.
    void HoldSizes() { holding_ = true; }
    bool holdingSizes() const { return holding_; }
    // Once a resize has settled, or after a lost render device.
    void Clear();
    std::size_t size() const { return entries_.size(); }

    // The raster size for a drawn size: a step of at most 1/32 of it.
    static int Bucket(int pixels);
    static int BucketStep(int pixels);
    // Whether a raster of that size is held at a quarter of it while off the screen.
    static bool IsLarge(int width, int height);
    // That exact size, made by PrepareAhead (a stack or a part drawn meanwhile otherwise).
    void Ask(const std::string& resource, int width, int height);
    bool Failed(const std::string& resource) const { return failed_.count(resource) > 0; }
    // For a frame: the raster at that size if it is made, else null (nothing is queued).
    SDL_Texture* Made(const std::string& resource, int width, int height);
    // For a frame: the largest raster the picture has, to stand in for a part of it not made
    // yet (drawn from its own part); null when it has none.
    SDL_Texture* AnyRasterOf(const std::string& resource);

private:
    struct Key {
        std::string resource;
        int w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.resource) ^ (std::size_t(k.w) * 73856093u) ^
                   (std::size_t(k.h) * 19349663u);
        }
    };
    struct Entry {
        SdlTexture texture;
        std::uint64_t lastUsed = 0;
        // The frame after it was last drawn at its own size, not standing in for another
        // (0: never).
        std::uint64_t drawnAtItsSizeBefore = 0;
    };

    SDL_Texture* Load(const std::string& resource, int w, int h);
    bool MakeJob(const std::string& resource, int w, int h, RasterJob& job);
    bool MakeStackJob(const std::string& resource, int w, int h, RasterJob& job);
    SDL_Texture* Upload(RasterResult result);
    void StartKey(const Key& key);
    bool Started(const Key& key) const;
    // A size handed over: waits for it and uploads it; null when it failed.
    SDL_Texture* TakeStarted(const Key& key);
    SDL_Texture* StandIn(const std::string& resource, int w, int h);
    void ShrinkKey(const Key& key);
    void Want(const std::string& resource, int w, int h);
    SDL_Texture* AnySize(const std::string& resource);
    // A size of the picture handed over or queued, waited for (made here if need be).
    SDL_Texture* OnItsWay(const std::string& resource);
    std::shared_ptr<const std::string> FileBytes(const std::string& resource, std::string& file);
    void Fail(const std::string& resource, const std::string& why);
    void MakePlaceholder();

    SDL_Renderer* renderer_;
    int maxSize_ = 4096;
    std::uint64_t frame_ = 0;
    bool holding_ = false;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    // File contents by resource, shared with the jobs that rasterise them.
    std::unordered_map<std::string, std::shared_ptr<const std::string>> bytes_;
    std::unordered_map<std::string, float> aspect_; // width / height of each picture
    // The largest size each picture was foreseen at since the scene began.
    std::unordered_map<std::string, std::pair<int, int>> foreseen_;
    struct OpaqueRows {
        float from = 1, to = 0;
    };
    std::unordered_map<std::string, OpaqueRows> opaque_;
    std::unordered_set<std::string> failed_;
    // Sizes drawn with a stand-in: how many frames in a row each was asked for.
    struct Standing {
        int frames = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<Key, Standing, KeyHash> standing_;
    std::vector<Key> queue_; // sizes PrepareAhead will rasterise
    // Large rasters whose held size is on its way, and the frame it was asked for in: that
    // takes the place of one not drawn since.
    std::unordered_map<Key, std::uint64_t, KeyHash> shrinking_;
    std::uint64_t rasterisedInFrames_ = 0;
    std::uint64_t rasterisedAhead_ = 0;
    std::uint64_t standIns_ = 0;
    SdlTexture placeholder_;
    std::unordered_map<Key, std::uint64_t, KeyHash> started_; // sizes with the workers
    std::vector<RasterResult> ready_; // back from the workers, not uploaded yet
    // Last, so its workers stop first.
    RasterPool pool_;
};

} // namespace fs
