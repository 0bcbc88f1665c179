// A person's mouse reaching the kitchen: the game in a real window on a private X server,
// driven only through real X input events (xdotool), the places to click read from the
// game's --ui-map. Each step leaves a screenshot; a failing run keeps them (the path is
// printed), a passing one throws them away.
#if FS_HAVE_SDL && FS_HAVE_X11

#include "common/ChildProcess.h"
#include "common/ScopedEnv.h"
#include "common/ScreenMapReader.h"
#include "common/TempFolder.h"
#include "common/XScreenshot.h"
#include "common/XvfbServer.h"
#include "engine/DataFolder.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace fs {
namespace {

using namespace std::chrono_literals;
using testing::ScopedEnv;

// Lines the kitchen writes when it sends a dropped food back instead of taking it.
const char* const kRefusals[] = {"Frying pan is not empty!", "Food does not need frying",
                                 "THIS FOOD IS", "THIS FOOD NEEDS"};

// The game, running beside the test; stopped when the object goes.
class RunningGame {
public:
    RunningGame(const std::vector<std::string>& argv, const std::string& output) {
        std::vector<char*> args = SpawnArgv(argv);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningGame() { StopChild(pid_); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

// The parameter is how the window opens: on a bare X server fullscreen is where clicks
// used to miss, the picture drawn for the whole screen in a window that stayed small.
class RealWindowPlay : public ::testing::TestWithParam<const char*> {
public:
    void SetUp() override {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        if (!x.ok()) GTEST_SKIP() << "Xvfb is not installed";
        display.emplace("DISPLAY", x.display().c_str());
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        shots = std::string(FS_TEST_BINARY_DIR) + "/real-window/" + name;
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        SeedStore();
        game.emplace(std::vector<std::string>{FS_GAME_BINARY, GetParam(), "--seed", "5",
                                              // a bound: a stuck run ends by itself
                                              "--frames", "5400", "--data-dir", tmp / "data",
                                              "--log", tmp / "game.log", "--ui-map",
                                              tmp / "ui.map"},
                     tmp / "output.txt");
    }
    void TearDown() override {
        game.reset();
        if (HasFailure())
            std::cout << "Screenshots of each step are in " << shots << "\n";
        else if (!shots.empty())
            std::filesystem::remove_all(shots);
    }

    // Every tutorial already done: nothing but the player moves in the kitchen.
    void SeedStore() {
        std::filesystem::create_directories(tmp / "data");
        auto store = SqliteStore::Open(StoreFileIn(tmp / "data"));
        for (const char* key : {"RegT", "AdvT", "BurntT"})
            store->SetInt(key, 1);
    }

    // Bounded: the step fails after a while instead of hanging the suite.
    ScreenMapReader WaitForScreen(const std::string& screen, const std::string& step) {
        ScreenMapReader map;
        for (auto end = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < end && game->running();) {
            map = ScreenMapReader::Load(tmp / "ui.map");
            if (map.screen == screen) break;
            std::this_thread::sleep_for(100ms);
        }
        std::this_thread::sleep_for(300ms); // the picture of that screen is on the window
        Shot(step);
        EXPECT_EQ(map.screen, screen) << "at step " << step << "; game output:\n"
                                      << ReadWholeFile(tmp / "output.txt");
        return map;
    }
    // The screen's map once it shows this button (a question over a screen keeps its name).
    ScreenMapReader WaitForButton(const std::string& button, const std::string& step) {
        ScreenMapReader map;
        for (auto end = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < end && game->running();) {
            map = ScreenMapReader::Load(tmp / "ui.map");
            if (map.Find("button", button)) break;
            std::this_thread::sleep_for(100ms);
        }
        std::this_thread::sleep_for(300ms);
        Shot(step);
        return map;
    }
    void Shot(const std::string& step) {
        SaveXScreenshot(x.display(),
                        shots + "/" + std::to_string(++shotCount) + "-" + step + ".png");
    }
    std::string Window() {
        if (window.empty()) {
            const ChildProcess c =
                ChildProcess::Run({"/usr/bin/env", "timeout", "20", "xdotool", "search", "--sync",
                                   "--name", "^Frying Station$"},
                                  tmp / "xdo.out", tmp / "xdo.err");
            std::istringstream ids(c.out);
            ids >> window;
        }
        return window;
    }
    void Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), {"/usr/bin/env", "xdotool"}); // found on PATH
        const ChildProcess c = ChildProcess::Run(args, tmp / "xdo.out", tmp / "xdo.err");
        EXPECT_EQ(c.status, 0) << c.err;
    }
    std::vector<std::string> MoveTo(int px, int py) {
        return {"mousemove", "--window", Window(), std::to_string(px), std::to_string(py)};
    }
    void Click(const ScreenMapEntry& e) {
        auto args = MoveTo(e.x, e.y);
        args.insert(args.end(), {"sleep", "0.1", "click", "1"});
        Xdotool(args);
    }
    // As a hand does it: press, a few moves on the way, release over the target.
    void Drag(const ScreenMapEntry& from, const ScreenMapEntry& to) {
        std::vector<std::string> args = MoveTo(from.x, from.y);
        args.insert(args.end(), {"sleep", "0.1", "mousedown", "1", "sleep", "0.15"});
        for (int step = 1; step <= 4; ++step) {
            const auto m =
                MoveTo(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4);
            args.insert(args.end(), m.begin(), m.end());
            args.insert(args.end(), {"sleep", "0.1"});
        }
        args.insert(args.end(), {"mouseup", "1"});
        Xdotool(args);
    }
    // What the X server says of the window, as X writes it: "WIDTHxHEIGHT+X+Y".
    std::string RealGeometry() {
        const ChildProcess c =
            ChildProcess::Run({"/usr/bin/env", "xdotool", "getwindowgeometry", "--shell", Window()},
                              tmp / "xdo.out", tmp / "xdo.err");
        std::string w, h, x0, y0;
        std::istringstream lines(c.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0) w = line.substr(6);
            if (line.rfind("HEIGHT=", 0) == 0) h = line.substr(7);
            if (line.rfind("X=", 0) == 0) x0 = line.substr(2);
            if (line.rfind("Y=", 0) == 0) y0 = line.substr(2);
        }
        return w + "x" + h + "+" + x0 + "+" + y0;
    }
    ScreenMapReader StartClassic() {
        const auto newGame = WaitForScreen("MainMenu", "menu").Find("button", "NewGame");
        EXPECT_FALSE(Window().empty()) << "no window named Frying Station";
        // Else the picture is drawn for a screen the window does not cover, or the window
        // hangs over the screen's edge and what the map puts there cannot be clicked.
        if (std::string(GetParam()) == "--fullscreen") {
            EXPECT_EQ(RealGeometry(), "1280x720+0+0");
        }
        if (!newGame) return {};
        Click(*newGame);
        const auto classic = WaitForScreen("ModePanel", "mode-panel").Find("button", "Classic");
        if (!classic) return {};
        Click(*classic);
        return WaitForScreen("Kitchen", "kitchen");
    }

