// Text from outside (what a player typed) made safe for one log line: control characters
// become visible escapes, so a name can never break a line, fake another one, or turn the
// rest of a terminal line around.
//
//   Log::Write("Name changed: " + EscapeControls(name));   // "a\nb" -> "a\\nb"
//
// Escaped: C0 and C1 controls and DEL (\n, \r, \t, else \xNN or \u{NN}), the line and
// paragraph separators and the bidirectional formatting marks (\u{202E}), bytes that are
// not UTF-8 (\xNN), and the backslash itself (\\), so every escape reads back one way.
// Everything else, emoji and right-to-left letters included, is kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace fs {

std::string EscapeControls(std::string_view text);

} // namespace fs
