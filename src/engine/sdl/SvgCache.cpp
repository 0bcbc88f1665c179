#include "engine/sdl/SvgCache.h"

#include "engine/sdl/PicturePart.h"
#include "engine/sdl/PictureStack.h"
#include "engine/sdl/SvgTag.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace fs {

namespace {
constexpr std::uint64_t kUnusedFrames = 180;
// A large raster off the screen this many drawn frames goes back to its held size: a closed
// panel's card or the menu's picture under the game is a few megabytes each, and one coming
// back is drawn from the held raster for the frames its own size takes.
constexpr std::uint64_t kLargeUnusedFrames = 6;
// A size asked for this many frames in a row is where the picture rests: worth its own raster.
constexpr int kRestingFrames = 12;
// The largest scale the motion gives a picture over its resting size.
constexpr int kAnimatedScale = 2;
// A picture not on screen larger than this (a hidden panel's card, an advert's wall, the
// menu's sign under the game) is held at a quarter of its width and height: a sixteenth of
// the memory, and of the work at a scene's start. Shown, it stands in, blurred, for the few
// frames until its own size is made.
constexpr long long kHeldWholePixels = 256LL * 256;
constexpr int kHeldDivisor = 4;

// Rasters handed to the workers and not uploaded yet are held twice for a while, as
// pixels and as the texture they replace: about one full-screen picture at a time.
constexpr long long kPixelsInFlight = 1400LL * 800;

long long Pixels(int w, int h) {
    return static_cast<long long>(w) * h;
}

bool Large(int w, int h) {
    return Pixels(w, h) > kHeldWholePixels;
}

int Held(int pixels) {
    return SvgCache::Bucket((pixels + kHeldDivisor - 1) / kHeldDivisor);
}

double WallMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

SvgCache::SvgCache(SDL_Renderer* renderer, int workers) : renderer_(nullptr), pool_(workers) {
    SetRenderer(renderer);
}

// Caps both sides of a raster at the smaller texture limit of the renderer. maxSize_ only goes
// down from 4096, so a later renderer with larger textures does not raise it; a reported limit of
// 0 is ignored. The placeholder belongs to the renderer and is therefore made anew.
void SvgCache::SetRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        const int m = std::min(info.max_texture_width, info.max_texture_height);
        if (m > 0) maxSize_ = std::min(maxSize_, m);
    }
    if (renderer_) MakePlaceholder();
}

int SvgCache::BucketStep(int pixels) {
    int pow2 = 1;
    while (pow2 < pixels)
        pow2 <<= 1;
    return std::max(2, pow2 / 32);
}

bool SvgCache::IsLarge(int width, int height) {
    return Large(width, height);
}

int SvgCache::Bucket(int pixels) {
    if (pixels <= 2) return std::max(1, pixels);
    const int step = BucketStep(pixels);
    return (pixels + step - 1) / step * step;
}

SDL_Texture* SvgCache::Get(const std::string& resource, int width, int height) {
    if (failed_.count(resource)) return placeholder_.get();
    if (SDL_Texture* t = Made(resource, width, height)) return t;
    const int w = std::min(Bucket(width), maxSize_);
    const int h = std::min(Bucket(height), maxSize_);
    Key key{resource, w, h};
    if (holding_)
        if (SDL_Texture* t = AnySize(resource)) return t;
    if (Started(key)) {
        if (SDL_Texture* t = TakeStarted(key)) return t;
        if (failed_.count(resource)) return placeholder_.get();
    }
    SDL_Texture* t = Load(resource, w, h);
    return t ? t : placeholder_.get();
}

SDL_Texture* SvgCache::GetForFrame(const std::string& resource, int width, int height) {
    if (failed_.count(resource)) return placeholder_.get();
    if (SDL_Texture* t = Made(resource, width, height)) return t;
    const int w = std::min(Bucket(width), maxSize_);
    const int h = std::min(Bucket(height), maxSize_);
    if (SDL_Texture* t = StandIn(resource, w, h)) {
        ++standIns_;
        return t;
    }
    // A size on its way stands in (the backdrop dropped the whole one for it), else
    // there is nothing to stand in.
    if (SDL_Texture* t = OnItsWay(resource)) {
        ++standIns_;
        return t;
    }
    ++rasterisedInFrames_;
    const Key key{resource, w, h};
    SDL_Texture* t = Started(key) ? TakeStarted(key) : nullptr;
    if (!t && !failed_.count(resource)) t = Load(resource, w, h);
    return t ? t : placeholder_.get();
}

