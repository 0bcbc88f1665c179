// Reads the text of a language file into key -> value pairs.
//
//   LanguageFields fields;
//   ParseLanguageFile("# German\nfood_egg=Ei\n", fields);   // fields["food_egg"] == "Ei"
//
// One pair per "key=value" line, split at the first "="; nothing is trimmed, lines that
// start with "#" or have no "=" are skipped, and the two characters \n in a value become
// a line break. Lines end at "\r\n" or "\n"; a lone "\r" stays in the line. Bytes are
// taken as they are (a byte-order mark at the start simply belongs to the first key).
// A key seen twice throws std::invalid_argument at that line: the pairs before it stay
// in the map and the rest of the text is not read.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace fs {

using LanguageFields = std::unordered_map<std::string, std::string>;

void ParseLanguageFile(std::string_view text, LanguageFields& fields);

} // namespace fs
