// Puts the device language back as it was once a test is done with it: the language is the
// process's own, and the per-test reset of class state does not touch it.
//
//   class Mirrored : public ::testing::Test { testing::KeepDeviceLanguage language_; };
#pragma once

#include "engine/Platform.h"

namespace fs::testing {

class KeepDeviceLanguage {
public:
    KeepDeviceLanguage() = default;
    ~KeepDeviceLanguage() { Platform::SetDeviceLanguage(saved_); }
    KeepDeviceLanguage(const KeepDeviceLanguage&) = delete;
    KeepDeviceLanguage& operator=(const KeepDeviceLanguage&) = delete;

private:
    DeviceLanguage saved_ = Platform::deviceLanguage();
};

} // namespace fs::testing
