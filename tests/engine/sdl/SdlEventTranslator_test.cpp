// SDL events through the translation into the engine's Input, as the window delivers
// them: mouse and touch must give a behaviour the same press, drag and release; text
// input must respect the field's limit in characters and the IME composition.
#if FS_HAVE_SDL

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/UI.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace fs {
namespace {

// Hands the translator's frames to the engine, one per tick, like SdlBackend does.
class TranslatorBackend : public Backend {
public:
    // Public so that the fixture can feed events straight into it.
    SdlEventTranslator translator;
    ScreenInfo screen() const override { return {1280, 720, 96}; }
    // The engine pulls input through this once per tick, so everything sent since the last tick
    // arrives as one frame.
    void CollectInput(InputFrame& frame) override { translator.TakeFrame(frame); }
    void Render(World&) override {}
    AudioBackend& audio() override { return audio_; }

private:
    HeadlessAudio audio_;
};

// Writes the pointer hooks it gets and, every frame, the first touch as Input shows it.
class Journal : public Behaviour {
public:
    // Not owned: the test sets it before the first hook can run, and the vector must outlive this
    // behaviour.
    std::vector<std::string>* lines = nullptr;
    void OnPointerDown() override { lines->push_back("down"); }
    void OnPointerDrag() override { lines->push_back("drag"); }
    void OnPointerUp() override { lines->push_back("up"); }
    void Update() override {
        // Ticks without a touch write nothing, so a journal holds only the gesture itself.
        if (Input::touchCount() == 0) return;
        const Touch t = Input::GetTouch(0);
        // Indexed by the numeric value of the touch phase, so the order here must match the
        // enumerators.
        static const char* phases[] = {"began", "moved", "stationary", "ended"};
        // Rounding hides float error: a finger at 330 / 640.0f of 1280 pixels need not come out as
        // exactly 660.
        lines->push_back(std::string(phases[static_cast<int>(t.phase)]) + " " +
                         std::to_string(std::lround(t.position.x)) + "," +
                         std::to_string(std::lround(t.position.y)) + " of " +
                         std::to_string(Input::touchCount()));
    }
};

class SdlEventTranslatorTest : public ::testing::Test {
public:
    // The raw pointer is taken before the move because the engine owns the backend from then on;
    // tests reach the translator through it for as long as the engine lives.
    SdlEventTranslatorTest() {
        auto b = std::make_unique<TranslatorBackend>();
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b), std::make_unique<MemoryStore>());
        // A doubled high-DPI window: 640 x 360 window units, 1280 x 720 pixels.
        backend->translator.SetWindowScale({2, 2});
        // Mouse events come in window units and are multiplied by the scale, finger events come as
        // fractions and are multiplied by the pixel size. Both must meet: 320 * 2 and 0.5 * 1280
        // are each pixel 640.
        backend->translator.SetPixelSize({1280, 720});
        GameObject& cam = world().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>().orthographicSize = 6.8f;
    }
    World& world() { return engine->world(); }
    // Only queues into the translator; the engine sees nothing of it before the next Tick.
    void Send(const SDL_Event& e) { backend->translator.Translate(e); }
    void Tick() { engine->Tick(); }

    // Motion and button events keep their fields in different members of the SDL_Event union, so
    // the type decides which one is filled.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // The same id in down, motion and up makes them one finger's touch.
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Text(Uint32 type, const std::string& utf8) {
        SDL_Event e{};
        e.type = type;
        char* dst = type == SDL_TEXTINPUT ? e.text.text : e.edit.text;
        // The event is zeroed and one byte less than the buffer is copied, so the text stays
        // terminated even when it is cut.
        std::strncpy(dst, utf8.c_str(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        return e;
    }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }

    TranslatorBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(SdlEventTranslatorTest, MouseAndTouchGiveTheSamePressDragRelease) {
    // Plays one gesture on a fresh target, each inner list being the events of one tick, and
    // returns the journal.
    auto run = [&](const std::vector<std::vector<SDL_Event>>& ticks) {
        std::vector<std::string> lines;
        GameObject& target = world().CreateObject("Target");
        // With 13.6 world units over 720 pixels, 3 units are about 159 pixels. The drag ends 40
        // pixels right and 20 down of the centre, so it stays on the target.
        target.AddComponent<BoxCollider2D>().size = {3, 3};
        target.AddComponent<Journal>().lines = &lines;
        Tick();
        for (const auto& events : ticks) {
            for (const SDL_Event& e : events)
                Send(e);
            Tick();
        }
        // The journal points at the local vector, so the target has to go before this returns; it
        // also keeps the first run's target out of the second.
        world().Destroy(target);
        Tick();
        return lines;
    };
    const std::vector<std::string> mouse = run({
        {Mouse(SDL_MOUSEBUTTONDOWN, 320, 180)},
        {Mouse(SDL_MOUSEMOTION, 330, 185), Mouse(SDL_MOUSEMOTION, 340, 190)},
        {Mouse(SDL_MOUSEBUTTONUP, 340, 190)},
    });
    // SDL's mouse echo of a touch must not press a second time.
    const std::vector<std::string> touch = run({
        {Finger(SDL_FINGERDOWN, 0.5f, 0.5f),
         Mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID)},
        {Finger(SDL_FINGERMOTION, 330 / 640.0f, 185 / 360.0f),
         Finger(SDL_FINGERMOTION, 340 / 640.0f, 190 / 360.0f),
         Mouse(SDL_MOUSEMOTION, 340, 190, SDL_TOUCH_MOUSEID)},
        {Finger(SDL_FINGERUP, 340 / 640.0f, 190 / 360.0f),
         Mouse(SDL_MOUSEBUTTONUP, 340, 190, SDL_TOUCH_MOUSEID)},
    });
    // Two motions in one tick give one drag at the last position, 340 * 2 and 190 * 2. Each hook
    // comes before that tick's Update, and "of 1" shows that the mouse echo added no second touch.
    const std::vector<std::string> expected = {
        "down", "began 640,360 of 1", "drag", "moved 680,380 of 1", "up", "ended 680,380 of 1"};
    EXPECT_EQ(mouse, expected);
    EXPECT_EQ(touch, expected);
}

TEST_F(SdlEventTranslatorTest, EscapeAndAndroidBackAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Send(Key(key));
        Tick();
        EXPECT_TRUE(engine->input().backKey()) << SDL_GetKeyName(key);
        // A tick without a new event shows that the key lasts one frame only.
        Tick();
        EXPECT_FALSE(engine->input().backKey());
    }
}

