/*
 * Flattens the world into a list of draw commands in painting order, and hashes that list. Build
 * and BuildEverything both run through Make, which adds the main camera's view first and the
 * canvases after it, so widgets cover sprites. The everything flag travels down to each step and
 * lifts the tests for hidden, off-screen and fully transparent pictures; transparent or empty
 * texts are left out either way. Hash and CommandHash share AddCommand, so both judge a command by
 * the same fields.
 */
#include "engine/sdl/DrawList.h"

#include "engine/Camera.h"
#include "engine/UI.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>

namespace fs {

namespace {

// Corners of a rectangle (half extents h) rotated about its centre, in screen pixels.
// Rotation is counter-clockwise as seen on the screen, like the world's.
void RotatedRect(Vector2 center, Vector2 h, float degrees, Vector2 out[4]) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vector2 local[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
    for (int i = 0; i < 4; ++i) {
        const float ux = local[i].x * cs - local[i].y * sn;
        const float uy = local[i].x * sn + local[i].y * cs;
        // The turn is worked out with y up and flipped here, as screen y grows downwards. With h =
        // {2, 1} and 90 degrees the top left (-2, 1) turns to (-1, -2) and lands at center.x - 1,
        // center.y + 2: the lower left on screen.
        out[i] = {center.x + ux, center.y - uy};
    }
}

// Tests the upright box around the corners, so a large or turned rectangle that crosses the screen
// with no corner inside it is still kept. Touching an edge counts as on screen.
bool OffScreen(const Vector2 c[4], Vector2 screen) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return x1 < 0 || y1 < 0 || x0 > screen.x || y0 > screen.y;
}

int PixelsOf(float v) {
    return std::max(1, static_cast<int>(std::ceil(v - 0.01f)));
}

// A clip that is off sets no limit, so the other one wins. Two that do not overlap give a clip
// that is on with no width or height, which is not the same as no clip.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    if (!a.on) return b;
    if (!b.on) return a;
    ClipRect r;
    r.on = true;
    r.x = std::max(a.x, b.x);
    r.y = std::max(a.y, b.y);
    r.w = std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - r.x);
    r.h = std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - r.y);
    return r;
}

struct WorldView {
    Vector2 camera;
    float upp; // world units per pixel
    Vector2 screen;
    Vector2 ToScreen(Vector2 w) const {
        // With the camera at the origin, upp 0.01 and a screen of 1280 x 720, the world point (1,
        // 2) comes out at (740, 160).
        return {(w.x - camera.x) / upp + screen.x / 2, screen.y / 2 - (w.y - camera.y) / upp};
    }
};

// Everything: hidden and off-screen objects count too (BuildEverything).
void ForEachObject(const World& world, bool everything,
                   const std::function<void(GameObject&)>& fn) {
    if (!everything) return world.ForEachActive(fn);
    // Parents are visited before their children and siblings in order; the stable sorts of the
    // callers rely on this order for ties. It is a std::function so that it can call itself.
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        fn(o);
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(o.child(i));
    };
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        visit(world.root(i));
}

// The pictures a renderer is switched to, at the size of the one it shows.
void AddAlternates(const DrawCommand& shown, const std::vector<std::string>& pictures,
                   DrawList& list) {
    for (const std::string& p : pictures) {
        // The kind is set anew because the command shown may be a plain Rect, from an image
        // without a sprite.
        DrawCommand alt = shown;
        alt.kind = DrawCommand::Kind::Sprite;
        alt.resource = p;
        list.commands.push_back(std::move(alt));
    }
}

