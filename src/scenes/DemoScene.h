// The window backend's show piece, until the game's own scenes are all there: a few
// hand-drawn SVG sprites (some spinning, one a child of another), a world-space label,
// a line of text in three scripts and a button that answers the pointer.
// BuildBenchScene is the same drawing at benchmark scale: many spinning 96-pixel
// sprites (at 720 pixels high) and two text lines, as bench/bare_sdl_loop.cpp draws.
#pragma once

namespace fs {

class World;

void BuildDemoScene(World& world);
void BuildBenchScene(World& world, int sprites);

} // namespace fs
