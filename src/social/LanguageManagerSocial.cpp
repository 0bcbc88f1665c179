/*
 * Loads one language's texts for the social kit and serves them by key, with a font to match.
 * Awake claims the shared instance, builds the suffix table, settles the language and loads its
 * file; SetLanguage repeats the last two steps at run time. Get and GetFont depend on that state,
 * so they are of use only after Awake.
 */
#include "social/LanguageManagerSocial.h"

#include "engine/DeviceLanguage.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace fs {

namespace {
// The kit speaks every language the game does, with the game's file suffixes, so its
// panels never fall back to English inside a translated game; the rest read the base file.
constexpr std::array<std::pair<const char*, const char*>, 17> kTags{{
    {"English", ""},
    {"French", "_fr"},
    {"Spanish", "_es"},
    {"Portuguese", "_pt"},
    {"Russian", "_ru"},
    {"Japanese", "_ja"},
    {"Arabic", "_ar"},
    {"Korean", "_kr"},
    {"Italian", "_it"},
    {"German", "_de"},
    {"Romanian", "_ro"},
    {"Turkish", "_tr"},
    {"Dutch", "_nl"},
    {"Norwegian", "_no"},
    {"Chinese", "_cn_tr"},
    {"ChineseTraditional", "_cn_tr"},
    {"ChineseSimplified", "_zh_cn"},
}};
} // namespace

Ref<LanguageManagerSocial> LanguageManagerSocial::instance;

LanguageManagerSocial* LanguageManagerSocial::Instance() {
    return instance.get();
}

void LanguageManagerSocial::Awake() {
    if (!Instance()) {
        instance = this;
        gameObject().DontDestroyOnLoad();
    } else if (Instance() != this) {
        gameObject().world().Destroy(gameObject()); // goes at the end of the frame
    }
    fields.clear();
    languageTags.clear();
    for (const auto& [name, tag] : kTags)
        languageTags.emplace(name, tag);
    if (useDeviceLanguage) language = DeviceLanguageName(Platform::deviceLanguage());
    const auto it = languageTags.find(language);
    // A language outside the table gets an empty suffix, so LoadFile goes straight to the base
    // file. SetLanguage is stricter and throws for such a name.
    languageTag = it != languageTags.end() ? it->second : "";
    LoadFile();
}

void LanguageManagerSocial::LoadFile() {
    // Cleared first, so no key of the previous language survives a switch.
    fields.clear();
    auto text = Resources::LoadText(kFileLocation + languageTag);
    // Falls back as a whole file, not key by key: a key missing from a translated file is not
    // looked up in the base one.
    if (!text) text = Resources::LoadText(kFileLocation);
    if (!text)
        throw std::runtime_error(std::string("Social kit: no language file \"") + kFileLocation +
                                 "\"");
    ParseLanguageFile(*text, fields);
}

std::string LanguageManagerSocial::Get(const std::string& key) const {
    return fields.at(key);
}

Font LanguageManagerSocial::GetFont() const {
    // The first category that lists the current language wins, so order matters when two list the
    // same one.
    for (const FontCategory& category : specialFonts)
        if (std::ranges::find(category.languages, language) != category.languages.end())
            return category.font;
    return defaultFont;
}

void LanguageManagerSocial::SetLanguage(const std::string& name) {
    if (debugging) return;
    language = name;
    languageTag = languageTags.at(name);
    LoadFile();
}

} // namespace fs
