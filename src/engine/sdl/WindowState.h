// How the window looked when the game last closed, kept in the player's store, and where
// to open it next time. The windowed size and position are kept even while fullscreen, so
// leaving fullscreen in the next run gives back the old window. A remembered size that no
// longer fits the desktop (a smaller monitor now) gives the default; a position off every
// display gives the remembered size centred.
//
//   WindowState last = WindowState::Load(store);
//   WindowRect r = last.Place(usableDisplays, defaultRect);
//   ... SDL_CreateWindow(title, r.x, r.y, r.w, r.h, last.fullscreen ? ... : ...);
//   current.Save(store);                               // at the end of the run
#pragma once

#include "engine/Store.h"

#include <optional>
#include <vector>

namespace fs {

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Contains(const WindowRect& r) const {
        return r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h;
    }
    bool operator==(const WindowRect&) const = default;
};

struct WindowState {
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 270;

    int width = 0; // windowed size; 0 when nothing is remembered
    int height = 0;
    std::optional<WindowRect> position; // x, y only; absent where the desktop does not tell
    bool fullscreen = false;

    static WindowState Load(KeyValueStore& store);
    // One transaction: a crash never keeps half a window.
    void Save(KeyValueStore& store) const;
    // The windowed rect to open at, given each display's usable area (the first is the
    // primary) and the default rect for a first run.
    WindowRect Place(const std::vector<WindowRect>& displays, const WindowRect& fallback) const;
};

} // namespace fs
