#include "localization/LanguageManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "localization/LanguageExceptions.h"
#include "localization/LanguagePair.h"

#include <algorithm>
#include <stdexcept>

namespace fs {

namespace {
// A local static is built at the first call, so it does not depend on the order in which other
// files' globals are set up.
Ref<LanguageManager>& Registered() {
    static Ref<LanguageManager> instance;
    return instance;
}
} // namespace

LanguageManager* LanguageManager::Instance() {
    return Registered().get();
}

void LanguageManager::Awake() {
    // The duplicate returns before it loads anything, so the registered service and its texts stay
    // untouched.
    if (LanguageManager* current = Instance(); current && current != this) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    Registered() = this;
    gameObject().DontDestroyOnLoad();

    language = defaultLanguage;
    fields.clear();
    languageTags.clear();
    // GetTag throws for a language without a table entry. One such entry in supportedLanguages
    // ends Awake here, before either file is read.
    for (DeviceLanguage supported : supportedLanguages)
        languageTags[supported] = LanguagePair::GetTag(supported);

    if (useDeviceLanguage) language = Platform::deviceLanguage();

    // An unsupported device language is kept as the language; only its texts come
    // from the default language's file.
    const auto it = languageTags.find(language);
    // With English as default and Polish as an unsupported device language, the suffix is "" while
    // language stays Polish, which is what GetFont then searches for. The default's suffix comes
    // from the fixed table, so the default need not be listed as supported.
    languageTag = it != languageTags.end() ? it->second : LanguagePair::GetTag(defaultLanguage);
    // First, so a current file that is missing or broken still leaves texts to show.
    LoadBaseFile();
    LoadFile();
}

// The old texts go before the new file is looked up. If it is missing, fields stays empty and
// Shown answers from the base file.
void LanguageManager::LoadFile() {
    fields.clear();
    reportedMissing_.clear(); // another file may lack other keys
    const auto text = Resources::LoadText(fileLocation + languageTag);
    if (!text) throw LanguageFileMissing(languageTag);
    ParseLanguageFile(*text, fields);
}

void LanguageManager::LoadBaseFile() {
    baseFields_.clear();
    const auto text = Resources::LoadText(fileLocation);
    if (!text) {
        Log::Write("LANGUAGE MANAGER: no base language file \"" + fileLocation + "\"");
        return;
    }
    try {
        ParseLanguageFile(*text, baseFields_);
    } catch (const std::invalid_argument& e) {
        // The pairs before the repeated key stay, as in the current file.
        Log::Write(std::string("LANGUAGE MANAGER: base language file: ") + e.what());
    }
}

std::optional<std::string> LanguageManager::Shown(const std::string& key) {
    LanguageManager* service = Instance();
    if (!service) return std::nullopt;
    if (const auto it = service->fields.find(key); it != service->fields.end())
        return service->debugging ? service->debugPrefix + it->second : it->second;
    const auto base = service->baseFields_.find(key);
    // insert reports true only for a key not yet in the set, so repeated refreshes log a gap once
    // for each loaded file.
    if (service->reportedMissing_.insert(key).second) {
        const std::string file = service->fileLocation + service->languageTag;
        Log::Write("LANGUAGE MANAGER: Missing key: " + key + " in \"" + file + "\"" +
                   (base != service->baseFields_.end() ? ", showing the base file's text"
                                                       : ", in the base file too"));
    }
    if (base == service->baseFields_.end()) return std::nullopt;
    return base->second;
}

// Get is reached only when Shown found nothing, so it ends in NoInstance or NoKeyFound.
std::string LanguageManager::ShownOrThrow(const std::string& key) {
    if (auto shown = Shown(key)) return *std::move(shown);
    return Get(key);
}

std::string LanguageManager::Get(const std::string& key) {
    const LanguageManager* service = Instance();
    if (!service) throw NoInstance();
    const auto it = service->fields.find(key);
    if (it == service->fields.end()) throw NoKeyFound(key);
    return service->debugging ? service->debugPrefix + it->second : it->second;
}

// The first category that lists the language wins, so the order of specialFonts matters.
Font LanguageManager::GetFont() {
    const LanguageManager* service = Instance();
    if (!service) throw NoInstance();
    for (const FontCategory& category : service->specialFonts)
        if (std::ranges::find(category.languages, service->language) != category.languages.end())
            return category.font;
    return service->defaultFont;
}

void LanguageManager::SetLanguage(DeviceLanguage newLanguage) {
    if (debugging) return;
    // Stored before the check: after a throw, GetFont already follows the new language while the
    // suffix and texts are still the old ones.
    language = newLanguage;
    const auto it = languageTags.find(newLanguage);
    if (it == languageTags.end())
        throw std::out_of_range("The given key '" + DeviceLanguageName(newLanguage) +
                                "' was not present in the dictionary.");
    languageTag = it->second;
    LoadFile();
}

bool LanguageManager::RightToLeft() {
    const LanguageManager* lm = Instance();
    return lm && lm->LanguageTag() == LanguagePair::GetTag(DeviceLanguage::Arabic);
}

} // namespace fs
