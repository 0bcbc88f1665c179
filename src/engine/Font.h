// A font by family name; the window backend finds the file through fontconfig.
// An empty family means the default font for the text's script.
#pragma once

#include <string>

namespace fs {

struct Font {
    std::string family;
    bool operator==(const Font&) const = default;
};

} // namespace fs
