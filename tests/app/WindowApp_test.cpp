// The game in a real window under Xvfb: it must start, draw and write its screenshot;
// and with no usable video driver it must say so in one line and exit 1.
#if FS_HAVE_SDL

#include "common/TempFolder.h"
#include "engine/DataFolder.h"
#include "engine/SqliteStore.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unordered_set>
#include <vector>

extern char** environ;

namespace fs {
namespace {

struct Child {
    int status = -1;
    std::string stderrText;
};

// Runs argv with the test's environment plus `extra` (NAME=value, replacing the same name).
Child RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
               const std::string& stderrFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        bool replaced = false;
        for (const auto& x : extra)
            if (kv.substr(0, kv.find('=') + 1) == x.substr(0, x.find('=') + 1)) replaced = true;
        if (!replaced) env.push_back(kv);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Child c;
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(stderrFile);
    std::ostringstream text;
    text << in.rdbuf();
    c.stderrText = text.str();
    return c;
}

int JsonInt(const std::string& json, const std::string& name) {
    std::smatch m;
    const std::regex re("\"" + name + "\": (-?[0-9]+)");
    return std::regex_search(json, m, re) ? std::stoi(m[1]) : -1;
}

std::size_t DistinctColours(SDL_Surface* s) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    std::unordered_set<Uint32> colours;
    for (int y = 0; argb && y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        colours.insert(row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return colours.size();
}

// The window runs are leak-checked like every other test; only the desktop libraries' own
// leaks are suppressed, by the file beside this one.
const std::vector<std::string> kChildEnv = {
    "SDL_AUDIODRIVER=dummy",
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0",
    "LSAN_OPTIONS=print_suppressions=0:suppressions=" FS_SOURCE_ROOT
    "/tests/app/lsan-third-party.supp"};

// The game as started under xvfb-run. Under the leak checker Mesa's software driver is loaded
// from the start, so that it is not unloaded before the check: what it holds is then still
// reachable instead of reported from a library that is gone. Only the game gets it, not the
// X server.
std::vector<std::string> GameUnderXvfb(const std::vector<std::string>& xvfbOptions = {}) {
    std::vector<std::string> argv = {"xvfb-run", "-a"};
    argv.insert(argv.end(), xvfbOptions.begin(), xvfbOptions.end());
#if defined(__SANITIZE_ADDRESS__) && defined(FS_MESA_SOFTWARE_DRIVER)
    argv.insert(argv.end(), {"env", "LD_PRELOAD=" FS_MESA_SOFTWARE_DRIVER});
#endif
    argv.push_back(FS_GAME_BINARY);
    return argv;
}

class WindowAppTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WindowAppTest, ScreenshotUnderXvfbIsTheWindowAndNotBlank) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempFolder tmp;
    std::vector<std::string> argv = GameUnderXvfb();
    argv.insert(argv.end(), {"--frames", "120", "--screenshot", tmp / "shot.png", "--stats",
                             tmp / "stats.json", "--data-dir", tmp / "data"});
    argv.insert(argv.end(), GetParam().begin(), GetParam().end());
    const Child c = RunChild(argv, kChildEnv, tmp / "stderr.txt");
    ASSERT_EQ(c.status, 0) << c.stderrText;

    std::ifstream statsFile(tmp / "stats.json");
    std::stringstream stats;
    stats << statsFile.rdbuf();
    EXPECT_EQ(JsonInt(stats.str(), "ticks"), 120) << stats.str();
    EXPECT_GT(JsonInt(stats.str(), "frames"), 0) << stats.str();

    SDL_Surface* shot = IMG_Load((tmp / "shot.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, JsonInt(stats.str(), "width"));
    EXPECT_EQ(shot->h, JsonInt(stats.str(), "height"));
    EXPECT_GE(shot->w, 640);
    EXPECT_GT(DistinctColours(shot), 50u);
    SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowAppTest,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"--demo"},
                                           // The undrawn ticks still count towards --frames.
                                           std::vector<std::string>{"--fast-forward", "100"}),
                         [](const auto& row) -> std::string {
                             if (row.param.empty()) return "Game";
                             return row.param.front() == "--demo" ? "Demo" : "FastForward";
                         });

// Between runs, through the player's own store: the window opens at the size the last run
// left, and a --fullscreen of one run is not taken for the player's choice for the next.
// What a window run writes at its end goes through a file beside the named one, renamed
// over it only when whole: on a disk with no room the run fails with one line and the named
// file keeps what it held.
struct EndOfRunFile {
    const char* name;
    const char* option;
    int room; // bytes any one file may hold
};

