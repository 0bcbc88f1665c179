// Pictures rasterised on worker threads. Rasterising a full-window SVG is tens of
// milliseconds of pure CPU work that needs no renderer, so it runs beside the main thread
// (which alone uploads textures): the start-up rasterises the first frame's pictures
// while the renderer is still being made, and a scene's pictures in parallel.
// RasterisePicture is the one rasteriser; a pool of no workers runs each job inside
// Submit, which is the synchronous behaviour.
//
// A job holds its own share of the file's bytes, so it never points into a cache that was
// emptied meanwhile. Cancel drops the waiting jobs and the results of running ones; the
// destructor does the same and joins the workers, so nothing outlives the pool.
//
//   RasterPool pool(RasterPool::DefaultWorkers());
//   const std::uint64_t id = pool.Submit({"Sprites/tomato", file, bytes, 96, 96});
//   ...                                                  // make the renderer meanwhile
//   if (std::optional<RasterResult> r = pool.Take(id)) Upload(r->surface.get());
//   for (RasterResult& r : pool.TakeFinished()) Upload(r.surface.get());
#pragma once

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SvgTag.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fs {

struct RasterLayer;

struct RasterJob {
    std::string resource; // echoed in the result
    std::string file;     // the picture's file; ".svg" is rasterised at size, others decoded
    std::shared_ptr<const std::string> bytes;
    int width = 0, height = 0; // the size it will be drawn at
    float aspect = 0;          // the picture's width / height when known, else 0
    int maxSize = 4096;        // the renderer's largest texture side
    SvgPart part;              // only this part of the picture, at width x height
    // A stack of pictures made as one (the first is under the rest): file and bytes unused.
    std::vector<RasterLayer> layers;
};

// A picture in a stack, rasterised at its job's size and laid over the ones before at x, y.
struct RasterLayer {
    RasterJob job;
    int x = 0, y = 0;
};

struct RasterResult {
    std::string resource;
    int width = 0, height = 0; // as asked
    SdlSurface surface;        // null when the picture could not be rasterised
    float aspect = 0;          // the picture's width / height as the rasteriser saw it
    // The rows in which every pixel is opaque, as fractions of the height from the top
    // (from > to: none): whether the picture hides what is under it.
    float opaqueFrom = 1, opaqueTo = 0;
    // A stack's first picture, and the same rows of it alone (whether it hides what is
    // under it where it is drawn without the rest).
    std::string firstLayer;
    float firstOpaqueFrom = 1, firstOpaqueTo = 0;
    std::string error; // why it failed
};

// An SVG drawn at another aspect than its own is rasterised stretched to the drawn size
// (SvgTag.h); one whose tag cannot say how is rasterised to cover the drawn rectangle,
// so it is only ever scaled down. Safe to call from any thread.
RasterResult RasterisePicture(const RasterJob& job);

class RasterPool {
public:
    explicit RasterPool(int workers);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    std::uint64_t Submit(RasterJob job);
    // Waits for that job, rasterising it on this thread when no worker has begun it.
    // Nullopt for a job cancelled or taken already.
    std::optional<RasterResult> Take(std::uint64_t id);
    std::vector<RasterResult> TakeFinished();
    // Waits up to ms for a running or waiting job to finish; false when none did.
    bool WaitForAny(double ms);
    void Cancel();

    bool hasFinished() const;
    // Submitted and not taken yet (waiting, running or finished).
    std::size_t pending() const;
    int workers() const { return static_cast<int>(threads_.size()); }

    // Some of the machine's cores, leaving one for the main thread and the GPU driver.
    static int DefaultWorkers();

private:
    struct Waiting {
        std::uint64_t id;
        RasterJob job;
    };
    void Work();
    // With the lock held: the result arrived; kept unless it was cancelled meanwhile.
    void Finished(std::uint64_t id, RasterResult result);

    mutable std::mutex mutex_;
    std::condition_variable wake_; // a job to do, or stop
    std::condition_variable done_; // a job finished
    std::deque<Waiting> waiting_;
    std::unordered_set<std::uint64_t> running_;
    std::unordered_set<std::uint64_t> dropped_; // running when cancelled
    std::unordered_map<std::uint64_t, RasterResult> finished_;
    std::uint64_t next_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> threads_; // joined by the destructor
};

} // namespace fs
