// Font files found through fontconfig, and open SDL2_ttf fonts by file, each set to the
// pixel size asked for last (a pointer Open returns is for use before the next Open).
// A run of text gets the family it asks for when that family has its characters, else
// the default for its kind (DejaVu Sans; WenQuanYi Micro Hei for CJK), else whatever
// installed font fontconfig finds with them.
//
//   FontLibrary fonts;
//   FontFace face = fonts.FaceFor("", FontKind::Cjk, "炸鍋站");
//   TTF_Font* f = fonts.Open(face, 40);     // null when the file cannot be opened
#pragma once

#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/TextRuns.h"

#include <future>
#include <string>
#include <unordered_map>
#include <unordered_set>

// fontconfig's own type names, declared here so its header stays in the source file.
struct _FcConfig;  // NOLINT(bugprone-reserved-identifier)
struct _FcCharSet; // NOLINT(bugprone-reserved-identifier)

namespace fs {

struct FontFace {
    std::string file; // "" when no font is installed at all
    int index = 0;    // the face inside a collection (.ttc)
    bool operator==(const FontFace&) const = default;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FontFace FaceFor(const std::string& family, FontKind kind, const std::string& utf8);
    TTF_Font* Open(const FontFace& face, int pixels);

    static const char* DefaultFamily(FontKind kind);

private:
    struct Match {
        FontFace face;
        _FcCharSet* charset = nullptr; // owned
        bool exact = false;            // the family asked for is installed
    };
    const Match& MatchFamily(const std::string& family);
    FontFace MatchCharacters(const std::string& utf8);
    static bool Covers(const Match& m, const std::string& utf8);

    _FcConfig* config(); // waits for the configuration the constructor began to read

    std::future<_FcConfig*> loading_;
    _FcConfig* config_ = nullptr;
    std::unordered_map<std::string, Match> families_;
    std::unordered_map<std::string, FontFace> fallbacks_;
    struct Sized {
        TtfFont font;
        int pixels = 0; // the size it is set to now
    };
    LruCache<std::string, Sized> open_{24};
    std::unordered_set<std::string> failed_;
};

} // namespace fs
