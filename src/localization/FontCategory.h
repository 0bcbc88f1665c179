// A font and the languages that need it (CJK scripts, say), as the scene lists them in
// the language manager's special fonts.
#pragma once

#include "engine/DeviceLanguage.h"
#include "engine/Font.h"

#include <vector>

namespace fs {

struct FontCategory {
    Font font;
    std::vector<DeviceLanguage> languages;
};

} // namespace fs