void AddSprite(const SpriteRenderer& sr, const WorldView& view, DrawList& list, bool everything) {
    if (sr.color.a <= 0 && !everything) return;
    const Affine2D m = sr.transform().LocalToWorld();
    const float hx = sr.size.x / 2, hy = sr.size.y / 2;
    const Vector2 local[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    for (int i = 0; i < 4; ++i)
        cmd.corners[i] = view.ToScreen(m.Apply(local[i]));
    if (!everything && OffScreen(cmd.corners, view.screen)) return;
    // Swapping the left and right corners mirrors the picture: its top left is then drawn where
    // the top right was.
    if (sr.flipX) {
        std::swap(cmd.corners[0], cmd.corners[1]);
        std::swap(cmd.corners[2], cmd.corners[3]);
    }
    const Vector2 scale = m.Scale();
    // Taken from size and scale rather than from the corners, so turning a sprite does not change
    // the size its picture is asked for.
    cmd.pixelWidth = PixelsOf(std::fabs(sr.size.x) * scale.x / view.upp);
    cmd.pixelHeight = PixelsOf(std::fabs(sr.size.y) * scale.y / view.upp);
    cmd.resource = sr.sprite;
    cmd.color = sr.color;
    // Must come before the push below, which moves cmd away.
    if (everything) AddAlternates(cmd, sr.alsoShows, list);
    list.commands.push_back(std::move(cmd));
}

void AddTextMesh(const TextMesh& tm, const WorldView& view, DrawList& list) {
    if (tm.color.a <= 0) return;
    const Affine2D m = tm.transform().LocalToWorld();
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.owner = &tm;
    cmd.resource = tm.text;
    cmd.font = tm.font;
    cmd.color = tm.color;
    // The vertical scale alone sets the size: a characterSize of 0.3 at scale 1 and upp 0.01 gives
    // 30 pixels. Below half a pixel it rounds to 0 and the label is dropped.
    cmd.fontPixels = static_cast<int>(std::lround(tm.characterSize * m.Scale().y / view.upp));
    if (cmd.fontPixels <= 0) return;
    cmd.alignment = tm.alignment;
    cmd.center = view.ToScreen({m.tx, m.ty});
    cmd.rotation = m.RotationDegrees();
    list.commands.push_back(std::move(cmd));
}

void AddWorld(const World& world, Vector2 screen, DrawList& list, bool everything) {
    Camera* cam = Camera::Main(world);
    // Without a main camera the list keeps its default background and has no world commands;
    // canvases are still added by Make.
    if (!cam) return;
    list.background = cam->backgroundColor;
    const WorldView view{cam->transform().position().xy(), cam->UnitsPerPixel(screen), screen};
    // ToScreen and the pixel sizes divide by upp, so nothing may be added unless it is positive.
    if (view.upp <= 0) return;

    std::vector<const Renderer*> items;
    ForEachObject(world, everything, [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (c->destroying()) continue;
            if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && (r->enabled || everything))
                items.push_back(r);
        }
    });
    // Hierarchy order breaks ties, which is the order the items were met in.
    std::stable_sort(items.begin(), items.end(), [](const Renderer* a, const Renderer* b) {
        return a->SortKey() < b->SortKey();
    });
    for (const Renderer* r : items) {
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(r); sr && !sr->sprite.empty())
            AddSprite(*sr, view, list, everything);
        else if (auto* tm = dynamic_cast<const TextMesh*>(r); tm && !tm->text.empty())
            AddTextMesh(*tm, view, list);
    }
}

// The clip of a widget: every active scroll view between it and its canvas.
ClipRect ClipFor(const RectWidget& w, const Canvas& canvas, Vector2 screen) {
    ClipRect clip;
    const float k = canvas.ScaleFor(screen);
    // The walk begins at the widget's own object, so a scroll view clips a widget beside it on the
    // same object too. Nested views narrow the clip step by step: x from 0 to 100 and from 50 to
    // 200 leave 50 to 100.
    for (GameObject* o = &w.gameObject(); o; o = o->parent()) {
        auto* scroll = o->GetComponent<UIScrollView>();
        auto* rect = o->GetComponent<RectWidget>();
        if (scroll && rect && scroll->isActiveAndEnabled()) {
            const Vector2 c = canvas.CanvasToScreen(rect->CanvasCenter(), screen);
            const Vector2 h = rect->CanvasHalfSize() * k;
            clip = Intersect(clip, ClipRect{c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y, true});
        }
        // Checked after the scroll view test, so one on the canvas object itself still counts,
        // while nothing above the canvas does.
        if (o == &canvas.gameObject()) break;
    }
    return clip;
}

// A button that cannot be pressed shows it: its picture and its label are drawn faded.
bool OnDisabledButton(const RectWidget& w) {
    // Looks at the object itself and then its direct parent, and the first button found decides. A
    // label two levels below a button is not faded.
    const GameObject& o = w.gameObject();
    for (const GameObject* at : {&o, static_cast<const GameObject*>(o.parent())}) {
        const UIButton* b = at ? at->GetComponent<UIButton>() : nullptr;
        if (b) return !b->interactable;
    }
    return false;
}

Color Faded(Color c) {
    // Lightens and thins the colour: opaque white becomes 0.95 grey and black 0.25 grey, both with
    // alpha 0.6. Channels from 0 to 1 stay in that range.
    return {c.r * 0.7f + 0.25f, c.g * 0.7f + 0.25f, c.b * 0.7f + 0.25f, c.a * 0.6f};
}

