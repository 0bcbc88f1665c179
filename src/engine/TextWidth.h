// A cautious guess at how wide a line of text draws, for laying out before any font is
// open: a headless run has none, and the window measures only as it draws. Wide scripts
// (Chinese, Japanese, Korean) count a full character height a glyph, the rest a little
// over half, which DejaVu Sans keeps to for ordinary words.
//
//   const float w = EstimatedTextWidth("Cheese", 0.42f);       // world units, like the size
//   t.characterSize = FitTextSize(t.text, 0.4f, 3.6f);          // at most 0.4, at most 3.6 wide
#pragma once

#include <string_view>

namespace fs {

float EstimatedTextWidth(std::string_view utf8, float characterSize);
// The wanted size, made smaller where the line would be wider than maxWidth.
float FitTextSize(std::string_view utf8, float wanted, float maxWidth);

} // namespace fs