// The raster of the picture nearest above the wanted size (scaled down a little), else
// its largest; the wanted size is noted for PrepareAhead.
SDL_Texture* SvgCache::StandIn(const std::string& resource, int w, int h) {
    Entry* best = nullptr;
    const Key* bestKey = nullptr;
    Entry* largest = nullptr;
    const Key* largestKey = nullptr;
    for (auto& [key, entry] : entries_) {
        if (key.resource != resource) continue;
        if (key.w >= w && key.h >= h && (!best || key.w < bestKey->w)) {
            best = &entry;
            bestKey = &key;
        }
        if (!largest || key.w > largestKey->w) {
            largest = &entry;
            largestKey = &key;
        }
    }
    Entry* chosen = best ? best : largest;
    if (!chosen) return nullptr;
    chosen->lastUsed = frame_;
    if (holding_) return chosen->texture.get();
    if (!best && Large(w, h)) {
        // A large picture shown from its held stand-in: its own size, at once.
        Want(resource, w, h);
    } else if (!best) {
        // Growing past every raster: the largest an animation will take it to, at once.
        const Key& from = *largestKey;
        Want(resource, std::min(Bucket(std::max(w, from.w * kAnimatedScale)), maxSize_),
             std::min(Bucket(std::max(h, from.h * kAnimatedScale)), maxSize_));
    }
    Standing& s = standing_[Key{resource, w, h}];
    if (s.frames == 0 || s.lastFrame + 1 == frame_) {
        ++s.frames;
        s.lastFrame = frame_;
        // Scaled down by a fifth or less, a raster looks as sharp as one of its own.
        const bool closeEnough = best && bestKey->w * 5 <= w * 6 && bestKey->h * 5 <= h * 6;
        if (s.frames == kRestingFrames && !closeEnough) Want(resource, w, h);
    }
    return chosen->texture.get();
}

// One raster per picture is all a later frame needs to stand in from (its own size is
// made once it rests there), so a scene's every panel size is not held at once: the
// largest, which stands in scaled down, never up.
void SvgCache::Foresee(const std::string& resource, int width, int height) {
    if (failed_.count(resource)) return;
    // The largest size decides: a picture some panel shows large is held at a quarter of
    // that, and its smaller sizes stand in from it too.
    auto& [largestW, largestH] = foreseen_[resource];
    largestW = std::max(largestW, std::min(Bucket(width), maxSize_));
    largestH = std::max(largestH, std::min(Bucket(height), maxSize_));
    const bool large = Large(largestW, largestH);
    const int w = large ? Held(largestW) : largestW;
    const int h = large ? Held(largestH) : largestH;
    const auto covers = [&](const Key& k) {
        return k.resource == resource && k.w >= w && k.h >= h;
    };
    if (std::any_of(entries_.begin(), entries_.end(),
                    [&](const auto& e) { return covers(e.first); }) ||
        std::any_of(started_.begin(), started_.end(),
                    [&](const auto& s) { return covers(s.first); }) ||
        std::any_of(ready_.begin(), ready_.end(), [&](const RasterResult& r) {
            return covers(Key{r.resource, r.width, r.height});
        }))
        return;
    const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                     [&](const Key& k) { return k.resource == resource; });
    if (queued == queue_.end()) {
        queue_.push_back(Key{resource, w, h});
        return;
    }
    queued->w = w;
    queued->h = h;
}

void SvgCache::KeepOnly(const std::unordered_set<std::string>& resources) {
    foreseen_.clear();
    std::erase_if(entries_, [&](const auto& kv) { return !resources.count(kv.first.resource); });
    std::erase_if(shrinking_, [&](const auto& kv) { return !entries_.count(kv.first); });
    std::erase_if(standing_, [&](const auto& kv) { return !resources.count(kv.first.resource); });
}

void SvgCache::Ask(const std::string& resource, int width, int height) {
    if (!failed_.count(resource))
        Want(resource, std::min(Bucket(width), maxSize_), std::min(Bucket(height), maxSize_));
}

void SvgCache::Want(const std::string& resource, int w, int h) {
    Key key{resource, w, h};
    if (entries_.count(key) || Started(key) ||
        std::find(queue_.begin(), queue_.end(), key) != queue_.end())
        return;
    queue_.push_back(std::move(key));
}

// A size counts as started until its result is taken for upload, so ready_ is searched too.
// Without that, a raster waiting there would be handed over a second time.
bool SvgCache::Started(const Key& key) const {
    if (started_.count(key)) return true;
    return std::any_of(ready_.begin(), ready_.end(), [&](const RasterResult& r) {
        return r.width == key.w && r.height == key.h && r.resource == key.resource;
    });
}

