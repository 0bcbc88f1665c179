// The screen map a real-window test clicks by: a press where it says a button, a food or
// a pan is must reach that very object, on the menu and in the kitchen alike, at any
// window size.
#include "app/ScreenMap.h"

#include "common/ChildProcess.h"
#include "common/ScreenMapReader.h"
#include "common/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// Runs the game without a window and finds its targets only through the map file. Members are
// destroyed in reverse order, so the engine goes before the log capture and the folder that holds
// the map.
class ScreenMapTest : public ::testing::TestWithParam<ScreenInfo> {
public:
    ScreenMapTest() {
        auto headless = std::make_unique<HeadlessBackend>(GetParam());
        // Taken before the move below, which hands the backend over; the tests still need it to
        // press and move.
        pointer = headless.get();
        engine = std::make_unique<Engine>(
            std::make_unique<ScreenMapBackend>(std::move(headless), tmp / "ui.map"),
            std::make_unique<MemoryStore>());
        testing::MarkTutorialsSeen(engine->store());
        RegisterScenes(engine->world(), {});
        engine->world().LoadScene(kStartScene);
    }
    // Bounded: a screen that never comes fails in seconds.
    ScreenMapReader WaitFor(const std::string& screen) {
        ScreenMapReader map;
        // The file is read again after each tick, so the returned positions belong to the newest
        // map.
        for (int i = 0; i < 900 && map.screen != screen; ++i) {
            engine->Tick();
            map = ScreenMapReader::Load(tmp / "ui.map");
        }
        // This does not stop the test: after a timeout the last map is still returned, and the
        // caller's own check of Find has to catch a missing entry.
        EXPECT_EQ(map.screen, screen);
        return map;
    }
    // Press and release get a tick each, so the engine sees the pointer down before it sees it up.
    void Tap(const ScreenMapEntry& e) {
        pointer->Press({static_cast<float>(e.x), static_cast<float>(e.y)});
        engine->Tick();
        pointer->Release();
        engine->Tick();
    }
    void Drag(const ScreenMapEntry& from, const ScreenMapEntry& to) {
        pointer->Press({static_cast<float>(from.x), static_cast<float>(from.y)});
        engine->Tick();
        // Six even moves: from x 100 to 400 they are 150, 200, 250, 300, 350 and 400. The last
        // lands exactly on the target, so the release happens there.
        for (int step = 1; step <= 6; ++step) {
            const float t = static_cast<float>(step) / 6.0f;
            const auto at = [t](int a, int b) {
                return static_cast<float>(a) + static_cast<float>(b - a) * t;
            };
            pointer->Move({at(from.x, to.x), at(from.y, to.y)});
            engine->Tick();
        }
        pointer->Release();
        engine->Tick();
    }

    TempFolder tmp;
    LogCapture log;
    HeadlessBackend* pointer = nullptr; // owned by the engine
    std::unique_ptr<Engine> engine;
};

TEST_P(ScreenMapTest, PressesWhereTheMapSaysReachTheButtonsTheFoodAndThePan) {
    const ScreenMapReader menu = WaitFor("MainMenu");
    const auto newGame = menu.Find("button", "NewGame");
    ASSERT_TRUE(newGame);
    EXPECT_GT(newGame->x, 0);
    EXPECT_LT(newGame->x, GetParam().width);
    Tap(*newGame);
    const auto classic = WaitFor("ModePanel").Find("button", "Classic");
    ASSERT_TRUE(classic);
    Tap(*classic);

    ScreenMapReader kitchen = WaitFor("Kitchen");
    // A food to fry may already be on show; the drawer is tapped only when there is none.
    if (!kitchen.Find("food", "", "fry")) {
        const auto drawer = kitchen.Find("drawer");
        ASSERT_TRUE(drawer);
        Tap(*drawer);
        // The food may take some ticks to appear, so the map is reloaded up to 300 times. The food
        // and the pan are then both looked up in that latest map.
        for (int i = 0; i < 300 && !kitchen.Find("food", "", "fry"); ++i) {
            engine->Tick();
            kitchen = ScreenMapReader::Load(tmp / "ui.map");
        }
    }
    const auto food = kitchen.Find("food", "", "fry");
    const auto pan = kitchen.Find("pan", "", "free");
    ASSERT_TRUE(food) << ReadWholeFile(tmp / "ui.map");
    ASSERT_TRUE(pan) << ReadWholeFile(tmp / "ui.map");
    // Cleared so that the line looked for below can only come from this drag.
    log.Clear();
    Drag(*food, *pan);
    // The name comes from the map entry, so a drop on another pan does not count.
    EXPECT_TRUE(log.Contains("collider=" + pan->name)) << ::testing::PrintToString(log.lines());
}

// A first game on a fresh store runs the tutorial: pressing where the map puts each of its
// panels' continue buttons plays it to its end, and the store then says it was seen.
TEST(ScreenMapTutorial, PressesOnTheTutorialEntriesPlayTheClassicTutorialThrough) {
    TempFolder tmp;
    auto headless = std::make_unique<HeadlessBackend>(ScreenInfo{1280, 720, 96});
    HeadlessBackend* pointer = headless.get();
    Engine engine(std::make_unique<ScreenMapBackend>(std::move(headless), tmp / "ui.map"),
                  std::make_unique<MemoryStore>());
    RegisterScenes(engine.world(), {});
    engine.world().LoadScene(kStartScene);
    ScreenMapReader map;
    const auto tap = [&](const ScreenMapEntry& e) {
        pointer->Press({static_cast<float>(e.x), static_cast<float>(e.y)});
        engine.Tick();
        pointer->Release();
        engine.Tick();
    };
    const auto waitFor = [&](const std::string& kind, const std::string& name) {
        for (int i = 0; i < 900 && !map.Find(kind, name); ++i) {
            engine.Tick();
            map = ScreenMapReader::Load(tmp / "ui.map");
        }
        return map.Find(kind, name);
    };
    for (const char* button : {"NewGame", "Classic"}) {
        const auto b = waitFor("button", button);
        ASSERT_TRUE(b) << button;
        tap(*b);
    }
    std::vector<std::string> panels;
    // Each press either moves the tutorial on or is ignored while a stage waits (the cheese
    // cooking); a tutorial that never ends fails the bound.
    for (int presses = 0; presses < 40; ++presses) {
        const auto next = waitFor("tutorial", "");
        if (!next) break;
        if (panels.empty() || panels.back() != next->name) panels.push_back(next->name);
        tap(*next);
        for (int i = 0; i < 30; ++i)
            engine.Tick();
        map = ScreenMapReader::Load(tmp / "ui.map");
    }
    EXPECT_FALSE(map.Find("tutorial", "")) << ReadWholeFile(tmp / "ui.map");
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.front(), "PanelShowPlate");
    EXPECT_EQ(panels.back(), "PanelShowEnding");
    EXPECT_EQ(engine.store().GetInt("RegT", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenMapTest,
                         ::testing::Values(ScreenInfo{1280, 720, 96}, ScreenInfo{800, 600, 96}),
                         [](const auto& row) {
                             // Gives suffixes such as 1280x720, built from letters and digits
                             // because test names allow no other signs but the underscore.
                             return std::to_string(row.param.width) + "x" +
                                    std::to_string(row.param.height);
                         });

} // namespace
} // namespace fs
