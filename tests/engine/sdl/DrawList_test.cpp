// What a frame draws, in which order and where: sorting mistakes and a hash that misses
// a change (the window would then keep showing an old picture) both fail quietly.
#if FS_HAVE_SDL

#include "engine/Renderers.h"
#include "engine/UI.h"
#include "engine/sdl/DrawList.h"
#include "support/EngineFixture.h"

#include <functional>

namespace fs {
namespace {

// Builds small scenes in the fixture's world, turns them into a DrawList for a fixed screen size
// and checks the commands without drawing them. The helpers add sprites, images and canvases, and
// Drawn reduces a list to its picture names where only the order matters. Other tests look at
// corners, clip rects and colours, or compare hashes of lists built before and after a change. A
// list keeps what it held when it was built, so a test has to build again to see a change.
constexpr Vector2 kScreen{1280, 720};
// The camera's orthographicSize of 6.8 is half the visible height, so 13.6 units fill 720 pixels
// and one unit is about 52.94 pixels.
constexpr float kUpp = 13.6f / 720; // world units per pixel with the game's camera

class DrawListTest : public testing::EngineFixture {
public:
    DrawListTest() { AddCamera(); }
    // The sorting layers are set through a static call and outlive the fixture, so they are put
    // back here; otherwise one test's layers would leak into the next.
    ~DrawListTest() override { SortingLayers::Set({"Default"}); }

