// The fixed table of language file suffixes: which file a language reads.
//
//   LanguagePair::GetTag(DeviceLanguage::German);    // "_de" -> "Languages/values_de"
//   LanguagePair::GetTag(DeviceLanguage::English);   // ""    -> "Languages/values"
//
// The table is built on first use and never changes. Languages without a file here
// (Polish, Greek, ...) make GetTag throw LanguageFileMissing.
#pragma once

#include "engine/DeviceLanguage.h"

#include <string>
#include <utility>
#include <vector>

namespace fs {

class LanguagePair {
public:
    using Entry = std::pair<DeviceLanguage, std::string>;

    // Every language with a file, in the order the table lists them.
    static const std::vector<Entry>& languageTags();
    static std::string GetTag(DeviceLanguage language);
};

} // namespace fs
