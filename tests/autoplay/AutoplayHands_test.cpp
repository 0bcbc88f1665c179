#include "autoplay/AutoplayHands.h"

#include "engine/Camera.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace fs {
namespace {

// The hand without its aiming error, so that points can be compared exactly.
HandPace ExactPace() {
    HandPace p;
    p.aimPixels = 0;
    return p;
}

class AutoplayHandsTest : public testing::EngineFixture {
protected:
    AutoplayHandsTest() { camera = &AddCamera(); }

    Vector2 ScreenOf(Vector3 w) const {
        const Vector2 p = camera->WorldToScreen(w, engine->screenSize());
        return {std::round(p.x), std::round(p.y)};
    }
    // Runs the hand until it is idle again; every tick's events, in order.
    std::vector<std::vector<PointerEvent>> Play(AutoplayHands& hands,
                                                const std::function<void(int)>& eachTick = {}) {
        std::vector<std::vector<PointerEvent>> ticks;
        for (int i = 0; i < 600 && !hands.idle(); ++i) {
            if (eachTick) eachTick(i);
            InputFrame f;
            hands.Tick(f, world(), engine->screenSize());
            ticks.push_back(f.pointer);
        }
        return ticks;
    }
    static std::vector<PointerEvent> Flat(const std::vector<std::vector<PointerEvent>>& ticks) {
        std::vector<PointerEvent> all;
        for (const auto& t : ticks)
            all.insert(all.end(), t.begin(), t.end());
        return all;
    }

    Camera* camera = nullptr;
};

TEST_F(AutoplayHandsTest, ADragPressesLiftsTheFoodAndReleasesOnTheTarget) {
    AutoplayHands hands(1, ExactPace());
    const Vector3 from{-8.6f, 2.3f, 0}, to{-2.7f, -1.4f, 0};
    hands.Start(Gesture::Drag(PointerTarget::At(from), PointerTarget::At(to), "fry"));
    const auto ticks = Play(hands);
    const auto events = Flat(ticks);

    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.front().kind, PointerEvent::Kind::Down);
    EXPECT_EQ(events.front().screen, ScreenOf(from));
    EXPECT_EQ(events.back().kind, PointerEvent::Kind::Up);
    EXPECT_EQ(events.back().screen, ScreenOf(to));
    // One finger, the first touch, one event a tick.
    for (const auto& t : ticks)
        EXPECT_LE(t.size(), 1u);
    for (const PointerEvent& e : events) {
        EXPECT_EQ(e.id, 0);
        EXPECT_EQ(e.source, PointerSource::Touch);
    }
    // The first step is past the distance that starts dragging a food (0.075 inch).
    const Vector2 firstStep = events[1].screen - events[0].screen;
    EXPECT_GE(firstStep.Length(), 0.075f * engine->backend().screen().dpi);
    // The finger rests on the target for the tick before it lifts.
    EXPECT_EQ(events[events.size() - 2].screen, ScreenOf(to));
    // At a person's pace: not in one jump, and a pause follows before the hand is free.
    EXPECT_GE(events.size(), 6u);
    EXPECT_GT(ticks.size(), events.size() + static_cast<std::size_t>(hands.pace().restMin - 1));
}

TEST_F(AutoplayHandsTest, AFollowedTargetIsTrackedWhileItMoves) {
    AutoplayHands hands(2, ExactPace());
    GameObject& plate = world().CreateObject("Plate");
    plate.transform.localPosition = {0.5f, 4.3f, 0};
    hands.Start(Gesture::Drag(PointerTarget::At({-2.7f, -1.4f, 0}),
                              PointerTarget::Follow(plate, plate.transform.position()), "serve"));
    std::vector<Vector2> plateOnScreen; // where the plate is on each tick
    const auto ticks = Play(hands, [&](int) {
        plate.transform.localPosition.x += 0.1f; // the rail's pace
        plateOnScreen.push_back(ScreenOf(plate.transform.position()));
    });
    std::size_t upTick = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        for (const PointerEvent& e : ticks[i])
            if (e.kind == PointerEvent::Kind::Up) upTick = i;
    ASSERT_GT(upTick, 0u);
    const Vector2 up = ticks[upTick].back().screen;
    // Released on the plate as it is then (it moves about 5 pixels a tick), far from where
    // it was when the drag began.
    EXPECT_NEAR(up.x, plateOnScreen[upTick].x, 6);
    EXPECT_NEAR(up.y, plateOnScreen[upTick].y, 1);
    EXPECT_GT(up.x, ScreenOf({0.5f, 4.3f, 0}).x + 20);
}

TEST_F(AutoplayHandsTest, ATapPressesAndReleasesOnTheSameButtonPoint) {
    AutoplayHands hands(3, ExactPace());
    GameObject& canvasObj = world().CreateObject("Canvas");
    Canvas& canvas = canvasObj.AddComponent<Canvas>();
    ButtonView button{"Classic", canvas, {0, 140}};
    hands.Start(Gesture::Tap(PointerTarget::OnCanvas(button), "press Classic"));
    const auto events = Flat(Play(hands));
    ASSERT_EQ(events.size(), 2u);
    const Vector2 expected = canvas.CanvasToScreen({0, 140}, engine->screenSize());
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Up);
    const Vector2 rounded{std::round(expected.x), std::round(expected.y)};
    EXPECT_EQ(events[0].screen, rounded);
    EXPECT_EQ(events[1].screen, events[0].screen);
}

TEST_F(AutoplayHandsTest, LiftingMidGestureReleasesTheFingerOnce) {
    AutoplayHands hands(4, ExactPace());
    hands.Start(Gesture::Drag(PointerTarget::At({0, 0, 0}), PointerTarget::At({5, 0, 0}), "x"));
    for (int i = 0; i < 4; ++i) {
        InputFrame f;
        hands.Tick(f, world(), engine->screenSize());
    }
    ASSERT_TRUE(hands.pointerDown());
    InputFrame lift;
    hands.LiftNow(lift);
    ASSERT_EQ(lift.pointer.size(), 1u);
    EXPECT_EQ(lift.pointer[0].kind, PointerEvent::Kind::Up);
    EXPECT_FALSE(hands.pointerDown());
    InputFrame again;
    hands.LiftNow(again);
    EXPECT_TRUE(again.pointer.empty());
}

TEST_F(AutoplayHandsTest, TypingErasesFirstThenSendsOneWholeCharacterPerKey) {
    HandPace pace = ExactPace();
    pace.keyTicks = 3;
    AutoplayHands hands(1, pace);
    hands.Start(Gesture::Type(2, "é😀a", "type"));
    std::vector<std::string> keys; // one entry per tick: "" nothing, "<" a backspace
    for (int i = 0; i < 100 && !hands.idle(); ++i) {
        InputFrame f;
        hands.Tick(f, world(), engine->screenSize());
        EXPECT_TRUE(f.pointer.empty()) << "typing moves no finger";
        EXPECT_LE(f.textInput.size() + static_cast<std::size_t>(f.backspaces), 1u);
        keys.push_back(f.backspaces ? "<" : f.textInput.empty() ? "" : f.textInput.front());
    }
    std::erase(keys, "");
    EXPECT_EQ(keys, (std::vector<std::string>{"<", "<", "é", "😀", "a"}));
}

} // namespace
} // namespace fs
