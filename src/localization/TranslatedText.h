// Makes the UI text on its object show the translation of a key, with an optional case
// change and the language's font. It refreshes at its first frame and then each time its
// object is shown again, so a language chosen meanwhile reaches it then. A key the current
// language lacks shows the base file's text.
//
//   auto& t = label.AddComponent<TranslatedText>();
//   t.key = "menu_new_game";  t.format = TextFormatting::UpperCase;
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"
#include "localization/TextFormatting.h"

#include <string>

namespace fs {

class TranslatedText : public Behaviour {
public:
    std::string key;
    TextFormatting format = TextFormatting::Unchanged;
    bool useTextFont = true; // false: the font comes from the language at every refresh
    Ref<UIText> text;
    bool skipEnable = true; // cleared by the first refresh that found a text

    // Refreshes from the language service; the text stays as it was when there is none.
    void UpdateText();

    void OnEnable() override;
    void Start() override;

private:
    bool Refresh();
};

} // namespace fs