class WindowAppFullDisk : public ::testing::TestWithParam<EndOfRunFile> {};

TEST_P(WindowAppFullDisk, FailsWithOneLineAndLeavesTheOldFile) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0 ||
        std::system("command -v prlimit >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or prlimit is not installed";
    TempFolder tmp;
    const std::string file = tmp / "out";
    std::ofstream(file) << "old\n";
    std::vector<std::string> argv = GameUnderXvfb();
    argv.pop_back(); // the game goes behind the limit
    argv.insert(argv.end(),
                {"/bin/sh", "-c",
                 "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(GetParam().room) +
                     " -- \"$0\" \"$@\"",
                 FS_GAME_BINARY, "--autoplay", "--frames", "30", GetParam().option, file});
    std::vector<std::string> env = kChildEnv;
    env.push_back("XDG_DATA_HOME=" + tmp / "xdg"); // a copy in memory: no store file
    const Child c = RunChild(argv, env, tmp / "stderr.txt");
    EXPECT_EQ(c.status, 1) << c.stderrText;
    const std::size_t line = c.stderrText.find("frying-station: cannot write");
    ASSERT_NE(line, std::string::npos) << c.stderrText;
    EXPECT_EQ(line, c.stderrText.rfind("frying-station:")) << c.stderrText;
    std::ifstream in(file);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "old\n");
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

INSTANTIATE_TEST_SUITE_P(, WindowAppFullDisk,
                         ::testing::Values(EndOfRunFile{"Screenshot", "--screenshot", 8192},
                                           EndOfRunFile{"Stats", "--stats", 256}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WindowAppBetweenRuns, OpensAtTheRememberedSizeAndKeepsTheCommandLineToOneRun) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempFolder tmp;
    std::filesystem::create_directories(tmp / "data");
    SqliteStore::Open(StoreFileIn(tmp / "data"))->SetInt("window.width", 900);
    SqliteStore::Open(StoreFileIn(tmp / "data"))->SetInt("window.height", 500);
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> argv = GameUnderXvfb({"-s", "-screen 0 1280x720x24"});
        argv.insert(argv.end(),
                    {"--frames", "20", "--stats", tmp / "stats.json", "--data-dir", tmp / "data"});
        argv.insert(argv.end(), extra.begin(), extra.end());
        const Child c = RunChild(argv, kChildEnv, tmp / "stderr.txt");
        EXPECT_EQ(c.status, 0) << c.stderrText;
        std::ifstream in(tmp / "stats.json");
        std::stringstream stats;
        stats << in.rdbuf();
        return std::to_string(JsonInt(stats.str(), "width")) + "x" +
               std::to_string(JsonInt(stats.str(), "height"));
    };
    EXPECT_EQ(run({}), "900x500");
    EXPECT_EQ(run({"--fullscreen"}), "1280x720");
    auto store = SqliteStore::Open(StoreFileIn(tmp / "data"));
    EXPECT_EQ(store->GetInt("fullscreen", -1), 0);
    EXPECT_EQ(store->GetInt("window.width"), 900); // the windowed size, kept while fullscreen
    store.reset();
    EXPECT_EQ(run({}), "900x500");
}

struct NoWindowCase {
    const char* name;
    std::vector<std::string> env;
};

void PrintTo(const NoWindowCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowAppNoWindow : public ::testing::TestWithParam<NoWindowCase> {};

TEST_P(WindowAppNoWindow, OneLineSuggestingHeadlessAndStatusOne) {
    TempFolder tmp;
    std::vector<std::string> env = kChildEnv;
    for (const std::string& e : GetParam().env)
        env.push_back(e == "XDG_RUNTIME_DIR=" ? e + tmp.path() : e);
    const Child c = RunChild({FS_GAME_BINARY, "--frames", "1", "--data-dir", tmp / "data"}, env,
                             tmp / "stderr.txt");
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.stderrText.find("--headless"), std::string::npos) << c.stderrText;
    EXPECT_EQ(std::count(c.stderrText.begin(), c.stderrText.end(), '\n'), 1) << c.stderrText;
}

// No display at all must not end in SDL's invisible offscreen window.
INSTANTIATE_TEST_SUITE_P(
    Drivers, WindowAppNoWindow,
    ::testing::Values(NoWindowCase{"UnknownDriver", {"SDL_VIDEODRIVER=no-such-driver"}},
                      NoWindowCase{"NoDisplay",
                                   {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR="}}),
    [](const auto& row) { return row.param.name; });

} // namespace
} // namespace fs

#endif