void SvgCache::Start(const std::string& resource, int width, int height) {
    StartKey(Key{resource, std::min(Bucket(width), maxSize_), std::min(Bucket(height), maxSize_)});
}

void SvgCache::StartKey(const Key& key) {
    if (failed_.count(key.resource) || entries_.count(key) || Started(key)) return;
    RasterJob job;
    if (MakeJob(key.resource, key.w, key.h, job))
        started_.emplace(key, pool_.Submit(std::move(job)));
}

SDL_Texture* SvgCache::TakeStarted(const Key& key) {
    for (auto r = ready_.begin(); r != ready_.end(); ++r)
        if (r->width == key.w && r->height == key.h && r->resource == key.resource) {
            // Moved out before the erase, which makes r invalid; returning at once keeps the loop
            // from touching it again.
            RasterResult result = std::move(*r);
            ready_.erase(r);
            return Upload(std::move(result));
        }
    const auto it = started_.find(key);
    if (it == started_.end()) return nullptr;
    const std::uint64_t id = it->second;
    started_.erase(it);
    std::optional<RasterResult> result = pool_.Take(id);
    return result ? Upload(std::move(*result)) : nullptr;
}

// Each round takes one entry out of ready_ or started_, whether or not its upload works, so both
// loops end. SetRenderer must come first: without a renderer Upload drops each finished raster.
void SvgCache::Finish() {
    while (!ready_.empty()) {
        const RasterResult& r = ready_.back();
        TakeStarted(Key{r.resource, r.width, r.height});
    }
    while (!started_.empty()) {
        const Key key = started_.begin()->first;
        TakeStarted(key);
    }
}

bool SvgCache::PrepareAhead(double budgetMs) {
    const double start = WallMs();
    bool made = false;
    if (!threaded()) {
        while (!queue_.empty() && (!made || WallMs() - start < budgetMs)) {
            const Key key = queue_.front();
            queue_.erase(queue_.begin());
            if (entries_.count(key) || failed_.count(key.resource)) continue;
            if (Load(key.resource, key.w, key.h)) {
                ++rasterisedAhead_;
                made = true;
            }
        }
        return made;
    }
    // Waiting sizes go to the workers side by side, as many as the pixels in flight allow;
    // the uploads are spread over the gaps.
    const auto handOver = [&] {
        long long inFlight = 0;
        for (const auto& [key, id] : started_)
            inFlight += Pixels(key.w, key.h);
        for (const RasterResult& r : ready_)
            inFlight += Pixels(r.width, r.height);
        std::size_t n = 0;
        for (; n < queue_.size(); ++n) {
            const long long p = Pixels(queue_[n].w, queue_[n].h);
            if (inFlight > 0 && inFlight + p > kPixelsInFlight) break;
            inFlight += p;
            StartKey(queue_[n]);
        }
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
    };
    handOver();
    while (!started_.empty() || !ready_.empty()) {
        if (ready_.empty()) {
            for (RasterResult& r : pool_.TakeFinished()) {
                started_.erase(Key{r.resource, r.width, r.height});
                ready_.push_back(std::move(r));
            }
        }
        if (ready_.empty()) {
            const double left = budgetMs - (WallMs() - start);
            if (left <= 0 || !pool_.WaitForAny(left)) break;
            continue;
        }
        RasterResult r = std::move(ready_.back());
        ready_.pop_back();
        if (Upload(std::move(r))) {
            ++rasterisedAhead_;
            made = true;
        }
        handOver();
        if (WallMs() - start >= budgetMs) break;
    }
    return made;
}

SDL_Texture* SvgCache::OnItsWay(const std::string& resource) {
    std::optional<Key> key;
    for (const RasterResult& r : ready_)
        if (r.resource == resource) key = Key{r.resource, r.width, r.height};
    for (const auto& [k, id] : started_)
        if (!key && k.resource == resource) key = k;
    for (const Key& k : queue_)
        if (!key && k.resource == resource) key = k;
    if (!key) return nullptr;
    std::erase(queue_, *key);
    StartKey(*key);
    SDL_Texture* t = TakeStarted(*key);
    if (t) ++rasterisedAhead_;
    return t;
}

SDL_Texture* SvgCache::AnySize(const std::string& resource) {
    for (auto& [key, entry] : entries_)
        if (key.resource == resource) {
            entry.lastUsed = frame_;
            return entry.texture.get();
        }
    return nullptr;
}

