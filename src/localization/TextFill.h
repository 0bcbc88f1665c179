// Puts values into a translated text at its places "{0}", "{1}", ...: each language orders
// the parts of a sentence its own way, so the text decides where the price or the number
// goes.
//
//   FillIn("Buy a pan for burner {0} for {1}?", {"2", "$100.00"})
#pragma once

#include <string>
#include <vector>

namespace fs {

// A place without a value ("{3}" with three values) is left as it stands.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);

} // namespace fs
