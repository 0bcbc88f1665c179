// The localisation service: one per run, loaded from the first scene that carries it.
//
//   label.text = LanguageManager::Get("menu_new_game");      // throws NoKeyFound if absent
//   label.font = LanguageManager::GetFont();                  // CJK fonts for CJK languages
//   picture = file + LanguageManager::Instance()->LanguageTag();   // "Pictures/title_de"
//
// It sets itself up in Awake, so it must be created before (or in the same scene as)
// the first text that asks it. A second copy destroys its own object. The registered
// service is held weakly: once its object is gone, Instance() is null and Get throws
// NoInstance rather than reading a dead object.
#pragma once

#include "engine/Behaviour.h"
#include "engine/DeviceLanguage.h"
#include "engine/Font.h"
#include "localization/FontCategory.h"
#include "localization/LanguageFile.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs {

class LanguageManager : public Behaviour {
public:
    static LanguageManager* Instance();

    DeviceLanguage defaultLanguage = DeviceLanguage::English; // scene setting
    DeviceLanguage language = DeviceLanguage::English;
    bool useDeviceLanguage = false;                                          // scene setting
    std::vector<DeviceLanguage> supportedLanguages{DeviceLanguage::English}; // scene setting
    LanguageFields fields;
    std::map<DeviceLanguage, std::string> languageTags;
    Font defaultFont;                       // scene setting
    std::vector<FontCategory> specialFonts; // scene setting, searched in order
    std::string fileLocation = "Languages/values";
    bool debugging = false; // scene setting: prefix every text, ignore SetLanguage
    std::string debugPrefix = "#";

    void Awake() override;

    static std::string Get(const std::string& key);
    // What a screen shows for key: the current file's text (as Get gives it), else the base
    // file's text, so a gap in a translation never leaves a control blank. A key missing
    // from the current file is logged once per run, not once per refresh. Empty without a
    // service, or when no file has the key.
    static std::optional<std::string> Shown(const std::string& key);
    // Shown's text for code that builds a label itself (food names, shop buttons); where
    // not even the base file has the key, or there is no service, Get's own error.
    static std::string ShownOrThrow(const std::string& key);
    static Font GetFont();
    // The suffix of the loaded file; "" for the base file.
    const std::string& LanguageTag() const { return languageTag; }
    // Whether the loaded texts read from right to left (Arabic): screens laid out in rows
    // are mirrored for them.
    static bool RightToLeft();
    // Throws std::out_of_range for a language that is not supported (after taking it).
    void SetLanguage(DeviceLanguage newLanguage);

private:
    void LoadFile();
    void LoadBaseFile();

    std::string languageTag;
    LanguageFields baseFields_;             // the base file, whatever the language
    std::set<std::string> reportedMissing_; // keys already logged as missing
};

} // namespace fs
