// Bytes as hex digits: a field of a line-based file that may hold any byte (a replay's
// typed text, a store trace's keys and values), and the two digits of an escape (\xNN in a
// log line, %NN in a link or a file URI).
//
//   AppendHexByte(out, '\n');                     // out += "0a"
//   AppendHexByte(out, '?', HexCase::Upper);      // out += "3F"
//   HexField("ok") == "6f6b", HexField("") == "-" // "-" keeps an empty text a field
//   UnhexField("6f6b") == "ok", UnhexField("6F") == std::nullopt
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fs {

enum class HexCase { Lower, Upper };

void AppendHexByte(std::string& out, char byte, HexCase letters = HexCase::Lower);
// Two lower-case digits a byte, or "-" for no bytes, so the field is never blank.
std::string HexField(std::string_view bytes);
// The bytes of a HexField; none unless it is "-" or pairs of lower-case digits.
std::optional<std::string> UnhexField(std::string_view field);

} // namespace fs
