/*
 * Estimates a line's width without a font by decoding UTF-8 and giving each code point one of two
 * widths in ems. FitTextSize relies on that estimate growing in proportion to the size, so one
 * division finds the size that fits.
 */
#include "engine/TextWidth.h"

#include <algorithm>
#include <cstdint>

namespace fs {

namespace {
constexpr float kNarrow = 0.57f;
constexpr float kWide = 1.0f;

bool Wide(std::uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}
} // namespace

float EstimatedTextWidth(std::string_view utf8, float characterSize) {
    float ems = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t len = 1;
        std::uint32_t c = lead;
        if (lead >= 0xF0) {
            len = 4;
            c = lead & 0x07u;
        } else if (lead >= 0xE0) {
            len = 3;
            c = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            len = 2;
            c = lead & 0x1Fu;
        }
        // The second bound keeps a sequence cut off at the end of the string from reading past it.
        for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        ems += Wide(c) ? kWide : kNarrow;
        i += len;
    }
    return ems * characterSize;
}

float FitTextSize(std::string_view utf8, float wanted, float maxWidth) {
    const float w = EstimatedTextWidth(utf8, wanted);
    // Twenty narrow letters at 0.4 measure 4.56, so a limit of 3.6 gives 0.4 * 3.6 / 4.56, about
    // 0.316.
    if (w <= maxWidth || w <= 0) return wanted;
    return std::max(wanted * maxWidth / w, 0.0f);
}

} // namespace fs