    // The object and the picture share one name, which lets a test recognise the sprite in Drawn's
    // result. The reference returned is for changing the sprite further.
    SpriteRenderer& Sprite(const std::string& picture, const std::string& layer, int order,
                           GameObject* parent = nullptr) {
        GameObject& o = world().CreateObject(picture, parent);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = picture;
        sr.sortingLayerName = layer;
        sr.sortingOrder = order;
        return sr;
    }
    // The position is relative to the parent and, like the size, in canvas units rather than
    // pixels. The size is a starting value that a test may replace.
    UIImage& Image(GameObject& parent, const std::string& picture, Vector2 at = {}) {
        GameObject& o = world().CreateObject(picture, &parent);
        o.transform.localPosition = {at.x, at.y, 0};
        auto& img = o.AddComponent<UIImage>();
        img.sprite = picture;
        img.size = {300, 150};
        return img;
    }
    GameObject& NewCanvas(int sortOrder) {
        GameObject& o = world().CreateObject("Canvas");
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    // Gives the names in drawing order, first drawn first; something hidden is simply missing from
    // the result.
    std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (const auto& c : DrawList::Build(world(), kScreen).commands)
            out.push_back(c.resource);
        return out;
    }
};

TEST_F(DrawListTest, WorldByLayerOrderAndHierarchyThenCanvasesBySortOrder) {
    // Listed from back to front, and deliberately not in alphabetical order of use below: the
    // first sprite made belongs to the last layer.
    SortingLayers::Set({"Back", "Default", "Front"});
    SpriteRenderer& a = Sprite("a-front", "Front", 0);
    Sprite("b-default-5", "Default", 5);
    // Order 100 is the highest here, yet this sprite comes out first: the layer is compared before
    // the order.
    Sprite("c-back", "Back", 100);
    // Same layer and order as b-default-5, so the place in the hierarchy breaks the tie and the
    // earlier object is drawn first.
    Sprite("d-default-5-later", "Default", 5);
    // Its parent is in Front, but a sprite sorts by its own layer, so the child is drawn well
    // before its parent.
    Sprite("e-child-default--1", "Default", -1, &a.gameObject());
    // Two separate ways to leave the picture: an inactive object here and a disabled renderer on
    // an active object next.
    Sprite("hidden", "Default", 0).gameObject().SetActive(false);
    Sprite("disabled", "Default", 0).enabled = false;
    // Made before the canvas with sortOrder 0, so creation order alone would give the wrong
    // result.
    GameObject& top = NewCanvas(1);
    Image(top, "ui-top");
    GameObject& below = NewCanvas(0);
    Image(below, "ui-below-1");
    Image(below, "ui-below-2");

    EXPECT_EQ(Drawn(), (std::vector<std::string>{"c-back", "e-child-default--1", "b-default-5",
                                                 "d-default-5-later", "a-front", "ui-below-1",
                                                 "ui-below-2", "ui-top"}));
}

TEST_F(DrawListTest, SpriteCornersFollowRotationScaleAndFlip) {
    SpriteRenderer& sr = Sprite("pan", "Default", 0);
    sr.size = {2, 1};
    sr.transform().localPosition = {1, 0, 0};
    sr.transform().localScale = {2, 1, 1};
    sr.transform().localRotation = 90;
    // Copied because the list is a temporary; at() throws if nothing was drawn instead of reading
    // past the end.
    const DrawCommand c = DrawList::Build(world(), kScreen).commands.at(0);
    // Size 2 times scale 2 is 4 units, about 211.76 pixels, rounded up to 212; the height of 1
    // unit becomes 53. The turn does not swap them. Taking off 0.01 keeps a float error from
    // pushing a whole number up by one.
    EXPECT_EQ(c.pixelWidth, static_cast<int>(std::ceil(4 / kUpp - 0.01f)));
    EXPECT_EQ(c.pixelHeight, static_cast<int>(std::ceil(1 / kUpp - 0.01f)));
    // The picture's top left (-2, 0.5) turned a quarter anticlockwise is (-0.5, -2).
    EXPECT_NEAR(c.corners[0].x, 640 + 0.5f / kUpp, 0.01f);
    // World y points up and screen y down, so 2 units below the centre is added: 360 + 105.88 =
    // 465.88.
    EXPECT_NEAR(c.corners[0].y, 360 + 2 / kUpp, 0.01f);

    // The corner is now (2, 0.5) before the turn and (-0.5, 2) after it, so x stays as it was and
    // y moves above the centre, to about 254.12.
    sr.flipX = true; // the picture's top left is now the sprite's top right
    const DrawCommand f = DrawList::Build(world(), kScreen).commands.at(0);
    EXPECT_NEAR(f.corners[0].x, 640 + 0.5f / kUpp, 0.01f);
    EXPECT_NEAR(f.corners[0].y, 360 - 2 / kUpp, 0.01f);
}

TEST_F(DrawListTest, ScrollViewClipsItsContentOnly) {
    GameObject& canvas = NewCanvas(0);
    UIImage& view = Image(canvas, "view");
    view.size = {600, 300};
    auto& scroll = view.gameObject().AddComponent<UIScrollView>();
    GameObject& content = world().CreateObject("Content", &view.gameObject());
    scroll.content = content;
    // The row is 150 high around y = 200 and so starts at 125, while the view ends at 150: it
    // crosses the edge and really needs clipping.
    Image(content, "row", {0, 200});
    Image(canvas, "outside", {0, 400});

    const DrawList list = DrawList::Build(world(), kScreen);
    // The view, the row and the outside image; the canvas and the Content object have no picture
    // and add no command.
    ASSERT_EQ(list.commands.size(), 3u);
    // 1920 x 1080 canvas units on 1280 x 720 pixels: two thirds.
    const ClipRect expected{640 - 200, 360 - 100, 400, 200, true};
    EXPECT_EQ(list.commands[0].clip, expected); // the view itself
    EXPECT_EQ(list.commands[1].clip, expected);
    EXPECT_FALSE(list.commands[2].clip.on);
}

TEST_F(DrawListTest, AButtonThatCannotBePressedLooksFaded) {
    GameObject& canvas = NewCanvas(0);
    UIImage& face = Image(canvas, "button");
    face.color = {1, 0.5f, 0, 1};
    auto& button = face.gameObject().AddComponent<UIButton>();
    GameObject& labelObj = world().CreateObject("Label", &face.gameObject());
    auto& label = labelObj.AddComponent<UIText>();
    label.text = "Buy";
    label.color = {0.2f, 0.1f, 0, 1};
    // Has the same colour as the button's face but no button above it, so a change here would mean
    // the fade follows something other than the button.
    Image(canvas, "elsewhere").color = {1, 0.5f, 0, 1};

    const DrawList pressable = DrawList::Build(world(), kScreen);
    button.interactable = false;
    const DrawList disabled = DrawList::Build(world(), kScreen);
    ASSERT_EQ(disabled.commands.size(), 3u);
    EXPECT_EQ(pressable.commands[0].color, face.color);
    EXPECT_EQ(pressable.commands[1].color, label.color);
    // Command 0 is the face and 1 the label, which is a child of the button and has to fade with
    // it. Red is above zero in both colours, so a tint that multiplies it can show.
    for (std::size_t i : {0u, 1u}) {
        EXPECT_LT(disabled.commands[i].color.a, pressable.commands[i].color.a) << i;
        EXPECT_NE(disabled.commands[i].color.r, pressable.commands[i].color.r) << i;
    }
    EXPECT_EQ(disabled.commands[2].color, pressable.commands[2].color) << "no button, no change";
    EXPECT_NE(disabled.Hash(), pressable.Hash()) << "the window redraws";
}

// One row of the hash test: change is applied to a fresh scene between two builds, and redraw says
// whether the hash must differ afterwards.
struct HashCase {
    const char* name;
    std::function<void(SpriteRenderer&, UIText&, Camera&)> change;
    bool redraw;
};

TEST_F(DrawListTest, HashChangesExactlyWhenThePictureDoes) {
    const HashCase cases[] = {
        {"nothing", [](SpriteRenderer&, UIText&, Camera&) {}, false},
        {"sprite moves",
         [](SpriteRenderer& s, UIText&, Camera&) { s.transform().localPosition.x += 0.01f; }, true},
        {"sprite turns",
         [](SpriteRenderer& s, UIText&, Camera&) { s.transform().localRotation += 1; }, true},
        {"parent moves",
         [](SpriteRenderer& s, UIText&, Camera&) { s.transform().parent()->localPosition.y += 1; },
         true},
        {"alpha fades", [](SpriteRenderer& s, UIText&, Camera&) { s.color.a = 0.5f; }, true},
        {"picture swaps", [](SpriteRenderer& s, UIText&, Camera&) { s.sprite = "other"; }, true},
        {"text changes", [](SpriteRenderer&, UIText& t, Camera&) { t.text = "Score: 2"; }, true},
        {"text font",
         [](SpriteRenderer&, UIText& t, Camera&) { t.font = Font{"WenQuanYi Micro Hei"}; }, true},
        {"object hidden",
         [](SpriteRenderer& s, UIText&, Camera&) { s.gameObject().SetActive(false); }, true},
        {"camera zooms", [](SpriteRenderer&, UIText&, Camera& c) { c.orthographicSize = 5; }, true},
        {"background", [](SpriteRenderer&, UIText&, Camera& c) { c.backgroundColor.r = 0; }, true},
    };
    for (const HashCase& hc : cases) {
        GameObject& root = world().CreateObject("Root");
        // The sprite hangs under a root because the "parent moves" row shifts the parent, which
        // moves the sprite on screen while its own localPosition stays the same.
        SpriteRenderer& sr = Sprite("tomato", "Default", 0, &root);
        GameObject& canvas = NewCanvas(0);
        UIText& text = world().CreateObject("Label", &canvas).AddComponent<UIText>();
        text.text = "Score: 1";
        // The camera belongs to the fixture and is shared by the rows, unlike the objects made
        // above.
        Camera& cam = *Camera::Main(world());
        // A tick comes before both builds, so the two hashes are taken at the same point of a
        // frame and differ only through the change.
        Tick();
        const std::uint64_t before = DrawList::Build(world(), kScreen).Hash();
        hc.change(sr, text, cam);
        Tick();
        const std::uint64_t after = DrawList::Build(world(), kScreen).Hash();
        // Checks both directions: a missed change leaves an old picture on the window, and a hash
        // that moves without cause makes it redraw for nothing.
        EXPECT_EQ(after != before, hc.redraw) << hc.name;
        world().Destroy(root);
        world().Destroy(canvas);
        // The camera outlives the row, so its zoom and background are put back by hand; the colour
        // comes from a default-made Camera.
        cam.orthographicSize = 6.8f;
        cam.backgroundColor = Camera().backgroundColor;
        Tick();
    }
}

} // namespace
} // namespace fs

#endif