std::shared_ptr<const std::string> SvgCache::FileBytes(const std::string& resource,
                                                       std::string& file) {
    // Looked up even when the bytes are cached, because the job needs the path too. The bytes stay
    // for the life of the cache, so a new size or a Clear reads no file again, and a change on
    // disk goes unseen.
    file = Resources::PicturePath(resource);
    if (file.empty()) return nullptr;
    if (auto it = bytes_.find(resource); it != bytes_.end()) return it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream out;
    out << in.rdbuf();
    auto bytes = std::make_shared<const std::string>(out.str());
    bytes_.emplace(resource, bytes);
    return bytes;
}

bool SvgCache::MakeStackJob(const std::string& resource, int w, int h, RasterJob& job) {
    std::vector<StackLayer> layers;
    if (!ReadStackName(resource, layers)) {
        Fail(resource, "not a stack of pictures");
        return false;
    }
    for (const StackLayer& l : layers) {
        RasterLayer layer;
        layer.x = l.x;
        layer.y = l.y;
        if (!MakeJob(l.resource, l.width, l.height, layer.job)) {
            failed_.insert(resource);
            return false;
        }
        job.layers.push_back(std::move(layer));
    }
    job.resource = resource;
    job.width = w;
    job.height = h;
    job.maxSize = maxSize_;
    return true;
}

bool SvgCache::MakeJob(const std::string& resource, int w, int h, RasterJob& job) {
    if (IsStackName(resource)) return MakeStackJob(resource, w, h, job);
    const bool cut = IsPartName(resource);
    std::string picture = resource;
    if (cut && (!ReadPartName(resource, picture, job.part) || failed_.count(picture))) {
        Fail(resource, "not a part of a picture");
        return false;
    }
    std::string file;
    std::shared_ptr<const std::string> bytes = FileBytes(picture, file);
    if (!bytes) {
        Fail(resource, file.empty() ? "not found" : "cannot be read");
        return false;
    }
    if (!cut && !aspect_.count(resource) && file.ends_with(".svg"))
        if (const float a = SvgAspect(*bytes); a > 0) aspect_[resource] = a;
    job.resource = resource;
    job.file = std::move(file);
    job.bytes = std::move(bytes);
    job.width = w;
    job.height = h;
    const auto a = aspect_.find(resource);
    job.aspect = a != aspect_.end() ? a->second : 0;
    job.maxSize = maxSize_;
    return true;
}

SDL_Texture* SvgCache::Load(const std::string& resource, int w, int h) {
    RasterJob job;
    return MakeJob(resource, w, h, job) ? Upload(RasterisePicture(job)) : nullptr;
}

bool SvgCache::OpaqueBetween(const std::string& resource, float from, float to) const {
    const auto it = opaque_.find(resource);
    return it != opaque_.end() && it->second.from <= from && to <= it->second.to;
}

