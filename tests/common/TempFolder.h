// A fresh folder under the system's temp folder, removed with everything in it when the
// object goes. Tests, benchmarks, the crash driver and the store fuzzer that need real
// files work in one of these.
//
//   TempFolder work("fs-crash");          // /tmp/fs-crash-XXXXXX
//   SqliteStore::Open(work / "store.db");
//   if (failed) work.Keep();               // left on disk for a look
#pragma once

#include <string>

namespace fs {

class TempFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    explicit TempFolder(const std::string& stem = "fs-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // "<folder>/<name>"
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // The folder stays when the object goes.
    void Keep() { keep_ = true; }

private:
    std::string path_;
    bool keep_ = false;
};

} // namespace fs
