// The draw step: OnDraw runs before a frame is drawn and only then, for the behaviours that
// have one and would update. A headless run never pays for it; a window always does. A hook
// that ran where it should not, or missed a frame, leaves a stale or wasted picture.
#include "engine/BackendDecorator.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fs {
namespace {

using Journal = std::vector<std::string>;

class Drawn : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string label;
    bool throws = false;
    void Update() override {}
    void OnDraw() override {
        journal->push_back(label);
        if (throws) throw std::runtime_error("broken picture");
    }
};

// Updates, draws nothing: must never be asked at a draw.
class Undrawn : public Behaviour {
public:
    void Update() override {}
};

class DrawHooksTest : public testing::EngineFixture {
public:
    Drawn& Add(const std::string& label, GameObject* parent = nullptr) {
        auto& d = world().CreateObject(label, parent).AddComponent<Drawn>();
        d.journal = &journal;
        d.label = label;
        return d;
    }
    Journal journal;
};

TEST_F(DrawHooksTest, AHeadlessRunDrawsNothingAndRunsNoHook) {
    Add("a");
    Tick(3);
    engine->Render();
    EXPECT_FALSE(engine->backend().drawsFrames());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(headless->framesRendered(), 1) << "the backend is still asked to render";
}

TEST_F(DrawHooksTest, EachDrawnFrameAsksEveryLiveHookOnceInCreationOrder) {
    headless->SetDrawsFrames(true);
    Add("a");
    Drawn& off = Add("off");
    GameObject& hidden = world().CreateObject("hidden");
    Add("child", &hidden);
    Add("b");
    world().CreateObject("plain").AddComponent<Undrawn>();
    Tick();
    off.SetBehaviourEnabled(false);
    hidden.SetActive(false);
    engine->Render();
    EXPECT_EQ(journal, (Journal{"a", "b"})) << "disabled and inactive ones are skipped";

    journal.clear();
    Add("late"); // not started before the next tick
    engine->Render();
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    journal.clear();
    Tick(5); // ticks alone draw nothing
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    engine->Render();
    EXPECT_EQ(journal, (Journal{"a", "child", "b", "late"}));
}

TEST_F(DrawHooksTest, ABrokenHookIsLoggedAndTheOthersStillDraw) {
    headless->SetDrawsFrames(true);
    LogCapture log;
    Add("a").throws = true;
    Add("b");
    Tick();
    engine->Render();
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    EXPECT_TRUE(log.Contains("Exception in OnDraw: broken picture"));
}

TEST(DrawHooksDecoratorTest, AWrappedBackendDrawsWhenTheOneInsideDoes) {
    auto inner = std::make_unique<HeadlessBackend>();
    HeadlessBackend& headless = *inner;
    BackendDecorator outer(std::move(inner));
    EXPECT_FALSE(outer.drawsFrames());
    headless.SetDrawsFrames(true);
    EXPECT_TRUE(outer.drawsFrames());
}

} // namespace
} // namespace fs
