// SDL itself, started once for the window: the hints that must come before SDL_Init
// (a touch is not also a mouse and a mouse not also a touch, smooth scaling, long IME
// compositions), the video and event subsystems, SDL2_ttf and SDL2_image's PNG writer.
// Quits them all when it goes; everything made with SDL must be gone before.
//
//   SdlSession sdl;
//   if (!sdl.ok()) std::cerr << sdl.error();
#pragma once

#include <string>

namespace fs {

class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    bool video_ = false;
    bool ttf_ = false;
    bool image_ = false;
    std::string error_;
};

} // namespace fs
