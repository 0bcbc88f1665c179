// A large picture mostly off the screen (a kitchen tile of which a sliver shows below the
// counter) is rasterised for its part on the screen only: a full-screen raster for a strip
// of pixels is most of a scene's texture memory otherwise. The part is cut from the whole
// picture's pixel grid, rounded out to its size steps, so it draws the same pixels the
// whole raster would there. Upright pictures only; anything else, and a picture mostly on
// the screen, is drawn whole.
//
//   const PicturePart p = PartOnScreen(cmd, list.screen);
//   SDL_Texture* t = pictures.Get(p.name, p.width, p.height);
//   Quad(t, p.corners, cmd.color);
#pragma once

#include "engine/sdl/DrawList.h"
#include "engine/sdl/SvgTag.h"

#include <string>

namespace fs {

struct PicturePart {
    std::string name;          // what SvgCache rasterises: the resource, or its part
    int width = 0, height = 0; // the raster's size
    Vector2 corners[4];        // where it is drawn
    SvgPart part;              // of the whole picture (a whole raster standing in draws this)
    bool cut = false;
};

PicturePart PartOnScreen(const DrawCommand& cmd, Vector2 screen);

// The name a part of a picture is cached and rasterised under: left, top, right and bottom
// are pixels of the picture rasterised whole at width x height; the part is asked for at
// its own size in those pixels.
std::string PartName(const std::string& resource, int width, int height, int left, int top,
                     int right, int bottom);
// The picture a name is of: the resource of a part's picture, else the name itself.
std::string PictureOf(const std::string& name);
bool IsPartName(const std::string& name);
// A part's picture and where the part lies in it; false when the name is no sound part.
bool ReadPartName(const std::string& name, std::string& resource, SvgPart& part);

} // namespace fs
