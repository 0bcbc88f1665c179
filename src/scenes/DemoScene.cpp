/*
 * Builds two scenes from the same helpers: sprites and spinners placed in world units, then a
 * canvas with text placed in canvas units. The helpers create an object and return its component,
 * so a caller can adjust it, parent something to it or pass it to Spin. The demo keeps two of its
 * spinners to wire them to the button; the bench only lays out as many sprites as it is asked for.
 */
#include "scenes/DemoScene.h"

#include "engine/Camera.h"
#include "engine/Renderers.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "scenes/DemoButton.h"
#include "scenes/DemoSpinner.h"
#include "scenes/UiFactory.h"

#include <string>

namespace fs {

namespace {
// Half the height of the view: 13.6 units are seen, which is also the height of the demo's wall.
constexpr float kCameraSize = 6.8f;

Camera& AddCamera(World& world) {
    GameObject& o = world.CreateObject("Main Camera");
    o.tag = "MainCamera";
    Camera& c = o.AddComponent<Camera>();
    c.orthographicSize = kCameraSize;
    c.backgroundColor = {0.16f, 0.13f, 0.12f, 1};
    return c;
}

// With a parent given, the position counts from the parent's own and turns with it.
SpriteRenderer& Sprite(World& world, const std::string& name, const std::string& sprite, Vector2 at,
                       Vector2 size, int order, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.transform.localPosition = {at.x, at.y, 0};
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.size = size;
    sr.sortingOrder = order;
    return sr;
}

// The spinner's Start copies spinSeconds into the time left, so both values must be set before it
// runs. A later change of the time takes effect at the next Spin().
DemoSpinner& Spin(SpriteRenderer& sr, float degreesPerSecond, float seconds) {
    auto& s = sr.gameObject().AddComponent<DemoSpinner>();
    s.degreesPerSecond = degreesPerSecond;
    s.spinSeconds = seconds;
    return s;
}

} // namespace

void BuildDemoScene(World& world) {
    AddCamera(world);
    Sprite(world, "Wall", "Sprites/Demo/wall", {0, 0}, {25.0f, 13.6f}, -100);
    Sprite(world, "Counter", "Sprites/Demo/counter", {0, -4.4f}, {25.0f, 4.8f}, -50);

    Sprite(world, "Pan", "Sprites/Demo/pan", {-5.6f, -3.6f}, {7.2f, 3.6f}, 0);
    // A timed spin slows evenly, so it covers about half of speed times time: 140 x 5 / 2 is 350
    // degrees, nearly a full turn. The plate's -45 gives about 112 degrees the other way.
    DemoSpinner& tomato = Spin(
        Sprite(world, "Tomato", "Sprites/Demo/tomato", {-6.8f, -3.6f}, {2.2f, 2.2f}, 5), 140, 5);
    SpriteRenderer& plate =
        Sprite(world, "Plate", "Sprites/Demo/plate", {5.4f, -3.6f}, {3.8f, 3.8f}, 0);
    DemoSpinner& plateSpin = Spin(plate, -45, 5);
    // A child turns with its parent: the egg rides the plate round.
    Sprite(world, "Egg", "Sprites/Demo/egg", {0.45f, 0.25f}, {1.9f, 1.5f}, 5, &plate.gameObject());
    SpriteRenderer& tomato2 =
        Sprite(world, "Tomato2", "Sprites/Demo/tomato", {1.2f, -4.6f}, {1.4f, 1.4f}, 5);
    tomato2.flipX = true;
    tomato2.color = {1, 0.85f, 0.6f, 0.9f};

    GameObject& label = world.CreateObject("Special");
    label.transform.localPosition = {5.4f, -0.9f, 0};
    auto& tm = label.AddComponent<TextMesh>();
    tm.text = "Today's special: egg on a plate";
    tm.characterSize = 0.5f;
    tm.color = {0.32f, 0.18f, 0.08f, 1};
    tm.sortingOrder = 10;

    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>().sortOrder = 0;
    GameObject& banner = world.CreateObject("Banner", &canvas);
    banner.transform.localPosition = {0, 385, 0};
    auto& band = banner.AddComponent<UIImage>();
    // Centred at 385 and 250 high, the band reaches from 260 to 510, behind both the title's box
    // (365 to 495) and the subtitle's (290 to 370).
    band.size = {1920, 250};
    band.color = {0.12f, 0.07f, 0.04f, 0.72f};
    ui::Label(canvas, "Title", "Frying Station — 炸鍋站 — محطة القلي", {0, 430}, {1800, 130}, 84,
              {1, 0.9f, 0.62f, 1});
    ui::Label(canvas, "Subtitle", "Press, drag, release · Нажми · 押して · Πάτα · 눌러", {0, 330},
              {1800, 80}, 44, {0.95f, 0.88f, 0.8f, 1});

    GameObject& button = world.CreateObject("Button", &canvas);
    button.transform.localPosition = {0, 90, 0};
    auto& img = button.AddComponent<UIImage>();
    img.sprite = "Sprites/Demo/button";
    img.size = {520, 130};
    auto& demo = button.AddComponent<DemoButton>();
    demo.image = img;
    demo.label =
        ui::Label(button, "Label", "Click me", {0, 0}, {500, 120}, 56, {0.25f, 0.12f, 0.05f, 1});
    demo.spinners = {tomato, plateSpin};
    // Sets the resting tint at once, so the button has it before its first Update.
    img.color = demo.normal;
    button.AddComponent<UIButton>().onClick.Add(Delegate<>::Bind<&DemoButton::Click>(&demo));
}

void BuildBenchScene(World& world, int sprites) {
    Camera& cam = AddCamera(world);
    // 96 pixels at 720 pixels high, on a 20 x 10 grid like the bare loop's.
    const float upp = 2 * cam.orthographicSize / 720.0f;
    const char* pictures[] = {"Sprites/Demo/tomato", "Sprites/Demo/egg", "Sprites/Demo/plate"};
    for (int i = 0; i < sprites; ++i) {
        // Pixel positions on a 1280 x 720 picture, counted from its top left corner. Sprite 21 is
        // in column 1, row 1, so at 96, 108; after 200 sprites the grid starts again at the first
        // cell and they pile up.
        const float px = 32.0f + static_cast<float>(i % 20) * 64.0f;
        const float py = 36.0f + static_cast<float>((i / 20) % 10) * 72.0f;
        // Moves the origin to the middle and turns y upwards: pixel 32, 36 becomes about -11.5,
        // 6.1 in world units. The pictures are larger than their 64 x 72 cells and overlap, so the
        // index as sorting order fixes which lies on top.
        SpriteRenderer& sr = Sprite(world, "Bench" + std::to_string(i), pictures[i % 3],
                                    {(px - 640) * upp, (360 - py) * upp}, {96 * upp, 96 * upp}, i);
        // Seven speeds, from 30 to 120 degrees per second; with 0 seconds the sprites never come
        // to rest.
        Spin(sr, 30.0f + static_cast<float>(i % 7) * 15.0f, 0);
    }
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    ui::Label(canvas, "Line1", "Frying Station bench: spinning sprites", {0, 480}, {1800, 80}, 48,
              {1, 1, 1, 1});
    ui::Label(canvas, "Line2", "The quick brown fox jumps over the lazy dog 0123456789", {0, -480},
              {1800, 80}, 48, {1, 1, 0.6f, 1});
}

} // namespace fs
