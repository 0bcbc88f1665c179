/*
 * Holds the suffixes in a small vector that GetTag searches from the front. An empty suffix is a
 * valid answer and means the base file; only a language without an entry throws.
 */
#include "localization/LanguagePair.h"

#include "engine/Log.h"
#include "localization/LanguageExceptions.h"

#include <algorithm>

namespace fs {

namespace {
// Runs once, as the initialiser of the static in languageTags(), which keeps the log line to one
// per run.
std::vector<LanguagePair::Entry> BuildTable() {
    // A reminder, every run, that the platform knows more languages than we ship.
    Log::Write("LANGUAGE MANAGER: Some languages tags are not added");
    using L = DeviceLanguage;
    // Languages may share a file: Chinese and ChineseTraditional both read "_cn_tr", and Unknown
    // reads the base file like English.
    return {
        {L::English, ""},
        {L::Romanian, "_ro"},
        {L::German, "_de"},
        {L::French, "_fr"},
        {L::Spanish, "_es"},
        {L::Portuguese, "_pt"},
        {L::Turkish, "_tr"},
        {L::Russian, "_ru"},
        {L::Chinese, "_cn_tr"},
        {L::ChineseTraditional, "_cn_tr"},
        {L::ChineseSimplified, "_zh_cn"},
        {L::Japanese, "_ja"},
        {L::Korean, "_kr"},
        {L::Italian, "_it"},
        {L::Dutch, "_nl"},
        {L::Unknown, ""},
        {L::Arabic, "_ar"},
        {L::Norwegian, "_no"},
    };
}
} // namespace

const std::vector<LanguagePair::Entry>& LanguagePair::languageTags() {
    static const std::vector<Entry> table = BuildTable();
    return table;
}

std::string LanguagePair::GetTag(DeviceLanguage language) {
    const auto& table = languageTags();
    // Compares only the language half of each pair; with a repeated language the earlier entry
    // would win.
    const auto it = std::ranges::find(table, language, &Entry::first);
    if (it == table.end())
        throw LanguageFileMissing(DeviceLanguageName(language) +
                                  ". Consider adding it to the languages dictionary in "
                                  "LanguageManagerUtilities");
    return it->second;
}

} // namespace fs
