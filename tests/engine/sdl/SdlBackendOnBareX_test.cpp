// The window backend on an X server with no window manager (a kiosk, Xvfb in CI): nothing
// grants a fullscreen request there, so F11 and --fullscreen must really size the window,
// and the picture and the pointer must follow the window's real size, not the size asked
// for. The window also opens where the last run left it.
#if FS_HAVE_SDL && FS_HAVE_X11

#include "common/ScopedEnv.h"
#include "common/XvfbServer.h"
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Last: Xlib's macros (None, Bool, Status) would break every header after it.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace fs {
namespace {

using testing::ScopedEnv;

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;

// What the X server says of the window, whatever SDL believes.
WindowRect RealGeometry(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* d = info.info.x11.display;
    XSync(d, False);
    XWindowAttributes a;
    XGetWindowAttributes(d, info.info.x11.window, &a);
    int x = 0, y = 0;
    ::Window child;
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

class SdlBackendOnBareX : public ::testing::Test {
public:
    void SetUp() override {
        if (!x.ok()) GTEST_SKIP() << "Xvfb is not installed";
        display.emplace("DISPLAY", x.display().c_str());
    }
    std::unique_ptr<SdlBackend> Open(const SdlWindowOptions& options) {
        std::string error;
#if defined(__SANITIZE_ADDRESS__)
        // SDL's X11 start keeps D-Bus and driver memory until exit by design; our own
        // leaks are caught by the backend's tests on the dummy driver.
        const __lsan::ScopedDisabler desktopLibraries;
#endif
        auto b = SdlBackend::Create(options, error);
        EXPECT_TRUE(b) << error;
        if (b) Settle(*b);
        return b;
    }
    // The X server answers in a few round trips; the bound keeps a fault from hanging.
    static void Settle(SdlBackend& b) {
        for (int i = 0; i < 30; ++i) {
            b.WaitForEvents(10);
            b.PumpEvents();
        }
    }
    static void PressF11(SdlBackend& b) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(b.window());
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        Settle(b);
    }
    static void ExpectFollowsRealSize(SdlBackend& b, int w, int h) {
        const WindowRect real = RealGeometry(b.window());
        EXPECT_EQ(real.w, w);
        EXPECT_EQ(real.h, h);
        EXPECT_EQ(b.screen().width, real.w);
        EXPECT_EQ(b.screen().height, real.h);
    }

    XvfbServer x{kScreenW, kScreenH};
    std::optional<ScopedEnv> display;
    ScopedEnv video{"SDL_VIDEODRIVER", "x11"};
    ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
};

WindowState Remembered(int w, int h, int x, int y) {
    WindowState s;
    s.width = w;
    s.height = h;
    s.position = WindowRect{x, y, 0, 0};
    return s;
}

TEST_F(SdlBackendOnBareX, F11FillsTheScreenAndGivesTheOldWindowBack) {
    auto b = Open({.remembered = Remembered(800, 450, 30, 40)});
    ASSERT_TRUE(b);
    EXPECT_EQ(RealGeometry(b->window()), (WindowRect{30, 40, 800, 450}));
    ExpectFollowsRealSize(*b, 800, 450);

    PressF11(*b);
    EXPECT_TRUE(b->windowState().fullscreen);
    EXPECT_EQ(RealGeometry(b->window()), (WindowRect{0, 0, kScreenW, kScreenH}));
    ExpectFollowsRealSize(*b, kScreenW, kScreenH);
    // The windowed place is what the next run gets, even when it ends fullscreen.
    EXPECT_EQ(b->windowState().width, 800);
    EXPECT_EQ(b->windowState().height, 450);

    PressF11(*b);
    EXPECT_FALSE(b->windowState().fullscreen);
    EXPECT_EQ(RealGeometry(b->window()), (WindowRect{30, 40, 800, 450}));
    ExpectFollowsRealSize(*b, 800, 450);
    // The way back is not taken for a new windowed place.
    EXPECT_EQ(b->windowState().width, 800);
    EXPECT_EQ(b->windowState().height, 450);
    ASSERT_TRUE(b->windowState().position);
    EXPECT_EQ(b->windowState().position->x, 30);
    EXPECT_EQ(b->windowState().position->y, 40);
}

TEST_F(SdlBackendOnBareX, StartsFullscreenAtTheScreensRealSize) {
    auto b = Open({.fullscreen = true, .remembered = Remembered(800, 450, 30, 40)});
    ASSERT_TRUE(b);
    ExpectFollowsRealSize(*b, kScreenW, kScreenH);
    PressF11(*b);
    ExpectFollowsRealSize(*b, 800, 450);
}

TEST_F(SdlBackendOnBareX, ARemembered1080pWindowOnA720pScreenIsTheDefault) {
    auto b = Open({.remembered = Remembered(1920, 1080, 0, 0)});
    ASSERT_TRUE(b);
    const WindowRect real = RealGeometry(b->window());
    EXPECT_LE(real.w, kScreenW);
    EXPECT_LE(real.h, kScreenH);
    EXPECT_EQ(real.w * 9, real.h * 16); // the default is 16:9
    ExpectFollowsRealSize(*b, real.w, real.h);
}

// Task bars show it even where no menu entry names the window.
TEST_F(SdlBackendOnBareX, CarriesTheGamesIcon) {
    auto b = Open({});
    ASSERT_TRUE(b);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(b->window(), &info));
    Display* d = info.info.x11.display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, info.info.x11.window, XInternAtom(d, "_NET_WM_ICON", False), 0, 2, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    ASSERT_EQ(count, 2u); // width and height come first
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    EXPECT_EQ(words[0], 64u);
    EXPECT_EQ(words[1], 64u);
    XFree(data);
}

TEST_F(SdlBackendOnBareX, FollowsAResizeFromOutside) {
    auto b = Open({.remembered = Remembered(800, 450, 30, 40)});
    ASSERT_TRUE(b);
    // As a user's drag of the window edge would: the X server, not the game, resizes it.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(b->window(), &info));
    XMoveResizeWindow(info.info.x11.display, info.info.x11.window, 100, 50, 960, 540);
    XSync(info.info.x11.display, False);
    Settle(*b);
    ExpectFollowsRealSize(*b, 960, 540);
    EXPECT_EQ(b->windowState().width, 960);
    ASSERT_TRUE(b->windowState().position);
    EXPECT_EQ(b->windowState().position->x, 100);
    EXPECT_EQ(b->windowState().position->y, 50);
}

} // namespace
} // namespace fs

#endif
