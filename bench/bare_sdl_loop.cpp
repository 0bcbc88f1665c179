// The yardstick for the window backend: a bare SDL2 loop with none of the engine, drawing
// what `frying-station --bench-sprites 200` draws (N rotating 96-pixel SVG sprites and
// two text lines), paced at 60 frames a second like the game's window loop, and writing
// the same --stats JSON.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" bare_sdl_loop --fullscreen --frames 600 --stats s.json
#include "app/FrameStats.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Args {
    int frames = 600;
    int sprites = 200;
    bool fullscreen = false;
    std::string stats;
};

// An option with a value counts only when another argument follows, so a trailing --frames leaves
// 600. Unknown words are skipped, and atoi turns text that is no number into 0.
Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        const bool more = i + 1 < argc;
        if (s == "--frames" && more)
            a.frames = std::atoi(argv[++i]);
        else if (s == "--sprites" && more)
            a.sprites = std::atoi(argv[++i]);
        else if (s == "--stats" && more)
            a.stats = argv[++i];
        else if (s == "--fullscreen")
            a.fullscreen = true;
    }
    return a;
}

// Lets fontconfig pick the closest installed font, so the file may belong to another family than
// the one asked for; empty when nothing matches.
std::string FontFile(const char* family) {
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* found = FcFontMatch(config, pat, &result)) {
        FcChar8* f = nullptr;
        // The string belongs to the matched pattern, so it is copied before that is destroyed.
        if (FcPatternGetString(found, FC_FILE, 0, &f) == FcResultMatch)
            file = reinterpret_cast<char*>(f);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(config);
    return file;
}

// Rasterises the picture at the size it is drawn at, so the renderer need not scale it. Null on
// failure; the caller owns the texture.
SDL_Texture* Svg(SDL_Renderer* r, const std::string& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    // The SVG loader leaves the stream open, so it is closed here whether or not the load worked.
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

// Renders a line once into a texture that the frames then copy. When rendering fails, w and h keep
// the caller's values.
SDL_Texture* Text(SDL_Renderer* r, TTF_Font* font, const char* text, SDL_Color c, int& w, int& h) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, c);
    if (!s) return nullptr;
    w = s->w;
    h = s->h;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    const Args args = Parse(argc, argv);
    // SDL reads this hint when a texture is created, so it must be set before the pictures load; 1
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (args.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    SDL_Renderer* r =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    // Falls back to software when no accelerated renderer with vsync can be made. A missing window
    // also leaves r null, so one test below covers both.
    if (window && !r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
        return 1;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(r, &width, &height);
    // The output can differ from the 1280x720 asked for. At 1080 high, scale is 1.5 and size is
    // 144; adding 0.5 rounds to the nearest pixel.
    const float scale = static_cast<float>(height) / 720.0f; // 96 pixels at 720 high
    const int size = static_cast<int>(96 * scale + 0.5f);

    const std::string assets = FS_SOURCE_ASSETS;
    const char* names[] = {"tomato", "egg", "plate"};
    std::vector<SDL_Texture*> pictures;
    for (const char* n : names)
        pictures.push_back(Svg(r, assets + "/Sprites/Demo/" + n + ".svg", size));
    TTF_Font* font = TTF_OpenFont(FontFile("DejaVu Sans").c_str(), static_cast<int>(32 * scale));
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    SDL_Texture* line1 =
        font ? Text(r, font, "Frying Station bench: spinning sprites", {255, 255, 255, 255}, w1, h1)
             : nullptr;
    SDL_Texture* line2 =
        font ? Text(r, font, "The quick brown fox jumps over the lazy dog 0123456789",
                    {255, 255, 153, 255}, w2, h2)
             : nullptr;

    fs::FrameStats stats;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = freq / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    std::vector<float> angle(static_cast<std::size_t>(args.sprites), 0.0f);
    bool quit = false;
    for (int frame = 0; frame < args.frames && !quit; ++frame) {
        // Timing runs from before the events to after the present, so the pacing delay below is
        // not counted.
        const double cpuStart = fs::FrameStats::ProcessCpuMs();
        const double wallStart = fs::FrameStats::WallMs();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(r, 41, 33, 31, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < args.sprites; ++i) {
            float& a = angle[static_cast<std::size_t>(i)];
            // From 30 to 120 degrees a second by i % 7, so 0.5 to 2 degrees a frame. The step
            // ignores elapsed time, so a given frame shows the same angles in every run.
            a += (30.0f + static_cast<float>(i % 7) * 15.0f) / 60.0f;
            // A grid of 20 columns and 10 rows: sprite 25 sits in column 5, row 1, at (352, 108)
            // when scale is 1. Sprite 200 lands on sprite 0 again.
            const float cx = (32.0f + static_cast<float>(i % 20) * 64.0f) * scale;
            const float cy = (36.0f + static_cast<float>((i / 20) % 10) * 72.0f) * scale;
            const float side = static_cast<float>(size);
            const SDL_FRect dst{cx - side / 2.0f, cy - side / 2.0f, side, side};
            SDL_RenderCopyExF(r, pictures[static_cast<std::size_t>(i % 3)], nullptr, &dst, -a,
                              nullptr, SDL_FLIP_NONE);
        }
        const SDL_Rect d1{(width - w1) / 2, static_cast<int>(40 * scale) - h1 / 2, w1, h1};
        const SDL_Rect d2{(width - w2) / 2, static_cast<int>(680 * scale) - h2 / 2, w2, h2};
        SDL_RenderCopy(r, line1, nullptr, &d1);
        SDL_RenderCopy(r, line2, nullptr, &d2);
        SDL_RenderPresent(r);
        stats.FrameDrawn(fs::FrameStats::ProcessCpuMs() - cpuStart,
                         fs::FrameStats::WallMs() - wallStart);
        // The deadline moves on from the last deadline, not from now, so a small oversleep is made
        // up in the next frame. A late frame resets it instead, which prevents a burst of catch-up
        // frames.
        next += frameTicks;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next)
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        else
            next = now;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    // The renderer name brings its own quotes while the numbers have none. It is read before the
    // renderer is destroyed.
    if (!args.stats.empty())
        stats.WriteJson(args.stats, {{"width", std::to_string(width)},
                                     {"height", std::to_string(height)},
                                     {"renderer", std::string("\"") + info.name + "\""}});
    for (SDL_Texture* t : pictures)
        SDL_DestroyTexture(t);
    SDL_DestroyTexture(line1);
    SDL_DestroyTexture(line2);
    // Fonts must be closed before TTF_Quit.
    if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
