/*
 * Turns UTF-8 text into runs for shaping and finds where it may wrap. Both public functions first
 * convert to UTF-16, which ICU works on, and keep a map from each UTF-16 index to its byte, so
 * results are cut from the caller's own bytes. For runs, ICU's bidi pass gives the stretches of
 * one direction in visual order, and each is then split by script. Nothing is kept between calls.
 */
#include "engine/sdl/TextRuns.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace fs {

namespace {

struct Utf16Text {
    std::u16string text;
    // A surrogate pair stores its starting byte twice: an "a" followed by a four-byte emoji gives
    // 0, 1, 1, 5.
    std::vector<std::size_t> byteOf; // UTF-16 index -> UTF-8 byte offset, plus the end
};

Utf16Text ToUtf16(const std::string& utf8) {
    Utf16Text out;
    // One code point at a time keeps the byte map exact; malformed bytes become U+FFFD.
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        const auto start = static_cast<std::size_t>(i);
        UChar32 cp = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, cp);
        UChar units[2];
        int n = 0;
        U16_APPEND_UNSAFE(units, n, cp); // cp is valid: U8_NEXT_OR_FFFD never gives less
        for (int k = 0; k < n; ++k) {
            out.text.push_back(static_cast<char16_t>(units[k]));
            out.byteOf.push_back(start);
        }
    }
    // Ends are exclusive, so callers look up the index one past the last unit; this entry answers
    // it.
    out.byteOf.push_back(utf8.size());
    return out;
}

bool IsCjk(UScriptCode s) {
    return s == USCRIPT_HAN || s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA ||
           s == USCRIPT_HANGUL || s == USCRIPT_BOPOMOFO;
}

struct Piece {
    int start, end; // UTF-16 indices
    UScriptCode script;
};

// Script runs inside one bidi run, in logical order. Common and inherited characters
// (spaces, punctuation, marks) go with the run they sit in.
std::vector<Piece> ScriptPieces(const std::u16string& t, int start, int end) {
    std::vector<Piece> pieces;
    UScriptCode current = USCRIPT_COMMON;
    int pieceStart = start;
    for (int i = start; i < end;) {
        UChar32 cp;
        const int at = i;
// ICU's macro mixes its signed and unsigned code units; the conversion is its own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-conversion"
        U16_NEXT(t.data(), i, end, cp);
#pragma GCC diagnostic pop
        UErrorCode err = U_ZERO_ERROR;
        UScriptCode s = uscript_getScript(cp, &err);
        if (U_FAILURE(err) || s == USCRIPT_COMMON || s == USCRIPT_INHERITED) continue;
        if (current == USCRIPT_COMMON) {
            current = s; // leading neutrals join the first real script
            continue;
        }
        // CJK scripts stay together under the tag of the first one met: 食べる is one piece tagged as
        // Han, though べ and る are Hiragana.
        const bool same = s == current || (IsCjk(s) && IsCjk(current));
        if (!same) {
            // The cut is at the index saved before U16_NEXT moved on, so the new script's first
            // character opens the next piece. In "A, 車" the comma and space stay with the Latin
            // piece.
            pieces.push_back({pieceStart, at, current});
            pieceStart = at;
            current = s;
        }
    }
    // A stretch with no real script, such as "12", comes out here as one piece still marked
    // common, and so gets "Zyyy" and the default font.
    if (pieceStart < end) pieces.push_back({pieceStart, end, current});
    return pieces;
}

std::string ScriptTag(UScriptCode s) {
    if (s == USCRIPT_COMMON || s == USCRIPT_INVALID_CODE) return "Zyyy";
    const char* name = uscript_getShortName(s);
    return name ? name : "Zyyy";
}

struct BidiCloser {
    void operator()(UBiDi* b) const { ubidi_close(b); }
};

} // namespace

std::vector<TextRun> TextRuns::Visual(const std::string& line) {
    std::vector<TextRun> runs;
    if (line.empty()) return runs;
    const Utf16Text u = ToUtf16(line);
    const auto* text = reinterpret_cast<const UChar*>(u.text.data());
    const int length = static_cast<int>(u.text.size());
    auto slice = [&](int a, int b) {
        const std::size_t from = u.byteOf[static_cast<std::size_t>(a)];
        return line.substr(from, u.byteOf[static_cast<std::size_t>(b)] - from);
    };

    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(length, 0, &err));
    // The base direction comes from the first strongly directional character, or left to right if
    // there is none. ICU keeps a pointer to the text, so u must outlive bidi.
    if (U_SUCCESS(err)) ubidi_setPara(bidi.get(), text, length, UBIDI_DEFAULT_LTR, nullptr, &err);
    const int count = U_SUCCESS(err) ? ubidi_countRuns(bidi.get(), &err) : 0;
    // Without a bidi result the line is still split by script, in logical order and all marked
    // left to right.
    if (U_FAILURE(err) || count <= 0) {
        for (const Piece& p : ScriptPieces(u.text, 0, length))
            runs.push_back({slice(p.start, p.end), ScriptTag(p.script), false,
                            IsCjk(p.script) ? FontKind::Cjk : FontKind::Default});
        return runs;
    }
    for (int i = 0; i < count; ++i) {
        int start = 0, len = 0;
        const bool rtl = ubidi_getVisualRun(bidi.get(), i, &start, &len) == UBIDI_RTL;
        std::vector<Piece> pieces = ScriptPieces(u.text, start, start + len);
        // A right-to-left run's pieces read from the right.
        if (rtl) std::reverse(pieces.begin(), pieces.end());
        // Only the order of the pieces was reversed; the characters inside each slice stay in
        // logical order, and rtl tells the shaper which way they read.
        for (const Piece& p : pieces)
            runs.push_back({slice(p.start, p.end), ScriptTag(p.script), rtl,
                            IsCjk(p.script) ? FontKind::Cjk : FontKind::Default});
    }
    return runs;
}

std::vector<std::size_t> TextRuns::BreakOpportunities(const std::string& text) {
    std::vector<std::size_t> out;
    const Utf16Text u = ToUtf16(text);
    UErrorCode err = U_ZERO_ERROR;
    UBreakIterator* it = ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(u.text.data()),
                                   static_cast<int32_t>(u.text.size()), &err);
    if (U_SUCCESS(err) && it) {
        // The loop starts with the boundary after the first, so offset 0 is not reported as a
        // break in non-empty text.
        ubrk_first(it);
        for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it))
            out.push_back(u.byteOf[static_cast<std::size_t>(b)]);
    }
    if (it) ubrk_close(it);
    // Covers empty text and a failed iterator, where the end is the sole entry. When ICU has
    // already reported the end, it is not added twice.
    if (out.empty() || out.back() != text.size()) out.push_back(text.size());
    return out;
}

} // namespace fs