void AddWidget(const RectWidget& w, const Canvas& canvas, Vector2 screen, DrawList& list,
               bool everything) {
    const float k = canvas.ScaleFor(screen);
    const Vector2 center = canvas.CanvasToScreen(w.CanvasCenter(), screen);
    const Vector2 half = w.CanvasHalfSize() * k;
    // Only the turn relative to the canvas counts, so turning the canvas itself does not tilt its
    // widgets on screen.
    const float rotation = w.transform().rotation() - canvas.transform().rotation();
    DrawCommand cmd;
    cmd.clip = ClipFor(w, canvas, screen);
    // A clip without area comes from views that do not overlap or have no size, so no part of the
    // widget could show.
    if (cmd.clip.on && (cmd.clip.w <= 0 || cmd.clip.h <= 0)) return;

    if (auto* img = dynamic_cast<const UIImage*>(&w)) {
        if ((img->color.a <= 0 && !everything) || half.x <= 0 || half.y <= 0) return;
        RotatedRect(center, half, rotation, cmd.corners);
        if (!everything && OffScreen(cmd.corners, screen)) return;
        cmd.kind = img->sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite;
        cmd.resource = img->sprite;
        cmd.color = OnDisabledButton(w) ? Faded(img->color) : img->color;
        cmd.pixelWidth = PixelsOf(2 * half.x);
        cmd.pixelHeight = PixelsOf(2 * half.y);
        if (everything) AddAlternates(cmd, img->alsoShows, list);
        list.commands.push_back(std::move(cmd));
    } else if (auto* text = dynamic_cast<const UIText*>(&w)) {
        if (text->text.empty() || text->color.a <= 0) return;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.owner = text;
        cmd.resource = text->text;
        cmd.font = text->font;
        cmd.color = OnDisabledButton(w) ? Faded(text->color) : text->color;
        cmd.fontPixels =
            static_cast<int>(std::lround(text->fontSize * k * w.transform().lossyScale().y));
        if (cmd.fontPixels <= 0) return;
        // A box less than half a pixel wide gives 0 here, which DrawCommand reads as no wrapping.
        cmd.wrapWidth = static_cast<int>(std::lround(2 * half.x));
        cmd.alignment = text->alignment;
        cmd.center = center;
        cmd.rotation = rotation;
        cmd.boxSize = half * 2;
        list.commands.push_back(std::move(cmd));
    }
}

void AddCanvases(const World& world, Vector2 screen, DrawList& list, bool everything) {
    std::vector<Canvas*> canvases;
    ForEachObject(world, everything, [&](GameObject& o) {
        if (auto* c = o.GetComponent<Canvas>()) canvases.push_back(c);
    });
    // Stable, so canvases with the same sortOrder keep their hierarchy order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<RectWidget*> widgets;
    for (Canvas* canvas : canvases) {
        widgets.clear();
        // The search also reaches widgets under a canvas nested in this one; the canvas() test
        // below leaves those to their own canvas, so they are not added twice.
        canvas->gameObject().GetComponentsInChildren<RectWidget>(widgets, everything);
        for (RectWidget* w : widgets)
            if (w->canvas() == canvas) AddWidget(*w, *canvas, screen, list, everything);
    }
}

// FNV-1a: cheap, and a frame's list is a few kilobytes at most.
class Hasher {
public:
    // Hashes the raw bytes, so a type with padding must get its own overload. Floats count by
    // their bits: 0 and -0 differ.
    template <class T> void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    void Add(const std::string& s) {
        // The length goes first so that neighbouring strings cannot run together, as "ab", "c" and
        // "a", "bc" would.
        Add(s.size());
        AddBytes(s.data(), s.size());
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    std::uint64_t value() const { return h_; }

private:
    void AddBytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ULL;
        }
    }
    std::uint64_t h_ = 14695981039346656037ULL;
};

} // namespace

namespace {
DrawList Make(const World& world, Vector2 screenPixels, bool everything) {
    DrawList list;
    list.screen = screenPixels;
    AddWorld(world, screenPixels, list, everything);
    AddCanvases(world, screenPixels, list, everything);
    return list;
}
} // namespace

DrawList DrawList::Build(const World& world, Vector2 screenPixels) {
    return Make(world, screenPixels, false);
}

DrawList DrawList::BuildEverything(const World& world, Vector2 screenPixels) {
    return Make(world, screenPixels, true);
}

namespace {
// A new DrawCommand field that changes what is drawn must be added here too, or a change in it
// alone would leave the hash as it was.
void AddCommand(Hasher& h, const DrawCommand& c) {
    h.Add(static_cast<int>(c.kind));
    h.Add(c.resource);
    h.Add(c.color);
    h.Add(c.clip.on);
    h.Add(c.clip.x);
    h.Add(c.clip.y);
    h.Add(c.clip.w);
    h.Add(c.clip.h);
    for (const Vector2& p : c.corners)
        h.Add(p);
    h.Add(c.pixelWidth);
    h.Add(c.pixelHeight);
    h.Add(c.font.family);
    h.Add(c.fontPixels);
    h.Add(c.wrapWidth);
    h.Add(static_cast<int>(c.alignment));
    h.Add(c.center);
    h.Add(c.rotation);
    h.Add(c.boxSize);
}
} // namespace

std::uint64_t DrawList::Hash() const {
    Hasher h;
    // Background and screen size belong to the frame's hash, so a change of either is seen even
    // when the commands are equal.
    h.Add(background);
    h.Add(screen);
    for (const DrawCommand& c : commands)
        AddCommand(h, c);
    return h.value();
}

// Exact comparison works for unturned rectangles, whose matching corners come from the same sums.
// A flipped one fails on c[1].x > c[0].x, and so does one without width.
bool Straight(const Vector2 c[4]) {
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x &&
           c[1].x > c[0].x && c[3].y > c[0].y;
}

// Starts from a fresh hasher, so the key does not depend on the command's place in the list.
std::uint64_t DrawList::CommandHash(const DrawCommand& command) {
    Hasher h;
    AddCommand(h, command);
    return h.value();
}

} // namespace fs
