/*
 * Works out which part of a large upright picture shows on the screen and encodes that part in a
 * name that can be read back. PartOnScreen measures the visible rectangle, converts it to pixels
 * of the whole raster, rounds it outwards and puts the result in a PartName. ReadPartName turns
 * such a name back into the resource and fractions of the picture, so the name alone carries what
 * is needed to rasterise the part.
 */
#include "engine/sdl/PicturePart.h"

#include "engine/sdl/SvgCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fs {

namespace {
// What follows a picture's resource in the name of a part of it.
constexpr const char* kPart = "#part:";
} // namespace

std::string PartName(const std::string& resource, int width, int height, int left, int top,
                     int right, int bottom) {
    return resource + kPart + std::to_string(width) + "x" + std::to_string(height) + ":" +
           std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
           std::to_string(bottom);
}

// Without the marker, find gives npos and substr then returns the whole name.
std::string PictureOf(const std::string& name) {
    return name.substr(0, name.find(kPart));
}

bool IsPartName(const std::string& name) {
    return name.find(kPart) != std::string::npos;
}

// The outputs are written only on success. For example, "a.svg#part:200x100:50,0,150,100" gives
// "a.svg" and the fractions 0.25, 0, 0.75, 1.
bool ReadPartName(const std::string& name, std::string& resource, SvgPart& part) {
    const std::size_t cut = name.find(kPart);
    if (cut == std::string::npos) return false;
    int w = 0, h = 0, left = 0, top = 0, right = 0, bottom = 0;
    // The count is tested first, so the range checks run on six parsed numbers. They also keep the
    // divisors above zero and the fractions within 0 to 1.
    if (std::sscanf(name.c_str() + cut + std::char_traits<char>::length(kPart), "%dx%d:%d,%d,%d,%d",
                    &w, &h, &left, &top, &right, &bottom) != 6 ||
        w <= 0 || h <= 0 || left < 0 || top < 0 || right <= left || bottom <= top || right > w ||
        bottom > h)
        return false;
    const auto fraction = [](int at, int size) {
        return static_cast<float>(at) / static_cast<float>(size);
    };
    resource = name.substr(0, cut);
    part = {fraction(left, w), fraction(top, h), fraction(right, w), fraction(bottom, h)};
    return true;
}

PicturePart PartOnScreen(const DrawCommand& cmd, Vector2 screen) {
    // Filled in as the whole picture at the command's own size, so each early return below is
    // already a complete answer.
    PicturePart p;
    p.name = cmd.resource;
    p.width = cmd.pixelWidth;
    p.height = cmd.pixelHeight;
    std::copy(cmd.corners, cmd.corners + 4, p.corners);
    const Vector2* c = cmd.corners;
    const int w = SvgCache::Bucket(cmd.pixelWidth);
    const int h = SvgCache::Bucket(cmd.pixelHeight);
    if (!Straight(c) || !SvgCache::IsLarge(w, h)) return p;
    const float x0 = c[0].x, y0 = c[0].y, x1 = c[1].x, y1 = c[3].y;
    float left = std::max(0.0f, x0), right = std::min(screen.x, x1);
    float top = std::max(0.0f, y0), bottom = std::min(screen.y, y1);
    if (cmd.clip.on) {
        left = std::max(left, cmd.clip.x);
        right = std::min(right, cmd.clip.x + cmd.clip.w);
        top = std::max(top, cmd.clip.y);
        bottom = std::min(bottom, cmd.clip.y + cmd.clip.h);
    }
    // Nothing of it shows (it is drawn for a reason of its own), or most of it does.
    if (right <= left || bottom <= top ||
        2 * (right - left) * (bottom - top) > (x1 - x0) * (y1 - y0))
        return p;
    // Raster pixels per screen unit. The visible rectangle lies inside the picture and is not
    // empty here, so neither divisor is zero.
    const float sx = static_cast<float>(w) / (x1 - x0);
    const float sy = static_cast<float>(h) / (y1 - y0);
    const auto down = [](float at, int step) {
        return static_cast<int>(std::floor(at / static_cast<float>(step))) * step;
    };
    const auto up = [](float at, int step) {
        return static_cast<int>(std::ceil(at / static_cast<float>(step))) * step;
    };
    // A few pixels beyond what shows: the rasteriser smooths the rows along a cut.
    constexpr float kMargin = 4;
    const int stepX = SvgCache::BucketStep(w), stepY = SvgCache::BucketStep(h);
    // Near edges round down and far edges up, so the part never loses a visible pixel. With a step
    // of 64 and a scale of 1, a span from 100 to 300 widens to 96 and 304, then to 64 and 320.
    // Whole steps also let a picture that moves slightly keep the same name.
    const int l = std::clamp(down((left - x0) * sx - kMargin, stepX), 0, w);
    const int r = std::clamp(up((right - x0) * sx + kMargin, stepX), 0, w);
    const int t = std::clamp(down((top - y0) * sy - kMargin, stepY), 0, h);
    const int b = std::clamp(up((bottom - y0) * sy + kMargin, stepY), 0, h);
    // Rounding out can push the part past half the raster, so the area is tested again; exactly
    // half is still cut. The products are taken in 64 bits.
    if (r <= l || b <= t || 2LL * (r - l) * (b - t) > static_cast<long long>(w) * h) return p;
    p.name = PartName(cmd.resource, w, h, l, t, r, b);
    p.width = r - l;
    p.height = b - t;
    const auto fx = [&](int at) { return static_cast<float>(at) / static_cast<float>(w); };
    const auto fy = [&](int at) { return static_cast<float>(at) / static_cast<float>(h); };
    p.part = {fx(l), fy(t), fx(r), fy(b)};
    // The corners come from the rounded pixel edges, not from the visible ones; otherwise the
    // raster would be squeezed into a smaller rectangle.
    const float pl = x0 + static_cast<float>(l) / sx, pr = x0 + static_cast<float>(r) / sx;
    const float pt = y0 + static_cast<float>(t) / sy, pb = y0 + static_cast<float>(b) / sy;
    p.corners[0] = {pl, pt};
    p.corners[1] = {pr, pt};
    p.corners[2] = {pr, pb};
    p.corners[3] = {pl, pb};
    p.cut = true;
    return p;
}

} // namespace fs
