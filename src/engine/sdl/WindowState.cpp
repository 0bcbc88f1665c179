#include "engine/sdl/WindowState.h"

namespace fs {

namespace {
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
// Shared with the settings screen, which switches it during a run. Stores from before
// that kept it under the window's own prefix.
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kOldFullscreen = "window.fullscreen";

WindowRect CentredIn(const WindowRect& display, int w, int h) {
    return {display.x + (display.w - w) / 2, display.y + (display.h - h) / 2, w, h};
}
} // namespace

WindowState WindowState::Load(KeyValueStore& store) {
    WindowState s;
    s.width = store.GetInt(kWidth, 0);
    s.height = store.GetInt(kHeight, 0);
    if (store.HasKey(kX) && store.HasKey(kY))
        s.position = WindowRect{store.GetInt(kX), store.GetInt(kY), 0, 0};
    s.fullscreen = store.GetInt(kFullscreen, store.GetInt(kOldFullscreen, 0)) != 0;
    return s;
}

void WindowState::Save(KeyValueStore& store) const {
    store.Batch([&] {
        if (width > 0 && height > 0) {
            store.SetInt(kWidth, width);
            store.SetInt(kHeight, height);
        }
        if (position) {
            store.SetInt(kX, position->x);
            store.SetInt(kY, position->y);
        } else {
            // A position from another desktop would only mislead this one.
            store.DeleteKey(kX);
            store.DeleteKey(kY);
        }
        store.SetInt(kFullscreen, fullscreen ? 1 : 0);
    });
}

WindowRect WindowState::Place(const std::vector<WindowRect>& displays,
                              const WindowRect& fallback) const {
    if (displays.empty() || width < kMinWidth || height < kMinHeight) return fallback;
    const WindowRect wanted = position ? WindowRect{position->x, position->y, width, height}
                                       : WindowRect{0, 0, width, height};
    if (position)
        for (const WindowRect& d : displays)
            if (d.Contains(wanted)) return wanted;
    // Off every display now (or never told): centred on the primary, if it still fits there.
    const WindowRect& primary = displays.front();
    if (width > primary.w || height > primary.h) return fallback;
    return CentredIn(primary, width, height);
}

} // namespace fs
