// Text from outside (a replay, a file name) made safe to echo in one line on a terminal:
// valid UTF-8 passes, control characters and bytes that are not UTF-8 become \xNN.
//
//   std::cerr << "bad line '" << Escaped(line) << "'\n";
#pragma once

#include <string>
#include <string_view>

namespace fs {

std::string Escaped(std::string_view text);

} // namespace fs
