#include "engine/sdl/SdlBackend.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/HeapTrim.h"
#include "engine/sdl/WindowManagerProbe.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace fs {

namespace {
// The largest 16:9 window that leaves some of the desktop around it.
WindowRect StartSize() {
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 800};
    int w = static_cast<int>(std::min(usable.w * 0.85, usable.h * 0.85 * 16.0 / 9.0));
    w = std::max(w, 640);
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - w * 9 / 16) / 2, w, w * 9 / 16};
}

// The task bar shows it even where no menu entry names the window (a build tree, a bare X).
void SetIcon(SDL_Window* window) {
    const std::string file = Resources::Find("Icons/frying-station", {".svg"});
    if (file.empty()) return;
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> in(SDL_RWFromFile(file.c_str(), "rb"),
                                                             SDL_RWclose);
    const SdlSurface icon(in ? IMG_LoadSizedSVG_RW(in.get(), 64, 64) : nullptr);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

std::vector<WindowRect> UsableDisplays() {
    std::vector<WindowRect> displays;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}
} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlWindowOptions& options, std::string& error,
                                               std::unique_ptr<SdlSession> session) {
    auto b = std::make_unique<SdlBackend>(Token{});
    if (!b->Open(options, error, std::move(session))) return nullptr;
    return b;
}

SdlBackend::~SdlBackend() {
    // The platform must not call into a window that is gone.
    Platform::SetClipboardWriter(nullptr);
    if (servesLinks_) Platform::SetUrlOpener(nullptr);
}

void SdlBackend::ServePlatform(bool outsideLinks) {
    Platform::SetClipboardWriter([](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            Log::Write(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
    });
    if (!outsideLinks) return;
    servesLinks_ = true;
    Platform::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Write("Cannot open " + url + ": " + SDL_GetError());
    });
}

bool SdlBackend::Open(const SdlWindowOptions& options, std::string& error,
                      std::unique_ptr<SdlSession> session) {
    session_ = session ? std::move(session) : std::make_unique<SdlSession>();
    if (!session_->ok()) {
        error = session_->error();
        return false;
    }
    // Wayland neither tells a window where it is nor lets it choose.
    positioned_ = std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0;
    const WindowRect r = options.remembered.Place(UsableDisplays(), StartSize());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(options.title.c_str(), r.x, r.y, r.w, r.h, flags));
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), WindowState::kMinWidth, WindowState::kMinHeight);
    SetIcon(window_.get());
    managed_ = DesktopHasWindowManager(window_.get());
    state_.width = r.w;
    state_.height = r.h;
    if (positioned_) state_.position = WindowRect{r.x, r.y, 0, 0};
    // SDL starts with text input on; the IME should only appear for a focused field.
    SDL_StopTextInput();

    audio_ = std::make_unique<SdlAudio>();
    fonts_ = std::make_unique<FontLibrary>();
    // The renderer comes with the first frame, made while its pictures are rasterised.
    HeapTrim::MapLargeBlocks();
    drawer_ = std::make_unique<SdlRenderer>(nullptr, *fonts_, options.rasterWorkers);
    UpdateSizes();
    if (options.fullscreen) SetFullscreen(true);
    ServePlatform(options.outsideLinks);
    return true;
}

bool SdlBackend::MakeRenderer() {
    // Hardware when there is one; SDL's own software renderer otherwise.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        drawError_ = SDL_GetError();
        Log::Write("Cannot draw in the window: " + drawError_);
        closed_ = true;
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    drawer_->SetRenderer(renderer_.get());
    UpdateSizes();
    return true;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

void SdlBackend::UpdateSizes() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_.get(), &pw, &ph);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (pw <= 0 || ph <= 0) return; // minimised: keep the last size
    const bool changed = pw != screen_.width || ph != screen_.height;
    screen_.width = pw;
    screen_.height = ph;
    const Vector2 scale{ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f,
                        wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f};
    events_.SetWindowScale(scale);
    events_.SetPixelSize({static_cast<float>(pw), static_cast<float>(ph)});
    float ddpi = 0;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    screen_.dpi =
        SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi : 96.0f;
    if (changed) {
        drawer_->Resized();
        forceDraw_ = true;
    }
}

