// A fresh folder under the system's temp folder, removed with everything in it when the
// object goes. Tests that need real files (the store, logs) work in one of these.
#pragma once

#include <string>

namespace fs {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // "<folder>/<name>"
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace fs
