// Rasterising on worker threads: what the workers make is exactly what the one
// rasteriser makes on the calling thread, and a pool cancelled or destroyed with work
// waiting and running drops it cleanly (the sanitiser run catches a late write or a leak).
// A raster also tells which of its rows hide what is under them.
#if FS_HAVE_SDL

#include "engine/Resources.h"
#include "engine/sdl/RasterPool.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs {
namespace {

struct SdlLifetime {
    SdlLifetime() { SDL_Init(0); }
    ~SdlLifetime() { SDL_Quit(); }
};

RasterJob JobFor(const std::string& resource, int w, int h, float aspect = 0) {
    RasterJob job;
    job.resource = resource;
    job.file = Resources::PicturePath(resource);
    std::ifstream in(job.file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    job.bytes = std::make_shared<const std::string>(bytes.str());
    job.width = w;
    job.height = h;
    job.aspect = aspect;
    return job;
}

RasterJob Broken() {
    RasterJob job;
    job.resource = "broken";
    job.file = "broken.svg";
    job.bytes = std::make_shared<const std::string>("<svg xmlns='http://www.w3.org/2000/svg' w");
    job.width = job.height = 32;
    return job;
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b) return a == b;
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    const auto row = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch, row) != 0)
            return false;
    return true;
}

std::vector<RasterJob> Jobs() {
    std::vector<RasterJob> jobs;
    for (int i = 0; i < 3; ++i) {
        jobs.push_back(JobFor("Sprites/Demo/tomato", 96 + 32 * i, 96 + 32 * i));
        jobs.push_back(JobFor("Sprites/Demo/pan", 100, 100));       // covered: 200 x 100
        jobs.push_back(JobFor("Sprites/Demo/tomato", 200, 100, 1)); // aspect known
        jobs.push_back(JobFor("Sprites/Demo/wall", 640, 360));
        jobs.push_back(Broken());
    }
    return jobs;
}

class RasterPoolWorkers : public ::testing::TestWithParam<int> {
public:
    SdlLifetime sdl;
};

TEST_P(RasterPoolWorkers, GivesWhatTheCallingThreadWouldAndEachJobOnce) {
    RasterPool pool(GetParam());
    const std::vector<RasterJob> jobs = Jobs();
    std::vector<std::uint64_t> ids;
    for (const RasterJob& job : jobs)
        ids.push_back(pool.Submit(job));
    // Half taken one by one (waited for, or done here when not begun), half as they come.
    for (std::size_t i = 0; i < jobs.size(); i += 2) {
        std::optional<RasterResult> r = pool.Take(ids[i]);
        ASSERT_TRUE(r) << i;
        const RasterResult here = RasterisePicture(jobs[i]);
        EXPECT_TRUE(SamePixels(r->surface.get(), here.surface.get())) << jobs[i].resource << i;
        EXPECT_EQ(r->aspect, here.aspect);
        EXPECT_EQ(r->error.empty(), here.error.empty()) << r->error;
        EXPECT_FALSE(pool.Take(ids[i])) << "taken twice";
    }
    std::vector<RasterResult> rest;
    while (rest.size() < jobs.size() / 2) {
        ASSERT_TRUE(pool.WaitForAny(60000));
        for (RasterResult& r : pool.TakeFinished())
            rest.push_back(std::move(r));
    }
    EXPECT_EQ(pool.pending(), 0u);
    for (const RasterResult& r : rest) {
        const auto& job = *std::find_if(jobs.begin(), jobs.end(), [&](const RasterJob& j) {
            return j.resource == r.resource && j.width == r.width && j.height == r.height;
        });
        EXPECT_TRUE(SamePixels(r.surface.get(), RasterisePicture(job).surface.get()))
            << r.resource << " " << r.width;
        EXPECT_EQ(r.surface == nullptr, r.resource == "broken") << r.error;
    }
}

INSTANTIATE_TEST_SUITE_P(NoneOneAndThree, RasterPoolWorkers, ::testing::Values(0, 1, 3),
                         [](const auto& row) { return "workers" + std::to_string(row.param); });

TEST(RasterPool, CancelledOrDestroyedWithWorkWaitingAndRunningDropsItCleanly) {
    SdlLifetime sdl;
    const RasterJob big = JobFor("Sprites/Demo/wall", 1280, 720);
    {
        RasterPool pool(2);
        std::vector<std::uint64_t> ids;
        for (int i = 0; i < 12; ++i)
            ids.push_back(pool.Submit(big));
        pool.Cancel();
        for (std::uint64_t id : ids)
            EXPECT_FALSE(pool.Take(id)); // nothing of the old work comes back...
        EXPECT_FALSE(pool.hasFinished());
        EXPECT_EQ(pool.pending(), 0u);
        // ...and the pool goes on with new work.
        const std::uint64_t after = pool.Submit(JobFor("Sprites/Demo/tomato", 64, 64));
        const std::optional<RasterResult> r = pool.Take(after);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->surface);
        EXPECT_EQ(r->surface->w, 64);
        for (int i = 0; i < 12; ++i)
            pool.Submit(big);
    } // destroyed with jobs running and waiting: joins without finishing them all
}

TEST(RasterPool, ARasterTellsTheRowsWhereEveryPixelIsOpaque) {
    SdlLifetime sdl;
    struct Case {
        const char* name;
        const char* shapes; // inside a 100 x 100 view box, rasterised at 100 x 100
        float from, to;     // as fractions of the height; from > to: none
    };
    const Case cases[] = {
        {"all opaque", R"(<rect width="100" height="100" fill="#a85"/>)", 0, 1},
        // Within the picture a row is given up at each end: a shape's soft edge moves a
        // little with the size.
        {"a clear band above", R"(<rect y="20" width="100" height="80" fill="#a85"/>)", 0.21f, 1},
        {"a soft bottom",
         R"(<rect width="100" height="90" fill="#a85"/><rect y="90" width="100" height="10" fill="#a85" fill-opacity="0.5"/>)",
         0, 0.89f},
        {"a hole in every row", R"(<rect width="90" height="100" fill="#a85"/>)", 1, 0},
    };
    for (const Case& c : cases) {
        RasterJob job;
        job.resource = c.name;
        job.file = "shapes.svg";
        job.bytes = std::make_shared<const std::string>(
            std::string(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)") +
            c.shapes + "</svg>");
        job.width = job.height = 100;
        job.aspect = 1;
        const RasterResult r = RasterisePicture(job);
        ASSERT_TRUE(r.surface) << c.name << ": " << r.error;
        EXPECT_NEAR(r.opaqueFrom, c.from, 0.001f) << c.name;
        EXPECT_NEAR(r.opaqueTo, c.to, 0.001f) << c.name;
    }
}

} // namespace
} // namespace fs

#endif
