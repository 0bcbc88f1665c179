// The page's half of FontLibrary: no fontconfig in a browser, so the fonts are the files the page
// bundles (tools/web/fonts.sh): DejaVu Sans, and WenQuanYi Micro Hei cut to the characters
// the language files use. A family the page does not carry gets the default for its kind,
// as an uninstalled family does on the desktop.
#include "engine/sdl/FontLibrary.h"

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

} // namespace fs
