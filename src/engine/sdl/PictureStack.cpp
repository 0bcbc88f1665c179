/*
 * Finds a run of consecutive sprites that can be drawn as one raster and describes it in a name.
 * StackAt takes the first command as the canvas, converts the following ones to its pixel grid and
 * stops at the first that does not fit. StackName writes the resulting layers in drawing order,
 * and ReadStackName parses them back in that order.
 */
#include "engine/sdl/PictureStack.h"

#include "engine/sdl/SvgCache.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace fs {

namespace {
// What begins the name of a stack of pictures.
constexpr const char* kStack = "#stack:";

// Refusing '#' keeps names made by PartName or StackName out of a stack, so stacks never nest.
bool Layerable(const DrawCommand& cmd) {
    return cmd.kind == DrawCommand::Kind::Sprite && cmd.color.a >= 1 && Straight(cmd.corners) &&
           cmd.resource.find('#') == std::string::npos;
}
} // namespace

std::string StackName(const std::vector<StackLayer>& layers) {
    std::string name = kStack;
    for (const StackLayer& l : layers)
        name += l.resource + "@" + std::to_string(l.x) + "," + std::to_string(l.y) + "," +
                std::to_string(l.width) + "," + std::to_string(l.height) + "|";
    return name;
}

bool IsStackName(const std::string& name) {
    return name.rfind(kStack, 0) == 0;
}

// A name without the prefix leaves layers untouched; a later failure can leave it cleared or
// partly filled, so use it only when this returns true.
bool ReadStackName(const std::string& name, std::vector<StackLayer>& layers) {
    if (!IsStackName(name)) return false;
    layers.clear();
    std::size_t at = std::char_traits<char>::length(kStack);
    while (at < name.size()) {
        const std::size_t sign = name.find('@', at), end = name.find('|', at);
        StackLayer l;
        // A '@' found beyond the next '|' belongs to a later record, which means this one has no
        // numbers.
        if (sign == std::string::npos || end == std::string::npos || sign > end ||
            std::sscanf(name.c_str() + sign + 1, "%d,%d,%d,%d", &l.x, &l.y, &l.width, &l.height) !=
                4 ||
            l.width <= 0 || l.height <= 0)
            return false;
        l.resource = name.substr(at, sign - at);
        layers.push_back(std::move(l));
        at = end + 1;
    }
    // The bare prefix holds no layers and is refused.
    return !layers.empty();
}

// Reads commands[first] unchecked, so first must be a valid index and end at most the list's size.
// With no stack, the result keeps its empty name and count of 1.
PictureStack StackAt(const DrawList& list, std::size_t first, std::size_t end) {
    PictureStack stack;
    const DrawCommand& base = list.commands[first];
    if (!Layerable(base)) return stack;
    const int w = SvgCache::Bucket(base.pixelWidth), h = SvgCache::Bucket(base.pixelHeight);
    // Buttons and badges share their rasters among many of them; a card's are its own.
    constexpr long long kStackedPixels = 256LL * 256;
    if (static_cast<long long>(w) * h <= kStackedPixels) return stack;
    const Vector2* b = base.corners;
    const float sx = static_cast<float>(w) / (b[1].x - b[0].x);
    const float sy = static_cast<float>(h) / (b[3].y - b[0].y);
    // A layer may reach this far past the first picture's edge (rounding of its place).
    constexpr float kSlack = 0.5f;
    std::vector<StackLayer> layers{{base.resource, 0, 0, w, h}};
    std::size_t i = first + 1;
    // Ending at the first misfit, instead of skipping it, keeps the drawing order intact.
    for (; i < end; ++i) {
        const DrawCommand& cmd = list.commands[i];
        const Vector2* c = cmd.corners;
        if (!Layerable(cmd) || !(cmd.color == base.color) || !(cmd.clip == base.clip) ||
            c[0].x < b[0].x - kSlack || c[0].y < b[0].y - kSlack || c[2].x > b[2].x + kSlack ||
            c[2].y > b[2].y + kSlack)
            break;
        // Places are relative to the first picture's corner. At a scale of 2, an offset of 10.2
        // becomes pixel 20, and the slack allows -0.5 to become -1.
        const int x = static_cast<int>(std::lround((c[0].x - b[0].x) * sx));
        const int y = static_cast<int>(std::lround((c[0].y - b[0].y) * sy));
        const int lw = static_cast<int>(std::lround((c[1].x - c[0].x) * sx));
        const int lh = static_cast<int>(std::lround((c[3].y - c[0].y) * sy));
        // ReadStackName refuses sizes of zero, so a layer that rounds away ends the run.
        if (lw <= 0 || lh <= 0) break;
        layers.push_back({cmd.resource, x, y, lw, lh});
    }
    if (layers.size() < 2) return stack;
    stack.name = StackName(layers);
    stack.width = w;
    stack.height = h;
    stack.count = layers.size();
    return stack;
}

} // namespace fs
