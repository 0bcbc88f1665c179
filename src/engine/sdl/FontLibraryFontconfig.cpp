// The desktop's half of FontLibrary: families and glyph coverage asked of fontconfig.
#include "engine/sdl/FontLibrary.h"

#include "engine/Log.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace fs {

namespace {
// Code points of a UTF-8 string; malformed bytes are skipped.
template <class Fn> void ForEachCodePoint(const std::string& s, Fn fn) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length. A continuation byte (10xxxxxx) found
        // here matches none of them and gives 0.
        const int n = c < 0x80         ? 1
                      : (c >> 5) == 6  ? 2
                      : (c >> 4) == 14 ? 3
                      : (c >> 3) == 30 ? 4
                                       : 0;
        // A sequence cut off by the end of the string is dropped too, one byte at a time, so the
        // loop always moves on and never reads past the end.
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For E7 82 B8, n is 3 and the mask 0x0F: 7, then
        // 2 and 0x38 from the bytes after it, make U+70B8.
        FcChar32 cp = static_cast<FcChar32>(n == 1 ? c : c & (0xFF >> (n + 1)));
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) |
                 (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        fn(cp);
        i += static_cast<std::size_t>(n);
    }
}

// Covers skips these, so a font is not turned down for lacking a space or a direction mark, which
// show no glyph.
bool IsBlank(FcChar32 cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x200F || cp == 0x200E;
}

FontFace FaceOf(FcPattern* p) {
    FontFace f;
    // The string belongs to the pattern; f.file takes a copy, so the face outlives
    // FcPatternDestroy.
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) == FcResultMatch && file)
        f.file = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(p, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
    return f;
}
} // namespace

// Reading the font configuration and caches takes a few milliseconds the start-up spends
// making the window and renderer meanwhile; the first text waits for it.
FontLibrary::FontLibrary() : loading_(std::async(std::launch::async, FcInitLoadConfigAndFonts)) {
}

_FcConfig* FontLibrary::config() {
    // The future is valid only until get(), so the wait and the message happen once. After a
    // failed load later calls return null at once.
    if (loading_.valid()) {
        config_ = loading_.get();
        if (!config_) Log::Write("Cannot load the font configuration; text will not be drawn");
    }
    return config_;
}

FontLibrary::~FontLibrary() {
    for (auto& [name, m] : families_)
        if (m.charset) FcCharSetDestroy(m.charset);
    // If no text was ever asked for, the load is still pending; its result is collected here so
    // that it can be destroyed.
    if (loading_.valid()) config_ = loading_.get();
    if (config_) FcConfigDestroy(config_);
}

// The reference returned stays good while more families are added, since unordered_map does not
// move its elements. Failed matches are kept as well.
const FontLibrary::Match& FontLibrary::MatchFamily(const std::string& family) {
    if (auto it = families_.find(family); it != families_.end()) return it->second;
    Match m;
    if (_FcConfig* fc = config()) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(fc, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        if (FcPattern* found = FcFontMatch(fc, pat, &result)) {
            m.face = FaceOf(found);
            FcChar8* name = nullptr;
            // fontconfig answers with the nearest font even when the family is not installed, so
            // the names are compared, ignoring case. A font may carry several.
            for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i)
                if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
                    m.exact = true;
            FcCharSet* cs = nullptr;
            if (FcPatternGetCharSet(found, FC_CHARSET, 0, &cs) == FcResultMatch)
                m.charset = FcCharSetCopy(cs);
            FcPatternDestroy(found);
        }
        FcPatternDestroy(pat);
    }
    return families_.emplace(family, m).first->second;
}

bool FontLibrary::Covers(const Match& m, const std::string& utf8) {
    if (m.face.file.empty()) return false;
    // A font that reports no character set is taken to have every character.
    if (!m.charset) return true;
    bool all = true;
    ForEachCodePoint(utf8, [&](FcChar32 cp) {
        if (!IsBlank(cp) && !FcCharSetHasChar(m.charset, cp)) all = false;
    });
    return all;
}

FontFace FontLibrary::MatchCharacters(const std::string& utf8) {
    if (auto it = fallbacks_.find(utf8); it != fallbacks_.end()) return it->second;
    FontFace face;
    if (_FcConfig* fc = config()) {
        FcCharSet* cs = FcCharSetCreate();
        ForEachCodePoint(utf8, [&](FcChar32 cp) { FcCharSetAddChar(cs, cp); });
        FcPattern* pat = FcPatternCreate();
        FcPatternAddCharSet(pat, FC_CHARSET, cs);
        FcConfigSubstitute(fc, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        if (FcPattern* found = FcFontMatch(fc, pat, &result)) {
            face = FaceOf(found);
            FcPatternDestroy(found);
        }
        FcPatternDestroy(pat);
        // The pattern holds its own reference to the set, so this one has to be released here.
        FcCharSetDestroy(cs);
    }
    // Keeps the cache from growing with each new text. Dropping all of it is possible because
    // faces are returned by value, unlike the matches of MatchFamily.
    if (fallbacks_.size() > 256) fallbacks_.clear();
    fallbacks_.emplace(utf8, face);
    return face;
}

} // namespace fs
