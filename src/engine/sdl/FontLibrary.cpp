// The half of FontLibrary both builds share: which face a text is drawn in, and the open
// fonts kept per face and size. How a family is found is the platform's half
// (FontLibraryFontconfig.cpp on the desktop, web/FontLibraryBundled.cpp in the page).
#include "engine/sdl/FontLibrary.h"

#include "engine/Log.h"

namespace fs {

const char* FontLibrary::DefaultFamily(FontKind kind) {
    return kind == FontKind::Cjk ? "WenQuanYi Micro Hei" : "DejaVu Sans";
}

FontFace FontLibrary::FaceFor(const std::string& family, FontKind kind, const std::string& utf8) {
    if (!family.empty()) {
        const Match& asked = MatchFamily(family);
        if (asked.exact && Covers(asked, utf8)) return asked.face;
    }
    const Match& def = MatchFamily(DefaultFamily(kind));
    if (Covers(def, utf8)) return def.face;
    FontFace any = MatchCharacters(utf8);
    // With no fallback file the default face is used, even though it lacks some of the characters.
    return any.file.empty() ? def.face : any;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixels) {
    if (face.file.empty() || pixels <= 0) return nullptr;
    // One open font per face, set to each size as it is asked for: a face open at every
    // size a screen uses is its tables, glyph cache and shaper once per size.
    const std::string key = face.file + "#" + std::to_string(face.index);
    if (Sized* f = open_.Get(key)) {
        if (f->pixels != pixels && TTF_SetFontSize(f->font.get(), pixels) == 0) f->pixels = pixels;
        return f->pixels == pixels ? f->font.get() : nullptr;
    }
    if (failed_.count(face.file)) return nullptr;
    TtfFont font(TTF_OpenFontIndex(face.file.c_str(), pixels, face.index));
    if (!font) {
        failed_.insert(face.file);
        Log::Write("Cannot open font " + face.file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    return open_.Put(key, Sized{std::move(font), pixels}).font.get();
}

} // namespace fs
