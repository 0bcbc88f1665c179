// The whole run as the command line makes it, for tests of the built-in player: the player
// around the headless backend, a memory store, the start scene loading the game.
//
//   AutoplayRun run;
//   run.Start("classic", 7);                           // both tutorials seen
//   ASSERT_TRUE(run.RunUntil([] { return ...; }, 60)); // at most 60 game seconds
#pragma once

#include "autoplay/AutoplayBackend.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"
#include "support/TutorialsSeen.h"

#include <functional>
#include <memory>
#include <string>

namespace fs::testing {

class AutoplayRun {
public:
    // seen: whether the tutorials were seen already; only theirs are played on a fresh store.
    void Start(const std::string& mode, std::uint64_t seed, bool seen = true) {
        Random::Seed(seed);
        auto inner = std::make_unique<HeadlessBackend>();
        headless = inner.get();
        auto backend = std::make_unique<AutoplayBackend>(std::move(inner), mode, seed);
        autoplay = backend.get();
        auto store = std::make_unique<MemoryStore>();
        if (seen) MarkTutorialsSeen(*store);
        engine = std::make_unique<Engine>(std::move(backend), std::move(store));
        RegisterScenes(engine->world(), {});
        engine->world().LoadScene(kStartScene);
    }
    // Ticks until done() holds, at most the given seconds; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            if (done()) return true;
            engine->Tick();
        }
        return done();
    }
    void RunSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            engine->Tick();
    }

    HeadlessBackend* headless = nullptr;
    AutoplayBackend* autoplay = nullptr;
    std::unique_ptr<Engine> engine;
};

} // namespace fs::testing
