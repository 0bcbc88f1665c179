#include "engine/EscapedText.h"

#include "engine/HexText.h"

namespace fs {

namespace {
// The length of the well-formed UTF-8 sequence that starts at text[at], or 0.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        if (lead == 0xc2) low = 0xa0; // U+0080..U+009F are control characters too
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;  // no overlong forms
        if (lead == 0xed) high = 0x9f; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
    return length;
}
// Marks that turn the rest of a terminal line around or break it without a control byte.
bool IsLayoutMark(std::string_view seq) {
    static constexpr std::string_view kMarks[] = {
        "\xd8\x9c",                     // U+061C
        "\xe2\x80\x8e", "\xe2\x80\x8f", // U+200E, U+200F
        "\xe2\x80\xa8", "\xe2\x80\xa9", // U+2028, U+2029
        "\xe2\x80\xaa", "\xe2\x80\xab", "\xe2\x80\xac", "\xe2\x80\xad",
        "\xe2\x80\xae",                                                  // U+202A..U+202E
        "\xe2\x81\xa6", "\xe2\x81\xa7", "\xe2\x81\xa8", "\xe2\x81\xa9"}; // U+2066..U+2069
    for (std::string_view m : kMarks)
        if (seq == m) return true;
    return false;
}
} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto hex = [&](char byte) {
        out += "\\x";
        AppendHexByte(out, byte);
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c >= 0x80 ? SequenceAt(text, i) : 0;
        if (c == '\\') {
            out += "\\\\"; // so that every escape reads back one way
            ++i;
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (n > 0 && !IsLayoutMark(text.substr(i, n))) {
            out.append(text.substr(i, n));
            i += n;
        } else if (n > 0) {
            for (std::size_t k = 0; k < n; ++k)
                hex(text[i + k]);
            i += n;
        } else {
            hex(text[i]);
            ++i;
        }
    }
    return out;
}

} // namespace fs
