// The social kit's own small localisation, kept apart from the game's so the kit stands
// alone. Nine languages have a file suffix in its table; every other language (German,
// Turkish, Chinese ...) and a suffix whose file is absent read the base file
// "Orlowen/SocialSystem/values/values". Only a missing base file is an error.
//
//   auto& kit = o.AddComponent<LanguageManagerSocial>();
//   kit.useDeviceLanguage = true;                     // set before the object is active
//   label.text = LanguageManagerSocial::Instance()->Get("rate_title");   // throws if absent
//
// The first service survives scene changes; a later copy destroys its object (at the end
// of the frame) and loads its file all the same.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Font.h"
#include "localization/LanguageFile.h"

#include <map>
#include <string>
#include <vector>

namespace fs {

class LanguageManagerSocial : public Behaviour {
public:
    // The kit's own record: languages by value name ("Japanese"), not by DeviceLanguage.
    struct FontCategory {
        Font font;
        std::vector<std::string> languages;
    };

    static LanguageManagerSocial* Instance();

    std::string language = "English"; // a DeviceLanguage value name; scene setting
    std::string languageTag;
    bool useDeviceLanguage = false; // scene setting
    bool debugging = false;         // scene setting: SetLanguage is ignored
    LanguageFields fields;
    std::map<std::string, std::string> languageTags;
    bool UseCustomFont = false;             // scene setting: no kit text changes its font
    Font defaultFont;                       // scene setting
    std::vector<FontCategory> specialFonts; // scene setting, searched in order

    static constexpr const char* kFileLocation = "Orlowen/SocialSystem/values/values";

    void Awake() override;

    // Throws std::out_of_range for a key the loaded file lacks.
    std::string Get(const std::string& key) const;
    Font GetFont() const;
    // Throws std::out_of_range for a name outside the table (after taking it).
    void SetLanguage(const std::string& name);

private:
    friend void ResetSocialStatics();
    static Ref<LanguageManagerSocial> instance;

    void LoadFile();
};

} // namespace fs
