// Splits a line of text into the runs a shaper needs: one direction, one script and one
// font kind each, in visual order from left to right (ICU's bidi algorithm orders them;
// an Arabic run is shaped right to left inside its place). Also gives the places where
// a line may wrap (ICU's line breaking: spaces, and between CJK characters).
//
//   for (const TextRun& r : TextRuns::Visual("Station — 車站 — محطة"))
//       Shape(r.utf8, r.script /* "Latn", "Hani", "Arab" */, r.rtl, r.kind);
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fs {

// The default font for a run: DejaVu covers Latin, Greek, Cyrillic and Arabic; the CJK
// scripts need their own.
enum class FontKind { Default, Cjk };

struct TextRun {
    std::string utf8;
    std::string script; // ISO 15924 code, as HarfBuzz wants it
    bool rtl = false;
    FontKind kind = FontKind::Default;
    bool operator==(const TextRun&) const = default;
};

class TextRuns {
public:
    static std::vector<TextRun> Visual(const std::string& line);
    // Byte offsets where a line may be broken, ascending; the text's end is the last.
    static std::vector<std::size_t> BreakOpportunities(const std::string& text);
};

} // namespace fs
