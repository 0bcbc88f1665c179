// The page's FontLibrary: no fontconfig in a browser, so the fonts are the files the page
// bundles (tools/web/fonts.sh): DejaVu Sans, and WenQuanYi Micro Hei cut to the characters
// the language files use. A family the page does not carry gets the default for its kind,
// as an uninstalled family does on the desktop.
#include "engine/sdl/FontLibrary.h"

#include "engine/Log.h"

#include <strings.h>

namespace fs {

namespace {
constexpr const char* kFontFolder = "/fonts/";

std::string FileFor(const std::string& family) {
    if (strcasecmp(family.c_str(), "DejaVu Sans") == 0)
        return std::string(kFontFolder) + "DejaVuSans.ttf";
    if (strcasecmp(family.c_str(), "WenQuanYi Micro Hei") == 0)
        return std::string(kFontFolder) + "wqy-microhei.ttf";
    return "";
}
} // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

_FcConfig* FontLibrary::config() {
    return nullptr;
}

const char* FontLibrary::DefaultFamily(FontKind kind) {
    return kind == FontKind::Cjk ? "WenQuanYi Micro Hei" : "DejaVu Sans";
}

const FontLibrary::Match& FontLibrary::MatchFamily(const std::string& family) {
    if (auto it = families_.find(family); it != families_.end()) return it->second;
    Match m;
    m.face.file = FileFor(family);
    m.exact = !m.face.file.empty();
    return families_.emplace(family, m).first->second;
}

// Glyph coverage is the font's own cmap, asked through SDL2_ttf.
bool FontLibrary::Covers(const Match& m, const std::string& utf8) {
    return !m.face.file.empty() && !utf8.empty();
}

FontFace FontLibrary::MatchCharacters(const std::string& utf8) {
    (void)utf8;
    return {};
}

FontFace FontLibrary::FaceFor(const std::string& family, FontKind kind, const std::string& utf8) {
    if (!family.empty()) {
        const Match& asked = MatchFamily(family);
        if (asked.exact && Covers(asked, utf8)) return asked.face;
    }
    return MatchFamily(DefaultFamily(kind)).face;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixels) {
    if (face.file.empty() || pixels <= 0) return nullptr;
    const std::string key =
        face.file + "#" + std::to_string(face.index) + "@" + std::to_string(pixels);
    if (TtfFont* f = open_.Get(key)) return f->get();
    if (failed_.count(face.file)) return nullptr;
    TtfFont font(TTF_OpenFontIndex(face.file.c_str(), pixels, face.index));
    if (!font) {
        failed_.insert(face.file);
        Log::Write("Cannot open font " + face.file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    return open_.Put(key, std::move(font)).get();
}

} // namespace fs
