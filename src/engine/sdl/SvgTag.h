// What an SVG's outermost <svg> tag says, read before any rasterising.
//
// SvgAspect: width over height as the rasteriser sees it (the width and height attributes,
// else the view box), so a picture drawn at another aspect is rasterised once at the right
// size, not twice; 0 when the tag cannot tell.
//
// StretchedSvg: the SVG's text with that tag told to fill width x height pixels whatever
// its own aspect (preserveAspectRatio="none"), so a picture drawn stretched (a card over a
// wide panel) is rasterised at the drawn size, not at a larger one covering its own aspect
// that the draw then squeezes: the same picture, a third fewer pixels for a wide card.
// Empty when the tag gives neither a view box nor a plain width and height to stretch.
// Given a part (fractions of the picture from its top left), the view box is cut to that
// part, so width x height pixels hold only it, on the same pixel grid as the whole picture
// stretched to width / (right - left) x height / (bottom - top).
//
//   float a = SvgAspect(R"(<svg width="300" height="250">...)");    // 1.2
//   std::string s = StretchedSvg(R"(<svg width="300" height="250">...)", 600, 250);
//   // <svg width="600" height="250" viewBox="0 0 300 250" preserveAspectRatio="none">...
#pragma once

#include <string>

namespace fs {

// A part of a picture: fractions of its width and height from the top left.
struct SvgPart {
    float left = 0, top = 0, right = 1, bottom = 1;
    bool whole() const { return left <= 0 && top <= 0 && right >= 1 && bottom >= 1; }
};

float SvgAspect(const std::string& svg);
std::string StretchedSvg(const std::string& svg, int width, int height, const SvgPart& part = {});

} // namespace fs
