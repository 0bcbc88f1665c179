// Text from outside (a replay, a file name, a name the player typed) made safe to echo in one
// line of a log or a terminal: valid UTF-8 passes, emoji and right-to-left letters included;
// control characters, bytes that are not UTF-8 and the marks that break a line or turn it
// around (U+2028, U+202E, ...) become \xNN for each byte, and a backslash becomes \\, so
// every escape reads back one way and a name can never fake another log line.
//
//   std::cerr << "bad line '" << Escaped(line) << "'\n";
#pragma once

#include <string>
#include <string_view>

namespace fs {

std::string Escaped(std::string_view text);

} // namespace fs