SDL_Texture* SvgCache::Upload(RasterResult r) {
    if (r.aspect > 0) aspect_.try_emplace(r.resource, r.aspect);
    if (r.surface) opaque_.try_emplace(r.resource, OpaqueRows{r.opaqueFrom, r.opaqueTo});
    if (r.surface && !r.firstLayer.empty())
        opaque_.try_emplace(r.firstLayer, OpaqueRows{r.firstOpaqueFrom, r.firstOpaqueTo});
    if (!r.surface) {
        Fail(r.resource, r.error);
        return nullptr;
    }
    // Handed over before the renderer told its largest texture: asked again at a size it takes.
    if (!renderer_ || r.width > maxSize_ || r.height > maxSize_) return nullptr;
    Key key{std::move(r.resource), r.width, r.height};
    if (auto it = entries_.find(key); it != entries_.end()) return it->second.texture.get();
    SdlTexture t(SDL_CreateTextureFromSurface(renderer_, r.surface.get()));
    if (!t) {
        Fail(key.resource, std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    if (Large(key.w, key.h)) {
        // The smaller stand-ins it replaces have done their work, unless still on screen.
        std::erase_if(entries_, [&](const auto& kv) {
            return kv.first.resource == key.resource && kv.first.w < key.w && kv.first.h < key.h &&
                   kv.second.drawnAtItsSizeBefore < frame_;
        });
    }
    // The larger raster this one was made to replace goes, unless it came back on screen.
    std::erase_if(entries_, [&](const auto& kv) {
        const auto asked = shrinking_.find(kv.first);
        return kv.first.resource == key.resource && asked != shrinking_.end() &&
               kv.first.w > key.w && kv.second.lastUsed <= asked->second;
    });
    std::erase_if(shrinking_, [&](const auto& kv) {
        return kv.first.resource == key.resource || !entries_.count(kv.first);
    });
    Entry& e = entries_[std::move(key)];
    e.texture = std::move(t);
    e.lastUsed = frame_;
    return e.texture.get();
}

void SvgCache::Fail(const std::string& resource, const std::string& why) {
    // A part of a bad picture is the picture's failure: one line for both.
    const std::string picture = PictureOf(resource);
    const bool first = !failed_.count(picture);
    failed_.insert(resource);
    failed_.insert(picture);
    if (first) Log::Write("Cannot load picture " + picture + " (" + why + ")");
}

SDL_Texture* SvgCache::Made(const std::string& resource, int width, int height) {
    const auto it = entries_.find(
        Key{resource, std::min(Bucket(width), maxSize_), std::min(Bucket(height), maxSize_)});
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    it->second.drawnAtItsSizeBefore = frame_ + 1;
    return it->second.texture.get();
}

SDL_Texture* SvgCache::AnyRasterOf(const std::string& resource) {
    Entry* largest = nullptr;
    int largestW = 0;
    for (auto& [key, entry] : entries_)
        if (key.resource == resource && key.w > largestW) {
            largest = &entry;
            largestW = key.w;
        }
    if (!largest) return nullptr;
    largest->lastUsed = frame_;
    ++standIns_;
    return largest->texture.get();
}

void SvgCache::EndFrame() {
    // A stand-in size not asked for this frame was passing by, not resting.
    std::erase_if(standing_, [&](const auto& kv) { return kv.second.lastFrame != frame_; });
    ++frame_;
    ShrinkLarge(kLargeUnusedFrames);
    if (frame_ % 60 != 0) return;
    // The freshest raster of each picture stays, so it can stand in when it comes back.
    std::unordered_map<std::string, std::uint64_t> freshest;
    for (const auto& [key, entry] : entries_) {
        std::uint64_t& f = freshest[key.resource];
        f = std::max(f, entry.lastUsed + 1);
    }
    std::erase_if(entries_, [&](const auto& kv) {
        return frame_ - kv.second.lastUsed > kUnusedFrames &&
               freshest[kv.first.resource] != kv.second.lastUsed + 1;
    });
}

void SvgCache::ShrinkLarge(std::uint64_t unusedFrames) {
    // A stack off the screen goes at once: its pictures' own rasters stand in for it when
    // it comes back, until it is made again.
    std::erase_if(entries_, [&](const auto& kv) {
        return IsStackName(kv.first.resource) && frame_ - kv.second.lastUsed >= 2;
    });
    std::vector<Key> large;
    // A stand-in, never drawn at its own size, is not halved again.
    for (const auto& kv : entries_)
        if (frame_ - kv.second.lastUsed >= unusedFrames && Large(kv.first.w, kv.first.h) &&
            kv.second.drawnAtItsSizeBefore != 0)
            large.push_back(kv.first);
    for (const Key& key : large)
        ShrinkKey(key);
}

void SvgCache::Shrink(const std::string& resource, int width, int height) {
    const Key key{resource, std::min(Bucket(width), maxSize_), std::min(Bucket(height), maxSize_)};
    if (!entries_.count(key) || !Large(key.w, key.h)) return;
    if (IsStackName(resource)) {
        // Its pictures' own rasters stand in for it (the backdrop is drawn again from them).
        entries_.erase(key);
        return;
    }
    ShrinkKey(key);
    // The backdrop holds its pixels: the whole raster goes now, and the held one stands in
    // once it is made.
    entries_.erase(key);
    shrinking_.erase(key);
}

void SvgCache::ShrinkKey(const Key& key) {
    const Key held{key.resource, Held(key.w), Held(key.h)};
    const bool hasSmaller = std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e.first.resource == key.resource && e.first.w < key.w && e.first.h < key.h;
    });
    if (hasSmaller) {
        // That one stands in when the picture comes back.
        entries_.erase(key);
        shrinking_.erase(key);
        return;
    }
    Want(held.resource, held.w, held.h);
    shrinking_[key] = frame_;
}

void SvgCache::Clear() {
    holding_ = false;
    entries_.clear();
    foreseen_.clear();
    shrinking_.clear();
    standing_.clear();
    queue_.clear();
    // What the workers are making is for the old size or the lost device.
    pool_.Cancel();
    started_.clear();
    ready_.clear();
    MakePlaceholder();
}

void SvgCache::MakePlaceholder() {
    // Magenta and black squares: impossible to miss, and scaled without blur.
    SdlSurface s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return;
    auto* px = static_cast<Uint32*>(s->pixels);
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(s->format, 30, 0, 30, 255);
    // pitch is in bytes and a pixel takes 4, so pitch / 4 is the distance between rows in pixels,
    // padding included.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            px[y * (s->pitch / 4) + x] = ((x + y) % 2) ? black : magenta;
    placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
}

} // namespace fs