TEST_F(SdlEventTranslatorTest, LostFocusAndMinimisingAreOneFocusLossEach) {
    struct Case {
        Uint8 event;
        bool lost;
    };
    for (const Case c :
         {Case{SDL_WINDOWEVENT_FOCUS_LOST, true}, Case{SDL_WINDOWEVENT_MINIMIZED, true},
          Case{SDL_WINDOWEVENT_FOCUS_GAINED, false}}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.event;
        Send(e);
        Tick();
        // The event is a Uint8, which would print as a character without the conversion.
        EXPECT_EQ(engine->input().lostFocus(), c.lost) << int{c.event};
        Tick();
        EXPECT_FALSE(engine->input().lostFocus());
    }
}

class SdlTextInputTest : public SdlEventTranslatorTest {
public:
    SdlTextInputTest() {
        GameObject& canvas = world().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& fieldObj = world().CreateObject("Field", &canvas);
        fieldObj.AddComponent<UIImage>().size = {600, 120};
        field = &fieldObj.AddComponent<UIInputField>();
        GameObject& textObj = world().CreateObject("Text", &fieldObj);
        UIText& text = textObj.AddComponent<UIText>();
        field->textComponent = text;
        shown = &text;
        Tick();
        // A click on the field gives it the focus.
        Send(Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
        // Press and release fall in the same tick and must still count as a click. Window point
        // 320,180 is pixel 640,360, the middle of the screen.
        Send(Mouse(SDL_MOUSEBUTTONUP, 320, 180));
        Tick();
    }
    UIInputField* field = nullptr;
    UIText* shown = nullptr;
};

TEST_F(SdlTextInputTest, LimitCountsCharactersOfMultiByteText) {
    ASSERT_TRUE(field->focused());
    field->characterLimit = 6;
    for (const char* piece : {"炸鍋", "站é", "محطة"})
        Send(Text(SDL_TEXTINPUT, piece));
    // All three pieces arrive in one frame. The first two use 4 of the 6 characters, so only two
    // of the last piece's four letters fit; counted in bytes, the limit would already be reached
    // after the first piece.
    Tick();
    EXPECT_EQ(field->text(), "炸鍋站éمح");
    EXPECT_EQ(UIInputField::CountCharacters(field->text()), 6u);

    // Backspace takes the last character, all of its bytes.
    Send(Key(SDLK_BACKSPACE));
    // The removed letter is two bytes long in UTF-8; taking one byte would leave a broken
    // sequence.
    Tick();
    EXPECT_EQ(field->text(), "炸鍋站éم");
}

TEST_F(SdlTextInputTest, CompositionStaysShownUntilTheImeEndsIt) {
    Send(Text(SDL_TEXTINPUT, "ab"));
    Send(Text(SDL_TEXTEDITING, "にほ"));
    Tick();
    Tick(); // no new event: the composition is still there
    Tick();
    // The field's text holds only what was committed; the composition is appended just in the text
    // shown.
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(shown->text, "abにほ");

    // While composing, Backspace and Return belong to the IME.
    Send(Key(SDLK_BACKSPACE));
    Send(Key(SDLK_RETURN));
    Tick();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(field->focused());

    // An empty edit ends the composition, then the commit follows, both in one frame. The second
    // tick checks that the committed text is not added again.
    Send(Text(SDL_TEXTEDITING, ""));
    Send(Text(SDL_TEXTINPUT, "日本"));
    Tick();
    Tick();
    EXPECT_EQ(field->text(), "ab日本");
    EXPECT_EQ(shown->text, "ab日本");
}

} // namespace
} // namespace fs

#endif
