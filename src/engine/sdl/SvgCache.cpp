#include "engine/sdl/SvgCache.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace fs {

namespace {
constexpr std::uint64_t kUnusedFrames = 180;

// SDL_image 2.6 does not free the parsed picture when it rejects an SVG: 16 bytes, once
// per bad file (a bad file is never tried again). The leak checker is told it is theirs.
struct LibraryLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    LibraryLeaksIgnored() {
        __lsan_disable();
    }
    ~LibraryLeaksIgnored() {
        __lsan_enable();
    }
#endif
};

bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
} // namespace

SvgCache::SvgCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        const int m = std::min(info.max_texture_width, info.max_texture_height);
        if (m > 0) maxSize_ = std::min(maxSize_, m);
    }
    MakePlaceholder();
}

int SvgCache::Bucket(int pixels) {
    if (pixels <= 2) return std::max(1, pixels);
    int pow2 = 1;
    while (pow2 < pixels)
        pow2 <<= 1;
    const int step = std::max(2, pow2 / 32);
    return (pixels + step - 1) / step * step;
}

SDL_Texture* SvgCache::Get(const std::string& resource, int width, int height) {
    if (failed_.count(resource)) return placeholder_.get();
    const int w = std::min(Bucket(width), maxSize_);
    const int h = std::min(Bucket(height), maxSize_);
    Key key{resource, w, h};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }
    if (holding_)
        if (SDL_Texture* t = AnySize(resource)) return t;
    SDL_Texture* t = Load(resource, w, h);
    return t ? t : placeholder_.get();
}

SDL_Texture* SvgCache::AnySize(const std::string& resource) {
    for (auto& [key, entry] : entries_)
        if (key.resource == resource) {
            entry.lastUsed = frame_;
            return entry.texture.get();
        }
    return nullptr;
}

const std::string* SvgCache::FileBytes(const std::string& resource, std::string& file) {
    file = Resources::PicturePath(resource);
    if (file.empty()) return nullptr;
    if (auto it = bytes_.find(resource); it != bytes_.end()) return &it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream out;
    out << in.rdbuf();
    return &bytes_.emplace(resource, out.str()).first->second;
}

SdlSurface SvgCache::Rasterise(const std::string& file, const std::string& bytes, int w, int h) {
    if (bytes.empty()) {
        SDL_SetError("the file is empty");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SdlSurface s;
    if (EndsWith(file, ".svg")) {
        [[maybe_unused]] const LibraryLeaksIgnored ignored;
        s.reset(IMG_LoadSizedSVG_RW(rw, w, h));
    } else {
        s.reset(IMG_Load_RW(rw, 0));
    }
    SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) s.reset();
    return s;
}

SDL_Texture* SvgCache::Load(const std::string& resource, int w, int h) {
    std::string file;
    const std::string* bytes = FileBytes(resource, file);
    if (!bytes) {
        Fail(resource, file.empty() ? "not found" : "cannot be read");
        return nullptr;
    }
    SdlSurface s;
    // A picture drawn at another aspect than its own is rasterised to cover the drawn
    // rectangle, so it is only ever scaled down.
    if (auto a = aspect_.find(resource); a != aspect_.end() && EndsWith(file, ".svg")) {
        const int cover =
            std::max(w, static_cast<int>(std::ceil(static_cast<float>(h) * a->second)));
        s = Rasterise(file, *bytes, std::min(cover, maxSize_), 0);
    } else {
        s = Rasterise(file, *bytes, w, h);
        if (s) {
            const float aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
            aspect_[resource] = aspect;
            if (EndsWith(file, ".svg") && (s->w + 1 < w || s->h + 1 < h)) {
                const int cover =
                    std::max(w, static_cast<int>(std::ceil(static_cast<float>(h) * aspect)));
                s = Rasterise(file, *bytes, std::min(cover, maxSize_), 0);
            }
        }
    }
    if (!s) {
        Fail(resource, file + ": " + SDL_GetError());
        return nullptr;
    }
    SdlTexture t(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (!t) {
        Fail(resource, std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    Entry& e = entries_[Key{resource, w, h}];
    e.texture = std::move(t);
    e.lastUsed = frame_;
    return e.texture.get();
}

void SvgCache::Fail(const std::string& resource, const std::string& why) {
    if (failed_.insert(resource).second)
        Log::Write("Cannot load picture " + resource + " (" + why + ")");
}

void SvgCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kUnusedFrames; });
}

void SvgCache::Clear() {
    holding_ = false;
    entries_.clear();
    MakePlaceholder();
}

void SvgCache::MakePlaceholder() {
    // Magenta and black squares: impossible to miss, and scaled without blur.
    SdlSurface s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return;
    auto* px = static_cast<Uint32*>(s->pixels);
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(s->format, 30, 0, 30, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            px[y * (s->pitch / 4) + x] = ((x + y) % 2) ? black : magenta;
    placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
}

} // namespace fs
