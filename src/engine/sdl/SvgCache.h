// Pictures as textures at the size they are drawn. SVGs are rasterised by SDL2_image
// at that size (rounded up to a small step, so a pop animation does not rasterise every
// frame) and cached by path and size; the cache is emptied when the window size
// changes (once the resize has settled), so the art is rasterised again and stays sharp. A missing
// or malformed file gets one log line naming it and a magenta checker in its place, never a crash.
//
//   SvgCache cache(renderer);
//   SDL_Texture* t = cache.Get("Sprites/tomato", 96, 96);   // never null
//   cache.EndFrame();                                      // frees what went unused
#pragma once

#include "engine/sdl/SdlHandles.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace fs {

class SvgCache {
public:
    explicit SvgCache(SDL_Renderer* renderer);

    // The picture rasterised for drawing at about width x height pixels.
    SDL_Texture* Get(const std::string& resource, int width, int height);
    bool IsPlaceholder(const SDL_Texture* t) const { return t == placeholder_.get(); }
    SDL_Texture* placeholder() const { return placeholder_.get(); }
    // Drops textures that were not drawn for a while.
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
    };

    SDL_Texture* Load(const std::string& resource, int w, int h);
    SDL_Texture* AnySize(const std::string& resource);
    SdlSurface Rasterise(const std::string& file, const std::string& bytes, int w, int h);
    const std::string* FileBytes(const std::string& resource, std::string& file);
    void Fail(const std::string& resource, const std::string& why);
    void MakePlaceholder();

    SDL_Renderer* renderer_;
    int maxSize_ = 4096;
    std::uint64_t frame_ = 0;
    bool holding_ = false;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<std::string, std::string> bytes_; // file contents by resource
    std::unordered_map<std::string, float> aspect_;      // width / height of each picture
    std::unordered_set<std::string> failed_;
    SdlTexture placeholder_;
};

} // namespace fs
