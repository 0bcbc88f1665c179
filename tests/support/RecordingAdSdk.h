// An advertising SDK that records what the game asked of it, by frame, and reports only
// when the test says so (from any thread, through `events`).
//
//   auto sdk = std::make_shared<RecordingAdSdk>();
//   AdsBridge::Install(sdk);
//   ... sdk->Report(AdSdkEvent::Ready);  sdk->loadedAfterPreload = true;
//   EXPECT_EQ(sdk->FramesOf(RecordingAdSdk::Call::Preload), (std::vector<std::int64_t>{121}));
#pragma once

#include "ads/InterstitialSdk.h"
#include "engine/Engine.h"

#include <cstdint>
#include <vector>

namespace fs::testing {

class RecordingAdSdk : public InterstitialSdk {
public:
    enum class Call { Initialise, IsLoaded, Preload, Show };
    struct Record {
        Call call;
        std::int64_t frame;
    };

    bool loaded = false;
    bool loadedAfterPreload = false; // a preload readies an advert at once
    bool readyAtInitialise = false;
    AdEventSink events;
    std::vector<Record> calls;

    void Initialise(World&, AdEventSink sink) override {
        Note(Call::Initialise);
        events = std::move(sink);
        if (readyAtInitialise) Report(AdSdkEvent::Ready);
    }
    bool IsInterstitialLoaded() override {
        Note(Call::IsLoaded);
        return loaded;
    }
    void PreloadInterstitial() override {
        Note(Call::Preload);
        if (loadedAfterPreload) loaded = true;
    }
    void ShowInterstitial() override {
        Note(Call::Show);
        loaded = false;
    }

    void Report(AdSdkEvent e) const {
        if (events) events(e);
    }
    std::vector<std::int64_t> FramesOf(Call call) const {
        std::vector<std::int64_t> out;
        for (const Record& r : calls)
            if (r.call == call) out.push_back(r.frame);
        return out;
    }

private:
    void Note(Call call) {
        Engine* e = Engine::TryCurrent();
        calls.push_back({call, e ? e->world().currentFrame() : -1});
    }
};

} // namespace fs::testing