// No size is taken from here: the picture follows the size events the change brings.
void SdlBackend::SetFullscreen(bool on) {
    if (on == state_.fullscreen) return;
    // First, so the size events of the change are not taken for the windowed size.
    state_.fullscreen = on;
    SDL_Window* w = window_.get();
    if (managed_) {
        if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Write(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // SDL would report the whole screen for a window nobody resized; the bare X server
    // does move and size a window at once, and the events then tell the truth.
    if (on) {
        SDL_Rect b{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &b) != 0) {
            Log::Write(std::string("Cannot switch fullscreen: ") + SDL_GetError());
            state_.fullscreen = false;
            return;
        }
        SDL_SetWindowBordered(w, SDL_FALSE);
        // Sized first: a move asked just before a resize can be lost there, and a window
        // at the screen's size hangs over its edge by where it stood.
        SDL_SetWindowSize(w, b.w, b.h);
        SDL_SetWindowPosition(w, b.x, b.y);
    } else {
        SDL_SetWindowBordered(w, SDL_TRUE);
        SDL_SetWindowSize(w, state_.width, state_.height);
        if (state_.position) SDL_SetWindowPosition(w, state_.position->x, state_.position->y);
    }
}

// Only a plain window's place is worth keeping: not the fullscreen, maximised or
// minimised one, which the window manager gives back by itself.
void SdlBackend::NoteWindowedPlace() {
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    if (managed_) state_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (state_.fullscreen ||
        (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    SDL_GetWindowSize(window_.get(), &state_.width, &state_.height);
    if (positioned_) {
        WindowRect at;
        SDL_GetWindowPosition(window_.get(), &at.x, &at.y);
        state_.position = at;
    }
}

void SdlBackend::Handle(const SDL_Event& e) {
    switch (events_.Translate(e)) {
    case SdlEventTranslator::Action::Quit:
        closed_ = true;
        break;
    case SdlEventTranslator::Action::ToggleFullscreen:
        SetFullscreen(!state_.fullscreen);
        break;
    case SdlEventTranslator::Action::Resized:
        UpdateSizes();
        NoteWindowedPlace();
        break;
    case SdlEventTranslator::Action::Moved:
        NoteWindowedPlace();
        break;
    case SdlEventTranslator::Action::Redraw:
        forceDraw_ = true;
        break;
    case SdlEventTranslator::Action::RenderReset:
        drawer_->DeviceReset();
        setUpScene_.reset(); // every texture is gone: set up again at the next frame
        forceDraw_ = true;
        break;
    case SdlEventTranslator::Action::None:
        break;
    }
}

void SdlBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e);
}

bool SdlBackend::WaitForEvents(int milliseconds) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, std::max(0, milliseconds))) return false;
    Handle(e);
    PumpEvents();
    return true;
}

void SdlBackend::CollectInput(InputFrame& frame) {
    PumpEvents();
    events_.TakeFrame(frame);
}

void SdlBackend::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    events_.SetTextInputOn(on);
}

namespace {
// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only where it stands can be asked; the bytes go out in order.
        const auto end =
            static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? end : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}
} // namespace

std::string SdlBackend::EncodeScreenshot() {
    SdlSurface shot(SDL_CreateRGBSurfaceWithFormat(0, screen_.width, screen_.height, 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                      shot->pixels, shot->pitch) != 0) {
        Log::Write(std::string("Cannot read the window for a screenshot: ") + SDL_GetError());
        return "";
    }
    std::string png;
    SDL_RWops* out = StringWriter(png);
    if (!out || IMG_SavePNG_RW(shot.get(), out, 1) != 0) {
        Log::Write(std::string("Cannot make the screenshot's PNG: ") + IMG_GetError());
        return "";
    }
    return png;
}

void SdlBackend::PrepareAhead(double budgetMs) {
    if (drawer_->PrepareAhead(budgetMs)) forceDraw_ = true;
    // The scene's pictures are made: what making them took is given back.
    if (!drawer_->hasWorkAhead()) HeapTrim::ReturnFree();
}

void SdlBackend::Render(World& world) {
    Vector2 pixels{static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    bool setUp = false;
    if (world.activeScene() != setUpScene_) {
        // A new scene: its first frame is drawn whole, and every picture and text in it,
        // shown or not yet, is made in the gaps after it.
        setUpScene_ = world.activeScene();
        setUp = true;
        forceDraw_ = true;
    }
    DrawList list = DrawList::Build(world, pixels);
    if (!renderer_) {
        // The first frame's pictures are rasterised on the workers while the renderer
        // (a GL driver to load, a context to make) is made here.
        drawer_->StartPictures(list);
        if (!MakeRenderer()) return;
        const Vector2 now{static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
        if (!(now == pixels)) list = DrawList::Build(world, pixels = now);
    }
    const std::uint64_t hash = list.Hash();
    // The pictures were dropped for the new size: set up again as for a new scene.
    if (drawer_->ResizeSettled()) setUp = forceDraw_ = true;
    drew_ = forceDraw_ || hash != lastHash_ || screenshotWanted_;
    if (!drew_) return;
    if (screenshotWanted_ || setUp) drawer_->DrawExactlyOnce();
    drawer_->Draw(list);
    if (setUp) drawer_->Foresee(DrawList::BuildEverything(world, pixels));
    if (screenshotWanted_) {
        // Read before presenting: after a swap the back buffer's contents are undefined.
        screenshotPng_ = EncodeScreenshot();
        screenshotWanted_ = false;
    }
    SDL_RenderPresent(renderer_.get());
    lastHash_ = hash;
    forceDraw_ = false;
    ++presented_;
}

} // namespace fs
