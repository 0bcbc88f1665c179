#include "engine/sdl/RasterPool.h"

#include "engine/sdl/SvgTag.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#if defined(__linux__)
#include <sys/resource.h> // setpriority: the workers' niceness
#include <unistd.h>       // gettid
#endif

namespace fs {

namespace {
#if defined(__linux__)
constexpr int kWorkerNice = 10;
#endif
// Drawn at an aspect this much away from its own, a picture is rasterised stretched.
constexpr float kStretchedBy = 0.02f;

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

SdlSurface Rasterise(const RasterJob& job, int w, int h, std::string& error,
                     const std::string* bytes = nullptr) {
    if (!bytes) bytes = job.bytes.get();
    if (!bytes || bytes->empty()) {
        error = "the file is empty";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SdlSurface s;
    if (job.file.ends_with(".svg")) {
        [[maybe_unused]] const LibraryLeaksIgnored ignored;
        s.reset(IMG_LoadSizedSVG_RW(rw, w, h));
    } else {
        s.reset(IMG_Load_RW(rw, 0));
    }
    SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) s.reset();
    if (!s) error = SDL_GetError(); // this thread's own error text
    return s;
}

// The longest run of rows with no pixel less than opaque, a row inside it on each side
// within the picture, as the smoothing of a shape's edge moves a little with the size.
void FindOpaqueRows(const SDL_Surface& s, RasterResult& r) {
    const SDL_PixelFormat& f = *s.format;
    if (f.BytesPerPixel != 4 || f.Amask == 0 || s.h < 3) return;
    int best = 0, bestFrom = 0, run = 0;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        bool opaque = true;
        for (int x = 0; x < s.w && opaque; ++x)
            opaque = (row[x] & f.Amask) == f.Amask;
        run = opaque ? run + 1 : 0;
        if (run > best) {
            best = run;
            bestFrom = y + 1 - run;
        }
    }
    if (best < 3) return;
    // The picture's own first and last rows stay its edge at any size.
    const int from = bestFrom == 0 ? 0 : bestFrom + 1;
    const int to = bestFrom + best == s.h ? s.h : bestFrom + best - 1;
    const auto h = static_cast<float>(s.h);
    r.opaqueFrom = static_cast<float>(from) / h;
    r.opaqueTo = static_cast<float>(to) / h;
}

// A decoded picture's part, as its own surface.
SdlSurface CutPart(SDL_Surface& whole, const SvgPart& part, std::string& error) {
    const auto at = [](float f, int size) {
        return std::clamp(static_cast<int>(std::lround(f * static_cast<float>(size))), 0, size);
    };
    const SDL_Rect from{at(part.left, whole.w), at(part.top, whole.h), 0, 0};
    const int w = std::max(1, at(part.right, whole.w) - from.x);
    const int h = std::max(1, at(part.bottom, whole.h) - from.y);
    SdlSurface cut(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect src{from.x, from.y, w, h};
    if (!cut || SDL_SetSurfaceBlendMode(&whole, SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(&whole, &src, cut.get(), nullptr) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return cut;
}

// The width at which a picture of this aspect fills the drawn box both ways. For a 200 by 100 box,
// aspect 1 gives max(200, 100) = 200 and aspect 3 gives max(200, 300) = 300, if maxSize allows.
int Cover(const RasterJob& job, float aspect) {
    const int cover =
        std::max(job.width, static_cast<int>(std::ceil(static_cast<float>(job.height) * aspect)));
    return std::min(cover, job.maxSize);
}
} // namespace

// Lays a picture over the canvas at x, y: "over" on straight alpha, so the canvas drawn
// blended gives what drawing each picture blended in turn gives.
void Over(SDL_Surface& canvas, const SDL_Surface& picture, int x, int y) {
    for (int py = 0; py < picture.h; ++py) {
        const int cy = y + py;
        if (cy < 0 || cy >= canvas.h) continue;
        const auto* src = static_cast<const Uint8*>(picture.pixels) +
                          static_cast<std::ptrdiff_t>(py) * picture.pitch;
        auto* dst =
            static_cast<Uint8*>(canvas.pixels) + static_cast<std::ptrdiff_t>(cy) * canvas.pitch;
        for (int px = 0; px < picture.w; ++px) {
            const int cx = x + px;
            if (cx < 0 || cx >= canvas.w) continue;
            const Uint8* s = src + 4 * static_cast<std::ptrdiff_t>(px);
            Uint8* d = dst + 4 * static_cast<std::ptrdiff_t>(cx);
            const int sa = s[3], da = d[3];
            if (sa == 0) continue;
            const int under = da * (255 - sa); // the canvas's share, times 255
            const int a255 = sa * 255 + under;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<Uint8>((s[c] * sa * 255 + d[c] * under + a255 / 2) / a255);
            d[3] = static_cast<Uint8>((a255 + 127) / 255);
        }
    }
}

// Each layer at exactly its size, stretched to it, then laid in turn on a clear canvas.
// One picture at exactly its size, stretched to it; rows from..to of it only, when asked.
SdlSurface Exactly(const RasterJob& layer, std::string& error, int from = 0, int to = 0) {
    RasterJob exact = layer;
    exact.aspect = 0;
    const bool band = to > from;
    const int h = band ? to - from : exact.height;
    const SvgPart part =
        band ? SvgPart{0, static_cast<float>(from) / static_cast<float>(exact.height), 1,
                       static_cast<float>(to) / static_cast<float>(exact.height)}
             : SvgPart{};
    const std::string fitted = exact.file.ends_with(".svg") && exact.bytes
                                   ? StretchedSvg(*exact.bytes, exact.width, h, part)
                                   : "";
    SdlSurface s = fitted.empty() ? nullptr : Rasterise(exact, exact.width, h, error, &fitted);
    if (s && s->format->format != SDL_PIXELFORMAT_RGBA32)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!s || s->w != exact.width || s->h != h) {
        if (error.empty()) error = exact.file + " cannot be laid in a stack";
        return nullptr;
    }
    return s;
}

// The first picture is the canvas; each of the rest is rasterised a band of rows at a time
// and laid on it, so making a card holds one card's pixels and a strip, not two cards'.
SdlSurface Stack(const RasterJob& job, RasterResult& r, std::string& error) {
    constexpr int kBandRows = 64;
    // Rows a band is rasterised beyond its own on each side: the rasteriser smooths the
    // rows along a cut, and those are not laid.
    constexpr int kBandMargin = 4;
    const RasterLayer& first = job.layers.front();
    if (first.x != 0 || first.y != 0 || first.job.width != job.width ||
        first.job.height != job.height) {
        error = "a stack's first picture is its whole size";
        return nullptr;
    }
    SdlSurface canvas = Exactly(first.job, error);
    if (!canvas) return nullptr;
    FindOpaqueRows(*canvas, r);
    r.firstLayer = first.job.resource;
    r.firstOpaqueFrom = r.opaqueFrom;
    r.firstOpaqueTo = r.opaqueTo;
    for (std::size_t i = 1; i < job.layers.size(); ++i) {
        const RasterLayer& layer = job.layers[i];
        const int h = layer.job.height;
        for (int top = 0; top < h; top += kBandRows) {
            const int bottom = std::min(h, top + kBandRows);
            const int from = std::max(0, top - kBandMargin);
            const int to = std::min(h, bottom + kBandMargin);
            SdlSurface band = Exactly(layer.job, error, from, to);
            if (!band) return nullptr;
            // Only its own rows: the margins are the neighbours' to lay.
            SDL_Surface rows = *band;
            rows.pixels = static_cast<Uint8*>(band->pixels) +
                          static_cast<std::ptrdiff_t>(top - from) * band->pitch;
            rows.h = bottom - top;
            Over(*canvas, rows, layer.x, layer.y + top);
        }
    }
    return canvas;
}

RasterResult RasterisePicture(const RasterJob& job) {
    RasterResult r;
    r.resource = job.resource;
    r.width = job.width;
    r.height = job.height;
    if (!job.layers.empty()) {
        std::string error;
        r.surface = Stack(job, r, error);
        if (r.surface)
            FindOpaqueRows(*r.surface, r);
        else
            r.error = job.resource + ": " + error;
        return r;
    }
    const bool svg = job.file.ends_with(".svg");
    std::string error;
    const float drawn =
        job.height > 0 ? static_cast<float>(job.width) / static_cast<float>(job.height) : 0;
    const bool stretched =
        job.aspect > 0 && svg && drawn > 0 && std::abs(drawn / job.aspect - 1) > kStretchedBy;
    std::string fitted =
        stretched && job.bytes ? StretchedSvg(*job.bytes, job.width, job.height) : "";
    if (!job.part.whole()) {
        // Only the part on the screen of a picture mostly off it.
        const std::string cut =
            svg && job.bytes ? StretchedSvg(*job.bytes, job.width, job.height, job.part) : "";
        if (!cut.empty())
            r.surface = Rasterise(job, job.width, job.height, error, &cut);
        else if (svg)
            error = "its outer tag says no size to cut a part of";
        else if (SdlSurface whole = Rasterise(job, 0, 0, error))
            r.surface = CutPart(*whole, job.part, error);
    } else if (!fitted.empty()) {
        r.surface = Rasterise(job, job.width, job.height, error, &fitted);
        r.aspect = job.aspect;
    } else if (job.aspect > 0 && svg) {
        r.surface = Rasterise(job, Cover(job, job.aspect), 0, error);
        r.aspect = job.aspect;
    } else {
        r.surface = Rasterise(job, job.width, job.height, error);
        if (r.surface) {
            r.aspect = static_cast<float>(r.surface->w) / static_cast<float>(r.surface->h);
            if (svg && (r.surface->w + 1 < job.width || r.surface->h + 1 < job.height))
                r.surface = Rasterise(job, Cover(job, r.aspect), 0, error);
        }
    }
    if (!r.surface)
        r.error = job.file + ": " + error;
    else
        FindOpaqueRows(*r.surface, r);
    return r;
}

int RasterPool::DefaultWorkers() {
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns the resulting
    // -1 into 1. Four cores give 3 workers, sixteen give 4.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

RasterPool::RasterPool(int workers) {
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
    {
        // Set under the lock, or a worker that has just found nothing to do could miss the wake-up
        // and sleep on, and join would never return.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void RasterPool::Work() {
#if defined(__linux__)
    // Behind the threads that draw the frame (a software GPU's among them): a picture made
    // a frame later is never seen, a frame drawn late is.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
#endif
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) break;
        Waiting w = std::move(waiting_.front());
        waiting_.pop_front();
        running_.insert(w.id);
        lock.unlock();
        RasterResult r = RasterisePicture(w.job);
        lock.lock();
        Finished(w.id, std::move(r));
    }
    lock.unlock();
    // SDL keeps each thread's error text until told; a thread it did not start must say so.
    SDL_TLSCleanup();
}

void RasterPool::Finished(std::uint64_t id, RasterResult result) {
    running_.erase(id);
    if (dropped_.erase(id) == 0) finished_.emplace(id, std::move(result));
    // Notified for a dropped result too: a Take of that id is waiting for it to leave running_.
    done_.notify_all();
}

std::uint64_t RasterPool::Submit(RasterJob job) {
    std::unique_lock lock(mutex_);
    const std::uint64_t id = next_++;
    if (threads_.empty()) {
        lock.unlock();
        RasterResult r = RasterisePicture(job);
        lock.lock();
        finished_.emplace(id, std::move(r));
        return id;
    }
    waiting_.push_back({id, std::move(job)});
    lock.unlock();
    wake_.notify_one();
    return id;
}

std::optional<RasterResult> RasterPool::Take(std::uint64_t id) {
    std::unique_lock lock(mutex_);
    const auto queued = std::find_if(waiting_.begin(), waiting_.end(),
                                     [&](const Waiting& w) { return w.id == id; });
    if (queued != waiting_.end()) {
        // Not begun: quicker done here than waited for behind the others.
        const RasterJob job = std::move(queued->job);
        // Removed before unlocking, so no worker can start the same job.
        waiting_.erase(queued);
        lock.unlock();
        return RasterisePicture(job);
    }
    done_.wait(lock, [&] { return !running_.count(id); });
    const auto it = finished_.find(id);
    if (it == finished_.end()) return std::nullopt;
    RasterResult r = std::move(it->second);
    finished_.erase(it);
    return r;
}

std::vector<RasterResult> RasterPool::TakeFinished() {
    const std::lock_guard lock(mutex_);
    std::vector<RasterResult> out;
    out.reserve(finished_.size());
    for (auto& [id, r] : finished_)
        out.push_back(std::move(r));
    finished_.clear();
    return out;
}

bool RasterPool::WaitForAny(double ms) {
    std::unique_lock lock(mutex_);
    if (!finished_.empty()) return true;
    if (running_.empty() && waiting_.empty()) return false;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double, std::milli>(std::max(0.0, ms)));
    return done_.wait_until(lock, until, [&] { return !finished_.empty(); });
}

void RasterPool::Cancel() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
    dropped_.insert(running_.begin(), running_.end());
    finished_.clear();
}

bool RasterPool::hasFinished() const {
    const std::lock_guard lock(mutex_);
    return !finished_.empty();
}

std::size_t RasterPool::pending() const {
    const std::lock_guard lock(mutex_);
    // Dropped ids are all still in running_, so the subtraction cannot wrap: 2 waiting, 3 running
    // with 1 of them dropped, and 4 finished make 8.
    return waiting_.size() + running_.size() - dropped_.size() + finished_.size();
}

} // namespace fs