    TempFolder tmp;
    XvfbServer x{1280, 720};
    std::optional<ScopedEnv> display;
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    // The game is not ours to audit for the desktop libraries' leaks.
    ScopedEnv leaks{"ASAN_OPTIONS", "detect_leaks=0"};
    std::optional<RunningGame> game;
    std::string window;
    std::string shots;
    int shotCount = 0;
};

TEST_P(RealWindowPlay, AFoodDraggedFromTheShelfLandsInAPan) {
    ScreenMapReader kitchen = StartClassic();
    ASSERT_EQ(kitchen.screen, "Kitchen");
    if (!kitchen.Find("food", "", "fry")) {
        const auto drawer = kitchen.Find("drawer");
        ASSERT_TRUE(drawer) << ReadWholeFile(tmp / "ui.map");
        Click(*drawer);
        for (int i = 0; i < 50 && !kitchen.Find("food", "", "fry"); ++i) {
            std::this_thread::sleep_for(100ms);
            kitchen = ScreenMapReader::Load(tmp / "ui.map");
        }
        Shot("drawer-open");
    }
    const auto food = kitchen.Find("food", "", "fry");
    const auto pan = kitchen.Find("pan", "", "free");
    ASSERT_TRUE(food) << ReadWholeFile(tmp / "ui.map");
    ASSERT_TRUE(pan) << ReadWholeFile(tmp / "ui.map");
    Drag(*food, *pan);

    const std::string wanted = "collider=" + pan->name;
    std::string log;
    for (int i = 0; i < 50 && log.find(wanted) == std::string::npos; ++i) {
        std::this_thread::sleep_for(100ms);
        log = ReadWholeFile(tmp / "game.log");
    }
    std::this_thread::sleep_for(500ms); // a refusal would follow at once
    Shot("dropped");
    log = ReadWholeFile(tmp / "game.log");
    const auto at = log.find(wanted);
    ASSERT_NE(at, std::string::npos) << "the drop never reached " << pan->name << ":\n" << log;
    const std::string after = log.substr(at);
    for (const char* refusal : kRefusals)
        EXPECT_EQ(after.find(refusal), std::string::npos) << "refused: " << refusal << "\n" << log;
}

INSTANTIATE_TEST_SUITE_P(Window, RealWindowPlay, ::testing::Values("--windowed", "--fullscreen"),
                         [](const auto& row) { return std::string(row.param + 2); });

class RealWindowPause : public RealWindowPlay {};

TEST_P(RealWindowPause, PauseAndQuitLeadBackToTheMenu) {
    const ScreenMapReader kitchen = StartClassic();
    ASSERT_EQ(kitchen.screen, "Kitchen");
    const auto pause = kitchen.Find("button", "PauseButton");
    if (!pause)
        GTEST_SKIP() << "the in-game screen has no PauseButton in this build: pause and quit "
                        "are not tried";
    Click(*pause);
    const auto quit = WaitForScreen("PausePanel", "paused").Find("button", "QuitToMenu");
    ASSERT_TRUE(quit) << ReadWholeFile(tmp / "ui.map");
    Click(*quit);
    // A running game is thrown away only once the player says so.
    const auto leave = WaitForButton("LeaveGame", "leave-question").Find("button", "LeaveGame");
    ASSERT_TRUE(leave) << ReadWholeFile(tmp / "ui.map");
    Click(*leave);
    WaitForScreen("MainMenu", "menu-again");
}

INSTANTIATE_TEST_SUITE_P(Window, RealWindowPause, ::testing::Values("--windowed"),
                         [](const auto& row) { return std::string(row.param + 2); });

} // namespace
} // namespace fs

#endif
