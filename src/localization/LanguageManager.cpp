#include "localization/LanguageManager.h"

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "localization/LanguageExceptions.h"
#include "localization/LanguagePair.h"

#include <algorithm>
#include <stdexcept>

namespace fs {

namespace {
Ref<LanguageManager>& Registered() {
    static Ref<LanguageManager> instance;
    return instance;
}
} // namespace

LanguageManager* LanguageManager::Instance() {
    return Registered().get();
}

void LanguageManager::Awake() {
    if (LanguageManager* current = Instance(); current && current != this) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    Registered() = this;
    gameObject().DontDestroyOnLoad();

    language = defaultLanguage;
    fields.clear();
    languageTags.clear();
    for (DeviceLanguage supported : supportedLanguages)
        languageTags[supported] = LanguagePair::GetTag(supported);

    if (useDeviceLanguage) language = Platform::deviceLanguage();

    // An unsupported device language is kept as the language; only its texts come
    // from the default language's file.
    const auto it = languageTags.find(language);
    languageTag = it != languageTags.end() ? it->second : LanguagePair::GetTag(defaultLanguage);
    LoadFile();
}

void LanguageManager::LoadFile() {
    fields.clear();
    const auto text = Resources::LoadText(fileLocation + languageTag);
    if (!text) throw LanguageFileMissing(languageTag);
    ParseLanguageFile(*text, fields);
}

std::string LanguageManager::Get(const std::string& key) {
    const LanguageManager* service = Instance();
    if (!service) throw NoInstance();
    const auto it = service->fields.find(key);
    if (it == service->fields.end()) throw NoKeyFound(key);
    return service->debugging ? service->debugPrefix + it->second : it->second;
}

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
    language = newLanguage;
    const auto it = languageTags.find(newLanguage);
    if (it == languageTags.end())
        throw std::out_of_range("The given key '" + DeviceLanguageName(newLanguage) +
                                "' was not present in the dictionary.");
    languageTag = it->second;
    LoadFile();
}

} // namespace fs
