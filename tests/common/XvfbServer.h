// A private X server (Xvfb, no window manager) for one test: it picks a free display
// number itself and is stopped when the object goes. ok() is false when Xvfb is missing.
//
//   XvfbServer x(1280, 720);
//   if (!x.ok()) GTEST_SKIP() << "Xvfb is not installed";
//   ScopedEnv display("DISPLAY", x.display().c_str());
#pragma once

#include <string>
#include <sys/types.h>

namespace fs {

class XvfbServer {
public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string& display() const { return display_; } // ":7"

private:
    pid_t pid_ = -1;
    std::string display_;
};

} // namespace fs
