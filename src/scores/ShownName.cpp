/*
 * Rebuilds a name code point by code point for display: decode, replace what can't be shown, drop
 * surplus combining marks, encode again as UTF-8. The stored name is left untouched.
 */
#include "scores/ShownName.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace fs {

namespace {
// Enough for the letters of the languages we ship (Vietnamese stacks two).
constexpr int kMarksPerLetter = 2;
constexpr UChar32 kReplacement = 0xFFFD;

// Writes one code point as one to four UTF-8 bytes. U+00E9 takes the second branch: 0xC0 | 3 is
// 0xC3, and 0x80 | 0x29 is 0xA9.
void Append(std::string& out, UChar32 c) {
    const auto u = static_cast<std::uint32_t>(c);
    auto byte = [&](std::uint32_t b) {
        out.push_back(static_cast<char>(static_cast<unsigned char>(b)));
    };
    if (u < 0x80) {
        byte(u);
    } else if (u < 0x800) {
        byte(0xC0 | (u >> 6));
        byte(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        byte(0xE0 | (u >> 12));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    } else {
        byte(0xF0 | (u >> 18));
        byte(0x80 | ((u >> 12) & 0x3F));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    }
}

bool IsMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}
} // namespace

std::string ShownName(const std::string& name) {
    std::string shown;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    int marks = kMarksPerLetter; // none may sit on the start of the field
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // Moves i past what it read, which is why the loop has no increment and continue is enough
        // to drop a mark; c is negative for malformed input.
        U8_NEXT(bytes, i, length, c);
        // ICU's u_iscntrl also covers format characters such as the zero-width joiner. The
        // replacement is not a mark, so it starts a new count below.
        if (c < 0 || u_iscntrl(c)) c = kReplacement;
        if (IsMark(c)) {
            if (marks >= kMarksPerLetter) continue;
            ++marks;
        } else {
            marks = 0;
        }
        Append(shown, c);
    }
    return shown;
}

} // namespace fs
