#include "app/ScreenMap.h"

#include "autoplay/AutoplayEyes.h"
#include "engine/Input.h"
#include "engine/Log.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs {

namespace {
// A look costs a walk over the screen's objects: ten a second is quick enough for a test.
constexpr int kTicksPerLook = 6;

// The player's name for the screen as one word ("main menu" is MainMenu), so a script
// can read the map by words.
std::string ScreenWord(AutoplayScreen screen) {
    std::string word;
    bool capital = true;
    for (const char* c = AutoplayScreenName(screen); *c; ++c) {
        if (*c == ' ') {
            capital = true;
            continue;
        }
        word += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return word;
}

void Point(std::ostringstream& out, Vector2 p) {
    out << ' ' << std::lround(p.x) << ' ' << std::lround(p.y);
}

void WorldPoint(std::ostringstream& out, Vector3 p) {
    Point(out, Screen::WorldToScreen(p));
}
} // namespace

std::string DescribeScreen(const AutoplayView& view, Vector2 screenSize) {
    std::ostringstream out;
    out << "screen " << ScreenWord(view.screen) << "\n";
    for (const ButtonView& b : view.buttons) {
        const Canvas* canvas = b.canvas.get();
        if (!canvas) continue;
        out << "button " << b.name;
        Point(out, canvas->CanvasToScreen(b.canvasPoint, screenSize));
        out << "\n";
    }
    const KitchenView& k = view.kitchen;
    if (const auto& next = k.tutorial.continueButton) {
        if (const Canvas* canvas = next->canvas.get()) {
            out << "tutorial " << k.tutorial.panel;
            Point(out, canvas->CanvasToScreen(next->canvasPoint, screenSize));
            out << "\n";
        }
    }
    for (const DrawerView& d : k.drawers) {
        const GameObject* o = d.object.get();
        if (!o) continue;
        out << "drawer " << o->name;
        WorldPoint(out, d.position);
        out << (d.open ? " open" : " closed") << "\n";
    }
    for (const PanView& p : k.pans) {
        const GameObject* o = p.object.get();
        if (!p.exists || !o) continue;
        out << "pan " << o->name;
        WorldPoint(out, p.position);
        out << (p.free() ? " free" : " busy") << "\n";
    }
    for (const ShelfFoodView& f : k.shelf) {
        const GameObject* o = f.object.get();
        if (!o) continue;
        out << "food " << o->name;
        WorldPoint(out, f.position);
        out << (f.needsFrying ? " fry" : " nofry") << "\n";
    }
    return out.str();
}

void ScreenMapBackend::Warn() {
    // Once: it is tried again at every look, and a test reading the map fails on its own.
    if (!warned_) Log::Write("Cannot write the screen map to " + path_);
    warned_ = true;
}

ScreenMapBackend::ScreenMapBackend(std::unique_ptr<Backend> inner, std::string path)
    : BackendDecorator(std::move(inner)), path_(std::move(path)) {
}

void ScreenMapBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    if (ticks_++ % kTicksPerLook != 0) return;
    const ScreenInfo s = screen();
    const std::string text = DescribeScreen(
        AutoplayEyes().Look(), {static_cast<float>(s.width), static_cast<float>(s.height)});
    if (text == written_) return;
    const std::string aside = path_ + ".new";
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out || std::rename(aside.c_str(), path_.c_str()) != 0) {
        unlink(aside.c_str()); // never half a map beside the whole one
        return Warn();
    }
    written_ = text;
}

} // namespace fs
