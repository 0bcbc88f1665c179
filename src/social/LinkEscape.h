// Escaping for the links the social kit hands to the platform: mail subjects and bodies.
//
//   EscapeForLink("Kitchen (Android) - Negative rate")
//       == "Kitchen%20%28Android%29%20-%20Negative%20rate"
//
// First as a form-encoded link escapes (UTF-8 bytes; letters, digits and "-._~" stay,
// every other byte becomes "%" and two capital hex digits, a blank becomes "+"), then every
// "+" becomes "%20": mail programs show a "+" in a subject as a plus, not as a blank.
// A "+" of the text itself was escaped to "%2B" by then, so only blanks turn into "%20".
#pragma once

#include <string>
#include <string_view>

namespace fs {

std::string FormEscape(std::string_view text);
std::string EscapeForLink(std::string_view text);

} // namespace fs
