// Pictures laid on one picture inside its bounds, in the same tint (a card's wooden frame,
// its paper and the line inside it) are rasterised as one picture: a panel's card is then
// one texture, not three of nearly its size. The pictures are laid in turn on one raster
// with "over", so the stack drawn blended shows what the pictures drawn in turn show.
// Only upright pictures at full opacity stack (under a fade, each layer would show the
// ones below it); only a first picture larger than a button is worth a raster of its own.
//
//   const PictureStack s = StackAt(list, i, end);
//   if (s.count > 1) Draw(pictures.Get(s.name, s.width, s.height), list.commands[i]);
//   i += s.count;
#pragma once

#include "engine/sdl/DrawList.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fs {

struct PictureStack {
    std::string name;          // SvgCache's name for the stack
    int width = 0, height = 0; // its raster: the first picture's
    std::size_t count = 1;     // the commands it draws, from the first; 1: no stack
};

PictureStack StackAt(const DrawList& list, std::size_t first, std::size_t end);

// A picture of a stack, at x, y and width x height in the stack's pixels.
struct StackLayer {
    std::string resource;
    int x = 0, y = 0, width = 0, height = 0;
};
// The name a stack is cached and rasterised under (the first picture under the rest), asked
// for at the first one's size; and that read back (false when the name is no sound stack).
std::string StackName(const std::vector<StackLayer>& layers);
bool IsStackName(const std::string& name);
bool ReadStackName(const std::string& name, std::vector<StackLayer>& layers);

} // namespace fs
