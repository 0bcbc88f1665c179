// Testing aid (--ui-map FILE): keeps FILE telling where the shown screen's buttons, the
// drawers, the pans and the open shelf's foods sit, in window pixels counted from the
// window's own top-left corner (not the screen's: xdotool's mousemove --window), so a test
// driving the real window with outside input clicks what a person would click without
// numbers of its own. The file is replaced whole (written aside, then renamed) and only
// when something in it moved, so a reader never sees half of it.
//
//   screen MainMenu
//   button NewGame 640 316
//   tutorial PanelShowPlate 900 650  (a tutorial's panel and where its continue button is)
//   drawer Drawer_0 180 600 open
//   pan Pan 452 410 free            (or "busy")
//   food Cheese 210 520 fry         (or "nofry")
//
//   backend = std::make_unique<ScreenMapBackend>(std::move(backend), "/tmp/ui.map");
#pragma once

#include "app/RecordingBackend.h"
#include "autoplay/AutoplayView.h"

#include <string>

namespace fs {

// The map's text for one look at the screen.
std::string DescribeScreen(const AutoplayView& view, Vector2 screenSize);

class ScreenMapBackend : public BackendDecorator {
public:
    ScreenMapBackend(std::unique_ptr<Backend> inner, std::string path);
    void CollectInput(InputFrame& frame) override;
    // A look that could not be written whole: the run ends in failure.
    bool failed() const { return warned_; }

private:
    void Warn();

    std::string path_;
    bool warned_ = false;
    std::string written_;
    long long ticks_ = 0;
};

} // namespace fs
