#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/UI.h"
#include "engine/headless/HeadlessBackend.h"
#include "support/EngineFixture.h"

namespace fs {
namespace {

// Notes where the first touch was when each hook ran.
class TouchReader : public Behaviour {
public:
    std::vector<std::string> seen;
    void OnPointerDown() override { Note("down"); }
    void OnPointerDrag() override { Note("drag"); }
    void OnPointerUp() override { Note("up"); }

private:
    void Note(const char* hook) {
        const Touch t = Input::GetTouch(0);
        seen.push_back(std::string(hook) + " " + std::to_string(Input::touchCount()) + " " +
                       std::to_string(static_cast<int>(t.position.x)));
    }
};

// A screen that answers the back key: the first to read it in a frame may use it up.
class BackReader : public Behaviour {
public:
    bool usesIt = false;
    int seen = 0;
    void Update() override {
        if (!Input::backKeyDown()) return;
        ++seen;
        if (usesIt) Input::UseBackKey();
    }
};

class InputTest : public testing::EngineFixture {
public:
    InputTest() {
        AddCamera();
        GameObject& o = world().CreateObject("target");
        o.AddComponent<BoxCollider2D>().size = {4, 4};
        reader = &o.AddComponent<TouchReader>();
        Tick();
    }
    TouchReader* reader;
};

TEST_F(InputTest, HooksSeeTheTouchTheyWereCalledFor) {
    for (PointerSource source : {PointerSource::Mouse, PointerSource::Touch}) {
        reader->seen.clear();
        headless->Press({600, 360}, source);
        Tick();
        headless->Move({620, 360});
        Tick();
        headless->Release();
        Tick();
        EXPECT_EQ(reader->seen, (std::vector<std::string>{"down 1 600", "drag 1 620", "up 1 620"}))
            << (source == PointerSource::Mouse ? "mouse" : "touch");
        Tick(); // the ended touch is gone the frame after
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

// Most ticks the headless backend has nothing to hand over and only tells where the pointer
// is: a frame after input must still carry all of it, once, and a frame handed in with
// something left in it comes back holding only what was collected.
TEST(HeadlessInput, EachFrameHoldsExactlyWhatCameInSinceTheLastOne) {
    HeadlessBackend backend;
    InputFrame frame;
    backend.CollectInput(frame);
    EXPECT_EQ(frame, InputFrame{});

    backend.Press({10, 20});
    backend.Type("a");
    backend.PressBack();
    frame = {};
    backend.CollectInput(frame);
    ASSERT_EQ(frame.pointer.size(), 1u);
    EXPECT_EQ(frame.pointer[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(frame.textInput, std::vector<std::string>{"a"});
    EXPECT_TRUE(frame.backKey);
    EXPECT_EQ(frame.mousePosition, (Vector2{10, 20}));

    InputFrame quiet;
    quiet.mousePosition = {10, 20};
    backend.CollectInput(frame); // the last frame's input handed in again
    EXPECT_EQ(frame, quiet);
    frame = {};
    backend.CollectInput(frame);
    EXPECT_EQ(frame, quiet);
}

// The hooks are gathered before any runs, a few without the heap and the rest beside them:
// every behaviour of a crowded object hears each hook once, in the order they were added.
TEST_F(InputTest, EveryBehaviourOfACrowdedObjectHearsEachHook) {
    std::vector<TouchReader*> readers{reader};
    GameObject& o = reader->gameObject();
    for (int i = 0; i < 11; ++i)
        readers.push_back(&o.AddComponent<TouchReader>());
    readers[3]->SetBehaviourEnabled(false);
    Tick();
    headless->Press({600, 360});
    Tick();
    headless->Release();
    Tick();
    for (std::size_t i = 0; i < readers.size(); ++i)
        EXPECT_EQ(readers[i]->seen, i == 3 ? std::vector<std::string>{}
                                           : (std::vector<std::string>{"down 1 600", "up 1 600"}))
            << "reader " << i;
}

TEST_F(InputTest, APanelOnTopCatchesThePressAndAButtonClicksOnRelease) {
    GameObject& canvas = world().CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = world().CreateObject("panel", &canvas);
    panel.AddComponent<UIImage>().size = {1920, 1080};
    auto& button = panel.AddComponent<UIButton>();
    int clicks = 0;
    struct Counter {
        int* n;
        void Click() { ++*n; }
    } counter{&clicks};
    button.onClick.Add(Delegate<>::Bind<&Counter::Click>(&counter));
    Tick();

    headless->Press({640, 360});
    Tick();
    EXPECT_EQ(clicks, 0); // a click is a press and a release on the button
    headless->Release();
    Tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(reader->seen.empty()); // the kitchen beneath never heard of it

    button.interactable = false;
    headless->Press({640, 360});
    Tick();
    headless->Release();
    Tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(reader->seen.empty()); // a disabled button still covers what is under it
}

// A press on the bare background is told apart from one a widget or a collider took, for
// the frame of the press only.
TEST_F(InputTest, APressOnNothingIsToldApartForItsFrame) {
    const auto nothing = [&] { return engine->input().pressWentNowhere(); };
    headless->Press({600, 360}); // the collider
    Tick();
    EXPECT_FALSE(nothing());
    headless->Release();
    Tick();
    headless->Press({20, 20}); // far from it
    Tick();
    EXPECT_TRUE(nothing());
    headless->Release();
    Tick();
    EXPECT_FALSE(nothing()) << "only in the frame of the press";

    GameObject& canvas = world().CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = world().CreateObject("panel", &canvas);
    panel.AddComponent<UIImage>().size = {400, 400};
    panel.transform.localPosition = {-760, 340, 0}; // the top left corner
    Tick();
    headless->Press({20, 20});
    Tick();
    EXPECT_FALSE(nothing()) << "the panel took it";
}

TEST_F(InputTest, APressOfAPointerThatIsDownIsAMoveOfIt) {
    headless->Press({600, 360}, PointerSource::Touch, 2);
    Tick();
    reader->seen.clear();
    headless->Press({620, 360}, PointerSource::Touch, 2);
    Tick();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(reader->seen, std::vector<std::string>{"drag 1 620"}) << "no second press";
}

TEST_F(InputTest, AFrameOfManyPressesHoldsEachPointerOnceAndAFewAtMost) {
    // What a flood of events in one tick leaves: the work for each event stays small.
    for (int i = 0; i < 5000; ++i) {
        headless->Press({600, 360}, PointerSource::Touch, 1);
        headless->Release();
        headless->Press({10, 10}, PointerSource::Touch, 100 + i);
    }
    Tick();
    EXPECT_EQ(Input::touchCount(), static_cast<int>(Input::kMaxPointers));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "pressed and let go this frame";
    EXPECT_EQ(reader->seen.front(), "down 1 600");
}

TEST_F(InputTest, ABackKeyUsedUpIsGoneForLaterReadersOfTheFrameOnly) {
    auto& first = world().CreateObject("first").AddComponent<BackReader>();
    auto& second = world().CreateObject("second").AddComponent<BackReader>();
    Tick();
    headless->PressBack();
    Tick();
    EXPECT_EQ(first.seen, 1);
    EXPECT_EQ(second.seen, 1) << "nobody used it up";

    first.usesIt = true;
    headless->PressBack();
    Tick();
    EXPECT_EQ(first.seen, 2);
    EXPECT_EQ(second.seen, 1);
    Tick();
    EXPECT_EQ(first.seen, 2) << "one press is read in its own frame only";
}

} // namespace
} // namespace fs
